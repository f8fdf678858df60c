// Texts as the BR Code carries them: printable ASCII only. Accented letters of Latin-1 lose
// their accents ("São Paulo" is "Sao Paulo", "Ç" is "C", "ß" is "s"), and any other character
// outside printable ASCII, a byte that is no UTF-8 included, becomes a blank.
#pragma once

#include <string>
#include <string_view>

namespace pix {

std::string TextoAscii(std::string_view utf8);
std::string SomenteDigitos(std::string_view text);

}  // namespace pix
