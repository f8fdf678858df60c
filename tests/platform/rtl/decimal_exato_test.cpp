// Exact decimals: rounding to the cent with halves away from zero on the decimal a double
// stands for, where binary rounding of the double goes the other way, and sums that stay exact.
#include "rtl/decimal_exato.h"

#include <gtest/gtest.h>

#include <string>

#include "rtl/exceptions.h"

namespace rtl {
namespace {

// casas is the number of decimals to keep; rounded is written as a double literal and compared
// exactly.
struct RoundingCase {
    std::string name;
    double value;
    int casas;
    double rounded;
};

class DecimalExatoRoundingTest : public testing::TestWithParam<RoundingCase> {};

// The double written 1.005 is really slightly smaller, so rounding its binary value would give
// 1.00. The class works on the decimal 1.005, where the half is exact, and reaches 1.01.
TEST_P(DecimalExatoRoundingTest, TakesHalvesAwayFromZero) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(DecimalExato(c.value).Arredondado(c.casas).ToDouble(), c.rounded);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DecimalExatoRoundingTest, testing::Values(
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
TEST(DecimalExato, HalvesToTheEvenDigitWhereTheRuleSaysSo) {
    // The sign does not affect the choice of digit. 0.125 is a half between 0.12 and 0.13 and
    // takes the even 2, while 0.135 takes the 4 of 0.14. 40.0051 is past the half, so it goes up
    // to 40.01 although the 0 would be even.
    const auto aoPar = [](double valor) {
        return DecimalExato(valor).Arredondado(2, Desempate::AoPar).ToDouble();
    };
    EXPECT_EQ(aoPar(0.125), 0.12);
    EXPECT_EQ(aoPar(0.135), 0.14);
    EXPECT_EQ(aoPar(-0.125), -0.12);
    EXPECT_EQ(aoPar(40.005), 40.0);
    EXPECT_EQ(aoPar(40.0051), 40.01);
    EXPECT_EQ(aoPar(1.005), 1.0);
    // Without a second argument the tie goes away from zero, so the 0.125 that gave 0.12 above
    // gives 0.13.
    EXPECT_EQ(DecimalExato(0.125).Arredondado(2).ToDouble(), 0.13);
}

TEST(DecimalExato, ComparesTheDecimalsThemselves) {
    EXPECT_TRUE(DecimalExato(40.0) < DecimalExato(40.01));
    EXPECT_FALSE(DecimalExato(40.01) < DecimalExato(40.01));
    EXPECT_TRUE(DecimalExato(-0.01) < DecimalExato(0.0));
    // The sum is exactly 0.3, so it is not less than 0.3.
    EXPECT_FALSE(DecimalExato(0.1) + DecimalExato(0.2) < DecimalExato(0.3));
}

// 2.5 percent of 333.33 is 8.33325, five decimals that must not be cut to cents; rounding is left
// to an explicit call. Adding 0.1 and 0.2 as doubles gives slightly more than 0.3, so the equality
// holds only because the sum is made in decimals.
TEST(DecimalExato, SumsAndPercentagesKeepEveryDigit) {
    const DecimalExato base(333.33);
    EXPECT_EQ(base.Percentual(DecimalExato(2.5)).ToDouble(), 8.33325);
    EXPECT_EQ((DecimalExato(0.1) + DecimalExato(0.2)).ToDouble(), 0.3);
    EXPECT_TRUE(DecimalExato(0.1) + DecimalExato(0.2) == DecimalExato(0.3));
    EXPECT_FALSE(DecimalExato(999.99) == DecimalExato(1000.0));
    EXPECT_TRUE((DecimalExato(1.0) - DecimalExato(1.0)).Zero());
    EXPECT_TRUE(DecimalExato(0.01).Positivo());
    EXPECT_FALSE(DecimalExato(-0.01).Positivo());
}

struct DivisionCase {
    std::string name;
    double dividend;
    double divisor;
    int casas;
    double quotient;
};

class DecimalExatoDivisionTest : public testing::TestWithParam<DivisionCase> {};

// The quotient is rounded once, on its exact value: 1/8 is 0.125 and gives 0.13 at two decimals,
// and -0.13 whichever operand carries the minus.
TEST_P(DecimalExatoDivisionTest, RoundsTheQuotientHalfAwayFromZero) {
    const DivisionCase& c = GetParam();
    EXPECT_EQ(DecimalExato(c.dividend).Dividido(DecimalExato(c.divisor), c.casas).ToDouble(),
              c.quotient);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DecimalExatoDivisionTest, testing::Values(
    DivisionCase{"Exact",                  2500,    250,    2, 10},
    DivisionCase{"HalfUp",                 1,       8,      2, 0.13},
    DivisionCase{"NegativeHalfAway",       -1,      8,      2, -0.13},
    DivisionCase{"NegativeDivisor",        1,       -8,     2, -0.13},
    DivisionCase{"Thirds",                 100,     3,      2, 33.33},
    DivisionCase{"MoreDecimalsInDividend", 123.456, 0.001,  0, 123456},
    DivisionCase{"MoreDecimalsInDivisor",  1,       0.0003, 1, 3333.3}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(DecimalExato, DividingByZeroRaises) {
    // A DecimalExato built without arguments is zero, which is what makes this divisor raise.
    EXPECT_THROW(DecimalExato(1.0).Dividido(DecimalExato(), 2), EZeroDivide);
}

}  // namespace
}  // namespace rtl
