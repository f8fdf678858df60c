// The slip's bar code: 44 digits in the FEBRABAN collection layout, printed as Interleaved 2 of
// 5, and the 47-digit digitable line a payer types instead.
//
//   positions  content
//   1-3        the bank's code (229 written as 237)
//   4          the currency, always 9
//   5          the general check digit: modulo 11 with base 9 of the other 43, 1 for 0
//   6-9        the due-date factor
//   10-19      the amount in cents
//   20-44      the free field of the slip's bank
//
// For bank 341, agency 1565, account 13877, portfolio 175, nosso número 12345678, due on
// 2011-03-09 for 2.952,95: 34193490100002952951751234567861565138771000, whose line is
// "34191.75124 34567.861561 51387.710000 3 49010000295295".
#pragma once

#include <string>
#include <string_view>

#include "report/picture.h"

namespace bankslips {

class TbsCobCodBar {
  public:
    std::string Codigo;  // the 44 digits

    // Five fields joined by blanks: positions 1-4 and 20-24 with their modulo-10 digit, as
    // 5.5; 25-34 and 35-44 with theirs, as 5.6 each; the general digit; positions 6-19. It
    // slices whatever Codigo holds.
    std::string LinhaDigitavel() const;
    // The Interleaved 2 of 5 picture of Codigo: 50 pixels high, one pixel for a narrow element
    // and three for a wide one, bars black and spaces white from the left edge. A Codigo that is
    // not all digits gives a 50 by 50 picture that reads "Erro".
    report::Picture Imagem() const;
};

// The elements of the Interleaved 2 of 5 symbol, '0' narrow and '1' wide, bar and space in
// turn: start "0000", the digits in pairs (the first of a pair in the bars, the second in the
// spaces between them, an odd count led by a 0), stop "100". "Erro" for a text that is not all
// digits.
std::string PadraoInterleaved2of5(std::string_view codigo);

}  // namespace bankslips
