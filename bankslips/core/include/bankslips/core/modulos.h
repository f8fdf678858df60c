// The check digits of bar codes, digitable lines and the banks' own numbers, and the due-date
// factor. Each routine reads its text one character at a time as a decimal digit: a blank, a
// sign or a letter raises rtl::EConvertError naming the text.
//   CalcularModulo10("5") is "9"          (2 x 5 = 10, whose digits sum to 1; 10 - 1)
//   CalcularModulo11("341", 9) is "7"     (1x2 + 4x3 + 3x4 = 26, 26 mod 11 = 4; 11 - 4)
//   CalcularFatorVencimento of 2025-02-21 is "9999", of 2025-02-22 "1000"
#pragma once

#include <string>
#include <string_view>

#include "rtl/datetime.h"

namespace bankslips {

// Weights 2, 1, 2, 1, ... from the rightmost digit, each product's digits summed; 10 minus the
// sum's remainder by 10, or 0.
std::string CalcularModulo10(std::string_view texto);

// Weights 2, 3, ..., base, then 2 again, from the rightmost digit; r is the sum's remainder by
// 11. Raw, r itself ("0" to "10"); otherwise 11 - r, or 0 when that is 10 or 11.
std::string CalcularModulo11(std::string_view texto, int base, bool resto = false);
// As CalcularModulo11, but a remainder of 0 gives 1 and one of 1 gives 0.
std::string CalcularModulo11Alternativo(std::string_view texto, int base, bool resto = false);
// Weights 2 to 9 from the right; 0 for a remainder of 0 or 1, otherwise 11 - r (the same as
// CalcularModulo11 with base 9).
std::string CalcularModulo11Peso9(std::string_view texto);
// Weights 0, 1, 9, 7, 3, 1, 9, 7, 3, ... from the leftmost digit over at most 21 digits; the
// sum's remainder by 10 itself. A longer text raises EBoleto.
std::string CalcularModulo10Pesos1973(std::string_view texto);

// The due-date factor of the bar code, as the number of days: since 1997-10-07 (which is 0) up
// to 2025-02-21 (9999); from 2025-02-22 on, 1000 again, and again every 9,000 days. A slip
// without a due date (day 0) has the factor 0; a due date before 1997-10-07 raises EBoleto.
std::string CalcularFatorVencimento(rtl::TDateTime vencimento);

}  // namespace bankslips
