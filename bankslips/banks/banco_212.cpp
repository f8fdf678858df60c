// Bank 212: the rules of its family (familia_agencia_carteira_convenio.h), printed as bank
// 246 prints them.
#include "banco.h"
#include "familia_agencia_carteira_convenio.h"

namespace bankslips {

namespace {

class TbsBanco212 final : public Banco<FamiliaAgenciaCarteiraConvenioDeAgenciaCinco, "212",
                                       " Banco Original S/A", Arquivos::Recusa> {};

const RegistroBanco<TbsBanco212> kRegistro("TbsBanco212");

}  // namespace

}  // namespace bankslips
