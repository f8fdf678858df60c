// UTF-8 walking and case pairs. One reader, NextCodePoint, decides what a well-formed sequence is
// (no overlong forms, no encoded surrogates, nothing beyond U+10FFFF); every other function walks
// the text through it, so all of them agree on where each character starts and ends.
#include "rtl/unicode.h"

namespace rtl {
namespace {

constexpr char32_t kEscapeBase = 0xDC00;  // a malformed byte b decodes to U+DC00 + b
constexpr char32_t kReplacement = 0xFFFD;

struct CodePoint {
    char32_t value;
    std::size_t length;  // bytes taken from the text, at least 1
    bool wellFormed;
};

CodePoint NextCodePoint(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t length;
    char32_t value;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return {lead, 1, false};
    }
    if (text.size() - at < length) {
        return {lead, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            return {lead, 1, false};
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {lead, 1, false};
    }
    return {value, length, true};
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Latin Extended-A pairs an upper-case letter with the lower-case one that follows it. Between
// U+0139 and U+0148 and between U+0179 and U+017E the upper-case letter sits on the odd code
// point, elsewhere on the even one. U+0130, U+0131, U+0138, U+0149, U+0178 and U+017F have no
// partner inside the block.
bool IsExtendedAPaired(char32_t cp) {
    return (cp >= 0x0100 && cp <= 0x012F) || (cp >= 0x0132 && cp <= 0x0137) ||
           (cp >= 0x0139 && cp <= 0x0148) || (cp >= 0x014A && cp <= 0x0177) ||
           (cp >= 0x0179 && cp <= 0x017E);
}

bool IsExtendedAUpper(char32_t cp) {
    const bool upperOnOdd = (cp >= 0x0139 && cp <= 0x0148) || (cp >= 0x0179 && cp <= 0x017E);
    return (cp % 2 == 1) == upperOnOdd;
}

template <typename MapCodePoint>
std::string MapText(std::string_view text, MapCodePoint map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint cp = NextCodePoint(text, at);
        if (cp.wellFormed) {
            AppendUtf8(out, map(cp.value));
        } else {
            out += text[at];
        }
        at += cp.length;
    }
    return out;
}

}  // namespace

char32_t UnicodeUpper(char32_t cp) {
    if ((cp >= U'a' && cp <= U'z') || (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) {
        return cp - 0x20;
    }
    if (IsExtendedAPaired(cp) && !IsExtendedAUpper(cp)) {
        return cp - 1;
    }
    return cp;
}

char32_t UnicodeLower(char32_t cp) {
    if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) {
        return cp + 0x20;
    }
    if (IsExtendedAPaired(cp) && IsExtendedAUpper(cp)) {
        return cp + 1;
    }
    return cp;
}

std::string Utf8Upper(std::string_view text) {
    return MapText(text, UnicodeUpper);
}

std::string Utf8Lower(std::string_view text) {
    return MapText(text, UnicodeLower);
}

// Every length check of a text column counts its characters: a plain ASCII byte is one.
std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        at += static_cast<unsigned char>(text[at]) < 0x80 ? 1 : NextCodePoint(text, at).length;
    }
    return count;
}

std::string Utf8Substr(std::string_view text, std::size_t firstCodePoint, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t skipped = 0; skipped < firstCodePoint && at < text.size(); ++skipped) {
        at += NextCodePoint(text, at).length;
    }
    std::size_t end = at;
    for (std::size_t taken = 0; taken < count && end < text.size(); ++taken) {
        end += NextCodePoint(text, end).length;
    }
    return std::string(text.substr(at, end - at));
}

std::u32string Utf8Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint cp = NextCodePoint(text, at);
        out += cp.wellFormed ? cp.value : kEscapeBase + cp.value;
        at += cp.length;
    }
    return out;
}

std::string Utf8Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t cp : codePoints) {
        if (cp >= kEscapeBase + 0x80 && cp <= kEscapeBase + 0xFF) {
            out += static_cast<char>(cp - kEscapeBase);
        } else if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, cp);
        }
    }
    return out;
}

}  // namespace rtl
