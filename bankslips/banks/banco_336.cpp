// Bank 336. Its check digit is the base-7 digit, so it may be the letter P; the free field does
// not carry it, and ends by how the slip is printed.
//
//   check digit  P7(CA[3] + NN[10])
//
//   positions  free field (25)
//   1-12       code             CE[12]
//   13-22      nosso número     NN[10]
//   23-24      portfolio        CA[2]
//   25         "4" when the slip's TipoImpressaoBoleto is not 0, otherwise "3"
//
//   printed    AG[4] + "-" + DAG + "/" + CE[w] + "-" + DCE;  CA[3] + NN[10] + DV, without
//              separators;  CA[3];  "DM";  UB as stored
#include "banco.h"
#include "bankslips/core/titulo.h"
#include "campos.h"
#include "regras_comuns.h"

namespace bankslips {

namespace {

class TbsBanco336 final : public Banco<ClasseBanco, "336", "C6 BANK", Arquivos::Nenhum> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return DigitoP7(c.CA[3] + c.NN[10]);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return c.CE[12] + c.NN[10] + c.CA[2] + (titulo.TipoImpressaoBoleto != 0 ? "4" : "3");
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = AgenciaComDigitoECedente(c);
        textos.NossoNumero = c.CA[3] + c.NN[10] + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[3];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Texto();
    }
};

const RegistroBanco<TbsBanco336> kRegistro("TbsBanco336");

}  // namespace

}  // namespace bankslips
