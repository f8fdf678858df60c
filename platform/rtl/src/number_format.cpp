// The number conversions of the public API. Integers are read by hand, because the class
// library's forms ("$FF", hexadecimal wrapping into the sign bit) are not std::from_chars's;
// floating-point numbers go through rtl::Decimal's digits.
#include "rtl/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "decimal_format.h"
#include "rtl/ascii.h"
#include "rtl/decimal.h"
#include "rtl/exceptions.h"

namespace rtl {
namespace {

constexpr int kFloatPrecision = 15;

int HexValue(char c) {
    if (ascii::IsDigit(c)) {
        return c - '0';
    }
    const char upper = ascii::ToUpper(c);
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

// Reads a signed integer of `bits` bits (32 or 64) into out.
bool ParseInteger(const std::string& text, int bits, std::int64_t& out) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0) {
        base = 16;
        i += 2;
    }
    const std::uint64_t signBit = std::uint64_t{1} << (bits - 1);
    // Hexadecimal may fill every bit; decimal stops at the signed range.
    const std::uint64_t limit = base == 16 ? signBit * 2 - 1 : signBit - (negative ? 0 : 1);
    if (i == text.size()) {
        return false;
    }
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = base == 16                ? HexValue(text[i])
                          : ascii::IsDigit(text[i]) ? text[i] - '0'
                                                    : -1;
        if (digit < 0 || magnitude > (limit - digit) / base) {
            return false;
        }
        magnitude = magnitude * base + digit;
    }
    // Two's complement within `bits` bits, then widened with its sign.
    std::uint64_t value = negative ? ~magnitude + 1 : magnitude;
    if (bits < 64) {
        value &= signBit * 2 - 1;
        if (value & signBit) {
            value |= ~(signBit * 2 - 1);
        }
    }
    out = static_cast<std::int64_t>(value);
    return true;
}

[[noreturn]] void ThrowNotInteger(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid integer value");
}

}  // namespace

std::string IntToStr(std::int64_t value) {
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

bool TryStrToInt(const std::string& text, int& out) {
    std::int64_t value;
    if (!ParseInteger(text, 32, value)) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool TryStrToInt64(const std::string& text, std::int64_t& out) {
    return ParseInteger(text, 64, out);
}

int StrToInt(const std::string& text) {
    int value;
    if (!TryStrToInt(text, value)) {
        ThrowNotInteger(text);
    }
    return value;
}

std::int64_t StrToInt64(const std::string& text) {
    std::int64_t value;
    if (!TryStrToInt64(text, value)) {
        ThrowNotInteger(text);
    }
    return value;
}

std::string FloatToStr(double value, const TFormatSettings& settings) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    return decimal_format::WriteGeneral(Decimal(value), kFloatPrecision, settings);
}

// The decimal has one zero and the double two: a text that reads as zero keeps the sign it
// writes, so "-0" and "-1e-400" are -0.0.
bool TryStrToFloat(const std::string& text, double& out, const TFormatSettings& settings) {
    Decimal number;
    if (!Decimal::FromText(text, settings.DecimalSeparator, number) || !number.TryToDouble(out)) {
        return false;
    }
    const auto sign = std::find_if_not(text.begin(), text.end(), ascii::IsBlank);
    if (out == 0.0 && sign != text.end() && *sign == '-') {
        out = -0.0;
    }
    return true;
}

double StrToFloat(const std::string& text, const TFormatSettings& settings) {
    double value;
    if (!TryStrToFloat(text, value, settings)) {
        throw EConvertError("'" + text + "' is not a valid floating point value");
    }
    return value;
}

std::string FormatFloat(const std::string& format, double value, const TFormatSettings& settings) {
    if (!std::isfinite(value)) {
        return FloatToStr(value, settings);
    }
    return decimal_format::Format(format, Decimal(value), kFloatPrecision, settings);
}

}  // namespace rtl
