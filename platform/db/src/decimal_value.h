// NUMBER values as the decimals in which the server computes, rounds and prints them
// (rtl::Decimal): a double is read as the shortest decimal that converts back to it, so 2.675
// is 2.675 and ROUND(2.675, 2) is 2.68 as the server computes it. What the decimal leaves
// open, the server's errors and its range, is settled here.
#pragma once

#include <string>

#include "db/value.h"
#include "rtl/decimal.h"

namespace db {

using rtl::Decimal;

Decimal decimalOf(double value);         // ORA-01426 for infinities and NaN
Decimal decimalOf(const Value& number);  // Integer, Real or Date
// Sign, digits, one optional '.' and an optional exponent ("-12.5E3"), already checked. An
// exponent beyond 100000 is ORA-01426, or zero below -100000, whatever the digits.
Decimal decimalOfText(const std::string& plain);
// Truncated toward zero after the given number of decimals; ORA-01476 for a zero divisor.
Decimal quotientOf(const Decimal& a, const Decimal& b, int decimals);

// Integer when integral and within 64 bits, else Real; ORA-01426 beyond a double, 0.0 below.
Value valueOf(const Decimal& number);

// The engine's NUMBER precision. An arithmetic result goes back into SQLite as an integer or a
// double, so it keeps 15 significant digits, all a double holds exactly (1/3 is
// 0.333333333333333, 0.1 + 0.2 is 0.3), a whole part of up to 18 digits (1234567890123456.7
// is 1234567890123457) and whole results within 64 bits exactly. As on the server, magnitudes
// from 1E126 are ORA-01426 and those below 1E-130 are zero.
Value arithmeticResult(Decimal exact);

}  // namespace db
