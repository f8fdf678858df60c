// Letter case as the server applies it. INITCAP makes the first letter of each word upper case
// and the others lower case, a word being a run of letters and digits ("segunda-FEIRA" is
// "Segunda-Feira"); format models spell their elements in ASCII of any case ("fm9g999").
#pragma once

#include <string>
#include <string_view>

namespace db {

bool isWordCharacter(char32_t codePoint);
std::string initCap(std::string_view text);

// Whether text starts with upperPrefix, comparing the text in ASCII upper case.
bool startsWithAsciiIgnoringCase(std::string_view text, std::string_view upperPrefix);

}  // namespace db
