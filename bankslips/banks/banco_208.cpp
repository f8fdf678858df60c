// Bank 208: its family's correspondent rules (familia_agencia_carteira_conta.h) and the family's
// printed texts, whatever the correspondent.
#include "banco.h"
#include "familia_agencia_carteira_conta.h"

namespace bankslips {

namespace {

class TbsBanco208 final : public Banco<FamiliaAgenciaCarteiraContaCorrespondente, "208",
                                       "BTG Pactual", Arquivos::Nenhum> {};

const RegistroBanco<TbsBanco208> kRegistro("TbsBanco208");

}  // namespace

}  // namespace bankslips
