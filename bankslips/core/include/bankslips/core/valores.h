// Money on slips and in bank files. Amounts are Currency (four decimals); where a slip or a file
// needs cents, the amount is rounded to the cent with ties to the even cent, once, by CentavosDe,
// and the printed texts show that same rounded amount, so a slip never prints a value other than
// the one its bar code carries.
//   CentavosDe(Currency::FromScaled(12345)) is 123   (1,2345 -> 1,23)
//   CentavosDe(Currency::FromScaled(50)) is 0        (0,005 -> 0,00: the even cent)
//   TextoValor(1234.5) is "1.234,50"    TextoValorReais(1234.5) is "R$ 1.234,50"
// The texts follow the module's format settings (decimal comma and thousands point by default),
// never the process locale.
#pragma once

#include <cstdint>
#include <string>

#include "rtl/currency.h"

namespace bankslips {

std::int64_t CentavosDe(rtl::Currency valor);

// "#,##0.00" and "R$ #,##0.00" of the amount rounded to the cent.
std::string TextoValor(rtl::Currency valor);
std::string TextoValorReais(rtl::Currency valor);

}  // namespace bankslips
