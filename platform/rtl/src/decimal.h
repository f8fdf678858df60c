// A decimal number as a digit string, the common ground of FloatToStr, FormatFloat and the
// Currency conversions. Rounding and writing work on the decimal digits, never on a binary
// double, so 2.675 rounds to 2.68 as it reads: a double enters as its shortest round-trip text.
//   2.675   is digits "2675", point 1 (0.2675 x 10^1)
//   0.0125  is digits "125",  point -1 (0.125 x 10^-1)
//   0       is digits "",     point 0
#pragma once

#include <string>
#include <string_view>

#include "rtl/format_settings.h"

namespace rtl::decimal {

struct Decimal {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros
    int point = 0;       // the value is 0.digits x 10^point

    bool IsZero() const { return digits.empty(); }
};

enum class Rounding { HalfAwayFromZero, HalfEven };

Decimal FromDouble(double value);  // value must be finite
// Blanks, an optional sign, digits with `decimalSeparator`, an optional exponent, blanks.
bool Parse(std::string_view text, char decimalSeparator, Decimal& out);
// False when the value is too large for a double; too small a value becomes zero.
bool ToDouble(const Decimal& number, double& out);

// Keeps the first `keep` digits (none when keep <= 0) and rounds by the dropped ones.
void Round(Decimal& number, int keep, Rounding rounding);

// The shortest text with up to `precision` significant digits: fixed notation, or "1,5E20"
// when the value has more than `precision` integer digits or is below 0.00001.
std::string WriteGeneral(Decimal number, int precision, const TFormatSettings& settings);

// FormatFloat's format strings; an empty format, or an empty first section, means
// WriteGeneral with `generalPrecision`.
std::string Format(std::string_view format, const Decimal& number, int generalPrecision,
                   const TFormatSettings& settings);

}  // namespace rtl::decimal
