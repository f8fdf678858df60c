// Strict readings of the digits of bank fields and files. A check digit or a file field is made
// of decimal digits only: a blank, a sign or a letter is an error (EConvertError naming the
// text), never a zero or a number read up to where it stops.
//   ValorDigito('7', "1573") is 7      InteiroDeDigitos("0000012345") is 12345
//   AnoDeDoisDigitos(70) is 1970       AnoDeDoisDigitos(69) is 2069
#pragma once

#include <cstdint>
#include <string_view>

namespace bankslips {

[[noreturn]] void FalhaDigito(char digito, std::string_view texto);

// The digit's value; `texto` is the text it was read from, named in the error.
inline int ValorDigito(char digito, std::string_view texto) {
    if (digito < '0' || digito > '9') {
        FalhaDigito(digito, texto);
    }
    return digito - '0';
}

// A text of 1 to 18 decimal digits.
std::int64_t InteiroDeDigitos(std::string_view texto);

// The year of a two-digit year in the banks' files: 70 to 99 are 1970 to 1999, 00 to 69 are 2000
// to 2069.
int AnoDeDoisDigitos(int ano);

}  // namespace bankslips
