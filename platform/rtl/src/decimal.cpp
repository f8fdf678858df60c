// Decimals from a double, an integer, scaled units and text, back into a double or an integer,
// and rounding. A double converts through std::to_chars's shortest round-trip form and back
// through std::from_chars, both independent of the process locale.
#include "rtl/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "rtl/ascii.h"
#include "rtl/exceptions.h"

namespace rtl {
namespace {

// FromText clamps to this after each exponent digit, so the next step is at most 100,000 * 10 + 9
// and cannot overflow.
constexpr int kExponentLimit = 100'000;  // far beyond any double; keeps the sum in an int

[[noreturn]] void OutOfRange() {
    throw EOverflow("Valor fora do limite de cálculo.");
}

}  // namespace

// Takes the digits from the scientific text: 26.75 is written 2.675e+01, which gives digits "2675"
// and exponent 1, so point 2. NaN and the infinities throw EOverflow.
Decimal::Decimal(double value) {
    if (!std::isfinite(value))
        OutOfRange();
    char text[64];
    const char* end =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific)
            .ptr;
    // The text holds the absolute value, so the sign comes from the double. Negative zero still
    // ends as plain zero, because Normalize clears the sign when no digit is left.
    negative_ = std::signbit(value);
    const char* p = text;
    for (; p < end && *p != 'e'; ++p) {
        if (ascii::IsDigit(*p))
            digits_ += *p;
    }
    int exponent = 0;
    // std::from_chars accepts a minus sign but not a plus, so the plus is stepped over first.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    point_ = exponent + 1;
    Normalize();
}

Decimal Decimal::FromInteger(std::int64_t value) {
    return FromScaled(value, 0);
}

// The value is units / 10^scale: 12345 with scale 2 gives digits "12345" and point 3, that is
// 123.45.
Decimal Decimal::FromScaled(Int128 units, int scale) {
    __extension__ typedef unsigned __int128 Natural128;
    Decimal d;
    d.negative_ = units < 0;
    // Negating in the unsigned type also covers the lowest Int128, whose magnitude has no signed
    // counterpart.
    Natural128 magnitude = d.negative_ ? -static_cast<Natural128>(units) : units;
    // Beyond 64 bits the last digits come off one by one, the rest by to_chars.
    char low[40];
    char* lowStart = low + sizeof low;
    for (; magnitude > std::numeric_limits<std::uint64_t>::max(); magnitude /= 10)
        *--lowStart = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    char high[20];
    const char* highEnd =
        std::to_chars(high, high + sizeof high, static_cast<std::uint64_t>(magnitude)).ptr;
    if (magnitude != 0)
        d.digits_.assign(high, highEnd - high);
    d.digits_.append(lowStart, low + sizeof low - lowStart);
    d.point_ = static_cast<int>(d.digits_.size()) - scale;
    d.Normalize();
    return d;
}

// The whole text must match, otherwise the result is false and out keeps its old value. A second
// separator ends the digits and so fails the final check.
bool Decimal::FromText(std::string_view text, char separator, Decimal& out) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && ascii::IsBlank(text[i]))
            ++i;
    };
    const auto at = [&](char c) { return i < text.size() && text[i] == c; };
    Decimal number;
    skipBlanks();
    if (at('+') || at('-'))
        number.negative_ = text[i++] == '-';
    bool anyDigit = false;
    bool fraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == separator && !fraction) {
            fraction = true;
        } else if (ascii::IsDigit(c)) {
            anyDigit = true;
            // Leading zeros are not stored. Before the separator they count for nothing; after it
            // each one moves the point left, so "0.0125" with separator '.' ends as digits "125"
            // and point -1.
            if (c != '0' || !number.digits_.empty()) {
                number.digits_ += c;
                number.point_ += fraction ? 0 : 1;
            } else if (fraction) {
                --number.point_;
            }
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (at('e') || at('E')) {
        ++i;
        bool negativeExponent = false;
        if (at('+') || at('-'))
            negativeExponent = text[i++] == '-';
        // An exponent letter needs at least one digit after it: "1e" and "1e+" are refused.
        if (i == text.size() || !ascii::IsDigit(text[i]))
            return false;
        int exponent = 0;
        for (; i < text.size() && ascii::IsDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
        number.point_ += negativeExponent ? -exponent : exponent;
    }
    skipBlanks();
    if (i != text.size())
        return false;
    number.Normalize();
    out = std::move(number);
    return true;
}

// Restores the form the other methods rely on: no zeros at either end, and zero held as empty
// digits, point 0 and no minus. Dropping a leading zero moves the point, "0012" at point 4
// becoming "12" at point 2; dropping a trailing one leaves it alone.
void Decimal::Normalize() {
    std::size_t leading = 0;
    while (leading < digits_.size() && digits_[leading] == '0')
        ++leading;
    digits_.erase(0, leading);
    point_ -= static_cast<int>(leading);
    while (!digits_.empty() && digits_.back() == '0')
        digits_.pop_back();
    if (digits_.empty()) {
        negative_ = false;
        point_ = 0;
    }
}

std::string Decimal::IntegerDigits() const {
    if (point_ <= 0)
        return "";
    // Digits "12" with point 4 stand for 1200, so the missing places are filled with zeros.
    std::string out = digits_.substr(0, std::min<std::size_t>(digits_.size(), point_));
    out.append(point_ - out.size(), '0');
    return out;
}

std::string Decimal::FractionDigits(int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // The index is negative for zeros between the separator and the first digit: "125" with
        // point -1 and count 4 gives "0125". Digits past count are cut, not rounded.
        const int index = point_ + i;
        out += index >= 0 && index < static_cast<int>(digits_.size()) ? digits_[index] : '0';
    }
    return out;
}

int Decimal::FractionDigitCount() const {
    return std::max(0, static_cast<int>(digits_.size()) - point_);
}

// Adds one unit in the last place of the digits, which hold no trailing zeros yet.
void Decimal::AddUnitInLastPlace() {
    std::size_t i = digits_.size();
    while (i > 0 && digits_[i - 1] == '9')
        digits_[--i] = '0';
    // The carry ran off the front, or no digit was kept: "99" becomes "100" and the point moves
    // with it.
    if (i == 0) {
        digits_.insert(digits_.begin(), '1');
        ++point_;
    } else {
        ++digits_[i - 1];
    }
}

void Decimal::RoundSignificant(int count, HalfRounding half) {
    const int size = static_cast<int>(digits_.size());
    if (count >= size)
        return;
    // The value is below a tenth of the place being kept, so it cannot reach the half. A count of
    // 0 must go on, since 0.6 still rounds to 1.
    if (count < 0) {
        *this = Decimal();
        return;
    }
    const char first = digits_[count];
    bool up = first > '5';
    if (first == '5') {
        // With no trailing zeros stored, a 5 is an exact half only as the last digit. Under ties
        // to even, 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0 because no kept digit counts as even.
        const bool exactHalf = count + 1 == size;
        const bool lastKeptOdd = count > 0 && (digits_[count - 1] - '0') % 2 == 1;
        up = half == HalfRounding::AwayFromZero || !exactHalf || lastKeptOdd;
    }
    digits_.resize(count);
    if (up)
        AddUnitInLastPlace();
    Normalize();
}

// The point counts the integer digits, so adding decimals gives the digits to keep. Negative
// decimals round left of the point: 1250 with -2 keeps two digits and gives 1300.
void Decimal::Round(int decimals, HalfRounding half) {
    RoundSignificant(point_ + decimals, half);
}

Decimal Decimal::Rounded(int decimals, HalfRounding half) const {
    Decimal rounded = *this;
    rounded.Round(decimals, half);
    return rounded;
}

void Decimal::Truncate(int decimals) {
    const int keep = point_ + decimals;
    if (keep >= static_cast<int>(digits_.size()))
        return;
    // Unlike rounding, a cut cannot carry, so keeping no digits is already zero.
    if (keep <= 0) {
        *this = Decimal();
        return;
    }
    digits_.resize(keep);
    Normalize();
}

// Zero must stay at point 0, the single form Normalize gives it.
void Decimal::Shift(int powerOfTen) {
    if (!IsZero())
        point_ += powerOfTen;
}

bool Decimal::TryToDouble(double& out) const {
    if (IsZero()) {
        out = 0.0;
        return true;
    }
    const std::string text = (negative_ ? "-0." : "0.") + digits_ + "e" + std::to_string(point_);
    double value = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
        std::errc::result_out_of_range) {
        // Out of range covers both ends, and the point tells them apart: a large value fails, a
        // tiny one becomes zero.
        if (point_ > 0)
            return false;
        value = 0.0;
    }
    out = value;
    return true;
}

double Decimal::ToDouble() const {
    double value = 0.0;
    if (!TryToDouble(value))
        OutOfRange();
    return value;
}

bool Decimal::TryToInteger(std::int64_t& out) const {
    // Nineteen digits fit in the unsigned 64-bit magnitude, so the loop below cannot wrap and the
    // limit can be checked afterwards.
    if (!IsIntegral() || point_ > 19)
        return false;
    std::uint64_t magnitude = 0;
    for (int i = 0; i < point_; ++i) {
        const char digit = i < static_cast<int>(digits_.size()) ? digits_[i] : '0';
        magnitude = magnitude * 10 + static_cast<unsigned>(digit - '0');
    }
    // The negative side reaches one further, to 2^63. Subtracting from 0 in unsigned arithmetic
    // then yields the lowest int64 without a signed overflow.
    const std::uint64_t limit = (std::uint64_t{1} << 63) - (negative_ ? 0 : 1);
    if (magnitude > limit)
        return false;
    out = static_cast<std::int64_t>(negative_ ? 0 - magnitude : magnitude);
    return true;
}

}  // namespace rtl
