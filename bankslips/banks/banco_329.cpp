// Bank 329: the check digit and free field of its family (familia_agencia_carteira_conta.h); it
// prints as bank 594 does (regras_comuns.h).
#include "banco.h"
#include "familia_agencia_carteira_conta.h"
#include "regras_comuns.h"

namespace bankslips {

namespace {

class TbsBanco329 final : public Banco<ImpressoComNossoNumeroDeOnze<FamiliaAgenciaCarteiraConta>,
                                       "329", "QI SCD", Arquivos::Nenhum> {};

const RegistroBanco<TbsBanco329> kRegistro("TbsBanco329");

}  // namespace

}  // namespace bankslips
