/*
 * Checks names and conditions before they are joined into SQL text. Names are tested character by
 * character and conditions by a scan that follows quotes; the Check functions throw with the
 * routine's name in the message.
 */
#include "shell/zevra_sql_names.h"

#include "rtl/ascii.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"

namespace shell {
namespace {

bool IsNameChar(char c) {
    // The dot admits qualified names such as OWNER.TABLE.
    return rtl::ascii::IsLetterOrDigit(c) || c == '_' || c == '$' || c == '#' || c == '.';
}

// Blanks around the name are tolerated, those inside are not: " CODE " passes and "CODE X" fails.
bool IsName(const std::string& text) {
    std::string name = rtl::Trim(text);
    if (name.empty())
        return false;
    for (char c : name) {
        if (!IsNameChar(c))
            return false;
    }
    return true;
}

[[noreturn]] void RefuseName(const std::string& text, const char* routine, const char* role) {
    throw rtl::Exception(std::string(routine) + ": identificador SQL inválido (" + role + "): \"" +
                         text + "\"");
}

}  // namespace

// Signs count only outside quotes: "a = 'x;y'" passes, while "a = 1; b" and "a = 1 -- b" fail. A
// single minus is allowed, and a quote left open fails at the end.
bool IsPlainCondition(std::string_view text, bool parametersAllowed) {
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;  // a doubled quote closes and opens again
            continue;
        }
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '\'' || c == '"')
            quote = c;
        else if (c == ';' || (c == ':' && !parametersAllowed) || (c == '-' && next == '-') ||
                 (c == '/' && next == '*'))
            return false;
    }
    return quote == 0;
}

void CheckIdentifier(const std::string& text, const char* routine, const char* role) {
    if (!IsName(text))
        RefuseName(text, routine, role);
}

// Each piece between commas must be a name, so "A,,B" and a trailing comma are refused. A lone "*"
// is accepted.
void CheckIdentifierList(const std::string& text, const char* routine, const char* role) {
    if (rtl::Trim(text) == "*")
        return;
    std::size_t from = 0;
    for (;;) {
        std::size_t comma = text.find(',', from);
        if (!IsName(text.substr(from, comma == std::string::npos ? comma : comma - from)))
            RefuseName(text, routine, role);
        if (comma == std::string::npos)
            return;
        from = comma + 1;
    }
}

void CheckCondition(const std::string& text, const char* routine) {
    // Passing false refuses colons, so a condition cannot bring in parameters of its own.
    if (!IsPlainCondition(text, false))
        throw rtl::Exception(std::string(routine) + ": condição SQL recusada: \"" + text + "\"");
}

}  // namespace shell
