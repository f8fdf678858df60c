// Bank 479.
//
//   check digit  M11(NN[8], 9)
//
//   positions  free field (25)
//   1-9        code               CE[9]
//   10-23      nosso número       NN[14]
//   24         its check digit    DV
//   25         "8"
//
//   printed    AG as stored + "/" + CE as stored;  NN[14, blanks] + "-" + DV;  CA[3, left];
//              "DM";  UB trimmed
#include "banco.h"
#include "bankslips/core/modulos.h"
#include "campos.h"

namespace bankslips {

namespace {

class TbsBanco479 final : public Banco<ClasseBanco, "479", "Bank Boston", Arquivos::Recusa> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        return CalcularModulo11(CamposDoTitulo(titulo).NN[8], 9);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return c.CE[9] + c.NN[14] + CalcularDigitoNossoNumero(titulo) + "8";
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG + "/" + c.CE;
        textos.NossoNumero = c.NN.Brancos(14) + "-" + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA.Esquerda(3);
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco479> kRegistro("TbsBanco479");

}  // namespace

}  // namespace bankslips
