// Exact decimals: rounding to the cent with halves away from zero on the decimal a double
// stands for, where binary rounding of the double goes the other way; sums, products and
// quotients that keep every digit.
#include "rtl/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "rtl/exceptions.h"

namespace rtl {
namespace {

// The unnamed namespace keeps this struct apart from the one with the same name in
// decimal_exato_test.cpp, whose fields differ.
struct RoundingCase {
    std::string name;
    double value;
    int decimals;
    double rounded;
};

class DecimalRoundingTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(DecimalRoundingTest, TakesHalvesAwayFromZero) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(Decimal(c.value).Rounded(c.decimals).ToDouble(), c.rounded);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DecimalRoundingTest, testing::Values(
    RoundingCase{"DoubleBelowTheHalf",        1.005,   2, 1.01},
    RoundingCase{"AnotherDoubleBelowTheHalf", 8.335,   2, 8.34},
    RoundingCase{"NegativeHalf",              -8.335,  2, -8.34},
    RoundingCase{"BelowTheHalf",              1.0049,  2, 1.0},
    RoundingCase{"FewerDecimalsStay",         2.5,     2, 2.5},
    RoundingCase{"ToWholeUnits",              2.5,     0, 3.0},
    RoundingCase{"Zero",                      0.0,     2, 0.0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// Only the exact half goes to the even digit; the rest rounds as above.
TEST(Decimal, HalvesToTheEvenDigitWhereTheRuleSaysSo) {
    // The tie is judged on the decimal, not on the binary value: 1.005 counts as a true half and
    // goes to 1.00, as 0 is the even digit.
    const auto toEven = [](double value) {
        return Decimal(value).Rounded(2, HalfRounding::ToEven).ToDouble();
    };
    EXPECT_EQ(toEven(0.125), 0.12);
    EXPECT_EQ(toEven(0.135), 0.14);
    EXPECT_EQ(toEven(-0.125), -0.12);
    EXPECT_EQ(toEven(40.005), 40.0);
    EXPECT_EQ(toEven(40.0051), 40.01);
    EXPECT_EQ(toEven(1.005), 1.0);
    EXPECT_EQ(Decimal(0.125).Rounded(2).ToDouble(), 0.13);
}

TEST(Decimal, ComparesTheDecimalsThemselves) {
    EXPECT_TRUE(Decimal(40.0) < Decimal(40.01));
    EXPECT_FALSE(Decimal(40.01) < Decimal(40.01));
    EXPECT_TRUE(Decimal(-0.01) < Decimal(0.0));
    EXPECT_FALSE(Decimal(0.1) + Decimal(0.2) < Decimal(0.3));
}

// Percent multiplies and moves the point without rounding. A difference of equal amounts must be
// exactly zero, since IsZero has no tolerance.
TEST(Decimal, SumsAndPercentagesKeepEveryDigit) {
    const Decimal base(333.33);
    EXPECT_EQ(base.Percent(Decimal(2.5)).ToDouble(), 8.33325);
    EXPECT_EQ((Decimal(0.1) + Decimal(0.2)).ToDouble(), 0.3);
    EXPECT_TRUE(Decimal(0.1) + Decimal(0.2) == Decimal(0.3));
    EXPECT_FALSE(Decimal(999.99) == Decimal(1000.0));
    EXPECT_TRUE((Decimal(1.0) - Decimal(1.0)).IsZero());
    EXPECT_TRUE(Decimal(0.01).IsPositive());
    EXPECT_FALSE(Decimal(-0.01).IsPositive());
}

// The binary residue of a sum of doubles beside a large amount: no count of decimal units within
// 128 bits holds both, the digits do.
TEST(Decimal, FarApartPlacesNeedNoRange) {
    // As doubles this leaves about 5.55e-17 instead of zero. Its last digit lies near the 32nd
    // decimal, so together with the ten digits before the point the sum needs about 42 digits,
    // while 128 bits hold some 38.
    const Decimal residue(0.1 + 0.2 - 0.3);
    EXPECT_EQ((residue + Decimal(1234567890.0)).Rounded(2).ToDouble(), 1234567890.0);
    EXPECT_TRUE(Decimal(1e-41).Rounded(2).IsZero());
}

struct DivisionCase {
    std::string name;
    double dividend;
    double divisor;
    int decimals;
    double quotient;
};

class DecimalDivisionTest : public testing::TestWithParam<DivisionCase> {};

// The operands may have different numbers of decimals. 1 / 0.0003 is 3333.33..., which gives
// 3333.3 at one decimal.
TEST_P(DecimalDivisionTest, RoundsTheQuotientHalfAwayFromZero) {
    const DivisionCase& c = GetParam();
    EXPECT_EQ(Decimal(c.dividend).DividedBy(Decimal(c.divisor), c.decimals).ToDouble(), c.quotient);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DecimalDivisionTest, testing::Values(
    DivisionCase{"Exact",                  2500,    250,    2, 10},
    DivisionCase{"HalfUp",                 1,       8,      2, 0.13},
    DivisionCase{"NegativeHalfAway",       -1,      8,      2, -0.13},
    DivisionCase{"NegativeDivisor",        1,       -8,     2, -0.13},
    DivisionCase{"Thirds",                 100,     3,      2, 33.33},
    DivisionCase{"MoreDecimalsInDividend", 123.456, 0.001,  0, 123456},
    DivisionCase{"MoreDecimalsInDivisor",  1,       0.0003, 1, 3333.3}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Decimal, DividingByZeroRaises) {
    EXPECT_THROW(Decimal(1.0).DividedBy(Decimal(), 2), EZeroDivide);
}

// Reads literals as text so that tests can use more digits than a double holds. It uses EXPECT
// because ASSERT cannot return from a function with a result; on unreadable text the failure is
// recorded with that text and the test goes on with whatever d holds.
Decimal Dec(const std::string& text) {
    Decimal d;
    EXPECT_TRUE(Decimal::FromText(text, '.', d)) << text;
    return d;
}

// The digits and the point, for failure messages that read as numbers.
std::string Text(const Decimal& d) {
    // Zero gets a fixed text before the sign is looked at, so a comparison through Text says
    // nothing about the sign of a zero.
    if (d.IsZero())
        return "0";
    // Digits are read as a fraction and Point as its power of ten: 12.5 has the digits 125 and the
    // point 2, written 0.125e2.
    return (d.IsNegative() ? "-0." : "0.") + d.Digits() + "e" + std::to_string(d.Point());
}

// Compares digits and point, not a double, so a single wrong digit at any place fails. It also
// requires equal values to have one form: the sum 9.99 + 0.01 must end up with the same digits as
// "10".
void ExpectDecimal(const Decimal& actual, const std::string& expected) {
    EXPECT_EQ(Text(actual), Text(Dec(expected)));
}

TEST(DecimalArithmetic, SumsCarryBorrowAndChangeSign) {
    ExpectDecimal(Dec("9.99") + Dec("0.01"), "10");
    ExpectDecimal(Dec("1000") + Dec("-0.001"), "999.999");
    ExpectDecimal(Dec("0.3") + Dec("-1.25"), "-0.95");
    ExpectDecimal(Dec("-2.5") + Dec("2.5"), "0");
    // Text hides the sign of a zero, so it is checked here on its own.
    EXPECT_FALSE((Dec("-2.5") + Dec("2.5")).IsNegative());
    // Far apart places stay exact: a tie at the 15th digit is no tie once the tiny part counts.
    ExpectDecimal(Dec("1e20") + Dec("1e-20"), "100000000000000000000.00000000000000000001");
    ExpectDecimal(Dec("1.000000000000005") + Dec("-1e-30"), "1.000000000000004999999999999999");
}

// The product of two numbers of 17 nines has 34 digits, far past 64 bits, and its final 1 is lost
// as soon as anything is rounded.
TEST(DecimalArithmetic, ProductsKeepEveryDigit) {
    ExpectDecimal(Dec("1.115") * Dec("3"), "3.345");
    ExpectDecimal(Dec("-0.05") * Dec("0.2"), "-0.01");
    ExpectDecimal(Dec("99999999999999999") * Dec("99999999999999999"),
                  "9999999999999999800000000000000001");
    ExpectDecimal(Dec("0") * Dec("-7"), "0");
}

// Quotient cuts toward zero where DividedBy rounds: 2/3 ends in 6, not 7, and 1/30 at one decimal
// is 0. In the long case the result is 1 plus about 1.08e-19, so the 19th decimal is 1 and the
// 20th is 0.
TEST(DecimalArithmetic, QuotientsTruncateAtTheirLastDecimal) {
    ExpectDecimal(Decimal::Quotient(Dec("2"), Dec("3"), 5), "0.66666");
    ExpectDecimal(Decimal::Quotient(Dec("-2"), Dec("3"), 5), "-0.66666");
    ExpectDecimal(Decimal::Quotient(Dec("1234.5"), Dec("0.01"), 0), "123450");
    ExpectDecimal(Decimal::Quotient(Dec("7"), Dec("2"), 0), "3");
    ExpectDecimal(Decimal::Quotient(Dec("1"), Dec("30"), 1), "0");
    ExpectDecimal(Decimal::Quotient(Dec("9223372036854775807"), Dec("9223372036854775806"), 20),
                  "1.00000000000000000010");
    EXPECT_THROW(Decimal::Quotient(Dec("1"), Dec("0"), 3), EZeroDivide);
}

// Divisors of 37 digits divide in 128 bits, longer ones digit by digit; both are exact.
TEST(DecimalArithmetic, LongDivisorsDivideExactly) {
    // The dividends are built so that the answer is known: 37 nines followed by an 8 is ten times
    // the divisor plus 8, and forty * 7 + 3 leaves a remainder of 3. In both the remainder must be
    // dropped without touching the whole part.
    const std::string nines37(37, '9');
    ExpectDecimal(Decimal::Quotient(Dec(nines37 + "8"), Dec(nines37), 0), "10");
    const Decimal forty = Dec("1234567890123456789012345678901234567890");
    ExpectDecimal(Decimal::Quotient(forty * Dec("7") + Dec("3"), forty, 0), "7");
    ExpectDecimal(Decimal::Quotient(Dec("1"), Dec(std::string(40, '3')), 45), "3e-40");
    ExpectDecimal(Decimal::Quotient(-forty, Dec("0.5") * forty, 2), "-2");
}

// Blanks around the number and either case of the exponent letter are accepted, but only the given
// separator counts as the decimal point: "1.5" is refused when it is a comma. A sign or an
// exponent letter needs digits after it.
TEST(DecimalText, ReadsSignsSeparatorsAndExponents) {
    Decimal d;
    ASSERT_TRUE(Decimal::FromText(" -12,5E3 ", ',', d));
    ExpectDecimal(d, "-12500");
    ASSERT_TRUE(Decimal::FromText("-0.000", '.', d));
    EXPECT_TRUE(d.IsZero());
    EXPECT_FALSE(d.IsNegative());
    EXPECT_FALSE(Decimal::FromText("1.5", ',', d));
    EXPECT_FALSE(Decimal::FromText("1e", '.', d));
    EXPECT_FALSE(Decimal::FromText("-", '.', d));
    // Exponents past any double count as 100000.
    ASSERT_TRUE(Decimal::FromText("1e999999999", '.', d));
    // Point counts from before the first digit, so 1e100000 is 0.1e100001 and the limit of 100000
    // shows up as one more.
    EXPECT_EQ(d.Point(), 100001);
}

TEST(Decimal, ConvertsFromScaledUnitsAndIntegers) {
    ExpectDecimal(Decimal::FromScaled(-1115, 3), "-1.115");
    ExpectDecimal(Decimal::FromScaled(static_cast<Int128>(1) << 100, 0),
                  "1267650600228229401496703205376");
    // The smallest 64-bit integer has no positive counterpart in its own type, so taking its
    // magnitude by negating it there would overflow.
    ExpectDecimal(Decimal::FromInteger(std::numeric_limits<std::int64_t>::min()),
                  "-9223372036854775808");
    EXPECT_TRUE(Decimal(-0.0).IsZero() && !Decimal(-0.0).IsNegative());
    std::int64_t whole = 0;
    EXPECT_TRUE(Dec("-9223372036854775808").TryToInteger(whole));
    EXPECT_EQ(whole, std::numeric_limits<std::int64_t>::min());
    // The positive side ends one earlier than the negative one, at ...807, so the same digits
    // without the minus don't fit. A number with decimals is refused as well, not cut.
    EXPECT_FALSE(Dec("9223372036854775808").TryToInteger(whole));
    EXPECT_FALSE(Dec("2.5").TryToInteger(whole));
}

// Too large and too small are treated differently: 1e400 is above the largest double and raises,
// while -1e-400 is below the smallest and becomes zero with success.
TEST(Decimal, DoublesOutOfRangeRaise) {
    EXPECT_THROW(Decimal(std::numeric_limits<double>::infinity()), EOverflow);
    EXPECT_THROW(Decimal(std::numeric_limits<double>::quiet_NaN()), EOverflow);
    EXPECT_THROW(Dec("1e400").ToDouble(), EOverflow);
    // Starts at 1 so that the zero checked below must have been written by the call.
    double out = 1;
    EXPECT_TRUE(Dec("-1e-400").TryToDouble(out));
    EXPECT_EQ(out, 0.0);
    // Needed beside the comparison above, because -0.0 equals 0.0 and would pass it.
    EXPECT_FALSE(std::signbit(out));
}

}  // namespace
}  // namespace rtl
