// Bank 745. The agreement is trimmed before it is fitted, as every fitted field is.
//
//   check digit  M11P9(NN[11])
//
//   positions  free field (25)
//   1          "3"
//   2-4        portfolio          CA[3]
//   5-13       agreement          (CV trimmed)[9]
//   14-24      nosso número       NN[11]
//   25         its check digit    M11P9(NN[11])
//
//   printed    AG[4] + "/" + (CV trimmed)[9];  NN[10] + "-" + DV;  the portfolio as it came;
//              "DM" for edDuplicataMercantil, "DMI" for edDuplicataMercantialIndicacao,
//              otherwise the kind as it came;  UB trimmed
#include "banco.h"
#include "bankslips/core/modulos.h"
#include "bankslips/core/titulo.h"
#include "campos.h"

namespace bankslips {

namespace {

class TbsBanco745 final : public Banco<ClasseBanco, "745", "CITIBANK", Arquivos::Recusa> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        return CalcularModulo11Peso9(CamposDoTitulo(titulo).NN[11]);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return "3" + c.CA[3] + c.CV[9] + c.NN[11] + CalcularDigitoNossoNumero(titulo);
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "/" + c.CV[9];
        textos.NossoNumero = c.NN[10] + "-" + CalcularDigitoNossoNumero(titulo);
        if (titulo.EspecieDocumento == edDuplicataMercantil) {
            textos.EspecieDocumento = "DM";
        } else if (titulo.EspecieDocumento == edDuplicataMercantialIndicacao) {
            textos.EspecieDocumento = "DMI";
        }
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco745> kRegistro("TbsBanco745");

}  // namespace

}  // namespace bankslips
