// Exact sums, products and quotients of decimal digit strings, and the precision a result keeps
// when it goes back into SQLite. One design decision: the arithmetic itself is exact and the
// rounding happens once, at the end: 3 * 1.115 is exactly 3.345, which ROUND(x, 2) makes 3.35,
// where the product of the binary doubles (3.3449999999999998) would make it 3.34.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "decimal.h"
#include "error_internal.h"

namespace db {
namespace {

__extension__ typedef unsigned __int128 UnsignedWide;

int size(const Decimal& d) {
    return static_cast<int>(d.digits.size());
}

// The digits of d at the places 10^(high-1) down to 10^low, zeros where it has none.
std::string placed(const Decimal& d, int high, int low) {
    std::string out(high - low, '0');
    std::copy(d.digits.begin(), d.digits.end(), out.begin() + (high - d.point));
    return out;
}

}  // namespace

Decimal Decimal::negated() const {
    Decimal d = *this;
    d.negative = !isZero() && !negative;
    return d;
}

Decimal Decimal::sum(const Decimal& a, const Decimal& b) {
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    const int high = std::max(a.point, b.point) + 1;  // room for the carry
    const int low = std::min(a.point - size(a), b.point - size(b));
    std::string larger = placed(a, high, low), smaller = placed(b, high, low);
    Decimal d;
    d.negative = a.negative;
    const bool subtract = a.negative != b.negative;
    if (subtract && larger < smaller) {
        std::swap(larger, smaller);
        d.negative = b.negative;
    }
    int carry = 0;
    for (int i = static_cast<int>(larger.size()) - 1; i >= 0; --i) {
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
    d.digits = std::move(larger);
    d.point = high;
    d.normalize();
    return d;
}

Decimal Decimal::product(const Decimal& a, const Decimal& b) {
    if (a.isZero() || b.isZero())
        return {};
    std::vector<int> places(a.digits.size() + b.digits.size(), 0);
    for (std::size_t i = 0; i < a.digits.size(); ++i) {
        for (std::size_t j = 0; j < b.digits.size(); ++j)
            places[i + j + 1] += (a.digits[i] - '0') * (b.digits[j] - '0');
    }
    Decimal d;
    d.digits.resize(places.size());
    int carry = 0;
    for (std::size_t i = places.size(); i-- > 0;) {
        const int place = places[i] + carry;
        d.digits[i] = static_cast<char>('0' + place % 10);
        carry = place / 10;
    }
    d.negative = a.negative != b.negative;
    d.point = a.point + b.point;
    d.normalize();
    return d;
}

Decimal Decimal::quotient(const Decimal& a, const Decimal& b, int decimals) {
    if (b.isZero())
        throw errors::oraError<1476>();
    if (b.digits.size() > 19)
        throw errors::internalError({"decimal quotient", "divisor of more than 19 digits"});
    // a / b is (A / B) * 10^(ea - eb) for the integers A and B of their digits; the quotient's
    // last place is 10^-decimals, so it is the integer part of A * 10^shift / B.
    const int shift = (a.point - size(a)) - (b.point - size(b)) + decimals;
    std::string dividend = a.digits;
    if (shift >= 0) {
        dividend.append(shift, '0');
    } else if (-shift < size(a)) {
        dividend.resize(dividend.size() + shift);
    } else {
        return {};
    }
    const std::uint64_t divisor = std::stoull(b.digits);
    UnsignedWide remainder = 0;
    Decimal d;
    for (const char digit : dividend) {
        remainder = remainder * 10 + static_cast<unsigned>(digit - '0');
        d.digits += static_cast<char>('0' + static_cast<int>(remainder / divisor));
        remainder %= divisor;
    }
    d.negative = a.negative != b.negative;
    d.point = static_cast<int>(d.digits.size()) - decimals;
    d.normalize();
    return d;
}

Value arithmeticResult(Decimal exact) {
    if (exact.isZero() || exact.point < -129)
        return Value(std::int64_t{0});
    if (exact.point > 126)
        throw errors::oraError<1426>();
    std::int64_t whole = 0;
    if (exact.toInteger(whole))
        return Value(whole);
    exact.roundSignificant(exact.point > 15 && exact.point <= 18 ? exact.point : 15);
    return exact.toValue();
}

}  // namespace db
