// Integers and floating-point numbers to text and back, with the module's decimal separator and
// never the process locale. Digits are counted and rounded in decimal: a double is first written
// as its shortest round-trip decimal, so FormatFloat("0.00", 2.675) is "2,68" although the double
// nearest 2.675 lies a little below it. Rounding is half away from zero (0.125 -> "0,13").
#pragma once

#include <cstdint>
#include <string>

#include "rtl/format_settings.h"

namespace rtl {

std::string IntToStr(std::int64_t value);

// Optional leading blanks, a sign, then decimal digits or "$" / "0x" and hexadecimal digits
// ("$FF" is 255). Hexadecimal fills the type's bits: StrToInt("$FFFFFFFF") is -1.
bool TryStrToInt(const std::string& text, int& out);
bool TryStrToInt64(const std::string& text, std::int64_t& out);
int StrToInt(const std::string& text);             // throws EConvertError
std::int64_t StrToInt64(const std::string& text);  // throws EConvertError

// Up to 15 significant digits, no trailing zeros; "1,5E20" past 15 integer digits or below
// 0.00001. Not-a-number and infinities are "NAN", "INF" and "-INF".
std::string FloatToStr(double value, const TFormatSettings& settings = FormatSettings());

// Blanks, a sign, digits with the decimal separator, an optional exponent ("1,5E-3"), blanks.
bool TryStrToFloat(const std::string& text, double& out,
                   const TFormatSettings& settings = FormatSettings());
double StrToFloat(const std::string& text,
                  const TFormatSettings& settings = FormatSettings());  // throws EConvertError

// Format strings: "0" a digit, "#" a digit when there is one, "." the decimal point, "," thousand
// separators, "E+0"/"E-0"/"e+0"/"e-0" an exponent, '...' and "..." literal text, and up to three
// sections "positive;negative;zero". A value that rounds to zero takes the zero section.
std::string FormatFloat(const std::string& format, double value,
                        const TFormatSettings& settings = FormatSettings());

}  // namespace rtl
