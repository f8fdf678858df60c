// Decimal rounding on the shortest round-trip digits of a double. 0.30000000000000004 keeps
// all seventeen digits here; the 15 significant digits of the server's printing come from
// roundSignificant(15), which makes it 0.3.
#include "decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "error_internal.h"

namespace db {

// The finite value is held as a sign, a digit string and a point, meaning 0.DIGITS times ten to
// the power of point: 12.5 is "125" with point 2. Infinity and NaN have no such digits, so they
// raise ORA-01426 before to_chars runs.
Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value))
        throw errors::oraError<1426>();
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    return fromText(std::string(buffer, end));
}

Decimal Decimal::fromInteger(std::int64_t value) {
    return fromText(std::to_string(value));
}

Decimal Decimal::fromValue(const Value& number) {
    // Integers skip the double path, which would lose digits above 2^53, such as the last one of
    // 9007199254740993.
    if (number.kind() == ValueKind::Integer)
        return fromInteger(number.asInteger());
    return fromDouble(number.asReal());
}

Decimal Decimal::fromText(const std::string& plain) {
    Decimal d;
    std::size_t i = 0;
    if (i < plain.size() && (plain[i] == '-' || plain[i] == '+')) {
        d.negative = plain[i] == '-';
        ++i;
    }
    int digitsBeforePoint = 0;
    bool afterPoint = false;
    for (; i < plain.size() && plain[i] != 'e' && plain[i] != 'E'; ++i) {
        if (plain[i] == '.') {
            afterPoint = true;
            continue;
        }
        d.digits += plain[i];
        if (!afterPoint)
            ++digitsBeforePoint;
    }
    long exponent = 0;
    if (i < plain.size())
        exponent = std::strtol(plain.c_str() + i + 1, nullptr, 10);
    // This bound keeps the cast to int and the sums on point small. A huge positive exponent is an
    // overflow, a huge negative one becomes zero.
    if (exponent > 100000 || exponent < -100000) {
        if (exponent > 0)
            throw errors::oraError<1426>();
        return Decimal{};
    }
    d.point = digitsBeforePoint + static_cast<int>(exponent);
    d.normalize();
    return d;
}

// Dropping a leading zero lowers point so the value stays the same: "0.05" arrives as "005" with
// point 1 and leaves as "5" with point -1. Trailing zeros go without touching point, and zero
// always ends as no digits, point 0 and no sign.
void Decimal::normalize() {
    std::size_t leading = 0;
    while (leading < digits.size() && digits[leading] == '0')
        ++leading;
    digits.erase(0, leading);
    point -= static_cast<int>(leading);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty()) {
        negative = false;
        point = 0;
    }
}

// Halves round away from zero, since the sign is not consulted.
void Decimal::roundSignificant(int count) {
    if (static_cast<int>(digits.size()) <= count)
        return;
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        // The carry ran past the first digit: 0.996 kept to two digits goes from "99" to "00" to
        // "100" with point 1, which normalizes to 1.
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        } else {
            ++digits[i];
        }
    }
    normalize();
}

// A negative count rounds left of the point: 1250 with -2 keeps two digits and gives 1300.
void Decimal::round(int decimals) {
    const int keep = point + decimals;
    if (keep >= static_cast<int>(digits.size()))
        return;
    if (keep < 0 || (keep == 0 && digits[0] < '5')) {
        *this = Decimal{};
        return;
    }
    // The first digit is just past the last kept place and rounds up into it: 0.07 to one decimal
    // becomes 0.1.
    if (keep == 0) {
        digits = "1";
        point += 1;
        return;
    }
    roundSignificant(keep);
}

void Decimal::truncate(int decimals) {
    const int keep = point + decimals;
    if (keep >= static_cast<int>(digits.size()))
        return;
    if (keep <= 0) {
        *this = Decimal{};
        return;
    }
    digits.resize(keep);
    normalize();
}

std::string Decimal::integerDigits() const {
    if (point <= 0)
        return "";
    std::string out = digits.substr(0, std::min<std::size_t>(digits.size(), point));
    // Restores the trailing zeros that normalize dropped: "125" with point 4 reads 1250.
    out.append(point - out.size(), '0');
    return out;
}

std::string Decimal::fractionDigits(int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // The index is negative for zeros right after the point, so 0.05 gives "050" for three
        // digits.
        const int index = point + i;
        out += index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
    return out;
}

int Decimal::fractionDigitCount() const {
    return std::max(0, static_cast<int>(digits.size()) - point);
}

double Decimal::toDouble() const {
    if (isZero())
        return 0.0;
    const std::string text = (negative ? "-0." : "0.") + digits + "e" + std::to_string(point);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
        std::errc::result_out_of_range) {
        // Both overflow and underflow report out of range and leave value unset, so the sign of
        // point tells them apart.
        if (point > 0)
            throw errors::oraError<1426>();
        return 0.0;
    }
    return value;
}

bool Decimal::toInteger(std::int64_t& out) const {
    // At most 19 digits fit in the unsigned magnitude without wrapping.
    if (!isIntegral() || point > 19)
        return false;
    std::uint64_t magnitude = 0;
    for (const char digit : integerDigits())
        magnitude = magnitude * 10 + static_cast<unsigned>(digit - '0');
    // The negative side reaches one further, to -2^63; negating while unsigned avoids signed
    // overflow there.
    const std::uint64_t limit = (std::uint64_t{1} << 63) - (negative ? 0 : 1);
    if (magnitude > limit)
        return false;
    out = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    return true;
}

Value Decimal::toValue() const {
    std::int64_t whole = 0;
    if (toInteger(whole))
        return Value(whole);
    return Value(toDouble());
}

}  // namespace db
