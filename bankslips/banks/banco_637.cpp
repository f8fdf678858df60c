// Bank 637: the rules of its family (familia_agencia_carteira_convenio.h), the agreement CV[7]
// at positions 8-14 of the free field like the others, with its own printed texts:
//
//   agency and code   AG[4] + "/" + CE[w] + DCE
//   nosso número      AG[4] + "/" + CA[3] + "/" + (first 10 characters of NN)[10] + "-" + DV
//   portfolio         CA[3]
//   document kind     "DM"
//   bank use          UB[7] when UB trimmed is not empty, otherwise as it came
#include "banco.h"
#include "familia_agencia_carteira_convenio.h"
#include "regras_comuns.h"

namespace bankslips {

namespace {

class TbsBanco637 final
    : public Banco<FamiliaAgenciaCarteiraConvenio, "637", "Banco Sofisa S.A.", Arquivos::Recusa> {
  public:
    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "/" + c.CE[c.w] + c.DCE;
        textos.NossoNumero = c.AG[4] + "/" + c.CA[3] + "/" + c.NN.Primeiros(10)[10] + "-" +
                             CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[3];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = UsoBancoDeSete(c, textos.UsoBanco);
    }
};

const RegistroBanco<TbsBanco637> kRegistro("TbsBanco637");

}  // namespace

}  // namespace bankslips
