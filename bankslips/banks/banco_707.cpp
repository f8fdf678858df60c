// Bank 707: the rules of its family (familia_agencia_carteira_convenio.h) with its own printed
// texts:
//
//   agency and code   AG[4] + "-" + DAG + "/" + CE[7] + "-" + DCE
//   nosso número      AG[4] + DAG + "/" + CA[3] + "/" + NN[10] + "-" + DV
//   portfolio         CA[3]
//   document kind     "DM"
//   bank use          UB as stored
#include "banco.h"
#include "familia_agencia_carteira_convenio.h"

namespace bankslips {

namespace {

class TbsBanco707 final
    : public Banco<FamiliaAgenciaCarteiraConvenio, "707", "DAYCOVAL", Arquivos::Nenhum> {
  public:
    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "-" + c.DAG + "/" + c.CE[7] + "-" + c.DCE;
        textos.NossoNumero = c.AG[4] + c.DAG + "/" + c.CA[3] + "/" + c.NN[10] + "-" +
                             CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[3];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Texto();
    }
};

const RegistroBanco<TbsBanco707> kRegistro("TbsBanco707");

}  // namespace

}  // namespace bankslips
