// Numbers to text and back with the decimal comma: integers (with the "$" hexadecimal form),
// FloatToStr and StrToFloat, and FormatFloat's placeholders, sections and decimal rounding.
#include "rtl/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "rtl/exceptions.h"

namespace rtl {
namespace {

// Runs the number conversions over tables of cases, one test body per table, with the row's name
// as the test's suffix. For reading, the Try forms answer false on bad text and must leave the
// output as it was, and the throwing forms are then given that same text. For writing, the result
// is compared character by character, so signs, padding and separators all count. Where no
// TFormatSettings is passed, the expected texts use a decimal comma and a thousands dot and so
// depend on the default settings. The separate tests cover error wording, the sign of zero and
// changed separators.
struct IntegerCase {
    std::string name;
    std::string text;
    // When false, `value` is not looked at: the body expects the output unchanged and
    // EConvertError from the throwing form.
    bool valid;
    std::int64_t value;
};

class StrToIntTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(StrToIntTest, ReadsAnInteger) {
    const auto& c = GetParam();
    // A starting value that a failed conversion must leave in place. A version that stored 0
    // before noticing the bad text would show up in the comparison below.
    int out = 7;
    ASSERT_EQ(TryStrToInt(c.text, out), c.valid);
    EXPECT_EQ(out, c.valid ? c.value : 7);
    if (!c.valid) {
        EXPECT_THROW(StrToInt(c.text), EConvertError);
    }
}

// Decimal text is bounded by the signed range, hexadecimal by its 32 bits: $FFFFFFFF fills them
// and reads as -1, while $100000000 needs a thirty-third bit and is refused. The sign stands
// before the prefix, so -$10 is -16. Blanks are skipped in front of the number but refused after
// it.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntTest,
    testing::Values(
        IntegerCase{"Plain", "42", true, 42}, IntegerCase{"Negative", "-42", true, -42},
        IntegerCase{"PlusSign", "+7", true, 7}, IntegerCase{"LeadingBlanks", "  12", true, 12},
        IntegerCase{"Largest", "2147483647", true, 2147483647},
        IntegerCase{"Smallest", "-2147483648", true, -2147483648LL},
        IntegerCase{"DollarHex", "$FF", true, 255}, IntegerCase{"LowerCaseHex", "$ff", true, 255},
        IntegerCase{"ZeroXHex", "0x1A", true, 26}, IntegerCase{"NegativeHex", "-$10", true, -16},
        IntegerCase{"HexFillsTheSignBit", "$FFFFFFFF", true, -1},
        IntegerCase{"TooLarge", "2147483648", false, 0},
        IntegerCase{"HexTooLarge", "$100000000", false, 0},
        IntegerCase{"TrailingBlank", "12 ", false, 0}, IntegerCase{"Empty", "", false, 0},
        IntegerCase{"SignOnly", "-", false, 0}, IntegerCase{"DollarOnly", "$", false, 0},
        IntegerCase{"DecimalPoint", "1,5", false, 0}, IntegerCase{"BadHexDigit", "$FG", false, 0},
        IntegerCase{"Letters", "abc", false, 0}),
    [](const auto& info) { return info.param.name; });

TEST(StrToInt64, CoversTheSixtyFourBitRange) {
    EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
    // The same text gives -1 from the 32-bit StrToInt. Here the sign bit lies 32 places higher, so
    // the value stays positive.
    EXPECT_EQ(StrToInt64("$FFFFFFFF"), 4294967295);
    std::int64_t out;
    // One above the largest value. Only the answer is checked, so `out` may start without a value.
    EXPECT_FALSE(TryStrToInt64("9223372036854775808", out));
    EXPECT_THROW(StrToInt64("x"), EConvertError);
}

TEST(IntToStr, WritesEveryInt64) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-1234567), "-1234567");
    // The smallest value has no positive counterpart in 64 bits, so writing it by negating first
    // and then taking digits would overflow.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(StrToInt, SaysWhichTextIsNotAnInteger) {
    try {
        StrToInt("12a");
        // Reached only when nothing was thrown; without it the test would pass with the message
        // unchecked.
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'12a' is not a valid integer value");
    }
}

struct FloatTextCase {
    std::string name;
    double value;
    std::string text;
};

class FloatToStrTest : public testing::TestWithParam<FloatTextCase> {};

TEST_P(FloatToStrTest, WritesTheShortestText) {
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

// Fifteen significant digits are kept, which drops binary noise: 0.1 + 0.2 is held as
// 0.30000000000000004 and is written 0,3. The exponent form takes over at 1E15, one above the
// longest integer row, and for small values somewhere below 0.00001. Its exponent has neither a
// plus sign nor leading zeros. Negative zero is written without its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrTest,
    testing::Values(FloatTextCase{"Zero", 0.0, "0"}, FloatTextCase{"NegativeZero", -0.0, "0"},
                    FloatTextCase{"Integer", 42.0, "42"}, FloatTextCase{"DecimalComma", 1.5, "1,5"},
                    FloatTextCase{"Negative", -0.25, "-0,25"},
                    FloatTextCase{"BinaryNoiseRoundedAway", 0.1 + 0.2, "0,3"},
                    FloatTextCase{"FifteenSignificantDigits", 2.0 / 3.0, "0,666666666666667"},
                    FloatTextCase{"FifteenIntegerDigits", 999999999999999.0, "999999999999999"},
                    FloatTextCase{"SixteenIntegerDigits", 1e15, "1E15"},
                    FloatTextCase{"LargeExponent", 1.5e20, "1,5E20"},
                    FloatTextCase{"SmallestFixed", 0.00001, "0,00001"},
                    FloatTextCase{"BelowFixed", 0.0000015, "1,5E-6"},
                    FloatTextCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "NAN"},
                    FloatTextCase{"Infinity", -std::numeric_limits<double>::infinity(), "-INF"}),
    [](const auto& info) { return info.param.name; });

struct ParseFloatCase {
    std::string name;
    std::string text;
    bool valid;
    double value;
};

class StrToFloatTest : public testing::TestWithParam<ParseFloatCase> {};

TEST_P(StrToFloatTest, ReadsTheNumber) {
    const auto& c = GetParam();
    double out = 7.0;
    ASSERT_EQ(TryStrToFloat(c.text, out), c.valid);
    // The comparison is exact, with no tolerance: "1234,56" must give the very double that the
    // literal 1234.56 does.
    EXPECT_EQ(out, c.valid ? c.value : 7.0);
    if (!c.valid) {
        EXPECT_THROW(StrToFloat(c.text), EConvertError);
    }
}

// Unlike integers, a number here may have blanks on both sides. Digits may be missing before or
// after the comma, but not on both sides. A magnitude too small for a double is valid and reads as
// zero, while one too large is refused. The thousands dot is refused as well, so grouped text as
// FormatFloat writes it does not read back.
INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatTest,
                         testing::Values(ParseFloatCase{"DecimalComma", "1234,56", true, 1234.56},
                                         ParseFloatCase{"Blanks", "  -0,5  ", true, -0.5},
                                         ParseFloatCase{"PlusSign", "+3", true, 3.0},
                                         ParseFloatCase{"LeadingComma", ",25", true, 0.25},
                                         ParseFloatCase{"TrailingComma", "5,", true, 5.0},
                                         ParseFloatCase{"Exponent", "1,5E3", true, 1500.0},
                                         ParseFloatCase{"NegativeExponent", "25e-2", true, 0.25},
                                         ParseFloatCase{"LeadingZeros", "000,0125", true, 0.0125},
                                         ParseFloatCase{"Underflow", "1e-400", true, 0.0},
                                         ParseFloatCase{"DecimalPoint", "1.5", false, 0},
                                         ParseFloatCase{"ThousandSeparator", "1.234,5", false, 0},
                                         ParseFloatCase{"TwoCommas", "1,2,3", false, 0},
                                         ParseFloatCase{"ExponentWithoutDigits", "1E", false, 0},
                                         ParseFloatCase{"Overflow", "1e400", false, 0},
                                         ParseFloatCase{"Empty", "", false, 0},
                                         ParseFloatCase{"CommaOnly", ",", false, 0},
                                         ParseFloatCase{"InfinityWord", "inf", false, 0},
                                         ParseFloatCase{"TextAfter", "12abc", false, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(StrToFloat, FollowsTheSettingsSeparator) {
    TFormatSettings dot;
    dot.DecimalSeparator = '.';
    EXPECT_EQ(StrToFloat("1.5", dot), 1.5);
    double out;
    // The settings' separator takes the place of the comma and is not accepted beside it.
    EXPECT_FALSE(TryStrToFloat("1,5", out, dot));
    EXPECT_EQ(FloatToStr(1.5, dot), "1.5");
}

// A text that reads as zero keeps the sign it writes, as the double it stands for does.
TEST(StrToFloat, NegativeZeroKeepsItsSign) {
    // Checked through the sign bit because -0.0 == 0.0 holds, so an equality check could not tell
    // them apart.
    EXPECT_TRUE(std::signbit(StrToFloat(" -0")));
    // The magnitude underflows to zero, yet the minus written in the text must survive.
    EXPECT_TRUE(std::signbit(StrToFloat("-1e-400")));
    EXPECT_FALSE(std::signbit(StrToFloat("0,000")));
}

struct FormatFloatCase {
    std::string name;
    std::string format;
    double value;
    std::string expected;
};

class FormatFloatTest : public testing::TestWithParam<FormatFloatCase> {};

TEST_P(FormatFloatTest, WritesTheFormat) {
    EXPECT_EQ(FormatFloat(GetParam().format, GetParam().value), GetParam().expected);
}

// In a format the dot and comma are placeholders, not output characters: the dot places the
// decimals and a comma anywhere asks for grouping. Rounding works on the shortest decimal text,
// half away from zero, so 2.675 gives 2,68 though its double lies slightly below. A minus goes
// before leading text and is dropped when the result rounds to zero. With an exponent, the integer
// places set the scale: 1234.5 in 00.00E+00 is 12.345 times 100, written 12,35E+02.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatFloatTest,
    testing::Values(FormatFloatCase{"Thousands", "#,##0.00", 1234567.891, "1.234.567,89"},
                    FormatFloatCase{"ThousandsSmall", "#,##0.00", 5.0, "5,00"},
                    FormatFloatCase{"ThousandsNegative", "#,##0.00", -1234.5, "-1.234,50"},
                    FormatFloatCase{"CommaAnywhere", ",0.00", 1234567.0, "1.234.567,00"},
                    FormatFloatCase{"PercentIsText", "0.00%", 12.345, "12,35%"},
                    FormatFloatCase{"TextBeforeDigits", "Total:,0", 1234567.0, "Total:1.234.567"},
                    FormatFloatCase{"NegativeSignBeforeText", "Total:,0", -5.0, "-Total:5"},
                    FormatFloatCase{"HalfAwayFromZero", "0.00", 0.125, "0,13"},
                    FormatFloatCase{"HalfAwayFromZeroNegative", "0.00", -0.125, "-0,13"},
                    FormatFloatCase{"ShortestDecimalNotBinary", "0.00", 2.675, "2,68"},
                    FormatFloatCase{"RoundsIntoNewDigit", "0.00", 9.999, "10,00"},
                    FormatFloatCase{"RoundsToInteger", "0", 0.5, "1"},
                    FormatFloatCase{"RoundsBelowHalfToZero", "0", 0.49, "0"},
                    FormatFloatCase{"NegativeRoundsToZeroDropsSign", "0.00", -0.001, "0,00"},
                    FormatFloatCase{"OptionalDecimals", "0.##", 5.0, "5"},
                    FormatFloatCase{"OptionalDecimalsShown", "0.##", 5.1, "5,1"},
                    FormatFloatCase{"OptionalIntegerDigit", "#.##", 0.5, ",5"},
                    FormatFloatCase{"HashOfZeroIsEmpty", "#", 0.0, ""},
                    FormatFloatCase{"MinimumIntegerDigits", "0000", 42.0, "0042"},
                    FormatFloatCase{"MoreDigitsThanPlaces", "0", 123456.0, "123456"},
                    FormatFloatCase{"NoIntegerPlaces", ".00", 12.5, "12,50"},
                    FormatFloatCase{"QuotedLiterals", "'R$ '#,##0.00", 1500.0, "R$ 1.500,00"},
                    FormatFloatCase{"QuotedPlaceholdersAreText", "0 \"0#.\"", 3.0, "3 0#."},
                    FormatFloatCase{"Exponent", "0.00E+00", 1234.5, "1,23E+03"},
                    FormatFloatCase{"ExponentNegative", "0.00E+00", 0.000123, "1,23E-04"},
                    FormatFloatCase{"ExponentMinusForm", "0.0E-0", 1234.5, "1,2E3"},
                    FormatFloatCase{"ExponentTwoIntegerPlaces", "00.00E+00", 1234.5, "12,35E+02"},
                    FormatFloatCase{"ExponentOfZero", "0.00E+00", 0.0, "0,00E+00"},
                    FormatFloatCase{"EmptyFormatIsGeneral", "", 1.5, "1,5"},
                    FormatFloatCase{"TooManyIntegerDigitsIsGeneral", "0", 1e20, "1E20"}),
    [](const auto& info) { return info.param.name; });

struct SectionCase {
    std::string name;
    double value;
    std::string expected;
};

class FormatFloatSectionsTest : public testing::TestWithParam<SectionCase> {};

// The sections are for positive, negative and zero values. The negative one receives the magnitude
// without a minus, so its parentheses alone mark the sign.
TEST_P(FormatFloatSectionsTest, PicksTheSectionBySign) {
    EXPECT_EQ(FormatFloat("#,##0.00;(#,##0.00);zero", GetParam().value), GetParam().expected);
}

// The choice depends on the rounded value: 0.004 and -0.004 round to 0.00 and take the zero
// section, while -0.005 rounds away from zero to 0.01 and stays negative.
INSTANTIATE_TEST_SUITE_P(Sections, FormatFloatSectionsTest,
                         testing::Values(SectionCase{"Positive", 1234.5, "1.234,50"},
                                         SectionCase{"Negative", -1234.5, "(1.234,50)"},
                                         SectionCase{"Zero", 0.0, "zero"},
                                         SectionCase{"RoundsToZero", 0.004, "zero"},
                                         SectionCase{"NegativeRoundsToZero", -0.004, "zero"},
                                         SectionCase{"NegativeRoundsUp", -0.005, "(0,01)"}),
                         [](const auto& info) { return info.param.name; });

TEST(FormatFloat, EmptySectionsFallBack) {
    // An empty negative section falls back to the first one, which then writes the minus itself.
    EXPECT_EQ(FormatFloat("0.0;;zero", -2.5), "-2,5");
    // With no third section, zero takes the first.
    EXPECT_EQ(FormatFloat("0.0;(0.0)", 0.0), "0,0");
    EXPECT_EQ(FormatFloat("0.0;(0.0)", -0.0), "0,0");
    // An empty first section gives the general form even for a negative value, although the second
    // section has a format.
    EXPECT_EQ(FormatFloat(";(0.0)", -2.5), "-2,5");
    // Sections after the third play no part.
    EXPECT_EQ(FormatFloat("0;(0);'nada';ignored", 0.0), "nada");
    // A semicolon inside quotes is text and does not end the section.
    EXPECT_EQ(FormatFloat("'a;b' 0", 1.0), "a;b 1");
}

TEST(FormatFloat, UsesTheSettingsSeparators) {
    TFormatSettings us;
    us.DecimalSeparator = '.';
    us.ThousandSeparator = ',';
    // The format is the same as under the default settings. The settings change only the
    // characters written, so the comma in the format still asks for grouping and the dot still
    // places the decimals.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891, us), "1,234,567.89");
}

}  // namespace
}  // namespace rtl
