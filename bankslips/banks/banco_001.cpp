// Bank 001. An agreement (CV) of exactly 7 characters numbers its slips with 17 digits, any other
// with 11:
//
//   check digit  M11(NN[17], 9) with a CV of 7 characters, otherwise M11(NN[11], 9)
//
//   positions  free field (25), CV of 7       positions  free field (25), otherwise
//   1-6        "000000"                       1-11       nosso número   NN[11]
//   7-23       nosso número   NN[17]          12-15      agency         AG[4]
//   24-25      portfolio      CA[2]           16-23      code           CE[8]
//                                             24-25      portfolio      CA[2]
//
//   printed    AG[4] + "-" + DAG + "/" + CE[8] + "-" + DCE;  NN[17] or NN[11], then "-" + DV
//              when the account's ImprimirDigitoBoleto is 1;  CA[2];  "DM";  UB trimmed
#include "banco.h"
#include "bankslips/core/modulos.h"
#include "bankslips/core/titulo.h"
#include "campos.h"

namespace bankslips {

namespace {

std::string NossoNumero001(const CamposDoTitulo& c) {
    return c.CV.Tamanho() == 7 ? c.NN[17] : c.NN[11];
}

class TbsBanco001 final : public Banco<ClasseBanco, "001", "Banco do Brasil SA", Arquivos::Recusa> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        return CalcularModulo11(NossoNumero001(CamposDoTitulo(titulo)), 9);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        if (c.CV.Tamanho() == 7) {
            return "000000" + c.NN[17] + c.CA[2];
        }
        return c.NN[11] + c.AG[4] + c.CE[8] + c.CA[2];
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        const bool comDigito = titulo.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1;
        textos.AgenciaCodigoCedente = c.AG[4] + "-" + c.DAG + "/" + c.CE[8] + "-" + c.DCE;
        textos.NossoNumero =
            NossoNumero001(c) + (comDigito ? "-" + CalcularDigitoNossoNumero(titulo) : "");
        textos.Carteira = c.CA[2];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco001> kRegistro("TbsBanco001");

}  // namespace

}  // namespace bankslips
