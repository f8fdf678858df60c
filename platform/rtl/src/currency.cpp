// Currency arithmetic and conversions. Products and quotients are formed exactly in 128 bits and
// then rounded half to even to the fourth decimal, so no precision is lost before the rounding.
// Text goes through rtl::Decimal, never through a double.
#include "rtl/currency.h"

#include <cmath>

#include "decimal_format.h"
#include "rtl/decimal.h"

namespace rtl {
namespace {

// Both limits are held in 128 bits so that Checked and FromDecimal compare in the wide type,
// before anything is narrowed to 64 bits.
constexpr Int128 kMin = std::numeric_limits<std::int64_t>::min();
constexpr Int128 kMax = std::numeric_limits<std::int64_t>::max();
constexpr int kCurrencyDecimals = 4;
constexpr int kCurrencyPrecision = 19;  // every digit of a 64-bit value

[[noreturn]] void ThrowOverflow(const char* operation) {
    throw EOverflow(std::string("Currency overflow in ") + operation);
}

std::int64_t Checked(Int128 value, const char* operation) {
    if (value < kMin || value > kMax) {
        ThrowOverflow(operation);
    }
    return static_cast<std::int64_t>(value);
}

// numerator / denominator, rounded half to even.
Int128 DivideHalfEven(Int128 numerator, Int128 denominator) {
    // Integer division truncates toward zero, so the remainder decides whether to step one further
    // away from zero. 5 / 2 gives quotient 2 and a tie, and 2 is even, so it stays; 7 / 2 gives 3
    // and a tie, and 3 is odd, so it becomes 4.
    Int128 quotient = numerator / denominator;
    const Int128 remainder = numerator % denominator;
    const Int128 twiceRemainder = remainder < 0 ? -2 * remainder : 2 * remainder;
    const Int128 divisor = denominator < 0 ? -denominator : denominator;
    if (twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 != 0)) {
        // The direction comes from the signs of the operands because a truncated quotient of 0 has
        // lost its sign: -3 / 4 has quotient 0 and must become -1.
        quotient += (numerator < 0) == (denominator < 0) ? 1 : -1;
    }
    return quotient;
}

Decimal ToDecimal(Currency value) {
    return Decimal::FromScaled(value.scaled(), kCurrencyDecimals);
}

// Returns false when the number does not fit, leaving scaled untouched.
bool FromDecimal(Decimal number, std::int64_t& scaled) {
    number.Round(kCurrencyDecimals, HalfRounding::ToEven);
    const int integerPlaces = number.Point() + kCurrencyDecimals;  // digits of the scaled value
    // At most 19 digits reach the loop, so value cannot overflow 128 bits; the exact 64-bit limit
    // is tested after it. With zero or fewer places the loop does not run and the result is 0.
    if (integerPlaces > kCurrencyPrecision) {
        return false;
    }
    const std::string& digits = number.Digits();
    Int128 value = 0;
    for (int i = 0; i < integerPlaces; ++i) {
        // Places beyond the stored digits count as zeros.
        value = value * 10 + (i < static_cast<int>(digits.size()) ? digits[i] - '0' : 0);
    }
    // The sign is applied before the range test because the negative side reaches one further than
    // the positive.
    value = number.IsNegative() ? -value : value;
    if (value < kMin || value > kMax) {
        return false;
    }
    scaled = static_cast<std::int64_t>(value);
    return true;
}

}  // namespace

Currency::Currency(double value) {
    const long double scaled = static_cast<long double>(value) * kScale;
    // This rejects NaN and infinities too. The upper bound is exclusive because 2^63 is one more
    // than the largest 64-bit value.
    if (!std::isfinite(scaled) || scaled < -0x1p63L || scaled >= 0x1p63L) {
        ThrowOverflow("the conversion of a floating-point value");
    }
    // floor keeps the fraction in 0..1 for negative values as well, so rounding is a step up or
    // nothing: -2.5 gives whole -3 and fraction 0.5, and -3 is odd, so the result is -2.
    long double whole = std::floor(scaled);
    const long double fraction = scaled - whole;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0)) {
        whole += 1;
    }
    scaled_ = Checked(static_cast<Int128>(whole), "the conversion of a floating-point value");
}

Currency Currency::operator-() const {
    // Negating in 128 bits lets Checked catch the smallest value, which has no positive 64-bit
    // counterpart.
    return FromScaled(Checked(-Int128{scaled_}, "negation"));
}

Currency& Currency::operator+=(Currency other) {
    // The assignment follows the check, so the old value survives an overflow exception.
    scaled_ = Checked(Int128{scaled_} + other.scaled_, "addition");
    return *this;
}

Currency& Currency::operator-=(Currency other) {
    scaled_ = Checked(Int128{scaled_} - other.scaled_, "subtraction");
    return *this;
}

Currency& Currency::operator*=(Currency other) {
    // The raw product carries the scale twice, and one division takes it out: 1.5 * 2 is 15000 *
    // 20000 / 10000 = 30000, that is 3.
    scaled_ = Checked(DivideHalfEven(Int128{scaled_} * other.scaled_, kScale), "multiplication");
    return *this;
}

Currency& Currency::operator/=(Currency other) {
    if (other.scaled_ == 0) {
        throw EZeroDivide("Currency division by zero");
    }
    // Scaling the dividend first keeps four decimals in the quotient: 1 / 3 is 10000 * 10000 /
    // 30000, rounded to 3333.
    scaled_ = Checked(DivideHalfEven(Int128{scaled_} * kScale, other.scaled_), "division");
    return *this;
}

std::string CurrToStr(Currency value, const TFormatSettings& settings) {
    return decimal_format::WriteGeneral(ToDecimal(value), kCurrencyPrecision, settings);
}

bool TryStrToCurr(const std::string& text, Currency& out, const TFormatSettings& settings) {
    Decimal number;
    std::int64_t scaled;
    if (!Decimal::FromText(text, settings.DecimalSeparator, number) ||
        !FromDecimal(number, scaled)) {
        return false;
    }
    // out is assigned only after both steps succeed, so a failed call leaves the caller's value as
    // it was.
    out = Currency::FromScaled(scaled);
    return true;
}

Currency StrToCurr(const std::string& text, const TFormatSettings& settings) {
    Currency value;
    if (!TryStrToCurr(text, value, settings)) {
        throw EConvertError("'" + text + "' is not a valid currency value");
    }
    return value;
}

std::string FormatCurr(const std::string& format, Currency value, const TFormatSettings& settings) {
    return decimal_format::Format(format, ToDecimal(value), kCurrencyPrecision, settings);
}

}  // namespace rtl
