// The audit log of the module's changes and its module-wide switch. The switch starts off
// and is switched on by the first browse window of the module; until then, and whenever the
// installation's ATIVA_LOG_AUDITORIA is not 0, nothing is written.
#pragma once

#include <string>

namespace shell {

// Switches the audit on for the rest of the module's life; nothing switches it off.
void LigaAuditoria();
bool AuditoriaLigada();

// One row of ZEVRA.LOG_ZEVRA (the session's user, the server's date, form, action and
// observation) when ATIVA_LOG_AUDITORIA is 0, the user is not ZEVRA and the switch is on.
// The block commits the whole session and swallows a failed insert; failing to read the
// configuration or the user raises.
void GravaLogAuditoria(const std::string& observacao, const std::string& acao,
                       const std::string& form);

// Whether the action is allowed on the window: every action is.
bool PermiteAcao(const std::string& acao, const std::string& form);

}  // namespace shell
