// Texts as the BR Code and the PIX API carry them. Names and cities are printable ASCII only:
// accented letters of Latin-1 lose their accents ("São Paulo" is "Sao Paulo", "Ç" is "C", "ß"
// is "s"), and any other character outside printable ASCII, a byte that is no UTF-8 included,
// becomes a blank. Amounts and percentages are written with two decimals after a point, the
// Currency's four rounded half away from zero: 10,5 is "10.50", 0,125 is "0.13".
#pragma once

#include <string>
#include <string_view>

#include "rtl/currency.h"

namespace pix {

std::string TextoAscii(std::string_view utf8);
std::string SomenteDigitos(std::string_view text);
// A negative amount raises "Valor negativo: -1,00" (the amount in the module's format).
std::string TextoValorPix(rtl::Currency valor);

}  // namespace pix
