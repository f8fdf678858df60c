// std::to_chars and std::from_chars never read the locale, so a decimal comma of the process
// cannot reach a number here.
#include "services/soap/lexical.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "rtl/ascii.h"
#include "rtl/exceptions.h"

namespace soap::lexical {
namespace {

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Declared noreturn so that parsers can end in it without a return value. An overflow reads:
// "70000" is not an xs:short: beyond its range.
[[noreturn]] void Refuse(std::string_view text, std::string_view type, std::string_view why = {}) {
    throw rtl::EConvertError("\"" + std::string(text) + "\" is not an " + std::string(type) +
                             (why.empty() ? "" : ": " + std::string(why)));
}

// Optional sign and at least one digit, nothing else.
bool IsIntegerForm(std::string_view text) {
    // Only one sign is dropped, so "+-5" fails at the digit check. The caller can therefore strip
    // a "+" without uncovering a second sign.
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text) {
        if (!rtl::ascii::IsDigit(c))
            return false;
    }
    return true;
}

// Int must fit within std::int64_t, because its limits are compared in that type; the maximum of
// an unsigned 64-bit type would turn negative there.
template <class Int>
Int ParseIntegerAs(std::string_view text, std::string_view type) {
    const std::string_view value = Collapse(text);
    if (!IsIntegerForm(value))
        Refuse(value, type);
    // from_chars takes no "+", and reads "-0" of an unsigned type as an error: read every form
    // as a 64-bit value first.
    const std::string_view digits = value[0] == '+' ? value.substr(1) : value;
    std::int64_t wide = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    // For xs:unsignedByte, "256" and "-1" both parse as 64-bit values and are stopped by the
    // limits, while "-0" becomes 0. A number too long for 64 bits is reported by from_chars
    // itself.
    if (error != std::errc() || end != digits.data() + digits.size() ||
        wide < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        wide > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
        Refuse(value, type, "beyond its range");
    return static_cast<Int>(wide);
}

// XML Schema 1.0: (+|-)?(digits(.digits?)?|.digits)((e|E)(+|-)?digits)?
bool IsDoubleForm(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && rtl::ascii::IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && rtl::ascii::IsDigit(text[i]))
            ++i, ++digits;
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "+" do
    // not.
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponent = 0;
        while (i < text.size() && rtl::ascii::IsDigit(text[i]))
            ++i, ++exponent;
        // "1e" and "1e+" are refused: an exponent needs a digit of its own.
        if (exponent == 0)
            return false;
    }
    return i == text.size();
}

}  // namespace

// Trims the ends only. Space inside stays, and the parsers then refuse it, as in "1 2". The result
// is a view into the argument and must not outlive its characters.
std::string_view Collapse(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string FormatInteger(std::int64_t value) {
    // The longest value, the lowest one, takes 20 characters, so to_chars cannot run out of room.
    // It writes no terminator, hence the string is built up to result.ptr.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatUnsigned(std::uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::int16_t ParseShort(std::string_view text) {
    return ParseIntegerAs<std::int16_t>(text, "xs:short");
}
std::int32_t ParseInt(std::string_view text) {
    return ParseIntegerAs<std::int32_t>(text, "xs:int");
}
std::int64_t ParseLong(std::string_view text) {
    return ParseIntegerAs<std::int64_t>(text, "xs:long");
}
std::uint8_t ParseUnsignedByte(std::string_view text) {
    return ParseIntegerAs<std::uint8_t>(text, "xs:unsignedByte");
}

std::string FormatDouble(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double ParseDouble(std::string_view text) {
    // The three names are matched exactly before the form check, which lets digits only through.
    // So "inf" or "nan", which from_chars would accept, are refused.
    const std::string_view value = Collapse(text);
    if (value == "INF")
        return std::numeric_limits<double>::infinity();
    if (value == "-INF")
        return -std::numeric_limits<double>::infinity();
    if (value == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (!IsDoubleForm(value))
        Refuse(value, "xs:double");
    // from_chars takes no leading "+". The form check has already ruled out empty text, so the
    // first character exists.
    const std::string_view number = value[0] == '+' ? value.substr(1) : value;
    double parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // A well-formed number may still not fit a double: "1e999" is refused, not turned into
    // infinity.
    if (error != std::errc() || end != number.data() + number.size())
        Refuse(value, "xs:double", "beyond its range");
    return parsed;
}

std::string FormatBoolean(bool value) {
    return value ? "true" : "false";
}

// Case matters: "TRUE" is refused, while " 1 " is true after trimming.
bool ParseBoolean(std::string_view text) {
    const std::string_view value = Collapse(text);
    if (value == "true" || value == "1")
        return true;
    if (value == "false" || value == "0")
        return false;
    Refuse(value, "xs:boolean");
}

}  // namespace soap::lexical
