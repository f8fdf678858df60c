// Exact sums, products and quotients of decimal digits, and their order. The arithmetic itself
// is exact and a caller rounds once, at the end: 3 * 1.115 is exactly 3.345, which rounded to
// the cent is 3.35, where the product of the binary doubles (3.3449999999999998) gives 3.34.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "rtl/decimal.h"
#include "rtl/exceptions.h"

namespace rtl {
namespace {

__extension__ typedef unsigned __int128 Natural128;

// Divisors of up to 37 digits divide in 128 bits: ten times the remainder stays below 10^38.
constexpr int kWideDivisorDigits = 37;

int Size(const std::string& digits) {
    return static_cast<int>(digits.size());
}

// The digits of d at the places 10^(high-1) down to 10^low, zeros where it has none.
std::string Placed(const Decimal& d, int high, int low) {
    std::string out(high - low, '0');
    std::copy(d.Digits().begin(), d.Digits().end(), out.begin() + (high - d.Point()));
    return out;
}

// The whole quotient of the whole numbers of two digit strings, digit by digit.
std::string WholeQuotient(const std::string& dividend, const std::string& divisor) {
    std::string quotient;
    if (Size(divisor) <= kWideDivisorDigits) {
        Natural128 by = 0;
        for (const char digit : divisor)
            by = by * 10 + static_cast<unsigned>(digit - '0');
        Natural128 remainder = 0;
        for (const char digit : dividend) {
            remainder = remainder * 10 + static_cast<unsigned>(digit - '0');
            quotient += static_cast<char>('0' + static_cast<int>(remainder / by));
            remainder %= by;
        }
        return quotient;
    }
    // Longer divisors, which no double and no 64-bit integer has: by repeated subtraction.
    Decimal by;
    Decimal::FromText(divisor, '.', by);
    Decimal remainder;
    for (const char digit : dividend) {
        remainder.Shift(1);
        remainder = remainder + Decimal::FromInteger(digit - '0');
        int times = 0;
        for (; remainder >= by; ++times)
            remainder = remainder - by;
        quotient += static_cast<char>('0' + times);
    }
    return quotient;
}

}  // namespace

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.negative_ = !IsZero() && !negative_;
    return d;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    if (a.IsZero())
        return b;
    if (b.IsZero())
        return a;
    const int high = std::max(a.point_, b.point_) + 1;  // room for the carry
    const int low = std::min(a.point_ - Size(a.digits_), b.point_ - Size(b.digits_));
    std::string larger = Placed(a, high, low), smaller = Placed(b, high, low);
    Decimal d;
    d.negative_ = a.negative_;
    const bool subtract = a.negative_ != b.negative_;
    if (subtract && larger < smaller) {
        std::swap(larger, smaller);
        d.negative_ = b.negative_;
    }
    int carry = 0;
    for (int i = Size(larger) - 1; i >= 0; --i) {
        const int y = smaller[i] - '0' + carry;
        int x = larger[i] - '0';
        if (subtract) {
            carry = x < y ? 1 : 0;
            x += carry * 10 - y;
        } else {
            x += y;
            carry = x / 10;
            x %= 10;
        }
        larger[i] = static_cast<char>('0' + x);
    }
    d.digits_ = std::move(larger);
    d.point_ = high;
    d.Normalize();
    return d;
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    if (a.IsZero() || b.IsZero())
        return {};
    std::vector<int> places(a.digits_.size() + b.digits_.size(), 0);
    for (std::size_t i = 0; i < a.digits_.size(); ++i) {
        for (std::size_t j = 0; j < b.digits_.size(); ++j)
            places[i + j + 1] += (a.digits_[i] - '0') * (b.digits_[j] - '0');
    }
    Decimal d;
    d.digits_.resize(places.size());
    int carry = 0;
    for (std::size_t i = places.size(); i-- > 0;) {
        const int place = places[i] + carry;
        d.digits_[i] = static_cast<char>('0' + place % 10);
        carry = place / 10;
    }
    d.negative_ = a.negative_ != b.negative_;
    d.point_ = a.point_ + b.point_;
    d.Normalize();
    return d;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.negative_ != b.negative_)
        return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    std::strong_ordering magnitude = !a.IsZero() <=> !b.IsZero();
    if (magnitude == 0 && !a.IsZero()) {
        magnitude = a.point_ <=> b.point_;
        if (magnitude == 0)
            magnitude = a.digits_.compare(b.digits_) <=> 0;
    }
    return a.negative_ ? 0 <=> magnitude : magnitude;
}

Decimal Decimal::Percent(const Decimal& p) const {
    Decimal share = *this * p;
    share.Shift(-2);
    return share;
}

Decimal Decimal::Quotient(const Decimal& a, const Decimal& b, int decimals) {
    if (b.IsZero())
        throw EZeroDivide("Divisão por zero.");
    // a / b is (A / B) * 10^(ea - eb) for the integers A and B of their digits; the quotient's
    // last place is 10^-decimals, so it is the integer part of A * 10^shift / B.
    const int shift = (a.point_ - Size(a.digits_)) - (b.point_ - Size(b.digits_)) + decimals;
    std::string dividend = a.digits_;
    if (shift >= 0) {
        dividend.append(shift, '0');
    } else if (-shift < Size(a.digits_)) {
        dividend.resize(dividend.size() + shift);
    } else {
        return {};
    }
    Decimal d;
    d.digits_ = WholeQuotient(dividend, b.digits_);
    d.negative_ = a.negative_ != b.negative_;
    d.point_ = Size(d.digits_) - decimals;
    d.Normalize();
    return d;
}

// Truncated one decimal further, the next digit tells whether the rest reaches the half.
Decimal Decimal::DividedBy(const Decimal& divisor, int decimals) const {
    Decimal quotient = Quotient(*this, divisor, decimals + 1);
    quotient.Round(decimals);
    return quotient;
}

}  // namespace rtl
