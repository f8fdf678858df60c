// Bank 094. Its check digit is the base-7 digit, so it may be the letter P; the free field does
// not carry it.
//
//   check digit  P7(CA[2] + NN[10])
//
//   positions  free field (25)
//   1-12       code             CE[12]
//   13-22      nosso número     NN[10]
//   23-24      portfolio        CA[2]
//   25         "3"
//
//   printed    AG[4] + "-" + DAG + "/" + CE[w] + "-" + DCE;  (first 10 characters of NN)[10] +
//              "-" + DV;  CA[2];  "DM";  UB[7] when UB trimmed is not empty, otherwise as it came
#include "banco.h"
#include "campos.h"
#include "regras_comuns.h"

namespace bankslips {

namespace {

class TbsBanco094 final : public Banco<ClasseBanco, "094", "Banco FINAXIS", Arquivos::Nenhum> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return DigitoP7(c.CA[2] + c.NN[10]);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return c.CE[12] + c.NN[10] + c.CA[2] + "3";
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = AgenciaComDigitoECedente(c);
        textos.NossoNumero = c.NN.Primeiros(10)[10] + "-" + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[2];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = UsoBancoDeSete(c, textos.UsoBanco);
    }
};

const RegistroBanco<TbsBanco094> kRegistro("TbsBanco094");

}  // namespace

}  // namespace bankslips
