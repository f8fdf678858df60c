// A charge's status as the API writes it: "ATIVA", "CONCLUIDA", "REMOVIDA_PELO_USUARIO_RECEBEDOR",
// "REMOVIDA_PELO_PSP"; stcNENHUM is the empty text. Reading a name the API does not have raises.
#pragma once

#include <string>

#include "bankslips/pix/pix_tipos.h"

namespace pix::detail {

std::string NomeStatus(TPixStatusCobranca status);
TPixStatusCobranca LerStatus(const std::string& nome);

}  // namespace pix::detail
