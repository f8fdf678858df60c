// Bank 004.
//
//   check digit  M11(NN[7], 9)
//
//   positions  free field (25)
//   1-4        agency             AG[4]
//   5-11       account            CC[7]
//   12         its digit          DCC[1]
//   13-19      nosso número       NN[7]
//   20         its check digit    DV[1]
//   21-22      portfolio          CA[2]
//   23-25      "000"
//
//   printed    AG[4] + "-" + DAG + "/" + CE[7] + "-" + DCE;  NN[7] + "-" + DV;  CA[2];  "DM";
//              UB trimmed
#include "banco.h"
#include "bankslips/core/modulos.h"
#include "campos.h"

namespace bankslips {

namespace {

class TbsBanco004 final : public Banco<ClasseBanco, "004", "BANCO DO NORDESTE", Arquivos::Recusa> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        return CalcularModulo11(CamposDoTitulo(titulo).NN[7], 9);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return c.AG[4] + c.CC[7] + c.DCC[1] + c.NN[7] +
               Campo(CalcularDigitoNossoNumero(titulo), 1) + c.CA[2] + "000";
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "-" + c.DAG + "/" + c.CE[7] + "-" + c.DCE;
        textos.NossoNumero = c.NN[7] + "-" + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[2];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco004> kRegistro("TbsBanco004");

}  // namespace

}  // namespace bankslips
