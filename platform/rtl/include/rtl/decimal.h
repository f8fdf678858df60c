// An exact decimal number, kept as its decimal digits: sums and products keep every digit, and
// quotients and rounding work at a chosen place on the digits as they read. A double enters as
// the shortest decimal that converts back to it, so 2.675 is 2.675 (not the binary
// 2.67499999999999982236...) and rounds to 2.68, 3 × 0.1 is 0.3, and a result goes back into a
// double only at the end.
//   The value is 0.digits × 10^point, the digits without leading or trailing zeros:
//   2.675 is "2675", point 1;   0.0125 is "125", point -1;   1200 is "12", point 4;   0 is "".
// There is one zero: the double -0.0, "-0" and a negative value rounded away are all the zero,
// without a sign. There is no range: whoever must fit a result somewhere (a double, NUMBER,
// Currency) checks it there.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// The compilers' 128-bit integer, outside ISO C++.
__extension__ typedef __int128 Int128;

// How a half is rounded: away from zero as the database's ROUND (1.005 to the cent is 1.01),
// or to the even digit as the class library's own rounding (0.125 is 0.12, 0.135 is 0.14).
enum class HalfRounding {
    AwayFromZero,
    ToEven,
};

class Decimal {
  public:
    Decimal() = default;
    // EOverflow for infinities and NaN.
    explicit Decimal(double value);
    static Decimal FromInteger(std::int64_t value);
    // units × 10^-scale: 1115 at scale 3 is 1.115.
    static Decimal FromScaled(Int128 units, int scale);
    // Blanks, an optional sign, digits with at most one `separator`, an optional exponent
    // ("-12,5E3"), blanks; false for anything else. An exponent beyond 100000, far past any
    // double, counts as 100000.
    static bool FromText(std::string_view text, char separator, Decimal& out);

    bool IsZero() const { return digits_.empty(); }
    bool IsNegative() const { return negative_; }
    bool IsPositive() const { return !negative_ && !IsZero(); }
    bool IsIntegral() const { return static_cast<int>(digits_.size()) <= point_; }
    const std::string& Digits() const { return digits_; }
    int Point() const { return point_; }
    // The digits left of the point ("" below one) and the first count digits right of it.
    std::string IntegerDigits() const;
    std::string FractionDigits(int count) const;
    int FractionDigitCount() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    friend bool operator==(const Decimal& a, const Decimal& b) = default;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    // A share in percent: the value times p / 100.
    Decimal Percent(const Decimal& p) const;
    // a / b truncated toward zero after `decimals` decimals; EZeroDivide for a zero divisor.
    static Decimal Quotient(const Decimal& a, const Decimal& b, int decimals);
    // The quotient to `decimals` decimals, halves away from zero; EZeroDivide for a zero divisor.
    Decimal DividedBy(const Decimal& divisor, int decimals) const;

    // At `decimals` decimals; negative counts round tens, hundreds: 1234.5 at -2 is 1200.
    void Round(int decimals, HalfRounding half = HalfRounding::AwayFromZero);
    Decimal Rounded(int decimals, HalfRounding half = HalfRounding::AwayFromZero) const;
    void Truncate(int decimals);
    // Keeps the first `count` significant digits (none when count <= 0).
    void RoundSignificant(int count, HalfRounding half = HalfRounding::AwayFromZero);
    // Times 10^powerOfTen.
    void Shift(int powerOfTen);

    // The nearest double, 0.0 below the smallest; TryToDouble is false and ToDouble raises
    // EOverflow beyond the largest.
    bool TryToDouble(double& out) const;
    double ToDouble() const;
    // False unless integral and within 64 bits.
    bool TryToInteger(std::int64_t& out) const;

  private:
    void Normalize();
    void AddUnitInLastPlace();

    bool negative_ = false;
    std::string digits_;
    int point_ = 0;
};

}  // namespace rtl
