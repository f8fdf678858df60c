// Bank 274: the rules of its family as they stand (familia_agencia_carteira_conta.h), its
// printed texts included.
#include "banco.h"
#include "familia_agencia_carteira_conta.h"

namespace bankslips {

namespace {

class TbsBanco274 final
    : public Banco<FamiliaAgenciaCarteiraConta, "274", "Banco BMP", Arquivos::Nenhum> {};

const RegistroBanco<TbsBanco274> kRegistro("TbsBanco274");

}  // namespace

}  // namespace bankslips
