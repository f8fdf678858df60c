// Word boundaries for INITCAP: ASCII letters and digits, and every letter from U+00C0 on
// (the multiplication and division signs and the escaped bytes of malformed text excepted).
#include "text_case.h"

#include "rtl/ascii.h"
#include "rtl/unicode.h"

namespace db {

bool isWordCharacter(char32_t cp) {
    if (cp < 0x80) {
        return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9');
    }
    return cp >= 0xC0 && cp != 0xD7 && cp != 0xF7 && !(cp >= 0xD800 && cp <= 0xDFFF);
}

std::string initCap(std::string_view text) {
    std::u32string codePoints = rtl::Utf8Decode(text);
    bool startOfWord = true;
    for (char32_t& cp : codePoints) {
        const bool inWord = isWordCharacter(cp);
        cp = inWord && startOfWord ? rtl::UnicodeUpper(cp) : rtl::UnicodeLower(cp);
        startOfWord = !inWord;
    }
    return rtl::Utf8Encode(codePoints);
}

bool startsWithAsciiIgnoringCase(std::string_view text, std::string_view upperPrefix) {
    if (text.size() < upperPrefix.size())
        return false;
    for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
        if (rtl::ascii::ToUpper(text[i]) != upperPrefix[i])
            return false;
    }
    return true;
}

}  // namespace db
