// Decimal digit strings: from a double, from text, to a double, rounding and the general format.
// A double converts through std::to_chars's shortest round-trip form and back through
// std::from_chars, both independent of the process locale.
#include "decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "rtl/ascii.h"

namespace rtl::decimal {
namespace {

void Normalize(Decimal& number) {
    const std::size_t last = number.digits.find_last_not_of('0');
    number.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (number.digits.empty()) {
        number.point = 0;
    }
}

// Adds one unit in the last place of digits, which holds no trailing zeros yet.
void Increment(Decimal& number) {
    std::size_t i = number.digits.size();
    while (i > 0 && number.digits[i - 1] == '9') {
        number.digits[--i] = '0';
    }
    if (i == 0) {
        number.digits.insert(number.digits.begin(), '1');
        ++number.point;
    } else {
        ++number.digits[i - 1];
    }
}

constexpr int kExponentLimit = 100'000;  // far beyond any double; keeps the sum in an int

}  // namespace

Decimal FromDouble(double value) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific)
            .ptr;
    Decimal number;
    number.negative = std::signbit(value);
    const char* p = text;
    for (; p < end && *p != 'e'; ++p) {
        if (ascii::IsDigit(*p)) {
            number.digits += *p;
        }
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    number.point = exponent + 1;
    Normalize(number);
    return number;
}

bool Parse(std::string_view text, char decimalSeparator, Decimal& out) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && ascii::IsBlank(text[i])) {
            ++i;
        }
    };
    const auto at = [&](char c) { return i < text.size() && text[i] == c; };
    Decimal number;
    skipBlanks();
    if (at('+') || at('-')) {
        number.negative = text[i++] == '-';
    }
    bool anyDigit = false;
    bool fraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == decimalSeparator && !fraction) {
            fraction = true;
        } else if (ascii::IsDigit(c)) {
            anyDigit = true;
            if (c != '0' || !number.digits.empty()) {
                number.digits += c;
                number.point += fraction ? 0 : 1;
            } else if (fraction) {
                --number.point;
            }
        } else {
            break;
        }
    }
    if (!anyDigit) {
        return false;
    }
    if (at('e') || at('E')) {
        ++i;
        bool negativeExponent = false;
        if (at('+') || at('-')) {
            negativeExponent = text[i++] == '-';
        }
        if (i == text.size() || !ascii::IsDigit(text[i])) {
            return false;
        }
        int exponent = 0;
        for (; i < text.size() && ascii::IsDigit(text[i]); ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
        }
        number.point += negativeExponent ? -exponent : exponent;
    }
    skipBlanks();
    if (i != text.size()) {
        return false;
    }
    Normalize(number);
    out = number;
    return true;
}

bool ToDouble(const Decimal& number, double& out) {
    if (number.IsZero()) {
        out = number.negative ? -0.0 : 0.0;
        return true;
    }
    const std::string text = "0." + number.digits + "e" + std::to_string(number.point);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (number.point > 0) {
            return false;
        }
        value = 0.0;
    }
    out = number.negative ? -value : value;
    return true;
}

void Round(Decimal& number, int keep, Rounding rounding) {
    if (keep >= static_cast<int>(number.digits.size())) {
        return;
    }
    if (keep < 0) {
        number.digits.clear();
        Normalize(number);
        return;
    }
    const char first = number.digits[keep];
    bool up = first > '5';
    if (first == '5') {
        const bool exactHalf = keep + 1 == static_cast<int>(number.digits.size());
        const bool lastKeptOdd = keep > 0 && (number.digits[keep - 1] - '0') % 2 == 1;
        up = rounding == Rounding::HalfAwayFromZero || !exactHalf || lastKeptOdd;
    }
    number.digits.resize(keep);
    if (up) {
        Increment(number);
    }
    Normalize(number);
}

std::string WriteGeneral(Decimal number, int precision, const TFormatSettings& settings) {
    Round(number, precision, Rounding::HalfAwayFromZero);
    if (number.IsZero()) {
        return "0";
    }
    std::string out = number.negative ? "-" : "";
    const std::string& d = number.digits;
    const int size = static_cast<int>(d.size());
    if (number.point > precision || number.point < -4) {
        out += d[0];
        if (size > 1) {
            out += settings.DecimalSeparator;
            out.append(d, 1);
        }
        out += 'E';
        out += std::to_string(number.point - 1);
    } else if (number.point <= 0) {
        out += '0';
        out += settings.DecimalSeparator;
        out.append(-number.point, '0');
        out += d;
    } else {
        out.append(d, 0, std::min(size, number.point));
        out.append(std::max(0, number.point - size), '0');
        if (size > number.point) {
            out += settings.DecimalSeparator;
            out.append(d, number.point);
        }
    }
    return out;
}

}  // namespace rtl::decimal
