// Bank 748. The beneficiary's part of its numbers is the beneficiary code, or the account when
// the code is zeros; the free field closes with a digit of its own 24 characters.
//
//   X            CE[5], or CC[5] when CE[5] is "00000"
//   check digit  M11(AG[4] + PA[2] + X + NN[8], 9)
//
//   positions  free field (25)
//   1          "1" when CobrancaRegistrada is 1, otherwise "3"
//   2          portfolio                    CA[1]
//   3-11       nosso número and its digit   (NN as stored + DV)[9]
//   12-15      agency                       AG[4]
//   16-17      post                         PA[2]
//   18-22      X
//   23-24      "10"
//   25         M11 of positions 1-24 with base 9
//
//   printed    AG[4] + "." + PA as stored + "." + CE[5];  (first 2 characters of NN)[2] + "/" +
//              (characters 3 to 8 of NN)[6] + "-" + DV;  CA[3];  "DM";  UB[7] when UB trimmed is
//              not empty, otherwise as it came
#include "banco.h"
#include "bankslips/core/modulos.h"
#include "bankslips/core/titulo.h"
#include "campos.h"
#include "regras_comuns.h"

namespace bankslips {

namespace {

std::string Beneficiario748(const CamposDoTitulo& c) {
    const std::string cedente = c.CE[5];
    return cedente == "00000" ? c.CC[5] : cedente;
}

class TbsBanco748 final : public Banco<ClasseBanco, "748", "SICREDI", Arquivos::Nenhum> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return CalcularModulo11(c.AG[4] + c.PA[2] + Beneficiario748(c) + c.NN[8], 9);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        const std::string tipo = titulo.CobrancaRegistrada == 1 ? "1" : "3";
        const std::string campo = tipo + c.CA[1] +
                                  Campo(c.NN + CalcularDigitoNossoNumero(titulo), 9) + c.AG[4] +
                                  c.PA[2] + Beneficiario748(c) + "10";
        return campo + CalcularModulo11(campo, 9);
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "." + c.PA + "." + c.CE[5];
        textos.NossoNumero = c.NN.Primeiros(2)[2] + "/" + c.NN.Caracteres(3, 8)[6] + "-" +
                             CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[3];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = UsoBancoDeSete(c, textos.UsoBanco);
    }
};

const RegistroBanco<TbsBanco748> kRegistro("TbsBanco748");

}  // namespace

}  // namespace bankslips
