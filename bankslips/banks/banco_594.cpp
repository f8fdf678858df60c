// Bank 594: the check digit and free field of its family (familia_agencia_carteira_convenio.h); it
// prints as bank 329 does (regras_comuns.h).
#include "banco.h"
#include "familia_agencia_carteira_convenio.h"
#include "regras_comuns.h"

namespace bankslips {

namespace {

class TbsBanco594 final : public Banco<ImpressoComNossoNumeroDeOnze<FamiliaAgenciaCarteiraConvenio>,
                                       "594", "ASA SCD.", Arquivos::Recusa> {};

const RegistroBanco<TbsBanco594> kRegistro("TbsBanco594");

}  // namespace

}  // namespace bankslips
