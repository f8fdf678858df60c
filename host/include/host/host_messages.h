// The host's own message boxes, in Portuguese as the rest of what a user reads: "Erro" with an
// "OK" button. A database message is shown as the module's error window shows it, translated
// ("ORA-01017: ..." reads "Usuário ou senha inválidos.").
#pragma once

#include <string>

class QWidget;

namespace host {

void showError(QWidget* parent, const std::string& message);

}  // namespace host
