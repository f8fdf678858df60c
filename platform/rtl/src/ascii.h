// Character tests the converters share. They look at ASCII only, never at the process locale,
// which is why <cctype> is not used.
#pragma once

namespace rtl::ascii {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}
// Blanks and control characters, the characters Trim removes.
constexpr bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace rtl::ascii
