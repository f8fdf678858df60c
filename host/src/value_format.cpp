// Numbers are first rounded to 15 significant digits in scientific form; the digits are then
// placed around the point, so no binary noise (0.30000000000000004) reaches the screen.
// Numbers too large or too small for plain digits keep the exponent: 1.5E+25, 1E-20.
#include "host/value_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "rtl/datetime.h"

namespace host {
namespace {

constexpr int kSignificantDigits = 15;

std::string formatDate(double dayNumber) {
    rtl::DateTimeParts p = rtl::DecodeDateTime(dayNumber);
    char text[32];
    int length = std::snprintf(text, sizeof text, "%02d/%02d/%04d", p.day, p.month, p.year);
    if (p.hour != 0 || p.minute != 0 || p.second != 0) {
        std::snprintf(text + length, sizeof text - length, " %02d:%02d:%02d", p.hour, p.minute,
                      p.second);
    }
    return text;
}

}  // namespace

std::string formatNumber(double number) {
    if (number == 0)
        return "0";
    if (std::isnan(number))
        return "Nan";
    if (std::isinf(number))
        return number > 0 ? "Inf" : "-Inf";
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific,
                             kSignificantDigits - 1)
                   .ptr;
    std::string_view text(buffer, end - buffer);  // "-1.23450000000000e+03"
    bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);
    std::string digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string out = negative ? "-" : "";
    if (exponent >= 21 || exponent < -15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        out += std::to_string(exponent < 0 ? -exponent : exponent);
    } else if (exponent < 0) {
        out += "0." + std::string(-exponent - 1, '0') + digits;
    } else {
        std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            out += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
        }
    }
    return out;
}

std::string formatValue(const db::Value& value) {
    switch (value.kind()) {
        case db::ValueKind::Null:
            return {};
        case db::ValueKind::Integer:
            return std::to_string(value.asInteger());
        case db::ValueKind::Real:
            return formatNumber(value.asReal());
        case db::ValueKind::Text:
            return value.text();
        case db::ValueKind::Date:
            return formatDate(value.dayNumber());
        case db::ValueKind::Blob:
            return "<BLOB " + std::to_string(value.bytes().size()) + " bytes>";
    }
    return {};
}

}  // namespace host
