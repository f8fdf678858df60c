// The texts of FloatToStr, FormatFloat and the Currency conversions, written from the decimal's
// digits, never from a binary double.
#pragma once

#include <string>
#include <string_view>

#include "rtl/decimal.h"
#include "rtl/format_settings.h"

namespace rtl::decimal_format {

// The shortest text with up to `precision` significant digits: fixed notation, or "1,5E20"
// when the value has more than `precision` integer digits or is below 0.00001.
std::string WriteGeneral(Decimal number, int precision, const TFormatSettings& settings);

// FormatFloat's format strings; an empty format, or an empty first section, means
// WriteGeneral with `generalPrecision`.
std::string Format(std::string_view format, const Decimal& number, int generalPrecision,
                   const TFormatSettings& settings);

}  // namespace rtl::decimal_format
