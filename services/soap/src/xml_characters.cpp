#include "xml_characters.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace soap::xml {
namespace {

bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The code point at text[i], advancing i; none (0xFFFFFFFF) for a malformed sequence.
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(i);
    if (first < 0x80) {
        ++i;
        return first;
    }
    int length = 0;
    if (first >= 0xC2 && first <= 0xDF)
        length = 2;
    else if (first >= 0xE0 && first <= 0xEF)
        length = 3;
    else if (first >= 0xF0 && first <= 0xF4)
        length = 4;
    if (length == 0 || i + length > text.size())
        return 0xFFFFFFFF;
    char32_t c = first & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0xFFFFFFFF;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms and surrogates are no UTF-8.
    const char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < lowest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return 0xFFFFFFFF;
    i += length;
    return c;
}

// Whether the eight bytes at p are all printable ASCII (0x20-0x7F): no byte has its high bit
// set, nor gets it when 0x20 is taken from it. A borrow into the next byte may only make a
// printable byte look otherwise, which the caller then reads one byte at a time.
bool PrintableAscii8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    return ((word | (word - 0x20 * kOnes)) & kHighBits) == 0;
}

}  // namespace

std::string Unwritable(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (i + 8 <= text.size() && PrintableAscii8(text.data() + i)) {  // most texts
            i += 8;
            continue;
        }
        const auto first = static_cast<unsigned char>(text[i]);
        if (first >= 0x20 && first < 0x80) {
            ++i;
            continue;
        }
        const char32_t c = Decode(text, i);
        if (c == 0xFFFFFFFF)
            return "is no valid UTF-8 text";
        if (!IsXmlChar(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            return std::string("holds ") + code + ", a character XML 1.0 forbids";
        }
    }
    return {};
}

}  // namespace soap::xml
