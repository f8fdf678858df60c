// Bank 133: the rules of its family as they stand (familia_agencia_carteira_conta.h), its
// printed texts included.
#include "banco.h"
#include "familia_agencia_carteira_conta.h"

namespace bankslips {

namespace {

class TbsBanco133 final
    : public Banco<FamiliaAgenciaCarteiraConta, "133", "CRESOL", Arquivos::Nenhum> {};

const RegistroBanco<TbsBanco133> kRegistro("TbsBanco133");

}  // namespace

}  // namespace bankslips
