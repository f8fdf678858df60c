// Bank 457: the rules of its family as they stand (familia_agencia_carteira_conta.h), its
// printed texts included.
#include "banco.h"
#include "familia_agencia_carteira_conta.h"

namespace bankslips {

namespace {

class TbsBanco457 final
    : public Banco<FamiliaAgenciaCarteiraConta, "457", "UY3", Arquivos::Nenhum> {};

const RegistroBanco<TbsBanco457> kRegistro("TbsBanco457");

}  // namespace

}  // namespace bankslips
