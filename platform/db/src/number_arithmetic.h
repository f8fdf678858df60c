// The arithmetic operators, MOD and the sums of SUM and AVG on NUMBER values, computed as the
// server computes them: on decimal values, a double standing for its shortest decimal form, so
// 0.1 + 0.2 is 0.3 and ten times 0.1 sum to 1. One design decision: most operands are short
// decimals (integers, money, quantities), which are added and multiplied as scaled integers
// (1.115 is 1115 at scale 3) with the same answer as the digits of rtl::Decimal, which take
// every other case; results keep the precision of arithmeticResult (decimal_value.h).
#pragma once

#include <cstdint>

#include "db/value.h"
#include "decimal_value.h"

namespace db {

// A number that is units * 10^-scale exactly: any integer, or a double whose shortest form
// has at most 15 digits and 9 decimals (0.1 is 1 at scale 1, or 10 at scale 2). The scale is
// the smallest, or likelyScale where the number has that many decimals or fewer.
struct ScaledNumber {
    std::int64_t units = 0;
    int scale = 0;
};
bool toScaledNumber(const Value& number, ScaledNumber& out, int likelyScale = 0);

// Integer or Real operands.
Value addNumbers(const Value& a, const Value& b);
Value subtractNumbers(const Value& a, const Value& b);
Value multiplyNumbers(const Value& a, const Value& b);
Value divideNumbers(const Value& a, const Value& b);  // ORA-01476 for a zero divisor
// MOD: a - b * TRUNC(a / b), with the sign of a; a itself when b is zero.
Value remainderNumbers(const Value& a, const Value& b);
// ROUND (half away from zero) and TRUNC at decimals, negative ones rounding tens and
// hundreds; an integer at decimals of 0 or more stays itself.
Value roundNumber(const Value& number, int decimals);
Value truncateNumber(const Value& number, int decimals);

// POWER with a whole exponent multiplies as decimals, POWER(1.1, 2) is 1.21; the products keep
// 40 digits on the way, far beyond the result's precision.
constexpr int kLargestDecimalExponent = 1000;
Value raiseNumber(const Value& base, int exponent);

// The exact running sum of SUM and AVG, from which a moving window takes values back out.
class NumberSum {
  public:
    void add(const Value& number);
    void remove(const Value& number);
    // NULL while no value is in the sum.
    Value total() const;
    Value average() const;

  private:
    void accumulate(const Value& number, bool subtract);
    bool accumulateScaled(const ScaledNumber& number, bool subtract);
    Decimal exactTotal() const;

    __extension__ typedef __int128 Units;
    // The short decimals as one scaled integer, the others (and any overflow) as digits.
    Units units_ = 0;
    int scale_ = 0;
    Decimal rest_;
    std::int64_t count_ = 0;
};

}  // namespace db
