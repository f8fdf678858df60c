// Currency: half-to-even rounding of conversions, products and quotients, overflow at the edges
// of the 64-bit range, and text that never passes through a double.
#include "rtl/currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace rtl {
namespace {

// The scaled value counts ten-thousandths, so 12345 stands for 1.2345 and the largest amount is
// 922337203685477.5807.
const Currency kMax = Currency::FromScaled(std::numeric_limits<std::int64_t>::max());
const Currency kMin = Currency::FromScaled(std::numeric_limits<std::int64_t>::min());

struct FromDoubleCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its suite.
    std::string name;
    double value;
    std::int64_t scaled;
};

class CurrencyFromDoubleTest : public testing::TestWithParam<FromDoubleCase> {};

TEST_P(CurrencyFromDoubleTest, RoundsHalfToEven) {
    EXPECT_EQ(Currency(GetParam().value).scaled(), GetParam().scaled);
}

INSTANTIATE_TEST_SUITE_P(Conversions, CurrencyFromDoubleTest,
                         testing::Values(FromDoubleCase{"Exact", 1234.5, 12345000},
                                         FromDoubleCase{"ExactHalfToEvenDown", 0.03125, 312},
                                         FromDoubleCase{"ExactHalfToEvenUp", 0.09375, 938},
                                         FromDoubleCase{"NegativeExactHalf", -0.03125, -312},
                                         FromDoubleCase{"DoubleJustAboveHalf", 0.00005, 1},
                                         FromDoubleCase{"DoubleJustBelowHalf", 0.00015, 1},
                                         FromDoubleCase{"NegativeZero", -0.0, 0},
                                         FromDoubleCase{"NearTheTop", 922337203685477.0,
                                                        9223372036854770000}),
                         [](const auto& info) { return info.param.name; });

TEST(Currency, FromUnitsAndBack) {
    EXPECT_EQ(Currency(2).scaled(), 20000);
    EXPECT_EQ(Currency(-3LL).scaled(), -30000);
    EXPECT_EQ(Currency(5u).scaled(), 50000);
    EXPECT_EQ(Currency::FromScaled(12345).ToDouble(), 1.2345);
    EXPECT_EQ(Currency(), Currency(0));
}

struct ArithmeticCase {
    std::string name;
    // Computed while the parameters are built, outside any test body, so expressions that throw
    // belong in ThrowsOnOverflow.
    Currency result;
    std::int64_t scaled;
};

class CurrencyArithmeticTest : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(CurrencyArithmeticTest, KeepsFourDecimals) {
    EXPECT_EQ(GetParam().result.scaled(), GetParam().scaled);
}

// A product is the two scaled values multiplied and divided by 10000: 3 * 5000 / 10000 is 1.5, a
// tie that goes to 2, while 1 * 5000 / 10000 is 0.5 and goes to 0. A quotient is scaled up first:
// 20000 * 10000 / 30000 rounds to 6667. Ties treat both signs alike, so -1.5 becomes -2. The
// largest value times one needs more than 64 bits in between and more digits than a double holds,
// yet must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Operations, CurrencyArithmeticTest,
    testing::Values(
        ArithmeticCase{"Sum", Currency(0.1) + Currency(0.2), 3000},
        ArithmeticCase{"Difference", Currency(1) - Currency(0.0001), 9999},
        ArithmeticCase{"Product", Currency(12.5) * 3, 375000},
        ArithmeticCase{"ProductHalfToEvenDown", Currency::FromScaled(1) * Currency(0.5), 0},
        ArithmeticCase{"ProductHalfToEvenUp", Currency::FromScaled(3) * Currency(0.5), 2},
        ArithmeticCase{"ProductAboveHalf", Currency::FromScaled(3) * Currency(0.5001), 2},
        ArithmeticCase{"ProductNegativeHalf", Currency::FromScaled(-3) * Currency(0.5), -2},
        ArithmeticCase{"ProductExactWhereDoubleIsNot", kMax* Currency(1), kMax.scaled()},
        ArithmeticCase{"Quotient", Currency(10) / 3, 33333},
        ArithmeticCase{"QuotientRoundsUp", Currency(2) / 3, 6667},
        ArithmeticCase{"QuotientHalfToEvenDown", Currency::FromScaled(1) / 2, 0},
        ArithmeticCase{"QuotientHalfToEvenUp", Currency::FromScaled(3) / 2, 2},
        ArithmeticCase{"QuotientNegativeDivisor", Currency::FromScaled(3) / -2, -2},
        ArithmeticCase{"Negation", -Currency(1.5), -15000}),
    [](const auto& info) { return info.param.name; });

TEST(Currency, ThrowsOnOverflow) {
    EXPECT_THROW(kMax + Currency::FromScaled(1), EOverflow);
    EXPECT_THROW(kMin - Currency::FromScaled(1), EOverflow);
    // The negative range reaches one step further than the positive, so the smallest value has no
    // counterpart.
    EXPECT_THROW(-kMin, EOverflow);
    EXPECT_THROW(kMax * 2, EOverflow);
    // Dividing by a half doubles the value, so a quotient can overflow too.
    EXPECT_THROW(kMax / Currency(0.5), EOverflow);
    EXPECT_THROW(Currency(1e15), EOverflow);
    EXPECT_THROW(Currency{std::numeric_limits<double>::quiet_NaN()}, EOverflow);
    // These fit their integer types as whole units, but not once multiplied by 10000.
    EXPECT_THROW(Currency{std::numeric_limits<std::int64_t>::max()}, EOverflow);
    EXPECT_THROW(Currency{std::numeric_limits<std::uint64_t>::max()}, EOverflow);
    EXPECT_THROW(Currency(1) / Currency(0), EZeroDivide);
}

TEST(Currency, Compares) {
    EXPECT_LT(Currency(1), Currency(2));
    EXPECT_GT(Currency(-1), kMin);
    EXPECT_EQ(Currency(1), Currency::FromScaled(10000));
    // A difference of one ten-thousandth must count; comparison has no tolerance.
    EXPECT_NE(Currency(1), Currency::FromScaled(10001));
}

TEST(CurrToStr, WritesEveryDigitWithoutTrailingZeros) {
    EXPECT_EQ(CurrToStr(Currency(1234.5)), "1234,5");
    EXPECT_EQ(CurrToStr(Currency::FromScaled(1)), "0,0001");
    EXPECT_EQ(CurrToStr(Currency(-7)), "-7");
    EXPECT_EQ(CurrToStr(Currency()), "0");
    EXPECT_EQ(CurrToStr(kMax), "922337203685477,5807");
    // The digits after the minus sign are one more than the largest value can hold, so writing
    // them cannot rely on negating the amount first.
    EXPECT_EQ(CurrToStr(kMin), "-922337203685477,5808");
}

struct ParseCurrencyCase {
    std::string name;
    std::string text;
    bool valid;
    std::int64_t scaled;
};

class StrToCurrTest : public testing::TestWithParam<ParseCurrencyCase> {};

TEST_P(StrToCurrTest, ReadsExactly) {
    const auto& c = GetParam();
    // The starting value of 7 is a marker: a refused text must leave the output untouched, at
    // 70000 scaled.
    Currency out = Currency(7);
    ASSERT_EQ(TryStrToCurr(c.text, out), c.valid);
    EXPECT_EQ(out.scaled(), c.valid ? c.scaled : 70000);
    if (!c.valid) {
        EXPECT_THROW(StrToCurr(c.text), EConvertError);
    }
}

// Text is rounded from its decimal digits, so "0,00005" and "0,00015" are true ties and give 0 and
// 2, where the same numbers as doubles both give 1. "-1,23455" is -12345.5 ten-thousandths and
// goes to the even -12346. The comma is the decimal separator, so "1.5" is refused and not read as
// 15. One ten-thousandth beyond the largest value is refused, not clamped.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToCurrTest,
    testing::Values(ParseCurrencyCase{"Plain", "1234,56", true, 12345600},
                    ParseCurrencyCase{"HalfToEvenDown", "0,00005", true, 0},
                    ParseCurrencyCase{"HalfToEvenUp", "0,00015", true, 2},
                    ParseCurrencyCase{"AboveHalf", "0,000051", true, 1},
                    ParseCurrencyCase{"NegativeHalfToEven", "-1,23455", true, -12346},
                    ParseCurrencyCase{"Exponent", "1,5e3", true, 15000000},
                    ParseCurrencyCase{"Largest", "922337203685477,5807", true, kMax.scaled()},
                    ParseCurrencyCase{"Smallest", "-922337203685477,5808", true, kMin.scaled()},
                    ParseCurrencyCase{"TooLarge", "922337203685477,5808", false, 0},
                    ParseCurrencyCase{"FarTooLarge", "1e30", false, 0},
                    ParseCurrencyCase{"DecimalPoint", "1.5", false, 0},
                    ParseCurrencyCase{"Empty", "", false, 0},
                    ParseCurrencyCase{"Letters", "R$ 5", false, 0}),
    [](const auto& info) { return info.param.name; });

TEST(FormatCurr, FormatsTheExactDigits) {
    EXPECT_EQ(FormatCurr("#,##0.00", kMax), "922.337.203.685.477,58");
    EXPECT_EQ(FormatCurr("#,##0.0000", kMin), "-922.337.203.685.477,5808");
    // Formatting rounds a tie away from zero, unlike the conversions: half-to-even would give 1,2
    // here.
    EXPECT_EQ(FormatCurr("0.0", Currency(1.25)), "1,3");
    // 2.675 is an exact tie in scaled form and gives 2,68; the nearest double lies just below it
    // and would give 2,67.
    EXPECT_EQ(FormatCurr("0.00", Currency::FromScaled(26750)), "2,68");
    // The sections are for positive, negative and zero amounts. The negative one brings its own
    // brackets, so no minus sign is added.
    EXPECT_EQ(FormatCurr("#,##0.00;(#,##0.00);zero", Currency(-1234.5)), "(1.234,50)");
    // 0.0049 rounds to 0.00 with two decimals, so the zero section is chosen by the rounded
    // amount, not the stored one.
    EXPECT_EQ(FormatCurr("#,##0.00;(#,##0.00);zero", Currency::FromScaled(49)), "zero");
    EXPECT_EQ(FormatCurr("", Currency::FromScaled(15)), "0,0015");
}

}  // namespace
}  // namespace rtl
