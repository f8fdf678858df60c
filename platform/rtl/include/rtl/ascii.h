// Character tests and case folding on ASCII bytes only, never through the process locale:
// Qt sets the locale from the environment, and under a Turkish locale the C library's toupper
// leaves 'i' as it is ("select distinct" would not read as keywords), so <cctype> is not used.
// Bytes from 0x80 up are no letters, digits or blanks here; ToUpper('i') is 'I' everywhere.
#pragma once

#include <string>
#include <string_view>

namespace rtl::ascii {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsLetterOrDigit(char c) {
    return IsLetter(c) || IsDigit(c);
}
// The white space of <cctype>'s isspace in the C locale.
constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
// Blanks and control characters, the characters Trim removes.
constexpr bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

inline std::string Upper(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = ToUpper(c);
    return folded;
}
inline std::string Lower(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = ToLower(c);
    return folded;
}
constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToUpper(a[i]) != ToUpper(b[i]))
            return false;
    }
    return true;
}

}  // namespace rtl::ascii
