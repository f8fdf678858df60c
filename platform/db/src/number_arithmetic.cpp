// Scaled integers where both operands are short decimals, digit strings otherwise. A short
// decimal result of at most 15 digits converts to the double nearest it by one exact division
// (3345 at scale 3 is 3345 / 1000.0, the double nearest 3.345), which is what the digit strings
// give too, so both roads answer alike.
#include "number_arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace db {
namespace {

__extension__ typedef __int128 Wide;

constexpr int kMaxScale = 9;
constexpr double kShortLimit = 1e15;  // short decimals have at most 15 digits
// 10^0 .. 10^18, all exact as doubles.
constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                            1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
// A running sum beyond this moves into digits before __int128 could overflow.
constexpr Wide kSumLimit = static_cast<Wide>(1'000'000'000'000'000'000) * 1'000'000'000'000'000'000;

// 10^0 .. 10^18, the factors between scales of up to 18 decimals.
constexpr auto kWideTens = [] {
    std::array<Wide, 19> tens{};
    Wide ten = 1;
    for (Wide& t : tens) {
        t = ten;
        ten *= 10;
    }
    return tens;
}();

Wide power(int exponent) {
    return kWideTens[exponent];
}

Wide unitsAt(const ScaledNumber& n, int scale) {
    return static_cast<Wide>(n.units) * power(scale - n.scale);
}

bool wholeUnitsAt(double number, int scale, ScaledNumber& out) {
    const double scaled = number * kTens[scale];
    if (!(std::fabs(scaled) < kShortLimit))
        return false;
    const auto units = static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    // Far from whole (beyond the two roundings of a double) needs no exact check.
    const double whole = static_cast<double>(units);
    if (std::fabs(scaled - whole) > std::fabs(scaled) * 1e-15 || whole / kTens[scale] != number)
        return false;
    out = {units, scale};
    return true;
}

// The value of units * 10^-scale when it is short, or a whole number within 64 bits. Units
// beyond 64 bits are left to the digit strings, which answer alike.
bool scaledResult(Wide wide, int scale, Value& out) {
    if (wide < std::numeric_limits<std::int64_t>::min() ||
        wide > std::numeric_limits<std::int64_t>::max())
        return false;
    auto units = static_cast<std::int64_t>(wide);
    while (scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    if (scale == 0) {
        out = Value(units);
        return true;
    }
    if (std::fabs(static_cast<double>(units)) >= kShortLimit)
        return false;
    out = Value(static_cast<double>(units) / kTens[scale]);
    return true;
}

Value scaledOrDecimal(Wide units, int scale) {
    Value out;
    if (scaledResult(units, scale, out))
        return out;
    return arithmeticResult(Decimal::FromScaled(units, scale));
}

enum class Operation { Add, Subtract, Multiply };

Value combine(const Value& a, const Value& b, Operation operation) {
    ScaledNumber x, y;
    if (toScaledNumber(a, x) && toScaledNumber(b, y)) {
        if (operation == Operation::Multiply)
            return scaledOrDecimal(static_cast<Wide>(x.units) * y.units, x.scale + y.scale);
        const int scale = std::max(x.scale, y.scale);
        const Wide right = unitsAt(y, scale);
        return scaledOrDecimal(
            unitsAt(x, scale) + (operation == Operation::Subtract ? -right : right), scale);
    }
    const Decimal p = decimalOf(a), q = decimalOf(b);
    switch (operation) {
        case Operation::Add:
            return arithmeticResult(p + q);
        case Operation::Subtract:
            return arithmeticResult(p - q);
        default:
            return arithmeticResult(p * q);
    }
}

// a / b when its digits end within a short decimal: the divisor, in lowest terms, has no
// prime factors but 2 and 5 (19 / 1000 is 19 at scale 3, 1 / 3 is not).
bool shortQuotient(Wide dividend, Wide divisor, Value& out) {
    constexpr Wide kLargest = std::numeric_limits<std::int64_t>::max();
    if (dividend < -kLargest || dividend > kLargest || divisor < -kLargest || divisor > kLargest)
        return false;
    const bool negative = (dividend < 0) != (divisor < 0);
    const std::uint64_t magnitude = dividend < 0 ? -static_cast<std::uint64_t>(dividend) : dividend;
    const std::uint64_t by = divisor < 0 ? -static_cast<std::uint64_t>(divisor) : divisor;
    const std::uint64_t common = std::gcd(magnitude, by);
    std::uint64_t rest = by / common;
    int twos = 0, fives = 0;
    for (; rest % 2 == 0; rest /= 2)
        ++twos;
    for (; rest % 5 == 0; rest /= 5)
        ++fives;
    const int scale = std::max(twos, fives);
    if (rest != 1 || scale > 18)
        return false;
    const Wide units = static_cast<Wide>(magnitude / common) * (power(scale) / (by / common));
    return scaledResult(negative ? -units : units, scale, out);
}

// Enough digits of the quotient for arithmeticResult to round: 20 and more.
Value roundedQuotient(const Decimal& a, const Decimal& b) {
    return arithmeticResult(quotientOf(a, b, 20 - (a.Point() - b.Point())));
}

}  // namespace

bool toScaledNumber(const Value& number, ScaledNumber& out, int likelyScale) {
    if (number.kind() == ValueKind::Integer) {
        out = {number.asInteger(), 0};
        return true;
    }
    // A scale at which the double is a whole number of units that converts back to it: its
    // shortest form, since no two decimals of 15 digits share one double.
    const double x = number.asReal();
    if (wholeUnitsAt(x, likelyScale, out))
        return true;
    for (int scale = 0; scale <= kMaxScale && std::fabs(x * kTens[scale]) < kShortLimit; ++scale) {
        if (scale != likelyScale && wholeUnitsAt(x, scale, out))
            return true;
    }
    return false;
}

Value addNumbers(const Value& a, const Value& b) {
    return combine(a, b, Operation::Add);
}

Value subtractNumbers(const Value& a, const Value& b) {
    return combine(a, b, Operation::Subtract);
}

Value multiplyNumbers(const Value& a, const Value& b) {
    return combine(a, b, Operation::Multiply);
}

Value divideNumbers(const Value& a, const Value& b) {
    ScaledNumber x, y;
    if (toScaledNumber(a, x) && toScaledNumber(b, y) && y.units != 0) {
        // a / b is (x.units * 10^y.scale) / (y.units * 10^x.scale); exact when it divides.
        const Wide dividend = static_cast<Wide>(x.units) * power(y.scale);
        const Wide divisor = static_cast<Wide>(y.units) * power(x.scale);
        if (dividend % divisor == 0)
            return scaledOrDecimal(dividend / divisor, 0);
        Value quotient;
        if (shortQuotient(dividend, divisor, quotient))
            return quotient;
    }
    return roundedQuotient(decimalOf(a), decimalOf(b));
}

Value remainderNumbers(const Value& a, const Value& b) {
    ScaledNumber x, y;
    if (toScaledNumber(a, x) && toScaledNumber(b, y)) {
        if (y.units == 0)
            return a;
        const int scale = std::max(x.scale, y.scale);
        return scaledOrDecimal(unitsAt(x, scale) % unitsAt(y, scale), scale);
    }
    const Decimal m = decimalOf(a), n = decimalOf(b);
    if (n.IsZero())
        return a;
    const Decimal wholeTimes = Decimal::Quotient(m, n, 0);
    return arithmeticResult(m - n * wholeTimes);
}

namespace {

// A short decimal at 0 decimals or more moves its units, every other number its digits.
Value adjustNumber(const Value& number, int decimals, bool rounding) {
    if (number.kind() == ValueKind::Integer && decimals >= 0)
        return number;
    ScaledNumber x;
    if (decimals >= 0 && toScaledNumber(number, x)) {
        Value out;
        if (decimals >= x.scale && scaledResult(x.units, x.scale, out))
            return out;
        const auto unit = static_cast<std::int64_t>(power(x.scale - decimals));
        std::int64_t kept = x.units / unit;
        const std::int64_t dropped = x.units % unit;
        if (rounding && (dropped < 0 ? -dropped : dropped) * 2 >= unit)
            kept += x.units < 0 ? -1 : 1;
        if (decimals < x.scale && scaledResult(kept, decimals, out))
            return out;
    }
    Decimal d = decimalOf(number);
    if (rounding)
        d.Round(decimals);
    else
        d.Truncate(decimals);
    return valueOf(d);
}

}  // namespace

Value roundNumber(const Value& number, int decimals) {
    return adjustNumber(number, decimals, true);
}

Value truncateNumber(const Value& number, int decimals) {
    return adjustNumber(number, decimals, false);
}

Value raiseNumber(const Value& base, int exponent) {
    constexpr int kDigitsOnTheWay = 40;
    Decimal result = Decimal::FromInteger(1), factor = decimalOf(base);
    for (int rest = exponent; rest > 0; rest /= 2) {
        if (rest % 2 == 1) {
            result = result * factor;
            result.RoundSignificant(kDigitsOnTheWay);
        }
        if (rest > 1) {
            factor = factor * factor;
            factor.RoundSignificant(kDigitsOnTheWay);
        }
    }
    return arithmeticResult(result);
}

void NumberSum::add(const Value& number) {
    accumulate(number, false);
    ++count_;
}

void NumberSum::remove(const Value& number) {
    accumulate(number, true);
    --count_;
}

void NumberSum::accumulate(const Value& number, bool subtract) {
    ScaledNumber scaled;
    if (toScaledNumber(number, scaled, scale_) && accumulateScaled(scaled, subtract))
        return;
    const Decimal d = decimalOf(number);
    rest_ = subtract ? rest_ - d : rest_ + d;
}

bool NumberSum::accumulateScaled(const ScaledNumber& number, bool subtract) {
    Wide units = units_;
    int scale = scale_;
    if (number.scale > scale) {
        const Wide factor = power(number.scale - scale);
        if ((units < 0 ? -units : units) >= kSumLimit / factor)
            return false;
        units *= factor;
        scale = number.scale;
    }
    const Wide term = unitsAt(number, scale);
    units += subtract ? -term : term;
    if ((units < 0 ? -units : units) >= kSumLimit) {
        // Too large for the scaled sum: it moves into the digits, and the value with it.
        rest_ = rest_ + Decimal::FromScaled(units, scale);
        units_ = 0;
        scale_ = 0;
        return true;
    }
    units_ = units;
    scale_ = scale;
    return true;
}

Decimal NumberSum::exactTotal() const {
    return Decimal::FromScaled(units_, scale_) + rest_;
}

Value NumberSum::total() const {
    if (count_ == 0)
        return Value();
    if (rest_.IsZero())
        return scaledOrDecimal(units_, scale_);
    return arithmeticResult(exactTotal());
}

Value NumberSum::average() const {
    if (count_ == 0)
        return Value();
    return roundedQuotient(exactTotal(), Decimal::FromInteger(count_));
}

}  // namespace db
