// Bank 246: the rules of its family (familia_agencia_carteira_convenio.h), printed as bank
// 212 prints them.
#include "banco.h"
#include "familia_agencia_carteira_convenio.h"

namespace bankslips {

namespace {

class TbsBanco246 final : public Banco<FamiliaAgenciaCarteiraConvenioDeAgenciaCinco, "246",
                                       "ABC do Brasil", Arquivos::Recusa> {};

const RegistroBanco<TbsBanco246> kRegistro("TbsBanco246");

}  // namespace

}  // namespace bankslips
