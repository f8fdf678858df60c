// The checks a notification passes before it is queued.
#pragma once

#include <string>

#include "framework/notificacoes.h"

namespace framework {

// A plausible mail address: at least 8 characters, exactly one at sign, a dot, neither
// starting nor ending with a dot or at sign, no dot next to the at sign, and none of the
// accented letters and symbols that mail addresses here never hold.
bool EmailValido(const std::string& email);

// Checks each notification in order for a message, a sender, a subject and its addresses
// (every piece between the ";", the one after the last too); the first failure is shown as a
// warning naming the entity (key and name) and answers false.
bool validarListaDeEmail(const TListaNotificacoes& pListaNotificacoes);

}  // namespace framework
