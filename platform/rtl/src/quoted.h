// Quoted text inside a format string ('...' or "..."), which the date and number formats both
// copy as it stands. An unclosed quote runs to the end of the format.
#pragma once

#include <string_view>

namespace rtl {

constexpr bool IsQuote(char c) {
    return c == '\'' || c == '"';
}

struct QuotedText {
    std::string_view text;  // between the quotes
    std::size_t next;       // index just after the closing quote
};

// `at` is the index of the opening quote.
constexpr QuotedText ReadQuoted(std::string_view format, std::size_t at) {
    const std::size_t close = format.find(format[at], at + 1);
    if (close == std::string_view::npos) {
        return {format.substr(at + 1), format.size()};
    }
    return {format.substr(at + 1, close - at - 1), close + 1};
}

}  // namespace rtl
