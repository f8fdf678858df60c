// Bank 422.
//
//   check digit  A11(NN[8], 9)
//
//   positions  free field (25)
//   1          "7"
//   2-6        agency                 AG[5]
//   7-14       account                CC[8]
//   15         beneficiary's digit    DCE[1]
//   16-23      nosso número           NN[8]
//   24         its check digit        DV[1]
//   25         "2"
//
//   printed    AG[5] + "/" + CE[8] + "-" + DCE[1];  NN[8] + "-" + DV;  CA[2];  "DM";  UB trimmed
#include "banco.h"
#include "bankslips/core/modulos.h"
#include "campos.h"

namespace bankslips {

namespace {

class TbsBanco422 final : public Banco<ClasseBanco, "422", "Banco Safra", Arquivos::Recusa> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        return CalcularModulo11Alternativo(CamposDoTitulo(titulo).NN[8], 9);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return "7" + c.AG[5] + c.CC[8] + c.DCE[1] + c.NN[8] +
               Campo(CalcularDigitoNossoNumero(titulo), 1) + "2";
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[5] + "/" + c.CE[8] + "-" + c.DCE[1];
        textos.NossoNumero = c.NN[8] + "-" + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[2];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco422> kRegistro("TbsBanco422");

}  // namespace

}  // namespace bankslips
