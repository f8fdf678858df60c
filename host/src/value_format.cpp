// Numbers are first rounded to 15 significant digits in scientific form; the digits are then
// placed around the point, so no binary noise (0.30000000000000004) reaches the screen.
// Numbers too large or too small for plain digits keep the exponent: 1.5E+25, 1E-20. The
// shortest digits that read back as the number are those rounding gives whenever there are at
// most 15 of them (1.25 is "1.25e+00" either way), so only longer ones are rounded, which is
// the slow conversion; amounts with few decimals need neither.
#include "host/value_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "rtl/datetime.h"

namespace host {
namespace {

constexpr int kSignificantDigits = 15;

void appendDate(std::string& out, double dayNumber) {
    rtl::DateTimeParts p = rtl::DecodeDateTime(dayNumber);
    char text[32];
    int length = std::snprintf(text, sizeof text, "%02d/%02d/%04d", p.day, p.month, p.year);
    if (p.hour != 0 || p.minute != 0 || p.second != 0) {
        length += std::snprintf(text + length, sizeof text - length, " %02d:%02d:%02d", p.hour,
                                p.minute, p.second);
    }
    out.append(text, length);
}

template <typename T>
void appendChars(std::string& out, T value) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The significant digits of a positive number, without trailing zeros, and its exponent:
// 1234.5 gives "12345" and 3.
struct Digits {
    char text[24];
    int count = 0;
    int exponent = 0;
};

Digits digitsOf(double number, int precision) {
    char buffer[64];
    const char* end = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, number,
                                                    std::chars_format::scientific)
                                          .ptr
                                    : std::to_chars(buffer, buffer + sizeof buffer, number,
                                                    std::chars_format::scientific, precision)
                                          .ptr;
    const std::string_view text(buffer, end - buffer);  // "1.23450000000000e+03", "5e-01"
    const std::size_t e = text.find('e');
    Digits digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            digits.text[digits.count++] = c;
        }
    }
    while (digits.count > 1 && digits.text[digits.count - 1] == '0') {
        --digits.count;
    }
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), end, digits.exponent);
    return digits;
}

// A number of at most four decimals and fewer than 15 digits, as amounts and quantities are,
// is written from the whole count of its smallest unit (1.25 is 125 hundredths): that count
// divided back gives the very number, so its digits are those rounding gives. False for any
// other number.
bool appendShortDecimal(std::string& out, double number) {
    static constexpr double kScales[] = {1, 10, 100, 1000, 10000};
    for (int decimals = 0; decimals < 5; ++decimals) {
        const double units = std::nearbyint(number * kScales[decimals]);
        if (units >= 1e15) {
            return false;
        }
        if (units / kScales[decimals] != number) {
            continue;
        }
        char text[24];
        const char* end =
            std::to_chars(text, text + sizeof text, static_cast<long long>(units)).ptr;
        const std::string_view digits(text, end - text);
        const auto whole = static_cast<std::ptrdiff_t>(digits.size()) - decimals;
        if (whole <= 0) {
            out += "0.";
            out.append(-whole, '0');
            out += digits;
        } else {
            out += digits.substr(0, whole);
            if (decimals > 0) {
                out += '.';
                out += digits.substr(whole);
            }
        }
        return true;
    }
    return false;
}

}  // namespace

void appendNumber(std::string& out, double number) {
    if (number == 0) {
        out += '0';
        return;
    }
    if (std::isnan(number)) {
        out += "Nan";
        return;
    }
    if (std::isinf(number)) {
        out += number > 0 ? "Inf" : "-Inf";
        return;
    }
    if (number < 0) {
        out += '-';
        number = -number;
    }
    if (appendShortDecimal(out, number)) {
        return;
    }
    Digits d = digitsOf(number, -1);
    if (d.count > kSignificantDigits) {
        d = digitsOf(number, kSignificantDigits - 1);
    }
    const std::string_view digits(d.text, d.count);
    if (d.exponent >= 21 || d.exponent < -15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += d.exponent < 0 ? "E-" : "E+";
        appendChars(out, d.exponent < 0 ? -d.exponent : d.exponent);
    } else if (d.exponent < 0) {
        out += "0.";
        out.append(-d.exponent - 1, '0');
        out += digits;
    } else {
        const std::size_t integerDigits = static_cast<std::size_t>(d.exponent) + 1;
        if (digits.size() <= integerDigits) {
            out += digits;
            out.append(integerDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, integerDigits);
            out += '.';
            out += digits.substr(integerDigits);
        }
    }
}

void appendValue(std::string& out, const db::Value& value) {
    switch (value.kind()) {
        case db::ValueKind::Null:
            break;
        case db::ValueKind::Integer:
            appendChars(out, value.asInteger());
            break;
        case db::ValueKind::Real:
            appendNumber(out, value.asReal());
            break;
        case db::ValueKind::Text:
            out += value.text();
            break;
        case db::ValueKind::Date:
            appendDate(out, value.dayNumber());
            break;
        case db::ValueKind::Blob:
            out += "<BLOB ";
            appendChars(out, value.bytes().size());
            out += " bytes>";
            break;
    }
}

}  // namespace host
