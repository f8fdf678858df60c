// Oracle's error numbers and texts, written as the server writes them: code 942 gives
// "ORA-00942: table or view does not exist". The texts themselves are the table of
// error_texts.h; this file fills in their details and positions.
#include <cstdio>

#include "db/error.h"
#include "error_internal.h"

namespace db {
namespace {

// The code is padded to at least five digits, so 942 gives "ORA-00942: ". With a three-letter
// facility the buffer has room for nine digits; snprintf would cut anything longer.
std::string prefixed(const char* facility, int code, const std::string& text) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%s-%05d: ", facility, code);
    return prefix + text;
}

}  // namespace

OraError::OraError(int code, const std::string& text)
    : rtl::EDatabaseError(prefixed("ORA", code, text)), code_(code), text_(text) {}

// The account goes on a second line of the exception's message only; text_ keeps the bare text,
// without prefix or account.
OraError::OraError(int code, const std::string& text, const std::string& account)
    : rtl::EDatabaseError(prefixed("ORA", code, text) + "\n" + account),
      code_(code),
      text_(text),
      account_(account) {}

namespace errors {

std::string Message::full() const {
    return prefixed(facility == Pls ? "PLS" : "ORA", code, text);
}

// Needs at least one detail per placeholder, as the loop does not count them; message() checks
// this at compile time. Inserted details are not scanned again, so a brace inside one stays as it
// is.
std::string fillDetails(std::string_view text, std::initializer_list<std::string> details) {
    std::string filled;
    const std::string* detail = details.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            filled += text[i];
            continue;
        }
        filled += *detail++;
        // Moves to the closing brace, which the loop's ++i then steps over.
        i = text.find('}', i);
    }
    return filled;
}

OraError withoutDetails(int code) {
    for (const ErrorText& row : kErrorTexts) {
        if (row.facility != Ora || row.code != code)
            continue;
        std::string text;
        for (std::size_t i = 0; i < row.text.size(); ++i) {
            if (row.text[i] != '{') {
                text += row.text[i];
                continue;
            }
            const std::size_t close = row.text.find('}', i);
            // The name between the braces decides: "{constraint}" at i = 0 has close = 11, so
            // substr(1, 10) is compared. Other placeholders leave nothing behind.
            if (row.text.substr(i + 1, close - i - 1) == "constraint")
                text += '.';
            i = close;
        }
        return OraError(code, text);
    }
    return OraError(code, "");
}

std::string argumentList(std::initializer_list<std::string_view> arguments) {
    std::string list;
    for (std::string_view argument : arguments) {
        // An empty argument still adds "[]", so the comma test holds from the second argument on.
        list += list.empty() ? "[" : ", [";
        list += argument;
        list += ']';
    }
    return list;
}

OraError internalError(std::initializer_list<std::string_view> arguments) {
    return oraError<600>(argumentList(arguments));
}

OraError syntax(const Message& message, int line, int column) {
    if (message.facility == Pls)
        return oraError<6550>(line, column, message.full());
    // Passes the bare text, not full(), because the OraError constructor adds the "ORA-" prefix
    // itself.
    return OraError(message.code, message.text + " at line " + std::to_string(line) + ", column " +
                                      std::to_string(column));
}

std::string quotedName(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace errors
}  // namespace db
