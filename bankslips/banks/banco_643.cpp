// Bank 643: the rules of its family (familia_agencia_carteira_convenio.h) with its own printed
// texts, the check digit joined to the number without a dash:
//
//   agency and code   AG[4] + "/" + CE[7]
//   nosso número      AG[4] + "/" + CA[3] + "/" + NN[10] + DV
//   portfolio         CA[3]
//   document kind     "DM"
//   bank use          UB as stored
#include "banco.h"
#include "familia_agencia_carteira_convenio.h"

namespace bankslips {

namespace {

class TbsBanco643 final
    : public Banco<FamiliaAgenciaCarteiraConvenio, "643", "Banco Pine S/A", Arquivos::Recusa> {
  public:
    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "/" + c.CE[7];
        textos.NossoNumero =
            c.AG[4] + "/" + c.CA[3] + "/" + c.NN[10] + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[3];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Texto();
    }
};

const RegistroBanco<TbsBanco643> kRegistro("TbsBanco643");

}  // namespace

}  // namespace bankslips
