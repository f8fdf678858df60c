/*
 * Turns text and amounts into the plain forms that PIX fields take: unaccented ASCII, bare digits,
 * and decimals with a point.
 */
#include "bankslips/pix/texto_pix.h"

#include "bankslips/pix/pix_exception.h"
#include "rtl/ascii.h"
#include "rtl/unicode.h"

namespace pix {

namespace {

// U+00C0 to U+00FF without accents; '\0' where the character has no letter (x, /).
constexpr char kLatin1Sem[] =
    "AAAAAAACEEEEIIII"
    "DNOOOOO\0OUUUUYTs"
    "aaaaaaaceeeeiiii"
    "dnooooo\0ouuuuyty";

// For example, U+00E3 (ã) is entry 0x23 of the table, 'a'. Control characters and code points
// outside both ranges become a space, so the result has one character per code point.
char SemAcento(char32_t code) {
    if (code >= 0x20 && code < 0x7F)
        return static_cast<char>(code);
    if (code >= 0xC0 && code <= 0xFF && kLatin1Sem[code - 0xC0] != '\0')
        return kLatin1Sem[code - 0xC0];
    return ' ';
}

}  // namespace

std::string TextoAscii(std::string_view utf8) {
    std::string ascii;
    for (const char32_t code : rtl::Utf8Decode(utf8))
        ascii += SemAcento(code);
    return ascii;
}

// "80420-090" gives "80420090"; text without digits gives an empty string.
std::string SomenteDigitos(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (rtl::ascii::IsDigit(c))
            digits += c;
    }
    return digits;
}

std::string TextoValorPix(rtl::Currency valor) {
    if (valor < rtl::Currency(0))
        throw EPixError("Valor negativo: " + rtl::FormatCurr("#,##0.00", valor));
    // The separator is set explicitly and the mask has no grouping: 1234.5 becomes "1234.50". Zero
    // is accepted.
    rtl::TFormatSettings ponto;
    ponto.DecimalSeparator = '.';
    return rtl::FormatCurr("0.00", valor, ponto);
}

}  // namespace pix
