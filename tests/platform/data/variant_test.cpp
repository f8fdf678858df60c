// Variants: the kind each constructor makes, the text form of every kind, each conversion with
// the values that convert and those that raise, and the comparison across kinds.
#include "data/variant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "rtl/currency.h"
#include "rtl/datetime.h"

namespace data {
namespace {

// Day number 46374, which the conversion and comparison cases below use as a plain number. It must
// stay above the noon constant, since constants in one file are initialized in order of
// declaration.
const rtl::TDateTime kDecember18 = rtl::EncodeDate(2026, 12, 18);
// The fraction is the time of day, so half a day is 12:00 and the value is 46374.5.
const rtl::TDateTime kDecember18Noon = kDecember18 + 0.5;
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// The three flags are stated for each kind instead of being derived from the type, because they do
// not follow one another. Boolean is ordinal but not numeric, Single, Double and Currency are
// numeric but not ordinal, and Date is neither.
struct KindCase {
    std::string name;
    Variant value;
    VarType type;
    bool numeric;
    bool ordinal;
    bool string;
};

class VariantKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(VariantKindTest, KeepsTheKindItWasMadeWith) {
    const auto& c = GetParam();
    EXPECT_EQ(c.value.Type(), c.type);
    EXPECT_EQ(c.value.IsNumeric(), c.numeric);
    EXPECT_EQ(c.value.IsOrdinal(), c.ordinal);
    EXPECT_EQ(c.value.IsString(), c.string);
    // Null and Empty are separate states. Each test is true for its own kind only, so an Empty
    // variant is not Null.
    EXPECT_EQ(c.value.IsNull(), c.type == VarType::Null);
    EXPECT_EQ(c.value.IsEmpty(), c.type == VarType::Empty);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, VariantKindTest,
    testing::Values(
        KindCase{"Empty", Variant(), VarType::Empty, false, false, false},
        KindCase{"Null", Variant::Null(), VarType::Null, false, false, false},
        KindCase{"Smallint", Variant::FromSmallint(5), VarType::Smallint, true, true, false},
        KindCase{"Integer", Variant(5), VarType::Integer, true, true, false},
        KindCase{"Single", Variant::FromSingle(1.5f), VarType::Single, true, false, false},
        KindCase{"Double", Variant(1.5), VarType::Double, true, false, false},
        KindCase{"Currency", Variant(rtl::Currency(2)), VarType::Currency, true, false, false},
        KindCase{"Date", Variant::FromDate(kDecember18), VarType::Date, false, false, false},
        KindCase{"OleStr", Variant::FromOleStr("a"), VarType::OleStr, false, false, true},
        KindCase{"Boolean", Variant(true), VarType::Boolean, false, true, false},
        KindCase{"ShortInt", Variant::FromShortInt(-5), VarType::ShortInt, true, true, false},
        KindCase{"Byte", Variant::FromByte(5), VarType::Byte, true, true, false},
        KindCase{"Word", Variant::FromWord(5), VarType::Word, true, true, false},
        KindCase{"LongWord", Variant::FromLongWord(5), VarType::LongWord, true, true, false},
        KindCase{"Int64", Variant(std::int64_t{5}), VarType::Int64, true, true, false},
        KindCase{"AnsiString", Variant::FromAnsiString("a"), VarType::String, false, false, true},
        KindCase{"StdString", Variant(std::string("a")), VarType::UString, false, false, true},
        KindCase{"CharPointer", Variant("a"), VarType::UString, false, false, true}),
    [](const auto& info) { return info.param.name; });

struct TextCase {
    std::string name;
    Variant value;
    std::string text;
};

class VariantTextTest : public testing::TestWithParam<TextCase> {};

// ToString and VarToStr are held to the same text, so a change to one must be carried to the
// other.
TEST_P(VariantTextTest, WritesTheClassLibraryText) {
    EXPECT_EQ(GetParam().value.ToString(), GetParam().text);
    EXPECT_EQ(VarToStr(GetParam().value), GetParam().text);
}

// Null and Empty both give an empty text, so the text alone cannot tell them apart. Doubles are
// written with at most 15 significant digits, which turns 0.1 + 0.2 into "0,3". A Single is
// widened first, so 0.1f shows its binary error as 0,100000001490116. A date at midnight leaves
// the time out, and unsigned kinds must not pass through a signed type: LongWord 4294967295 would
// otherwise print as -1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, VariantTextTest,
    testing::Values(
        TextCase{"Empty", Variant(), ""}, TextCase{"Null", Variant::Null(), ""},
        TextCase{"Smallint", Variant::FromSmallint(-32768), "-32768"},
        TextCase{"Integer", Variant(5), "5"},
        TextCase{"Int64", Variant(kInt64Max), "9223372036854775807"},
        TextCase{"LongWordAboveInteger", Variant::FromLongWord(4294967295u), "4294967295"},
        TextCase{"ByteIsUnsigned", Variant::FromByte(255), "255"},
        TextCase{"ShortIntIsSigned", Variant::FromShortInt(-128), "-128"},
        TextCase{"DoubleWithDecimalComma", Variant(1.5), "1,5"},
        TextCase{"DoubleWhole", Variant(2.0), "2"},
        TextCase{"DoubleFifteenDigits", Variant(0.1 + 0.2), "0,3"},
        TextCase{"DoubleExponent", Variant(1.5e20), "1,5E20"},
        TextCase{"SingleShowsItsBinaryValue", Variant::FromSingle(0.1f), "0,100000001490116"},
        TextCase{"CurrencyWithoutTrailingZeros", Variant(rtl::Currency(1234.5)), "1234,5"},
        TextCase{"CurrencyFourDecimals", Variant(rtl::Currency::FromScaled(1)), "0,0001"},
        TextCase{"DateAtMidnight", Variant::FromDate(kDecember18), "18/12/2026"},
        TextCase{"DateWithTime", Variant::FromDate(kDecember18Noon), "18/12/2026 12:00:00"},
        TextCase{"True", Variant(true), "True"}, TextCase{"False", Variant(false), "False"},
        TextCase{"UString", Variant("ação"), "ação"},
        TextCase{"AnsiString", Variant::FromAnsiString("x"), "x"}),
    [](const auto& info) { return info.param.name; });

// The settings are passed to each call, so these results must not depend on the defaults used
// elsewhere in the file. Both directions are tried, writing and reading.
TEST(VariantText, FollowsTheFormatSettingsGiven) {
    rtl::TFormatSettings fs;
    fs.DecimalSeparator = '.';
    fs.ShortDateFormat = "yyyy-mm-dd";
    fs.DateSeparator = '-';
    EXPECT_EQ(Variant(1.5).ToString(fs), "1.5");
    EXPECT_EQ(Variant(rtl::Currency(2.25)).ToString(fs), "2.25");
    EXPECT_EQ(Variant::FromDate(kDecember18).ToString(fs), "2026-12-18");
    EXPECT_DOUBLE_EQ(Variant("1.5").ToDouble(fs), 1.5);
    EXPECT_EQ(Variant("2026-12-18").ToDateTime(fs), kDecember18);
    // With a point as the decimal separator the comma is no longer readable, and the conversion
    // raises instead of stopping at "1".
    EXPECT_THROW(Variant("1,5").ToDouble(fs), EVariantError);
}

// Each conversion is named by its target; the expected value carries the kind the conversion
// returns, and an empty error means the conversion succeeds.
enum class Target { Integer, Int64, Double, Currency, Date, Boolean };

// Wraps each result in a variant again, so one table and one test body can serve conversions with
// different return types. The wrapper also records the kind, which the test checks.
Variant Convert(const Variant& value, Target target) {
    switch (target) {
        case Target::Integer:
            return Variant(value.ToInteger());
        case Target::Int64:
            return Variant(value.ToInt64());
        case Target::Double:
            return Variant(value.ToDouble());
        case Target::Currency:
            return Variant(value.ToCurrency());
        case Target::Date:
            // Goes through FromDate so that the result has kind Date and matches the expected
            // values built the same way.
            return Variant::FromDate(value.ToDateTime());
        case Target::Boolean:
            return Variant(value.ToBoolean());
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler that
    // checks enum coverage can point out a new Target without a case.
    throw std::logic_error("unknown target");
}

struct ConversionCase {
    std::string name;
    Variant value;
    Target target;
    // Not looked at when an error is expected; those cases pass an empty Variant() only to fill
    // the place.
    Variant expected;
    std::string error = "";
};

class VariantConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(VariantConversionTest, ConvertsOrRaises) {
    const auto& c = GetParam();
    if (c.error.empty()) {
        const Variant result = Convert(c.value, c.target);
        // The kind is checked apart from the value because equality works across kinds: Integer 2
        // equals Currency 2, so the next line alone would accept a result of the wrong kind.
        EXPECT_EQ(result.Type(), c.expected.Type());
        EXPECT_EQ(result, c.expected);
        return;
    }
    // The full message is compared, since it names the source and target kinds and, for range
    // errors, the value. An exception of another type is not caught here and fails the test.
    try {
        Convert(c.value, c.target);
        ADD_FAILURE() << "converted " << c.value << " without an error";
    } catch (const EVariantError& e) {
        EXPECT_EQ(e.Message(), c.error);
    }
}

// An exact half, used to check rounding in the integer conversions and the fraction in the
// comparisons.
const Variant kCurrency2_5 = Variant(rtl::Currency(2.5));

// Halves go to the even neighbour, for doubles, currencies and text alike: 2.5 gives 2, 3.5 gives
// 4, -2.5 gives -2. The range is judged after rounding, so 2147483647.6 becomes 2147483648 and is
// refused. A date rounds to the nearest day, 46374.75 to 46375. Empty counts as zero but empty
// text is an error, as is Null. The lowest Integer is written -2147483647 - 1 because the literal
// 2147483648 does not fit an int and would select a wider type.
INSTANTIATE_TEST_SUITE_P(
    ToInteger, VariantConversionTest,
    testing::Values(
        ConversionCase{"EmptyIsZero", Variant(), Target::Integer, Variant(0)},
        ConversionCase{"Null", Variant::Null(), Target::Integer, Variant(),
                       "Could not convert variant of type (Null) into type (Integer)"},
        ConversionCase{"TrueIsMinusOne", Variant(true), Target::Integer, Variant(-1)},
        ConversionCase{"FalseIsZero", Variant(false), Target::Integer, Variant(0)},
        ConversionCase{"Int64InRange", Variant(std::int64_t{-2147483648}), Target::Integer,
                       Variant(-2147483647 - 1)},
        ConversionCase{"Int64BeyondInteger", Variant(std::int64_t{5000000000}), Target::Integer,
                       Variant(),
                       "Invalid variant operation: 5000000000 (Int64) is out of the range of "
                       "type (Integer)"},
        ConversionCase{"LongWordBeyondInteger", Variant::FromLongWord(2147483648u), Target::Integer,
                       Variant(),
                       "Invalid variant operation: 2147483648 (LongWord) is out of the range of "
                       "type (Integer)"},
        ConversionCase{"DoubleHalfToEvenDown", Variant(2.5), Target::Integer, Variant(2)},
        ConversionCase{"DoubleHalfToEvenUp", Variant(3.5), Target::Integer, Variant(4)},
        ConversionCase{"NegativeHalfToEven", Variant(-2.5), Target::Integer, Variant(-2)},
        ConversionCase{"DoubleAboveHalf", Variant(2.6), Target::Integer, Variant(3)},
        ConversionCase{"DoubleBeyondInteger", Variant(2147483647.6), Target::Integer, Variant(),
                       "Invalid variant operation: 2147483647,6 (Double) is out of the range of "
                       "type (Integer)"},
        ConversionCase{"CurrencyHalfToEven", kCurrency2_5, Target::Integer, Variant(2)},
        ConversionCase{"NegativeCurrencyHalf", Variant(rtl::Currency(-3.5)), Target::Integer,
                       Variant(-4)},
        ConversionCase{"DateRoundsToTheDay", Variant::FromDate(kDecember18 + 0.75), Target::Integer,
                       Variant(46375)},
        ConversionCase{"Text", Variant(" 42"), Target::Integer, Variant(42)},
        ConversionCase{"TextWithDecimalsRounds", Variant("2,5"), Target::Integer, Variant(2)},
        ConversionCase{"TextBeyondInteger", Variant("5000000000"), Target::Integer, Variant(),
                       "Invalid variant operation: 5000000000 (UString) is out of the range of "
                       "type (Integer)"},
        ConversionCase{"TextNotANumber", Variant("abc"), Target::Integer, Variant(),
                       "Could not convert variant of type (UString) into type (Integer)"},
        ConversionCase{"EmptyText", Variant(""), Target::Integer, Variant(),
                       "Could not convert variant of type (UString) into type (Integer)"}),
    [](const auto& info) { return info.param.name; });

// The upper edge is the delicate one: 2 to the 63rd is exactly representable as a double and is
// one more than the largest Int64, so a check against the maximum converted to double must refuse
// equality too. NaN is unordered, so simple "too small" or "too large" tests would both let it
// through; it has to be refused explicitly or by a test that must hold.
INSTANTIATE_TEST_SUITE_P(
    ToInt64, VariantConversionTest,
    testing::Values(
        ConversionCase{"Null", Variant::Null(), Target::Int64, Variant(),
                       "Could not convert variant of type (Null) into type (Int64)"},
        ConversionCase{"Integer", Variant(-7), Target::Int64, Variant(std::int64_t{-7})},
        ConversionCase{"Largest", Variant(kInt64Max), Target::Int64, Variant(kInt64Max)},
        ConversionCase{"TextBeyondInteger", Variant("5000000000"), Target::Int64,
                       Variant(std::int64_t{5000000000})},
        ConversionCase{"DoubleTwoToThe63", Variant(9223372036854775808.0), Target::Int64, Variant(),
                       "Invalid variant operation: 9,22337203685478E18 (Double) is out of the "
                       "range of type (Int64)"},
        ConversionCase{"NotANumber", Variant(std::numeric_limits<double>::quiet_NaN()),
                       Target::Int64, Variant(),
                       "Invalid variant operation: NAN (Double) is out of the range of type "
                       "(Int64)"}),
    [](const auto& info) { return info.param.name; });

// True is -1 here as in the integer conversion. Text follows the default decimal comma, so
// "1,5E-3" is read as 0.0015 while "1.5" is an error instead of 15 or 1.5. The message names the
// actual string kind: AnsiString text is reported as (String), plain text as (UString).
INSTANTIATE_TEST_SUITE_P(
    ToDouble, VariantConversionTest,
    testing::Values(
        ConversionCase{"EmptyIsZero", Variant(), Target::Double, Variant(0.0)},
        ConversionCase{"Null", Variant::Null(), Target::Double, Variant(),
                       "Could not convert variant of type (Null) into type (Double)"},
        ConversionCase{"Integer", Variant(5), Target::Double, Variant(5.0)},
        ConversionCase{"TrueIsMinusOne", Variant(true), Target::Double, Variant(-1.0)},
        ConversionCase{"Currency", Variant(rtl::Currency(0.1)), Target::Double, Variant(0.1)},
        ConversionCase{"DateIsItsDayNumber", Variant::FromDate(kDecember18Noon), Target::Double,
                       Variant(46374.5)},
        ConversionCase{"TextWithDecimalComma", Variant("1,5"), Target::Double, Variant(1.5)},
        ConversionCase{"TextWithExponent", Variant("1,5E-3"), Target::Double, Variant(0.0015)},
        ConversionCase{"TextWithDecimalPoint", Variant("1.5"), Target::Double, Variant(),
                       "Could not convert variant of type (UString) into type (Double)"},
        ConversionCase{"AnsiTextNotANumber", Variant::FromAnsiString("x"), Target::Double,
                       Variant(), "Could not convert variant of type (String) into type (Double)"}),
    [](const auto& info) { return info.param.name; });

// Currency has four decimals: 1.23456 is 12345.6 ten-thousandths and rounds to 12346, while
// "1234,5678" arrives exactly as 12345678. The largest Int64 is out of range because multiplying
// it by 10000 would not fit 64 bits. A currency sign in the text is not accepted, so "R$ 5"
// raises.
INSTANTIATE_TEST_SUITE_P(
    ToCurrency, VariantConversionTest,
    testing::Values(
        ConversionCase{"EmptyIsZero", Variant(), Target::Currency, Variant(rtl::Currency())},
        ConversionCase{"Null", Variant::Null(), Target::Currency, Variant(),
                       "Could not convert variant of type (Null) into type (Currency)"},
        ConversionCase{"Integer", Variant(3), Target::Currency, Variant(rtl::Currency(3))},
        ConversionCase{"DoubleRoundsToFourDecimals", Variant(1.23456), Target::Currency,
                       Variant(rtl::Currency::FromScaled(12346))},
        ConversionCase{"TextExactly", Variant("1234,5678"), Target::Currency,
                       Variant(rtl::Currency::FromScaled(12345678))},
        ConversionCase{"DoubleBeyondCurrency", Variant(1e20), Target::Currency, Variant(),
                       "Invalid variant operation: 1E20 (Double) is out of the range of type "
                       "(Currency)"},
        ConversionCase{"Int64BeyondCurrency", Variant(kInt64Max), Target::Currency, Variant(),
                       "Invalid variant operation: 9223372036854775807 (Int64) is out of the "
                       "range of type (Currency)"},
        ConversionCase{"TextNotANumber", Variant("R$ 5"), Target::Currency, Variant(),
                       "Could not convert variant of type (UString) into type (Currency)"}),
    [](const auto& info) { return info.param.name; });

// Numbers are taken as day numbers, with Empty as day 0, and the time may leave out the seconds. A
// date that does not exist, such as 31/02/2026, must raise and not roll over into March.
INSTANTIATE_TEST_SUITE_P(
    ToDateTime, VariantConversionTest,
    testing::Values(
        ConversionCase{"EmptyIsTheEpoch", Variant(), Target::Date, Variant::FromDate(0)},
        ConversionCase{"Null", Variant::Null(), Target::Date, Variant(),
                       "Could not convert variant of type (Null) into type (Date)"},
        ConversionCase{"DoubleIsADayNumber", Variant(46374.5), Target::Date,
                       Variant::FromDate(kDecember18Noon)},
        ConversionCase{"Text", Variant("18/12/2026"), Target::Date, Variant::FromDate(kDecember18)},
        ConversionCase{"TextWithTime", Variant("18/12/2026 12:00"), Target::Date,
                       Variant::FromDate(kDecember18Noon)},
        ConversionCase{"TextNotADate", Variant("31/02/2026"), Target::Date, Variant(),
                       "Could not convert variant of type (UString) into type (Date)"}),
    [](const auto& info) { return info.param.name; });

// Numbers are tested against zero without rounding, so 0.001 is true although it would round to 0
// as an integer. Text may be true or false in any case, or a number judged by the same rule: "0,5"
// is true and "0" is false. Other words raise, including "Sim".
INSTANTIATE_TEST_SUITE_P(
    ToBoolean, VariantConversionTest,
    testing::Values(
        ConversionCase{"EmptyIsFalse", Variant(), Target::Boolean, Variant(false)},
        ConversionCase{"Null", Variant::Null(), Target::Boolean, Variant(),
                       "Could not convert variant of type (Null) into type (Boolean)"},
        ConversionCase{"ZeroIsFalse", Variant(0), Target::Boolean, Variant(false)},
        ConversionCase{"NonZeroIsTrue", Variant(-3), Target::Boolean, Variant(true)},
        ConversionCase{"SmallDoubleIsTrue", Variant(0.001), Target::Boolean, Variant(true)},
        ConversionCase{"CurrencyZeroIsFalse", Variant(rtl::Currency()), Target::Boolean,
                       Variant(false)},
        ConversionCase{"TextTrueAnyCase", Variant("tRuE"), Target::Boolean, Variant(true)},
        ConversionCase{"TextFalse", Variant("FALSE"), Target::Boolean, Variant(false)},
        ConversionCase{"TextNumberNonZero", Variant("0,5"), Target::Boolean, Variant(true)},
        ConversionCase{"TextZero", Variant("0"), Target::Boolean, Variant(false)},
        ConversionCase{"TextYesIsNotBoolean", Variant("Sim"), Target::Boolean, Variant(),
                       "Could not convert variant of type (UString) into type (Boolean)"}),
    [](const auto& info) { return info.param.name; });

struct CompareCase {
    std::string name;
    Variant left;
    Variant right;
    // Exactly -1, 0 or 1 for left against right, since the test compares it with the result of
    // Compare and not just with its sign.
    int sign;
};

class VariantCompareTest : public testing::TestWithParam<CompareCase> {};

// Each pair is compared in both directions, so a conversion applied to only one side shows up as a
// result that is not the opposite. The operators must agree with Compare as well.
TEST_P(VariantCompareTest, OrdersBothWays) {
    const auto& c = GetParam();
    EXPECT_EQ(c.left.Compare(c.right), c.sign);
    EXPECT_EQ(c.right.Compare(c.left), -c.sign);
    EXPECT_EQ(c.left == c.right, c.sign == 0);
    EXPECT_EQ(c.left < c.right, c.sign < 0);
}

// Null sorts before everything else, and Empty acts as zero beside numbers and as empty text
// beside strings. Text beside a number is compared by value, so "10" is above 9, but two texts
// compare as text and "10" is below "9". Letters order as a, A, á, B, with ç taken as c. Mixed
// numbers are compared without loss: the largest Int64 stays below 2 to the 63rd, although
// converting it to double would make them equal, and 1.00001 stays above Currency 1, although four
// decimals would hide the difference.
INSTANTIATE_TEST_SUITE_P(
    Kinds, VariantCompareTest,
    testing::Values(
        CompareCase{"NullEqualsNull", Variant::Null(), Variant::Null(), 0},
        CompareCase{"NullBeforeZero", Variant::Null(), Variant(0), -1},
        CompareCase{"NullBeforeEmpty", Variant::Null(), Variant(), -1},
        CompareCase{"NullBeforeEmptyText", Variant::Null(), Variant(""), -1},
        CompareCase{"EmptyEqualsEmpty", Variant(), Variant(), 0},
        CompareCase{"EmptyEqualsEmptyText", Variant(), Variant(""), 0},
        CompareCase{"EmptyIsZeroAgainstNumbers", Variant(), Variant(0.0), 0},
        CompareCase{"EmptyBeforeText", Variant(), Variant("a"), -1},
        CompareCase{"IntegerKindsByValue", Variant::FromSmallint(5), Variant(std::int64_t{5}), 0},
        CompareCase{"ByteAboveShortInt", Variant::FromByte(200), Variant::FromShortInt(-1), 1},
        CompareCase{"NumericTextAgainstNumber", Variant("10"), Variant(9), 1},
        CompareCase{"DecimalTextAgainstDouble", Variant("1,5"), Variant(1.5), 0},
        CompareCase{"DigitsAsTextCompareAsText", Variant("10"), Variant("9"), -1},
        CompareCase{"SmallLetterBeforeNextCapital", Variant("a"), Variant("B"), -1},
        CompareCase{"SmallBeforeCapitalOfSameLetter", Variant("a"), Variant("A"), -1},
        CompareCase{"CaseBeforeAccent", Variant("A"), Variant("á"), -1},
        CompareCase{"AccentBeforeNextLetter", Variant("ação"), Variant("b"), -1},
        CompareCase{"CedillaSortsAsC", Variant("aço"), Variant("acp"), -1},
        CompareCase{"PrefixFirst", Variant("ab"), Variant("abc"), -1},
        CompareCase{"StringKindsAsText", Variant::FromAnsiString("x"), Variant::FromOleStr("x"), 0},
        CompareCase{"DateEqualsItsDayNumber", Variant::FromDate(kDecember18Noon), Variant(46374.5),
                    0},
        CompareCase{"DateAfterSmallerDouble", Variant::FromDate(kDecember18), Variant(46373.9), 1},
        CompareCase{"DateAgainstDateText", Variant::FromDate(kDecember18), Variant("18/12/2026"),
                    0},
        CompareCase{"CurrencyEqualsTheSameDouble", Variant(rtl::Currency(0.1)), Variant(0.1), 0},
        CompareCase{"CurrencyBelowDouble", Variant(rtl::Currency(1)), Variant(1.00001), -1},
        CompareCase{"IntegerEqualsWholeCurrency", Variant(2), Variant(rtl::Currency(2)), 0},
        CompareCase{"IntegerBelowCurrencyFraction", Variant(2), kCurrency2_5, -1},
        CompareCase{"NegativeIntegerBelowCurrency", Variant(-3), Variant(rtl::Currency(-2.5)), -1},
        CompareCase{"Int64ExactlyAgainstDouble", Variant(kInt64Max), Variant(9223372036854775808.0),
                    -1},
        CompareCase{"TrueIsMinusOne", Variant(true), Variant(-1), 0},
        CompareCase{"TrueBeforeFalse", Variant(true), Variant(false), -1},
        CompareCase{"BooleanAgainstBooleanText", Variant(true), Variant("true"), 0}),
    [](const auto& info) { return info.param.name; });

// Text that cannot become the other kind has no order, so comparing it raises whichever side it is
// on. Code that sorts or searches variants of mixed kinds must be ready for this.
TEST(VariantCompare, RaisesWhenTextDoesNotConvertToTheOtherKind) {
    EXPECT_THROW(Variant("a").Compare(Variant(5)), EVariantError);
    // Equality raises too and does not simply answer false. The cast to void marks the unused
    // result as intended.
    EXPECT_THROW((void)(Variant(5) == Variant("a")), EVariantError);
    EXPECT_THROW(Variant::FromDate(kDecember18).Compare(Variant("amanhã")), EVariantError);
}

}  // namespace
}  // namespace data
