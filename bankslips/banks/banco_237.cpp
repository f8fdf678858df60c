// Bank 237: its family's correspondent rules (familia_agencia_carteira_conta.h), with printed
// texts of its own by the account's correspondent (BC) and NossoNumeroRegraPadrao:
//
//   agency and code   AG[4] + "-" + DAG + "/" + CE[w] + "-" + DCE
//   document kind     "DM"
//   BC empty and NossoNumeroRegraPadrao 1:
//     nosso número    CA[3] + "/" + (first 4 characters of NN)[4] + "/" + NN[7] + "-" + DV
//     portfolio       CA[3]
//     bank use        UB[7] when UB trimmed is not empty, otherwise as it came
//   BC "422":
//     nosso número    CA[2] + "/" + NossoNumeroComAno + "-" + DV
//     portfolio       CA[2]
//     bank use        UB trimmed, or "CIP130" when that is empty
//   any other BC:
//     nosso número    CA[2] + "/" + NN[11] + "-" + DV
//     portfolio       CA[2]
//     bank use        UB as stored
//
// The printed number of BC "422" is the one the bar code carries: its digit is taken of NN[8],
// as there, and not of the number as stored.
#include "banco.h"
#include "bankslips/core/titulo.h"
#include "familia_agencia_carteira_conta.h"
#include "regras_comuns.h"

namespace bankslips {

namespace {

class TbsBanco237 final : public Banco<FamiliaAgenciaCarteiraContaCorrespondente, "237",
                                       "BRADESCO S.A.", Arquivos::Nenhum> {
  public:
    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        const std::string dv = CalcularDigitoNossoNumero(titulo);
        textos.AgenciaCodigoCedente = AgenciaComDigitoECedente(c);
        textos.EspecieDocumento = "DM";
        if (c.BC.Vazio() && titulo.Cedente.ContaBancaria.NossoNumeroRegraPadrao == 1) {
            textos.NossoNumero = c.CA[3] + "/" + c.NN.Primeiros(4)[4] + "/" + c.NN[7] + "-" + dv;
            textos.Carteira = c.CA[3];
            textos.UsoBanco = UsoBancoDeSete(c, textos.UsoBanco);
        } else if (c.BC == "422") {
            textos.NossoNumero = c.CA[2] + "/" + NossoNumeroComAno(c) + "-" + dv;
            textos.Carteira = c.CA[2];
            const std::string usoBanco = c.UB.Aparado();
            textos.UsoBanco = usoBanco.empty() ? "CIP130" : usoBanco;
        } else {
            textos.NossoNumero = c.CA[2] + "/" + c.NN[11] + "-" + dv;
            textos.Carteira = c.CA[2];
            textos.UsoBanco = c.UB.Texto();
        }
    }
};

const RegistroBanco<TbsBanco237> kRegistro("TbsBanco237");

}  // namespace

}  // namespace bankslips
