// Number format models under the default session characters (decimal comma, group period):
// TO_CHAR(number, fmt) and TO_NUMBER(text, fmt).
#include "number_format_model.h"

#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "named_cases.h"

namespace db {
namespace {

using testing::oraMessage;

// The model's text is given to the constructor and the number to format, and the expected text
// includes its leading blanks, since the width is part of the answer.
struct FormatRow {
    const char* name;
    Value number;
    const char* model;
    const char* expected;
};

class FormatNumber : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatNumber, WritesTheModel) {
    const auto& row = GetParam();
    EXPECT_EQ(NumberFormatModel(row.model).format(row.number, NlsSettings{}), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, FormatNumber,
    ::testing::Values(
        FormatRow{"LeadingZeroKeepsSignPlace", Value(5), "09", " 05"},
        FormatRow{"FillModeDropsSignPlace", Value(5), "FM09", "05"},
        FormatRow{"NegativeWithLeadingZero", Value(-5), "09", "-05"},
        FormatRow{"NegativeFillsSignPlace", Value(-1), "9", "-1"},
        FormatRow{"SignNextToDigits", Value(-5), "999", "  -5"},
        FormatRow{"TooManyDigits", Value(123), "99", "###"},
        FormatRow{"TooManyDigitsWithDecimals", Value(1000), "999D99", "#######"},
        FormatRow{"RoundingOverflows", Value(99.995), "99D99", "######"},
        FormatRow{"GroupsAndDecimals", Value(1234567.891), "FM999G999G990D00", "1.234.567,89"},
        FormatRow{"GroupsPadded", Value(1234567.891), "999G999G990D00", "   1.234.567,89"},
        FormatRow{"GroupBeforeFirstDigitIsBlank", Value(1234), "9G999G999", "     1.234"},
        FormatRow{"ZeroPrintsOneZero", Value(0), "999", "   0"},
        FormatRow{"ZeroIntegerPartWithDecimals", Value(0.5), "999D99", "    ,50"},
        FormatRow{"ZeroPlaceBeforeDecimal", Value(0.5), "990D99", "   0,50"},
        FormatRow{"RoundsHalfAwayFromZero", Value(2.675), "9D99", " 2,68"},
        FormatRow{"RoundsNegativeHalfAwayFromZero", Value(-2.675), "9D99", "-2,68"},
        FormatRow{"NegativeRoundedToZeroHasNoSign", Value(-0.001), "9D99", "  ,00"},
        FormatRow{"TrailingZerosKeptWithoutFillMode", Value(1.5), "9D99", " 1,50"},
        FormatRow{"FillModeDropsTrailingNines", Value(1.5), "FM9D99", "1,5"},
        FormatRow{"FillModeKeepsDecimalOfInteger", Value(1), "FM9D99", "1,"},
        FormatRow{"FillModeKeepsZeroPlaces", Value(1.5), "FM9D00", "1,50"},
        FormatRow{"LiteralCommaAndPeriod", Value(1234.5), "9,999.99", " 1,234.50"},
        FormatRow{"LeadingSignPositive", Value(5), "S9", "+5"},
        FormatRow{"LeadingSignNegative", Value(-5), "S9", "-5"},
        FormatRow{"TrailingSignPositive", Value(5), "9S", "5+"},
        FormatRow{"TrailingSignNegative", Value(-5), "9S", "5-"},
        FormatRow{"TrailingMinusNegative", Value(-5), "9MI", "5-"},
        FormatRow{"TrailingMinusPositive", Value(5), "9MI", "5 "},
        FormatRow{"TrailingMinusFillMode", Value(5), "FM9MI", "5"},
        FormatRow{"BracketsNegative", Value(-5), "9PR", "<5>"},
        FormatRow{"BracketsPositive", Value(5), "9PR", " 5 "},
        FormatRow{"DollarAfterSign", Value(-5), "$99", " -$5"},
        FormatRow{"LocalCurrency", Value(1234.5), "FML9G999D00", "R$1.234,50"},
        FormatRow{"Hex", Value(255), "XX", " FF"},
        FormatRow{"HexLowerCaseFillMode", Value(255), "FMxx", "ff"},
        FormatRow{"HexLeadingZeros", Value(10), "0XXX", " 000A"},
        FormatRow{"HexRoundsToInteger", Value(9.5), "X", " A"},
        FormatRow{"HexTooManyDigits", Value(256), "XX", "###"},
        FormatRow{"HexNegative", Value(-1), "XX", "###"},
        FormatRow{"Scientific", Value(1234.5), "9D99EEEE", " 1,23E+03"},
        FormatRow{"ScientificSmallNegative", Value(-0.00012), "9.9EEEE", "-1.2E-04"},
        FormatRow{"ScientificZero", Value(0), "9D9EEEE", " 0,0E+00"},
        FormatRow{"MultiplierDigits", Value(12.345), "99V99", " 1235"},
        FormatRow{"BlankZero", Value(0), "B999", "    "},
        FormatRow{"BlankZeroNonZero", Value(5), "B999", "   5"},
        FormatRow{"LowerCaseModel", Value(1234.5), "fm9g999d99", "1.234,5"}),
    testing::rowName<FormatRow>);

// The model keeps D and G as elements and takes their characters from the settings of each call,
// so one model serves any session. A literal comma or period in a model, as in 9,999.99 above,
// prints as written even where the session's decimal character is a comma.
TEST(NumberFormatSession, GroupAndDecimalFollowTheSession) {
    NlsSettings nls;
    nls.decimalChar = '.';
    nls.groupChar = ',';
    const NumberFormatModel model("FM999G990D00");
    EXPECT_EQ(model.format(Value(1234.5), nls), "1,234.50");
    EXPECT_EQ(model.parse("1,234.50", nls), Value(1234.5));
}

// The constructor throws, before any number is given. The models break different rules: a second
// decimal point, a digit after the trailing MI, unknown letters, no digit places at all, a group
// mark before the first digit or after the decimal point, X mixed with 9, and V together with D.
TEST(NumberFormatErrors, RefusesModelsTheServerRefuses) {
    for (const char* model : {"99D99D", "9MI9", "abc", "", "FM", "G99", "99.9G9", "X9", "9V9D9"}) {
        EXPECT_EQ(oraMessage([&] { NumberFormatModel{model}; }),
                  "ORA-01481: invalid number format model")
            << model;
    }
}

// ---- reading ----

struct ParseRow {
    const char* name;
    const char* text;
    const char* model;
    // A whole number is expected as an Integer, even when it was read from scientific notation.
    Value expected;  // Null: ORA-01722
};

class ParseNumber : public ::testing::TestWithParam<ParseRow> {};

TEST_P(ParseNumber, ReadsOrRefuses) {
    const auto& row = GetParam();
    // This starts as NULL and stays so when parse throws, as the assignment is then never reached;
    // the same comparison therefore serves the refused rows too.
    Value read;
    const std::string message =
        oraMessage([&] { read = NumberFormatModel(row.model).parse(row.text, NlsSettings{}); });
    // Both checks are needed: a parse that returned NULL without an error would pass the second
    // and fail here. A model refused by the constructor fails here as well, since its message is
    // ORA-01481.
    EXPECT_EQ(message, row.expected.isNull() ? "ORA-01722: invalid number" : "");
    EXPECT_EQ(read, row.expected);
}

// Group marks are optional in the text, so 1.234,56 and 1234,56 read alike under one model. V99
// undoes its shift, and 1235 reads as 12.35. Digits beyond the model's places are refused, not
// rounded: 1,234 has three decimals where 9D9 allows one. The period is the group mark here, so
// 1.5 does not fit 9D9, and a text of blanks only is an error, not NULL.
INSTANTIATE_TEST_SUITE_P(
    Models, ParseNumber,
    ::testing::Values(ParseRow{"GroupsAndDecimals", "1.234,56", "9G999D99", Value(1234.56)},
                      ParseRow{"WithoutGroups", "1234,56", "9G999D99", Value(1234.56)},
                      ParseRow{"BlanksAround", " 05 ", "09", Value(std::int64_t{5})},
                      ParseRow{"LeadingMinus", "-12", "99", Value(std::int64_t{-12})},
                      ParseRow{"Brackets", "<12>", "99PR", Value(std::int64_t{-12})},
                      ParseRow{"TrailingMinus", "12-", "99MI", Value(std::int64_t{-12})},
                      ParseRow{"TrailingPlus", "12+", "99S", Value(std::int64_t{12})},
                      ParseRow{"LocalCurrency", "R$1.234,50", "L9G999D99", Value(1234.5)},
                      ParseRow{"Hex", "ff", "XX", Value(std::int64_t{255})},
                      ParseRow{"Scientific", "1,23E+03", "9D99EEEE", Value(std::int64_t{1230})},
                      ParseRow{"MultiplierDigits", "1235", "99V99", Value(12.35)},
                      ParseRow{"TooManyIntegerDigits", "123", "99", Value()},
                      ParseRow{"TooManyDecimals", "1,234", "9D9", Value()},
                      ParseRow{"PeriodIsNoDecimalChar", "1.5", "9D9", Value()},
                      ParseRow{"Letters", "abc", "999", Value()},
                      ParseRow{"HexTooLong", "FFF", "XX", Value()},
                      ParseRow{"Empty", "  ", "99", Value()}),
    testing::rowName<ParseRow>);

}  // namespace
}  // namespace db
