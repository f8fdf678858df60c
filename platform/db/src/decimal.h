// Numbers as decimal digits, the form in which the server computes, rounds and prints them. A
// double is read as the shortest decimal that converts back to the same double, so 2.675 is
// the digits 2675 with the point after the first (not the double's exact binary value,
// 2.67499999999999982236...), and ROUND(2.675, 2) is 2.68 as the server computes it.
#pragma once

#include <cstdint>
#include <string>

#include "db/value.h"

namespace db {

struct Decimal {
    bool negative = false;
    // Significant digits without leading or trailing zeros; empty for zero.
    std::string digits;
    // The value is 0.digits × 10^point: 2.675 has point 1, 1200 point 4, 0.05 point -1.
    int point = 0;

    static Decimal fromDouble(double value);  // ORA-01426 for infinities and NaN
    static Decimal fromInteger(std::int64_t value);
    static Decimal fromValue(const Value& number);  // Integer, Real or Date
    // Sign, digits, one optional '.' and an optional exponent ("-12.5E3"), already checked.
    static Decimal fromText(const std::string& plain);

    // Exact: a sum or a product keeps all its digits.
    static Decimal sum(const Decimal& a, const Decimal& b);
    static Decimal product(const Decimal& a, const Decimal& b);
    // Truncated toward zero after the given number of decimals; ORA-01476 for a zero divisor.
    // The divisor has at most 19 digits, as every number SQLite holds.
    static Decimal quotient(const Decimal& a, const Decimal& b, int decimals);
    Decimal negated() const;

    bool isZero() const { return digits.empty(); }
    bool isIntegral() const { return static_cast<int>(digits.size()) <= point; }
    // Half away from zero at the given number of decimals; negative counts round tens,
    // hundreds: 1234.5 rounded at -2 is 1200.
    void round(int decimals);
    void truncate(int decimals);
    void roundSignificant(int count);
    void shift(int powerOfTen) {
        if (!isZero())
            point += powerOfTen;
    }

    // The digits left of the point ("" below one) and the first count digits right of it.
    std::string integerDigits() const;
    std::string fractionDigits(int count) const;
    int fractionDigitCount() const;

    double toDouble() const;
    // False unless integral and within 64 bits.
    bool toInteger(std::int64_t& out) const;
    // Integer when integral and within 64 bits, else Real.
    Value toValue() const;

  private:
    void normalize();
};

// The engine's NUMBER precision. An arithmetic result goes back into SQLite as an integer or a
// double, so it keeps 15 significant digits, all a double holds exactly (1/3 is
// 0.333333333333333, 0.1 + 0.2 is 0.3), a whole part of up to 18 digits (1234567890123456.7
// is 1234567890123457) and whole results within 64 bits exactly. As on the server, magnitudes
// from 1E126 are ORA-01426 and those below 1E-130 are zero.
Value arithmeticResult(Decimal exact);

}  // namespace db
