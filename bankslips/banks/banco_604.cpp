// Bank 604: the rules of its family (familia_agencia_carteira_convenio.h) with its own printed
// texts. Its return reader refuses in the words of the remittance.
//
//   agency and code   AG[4] + DAG[1] + "/" + CE[8] + DCE[1]
//   nosso número      AG[4] + DAG[1] + "/" + CA[3] + "/" + NN[10] + "-" + DV
//   portfolio         CA[3]
//   document kind     "DM"
//   bank use          UB trimmed
#include "banco.h"
#include "familia_agencia_carteira_convenio.h"

namespace bankslips {

namespace {

class TbsBanco604 final
    : public Banco<FamiliaAgenciaCarteiraConvenio, "604", "BANCO INDUSTRIAL DO BRASIL",
                   Arquivos::RecusaRetornoDizRemessa> {
  public:
    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + c.DAG[1] + "/" + c.CE[8] + c.DCE[1];
        textos.NossoNumero = NossoNumeroComAgenciaECarteira(c, CalcularDigitoNossoNumero(titulo));
        textos.Carteira = c.CA[3];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco604> kRegistro("TbsBanco604");

}  // namespace

}  // namespace bankslips
