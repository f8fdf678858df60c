// Checks of the texts that the lookup routines paste into their statements. Those routines
// take names and conditions from the calling code, never from the user (a user's value
// travels in the bound key), so anything that could end the statement, open a comment or
// add a parameter is a caller's mistake and is refused before the statement is built:
//     CheckIdentifier("ZEVRA_FIS.EMPRESA", ...)        accepted
//     CheckIdentifier("EMPRESA; DROP TABLE X", ...)    refused
//     CheckCondition("ATIVO = 1 AND TIPO = 'A;B'")     accepted (the ";" is inside a literal)
//     CheckCondition("1 = 1 --")                       refused
#pragma once

#include <string>
#include <string_view>

namespace shell {

// A name of letters, digits, "_", "$", "#" and "." (blanks around it are allowed); raises
// "<routine>: identificador SQL inválido (<role>): "<text>"" for anything else.
void CheckIdentifier(const std::string& text, const char* routine, const char* role);

// Names separated by commas, or "*" alone.
void CheckIdentifierList(const std::string& text, const char* routine, const char* role);

// True when every quote of the text is closed and, outside quoted text, it holds no ";",
// no comment ("--", "/*") and, unless allowed, no parameter (":").
bool IsPlainCondition(std::string_view text, bool parametersAllowed);

// A condition with its quotes closed and, outside quoted text, no ";", no comment ("--",
// "/*") and no parameter (":"); raises "<routine>: condição SQL recusada: "<text>"".
void CheckCondition(const std::string& text, const char* routine);

}  // namespace shell
