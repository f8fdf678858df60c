// Raising the engine's errors from the table of texts (error_texts.h): a raise names the
// code and passes the details its text has placeholders for, in their order.
//   throw errors::oraError<12899>(column, 3, 2);
//   -> ORA-12899: value too large for column "ZEVRA"."T"."C" (actual: 3, maximum: 2)
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "db/error.h"
#include "error_texts.h"

namespace db::errors {

// A text of the table with its details filled in, before it is raised: the parser's and the
// PL/SQL compiler's messages get their position first.
struct Message {
    Facility facility;
    int code;
    std::string text;
    // "ORA-00907: missing right parenthesis", "PLS-00201: identifier 'X' must be declared".
    std::string full() const;
};

inline std::string detailText(std::string_view text) {
    return std::string(text);
}
template <std::integral N>
std::string detailText(N number) {
    return std::to_string(number);
}

// Replaces the placeholders of text by the details, in order.
std::string fillDetails(std::string_view text, std::initializer_list<std::string> details);

template <Facility facility, int code, class... Details>
Message message(const Details&... details) {
    constexpr ErrorText row = kErrorTexts[rowOf(facility, code)];
    static_assert(placeholderCount(row.text) == sizeof...(Details),
                  "the details do not match the placeholders of the error text");
    return Message{facility, code, fillDetails(row.text, {detailText(details)...})};
}

template <int code, class... Details>
Message oraMessage(const Details&... details) {
    return message<Ora, code>(details...);
}

template <int code, class... Details>
Message plsMessage(const Details&... details) {
    return message<Pls, code>(details...);
}

template <int code, class... Details>
OraError oraError(const Details&... details) {
    return OraError(code, oraMessage<code>(details...).text);
}

// The error of a code raised without its details, as a RAISE of an exception bound to the
// code gives it: ORA-00001 is "unique constraint (.) violated" (a constraint's detail is the
// server's two names), ORA-06502 "PL/SQL: numeric or value error"; a code the table lacks
// has an empty text.
OraError withoutDetails(int code);

// "[translation], [no such table]": the arguments of ORA-00600 and ORA-06544.
std::string argumentList(std::initializer_list<std::string_view> arguments);

// A value of `bytes` bytes over the largest one value may hold: ORA-22813 naming both sizes.
OraError valueTooLarge(std::uint64_t bytes, std::int64_t largest);

// A failure of the engine itself, ORA-00600 with where and why as its arguments.
OraError internalError(std::initializer_list<std::string_view> arguments);

// An error found at a position of the statement text. A PL/SQL compiler message is reported
// under ORA-06550 with the position first; a server message gets it appended:
// "ORA-00907: missing right parenthesis at line 1, column 12".
OraError syntax(const Message& message, int line, int column);

// A name as an ORA-00904 shows it: "CODIGO" in double quotes.
std::string quotedName(std::string_view name);

}  // namespace db::errors
