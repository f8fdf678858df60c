// The server's implicit conversions under the default session formats (dates "DD/MM/YYYY",
// decimal comma, group period) and what a write into a column does with a value.
#include "convert.h"

#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "named_cases.h"
#include "rtl/datetime.h"
#include "session_clock.h"

namespace db {
namespace {

using testing::oraMessage;

// ---- text to number ----

struct TextToNumberRow {
    // Names the test through rowName, so it must be unique within the table and hold only letters,
    // digits or underscores.
    const char* name;
    const char* text;
    Value expected;  // Null: ORA-01722
};

class TextToNumber : public ::testing::TestWithParam<TextToNumberRow> {};

TEST_P(TextToNumber, ConvertsOrRefuses) {
    const auto& row = GetParam();
    const NlsSettings nls;
    // Null can stand for a refusal because the conversion itself is not expected to give null:
    // even empty text is an error here, while a write into a column turns it into NULL.
    if (row.expected.isNull()) {
        EXPECT_EQ(oraMessage([&] { textToNumber(row.text, nls); }), "ORA-01722: invalid number");
    } else {
        EXPECT_EQ(textToNumber(row.text, nls), row.expected);
    }
}

// The integer 12345678901234567 lies above 2^53, where doubles are two apart, so this odd value
// survives only if the digits do not pass through a double. An exponent moves the decimal char:
// "1,5E-1" is 1.5 / 10 = 0.15. A number too small for a double becomes zero instead of an error,
// even at 1e-200000. Blanks, tabs and newlines are skipped around the number but not inside it, so
// "- 1" and "1 2" are refused. The group period is refused too, as in "1.000,5".
INSTANTIATE_TEST_SUITE_P(
    DecimalComma, TextToNumber,
    ::testing::Values(TextToNumberRow{"DecimalComma", "1,5", Value(1.5)},
                      TextToNumberRow{"BlanksAround", " 2 ", Value(std::int64_t{2})},
                      TextToNumberRow{"TabsAndNewlines", "\t7\n", Value(std::int64_t{7})},
                      TextToNumberRow{"Negative", "-3", Value(std::int64_t{-3})},
                      TextToNumberRow{"ExplicitPlus", "+4", Value(std::int64_t{4})},
                      TextToNumberRow{"NoIntegerDigits", ",5", Value(0.5)},
                      TextToNumberRow{"NoFractionDigits", "5,", Value(std::int64_t{5})},
                      TextToNumberRow{"IntegralExponent", "1e3", Value(std::int64_t{1000})},
                      TextToNumberRow{"NegativeExponent", "1,5E-1", Value(0.15)},
                      TextToNumberRow{"BeyondDoublePrecision", "12345678901234567",
                                      Value(std::int64_t{12345678901234567})},
                      TextToNumberRow{"BelowAnyDouble", "1e-400", Value(0.0)},
                      TextToNumberRow{"ExponentBelowTheLimit", "1e-200000", Value(std::int64_t{0})},
                      TextToNumberRow{"DecimalPointUnderComma", "1.5", Value()},
                      TextToNumberRow{"GroupSeparator", "1.000,5", Value()},
                      TextToNumberRow{"Letters", "abc", Value()},
                      TextToNumberRow{"Empty", "", Value()},
                      TextToNumberRow{"OnlyBlanks", "   ", Value()},
                      TextToNumberRow{"OnlyDecimalChar", ",", Value()},
                      TextToNumberRow{"ExponentWithoutDigits", "1e", Value()},
                      TextToNumberRow{"BlankAfterSign", "- 1", Value()},
                      TextToNumberRow{"TwoNumbers", "1 2", Value()}),
    testing::rowName<TextToNumberRow>);

// Beyond a double is ORA-01426, and so is an exponent beyond 100000 whatever the digits.
TEST(TextToNumber, BeyondTheRangeOverflows) {
    const NlsSettings nls;
    // Each text overflows by another path. 1e400 has an acceptable exponent but exceeds the
    // largest double, about 1.8e308; 0e200000 is refused for its exponent although its value would
    // be zero; the last exponent does not fit in 32 bits, so reading it must not wrap round to a
    // small number.
    for (const char* text : {"1e400", "0e200000", "-1e999999999999"})
        EXPECT_EQ(oraMessage([&] { textToNumber(text, nls); }), "ORA-01426: numeric overflow")
            << text;
}

TEST(TextToNumberSession, FollowsTheSessionDecimalChar) {
    NlsSettings nls;
    // Setting the period replaces the comma instead of adding a second decimal char, so "1,5" is
    // refused.
    nls.decimalChar = '.';
    EXPECT_EQ(textToNumber("1.5", nls), Value(1.5));
    EXPECT_EQ(oraMessage([&] { textToNumber("1,5", nls); }), "ORA-01722: invalid number");
}

TEST(TextToNumberSession, RefusesOverflow) {
    EXPECT_EQ(oraMessage([] { textToNumber("1e400", NlsSettings{}); }),
              "ORA-01426: numeric overflow");
}

// ---- number to text ----

struct NumberToTextRow {
    const char* name;
    Value number;
    const char* expected;
};

class NumberToText : public ::testing::TestWithParam<NumberToTextRow> {};

TEST_P(NumberToText, PrintsAsTheServer) {
    EXPECT_EQ(numberToText(GetParam().number, NlsSettings{}), GetParam().expected);
}

// Reals print with at most 15 significant digits: 0.1 + 0.2 is 0.30000000000000004 as a double and
// comes out as ",3", and 123456789.123456789 has nine integer digits, which leaves six decimals,
// rounded to 123457. A zero before the decimal char is left out, but zero itself prints as "0",
// without a sign even for -0.0. Plain digits serve while they fit in forty characters: 1e20 takes
// 21, whereas 1.5e50 would take 51 and turns to exponent form, which keeps the session's decimal
// char.
INSTANTIATE_TEST_SUITE_P(
    DecimalComma, NumberToText,
    ::testing::Values(NumberToTextRow{"Integer", Value(std::int64_t{42}), "42"},
                      NumberToTextRow{"NegativeInteger", Value(std::int64_t{-7}), "-7"},
                      NumberToTextRow{"LargeInteger", Value(std::int64_t{1234567890123456789}),
                                      "1234567890123456789"},
                      NumberToTextRow{"Half", Value(0.5), ",5"},
                      NumberToTextRow{"NegativeHalf", Value(-0.5), "-,5"},
                      NumberToTextRow{"BinaryNoise", Value(0.1 + 0.2), ",3"},
                      NumberToTextRow{"NoTrailingZeros", Value(1234.50), "1234,5"},
                      NumberToTextRow{"IntegralReal", Value(1.0), "1"},
                      NumberToTextRow{"Zero", Value(0.0), "0"},
                      NumberToTextRow{"NegativeZero", Value(-0.0), "0"},
                      NumberToTextRow{"SmallFraction", Value(0.00001), ",00001"},
                      NumberToTextRow{"FifteenSignificantDigits", Value(123456789.123456789),
                                      "123456789,123457"},
                      NumberToTextRow{"LargeReal", Value(1e20), "100000000000000000000"},
                      NumberToTextRow{"BeyondFortyCharacters", Value(1.5e50), "1,5E+50"},
                      NumberToTextRow{"TinyBeyondFortyCharacters", Value(1e-50), "1E-50"}),
    testing::rowName<NumberToTextRow>);

TEST(NumberToTextSession, FollowsTheSessionDecimalChar) {
    NlsSettings nls;
    nls.decimalChar = '.';
    // The minus sign stays first and the missing zero leaves the decimal char right after it.
    EXPECT_EQ(numberToText(Value(-0.5), nls), "-.5");
}

// ---- dates ----

double dateTime(int y, int m, int d, int hh = 0, int mi = 0, int ss = 0) {
    // The result counts days, with the time of day as the fraction; 18 December 2026 at midnight
    // is 46374.
    return rtl::ComposeDateTime(rtl::EncodeDate(y, m, d), rtl::EncodeTime(hh, mi, ss, 0));
}

// The session's clock, which completes a date the text leaves incomplete.
const double kNow = dateTime(2026, 6, 10, 9, 0);

// A row uses either expected or message; when message is set, the 0 in expected is a filler that
// the test does not read.
struct TextToDateRow {
    const char* name;
    const char* text;
    double expected;      // when message is empty
    const char* message;  // the ORA- error, or ""
};

class TextToDate : public ::testing::TestWithParam<TextToDateRow> {};

TEST_P(TextToDate, ConvertsOrRefuses) {
    const auto& row = GetParam();
    // The first character decides, so message must point to a string, "" for success, and not be
    // null.
    if (*row.message) {
        EXPECT_EQ(oraMessage([&] { textToDate(row.text, NlsSettings{}, kNow); }), row.message);
    } else {
        // Times are fractions of a day that a double may not hold exactly, so the comparison
        // allows a few units in the last place.
        EXPECT_DOUBLE_EQ(textToDate(row.text, NlsSettings{}, kNow), row.expected);
    }
}

// The day is checked in two stages: 32 and 00 fit no month and give ORA-01847, while 31/04 is
// within 1 to 31 but beyond April's 30 days and gives ORA-01839. 29 February passes in 2024 and
// fails in 2025 with that same error. "15/03" takes its year from kNow, hence 2026. Separators may
// differ from those of the format and leading zeros may be missing, but text left over after the
// format is used up is an error, even a valid time such as 14:30.
INSTANTIATE_TEST_SUITE_P(
    SessionFormat, TextToDate,
    ::testing::Values(
        TextToDateRow{"DateOnly", "18/12/2026", dateTime(2026, 12, 18), ""},
        TextToDateRow{"TimeUnderADateOnlyFormat", "18/12/2026 14:30", 0,
                      "ORA-01830: date format picture ends before converting entire input "
                      "string"},
        TextToDateRow{"OtherPunctuation", "18-12-2026", dateTime(2026, 12, 18), ""},
        TextToDateRow{"SingleDigits", "5/3/2026", dateTime(2026, 3, 5), ""},
        TextToDateRow{"LeapDay", "29/02/2024", dateTime(2024, 2, 29), ""},
        TextToDateRow{"YearFromTheClock", "15/03", dateTime(2026, 3, 15), ""},
        TextToDateRow{"DayBeyond31", "32/12/2026", 0,
                      "ORA-01847: day of month must be between 1 and last day of month"},
        TextToDateRow{"DayZero", "00/12/2026", 0,
                      "ORA-01847: day of month must be between 1 and last day of month"},
        TextToDateRow{"DayBeyondMonth", "31/04/2026", 0,
                      "ORA-01839: date not valid for month specified"},
        TextToDateRow{"NoLeapDay", "29/02/2025", 0,
                      "ORA-01839: date not valid for month specified"},
        TextToDateRow{"Month13", "18/13/2026", 0, "ORA-01843: not a valid month"},
        TextToDateRow{"Letters", "ab/12/2026", 0,
                      "ORA-01858: a non-numeric character was found where a numeric was "
                      "expected"},
        TextToDateRow{"TrailingText", "18/12/2026 1", 0,
                      "ORA-01830: date format picture ends before converting entire input "
                      "string"}),
    testing::rowName<TextToDateRow>);

TEST(DateText, FollowsTheSessionFormat) {
    // The default format has no time elements, so 14:30 is lost in the text.
    EXPECT_EQ(dateToText(dateTime(2026, 12, 18, 14, 30), NlsSettings{}), "18/12/2026");
    NlsSettings iso;
    iso.dateFormat = "YYYY-MM-DD HH24:MI";
    EXPECT_EQ(dateToText(dateTime(2026, 12, 18), iso), "2026-12-18 00:00");
    EXPECT_DOUBLE_EQ(textToDate("2026-12-18 08:00", iso, kNow), dateTime(2026, 12, 18, 8));
    // A time missing from the text becomes midnight, not the 09:00 of kNow.
    EXPECT_DOUBLE_EQ(textToDate("2026-12-18", iso, kNow), dateTime(2026, 12, 18));
}

// ---- writes into columns ----

ColumnType column(OraType type, int size, int precision = 0, int scale = -1) {
    // The defaults describe a NUMBER declared without precision or scale, which keeps fractions.
    // Precision 0 with scale 0 is a different column, one that rounds to integers. The quoted name
    // is the one ORA-12899 must repeat in its message.
    return ColumnType{type, size, precision, scale, "\"ZEVRA\".\"T\".\"C\""};
}

struct ColumnRow {
    const char* name;
    Value value;
    // For Varchar2 and Char, size counts characters, not bytes: "ação!" fits in 5 though UTF-8
    // needs 7 bytes, and "çã" in a Char of 3 gets one blank. A number is measured by its text, so
    // 123456 is too long for 5. The other types pass size 0, which sets no limit: the Clob row
    // stores 5000 characters.
    ColumnType column;
    Value expected;       // when message is empty
    const char* message;  // the ORA- error, or ""
};

class ConvertForColumn : public ::testing::TestWithParam<ColumnRow> {};

TEST_P(ConvertForColumn, ConvertsOrRefuses) {
    const auto& row = GetParam();
    SessionClock clock;
    // With the clock fixed, the results cannot depend on the day the test runs.
    clock.fix(kNow);
    if (*row.message) {
        EXPECT_EQ(
            oraMessage([&] { convertForColumn(row.value, row.column, NlsSettings{}, clock); }),
            row.message);
    } else {
        EXPECT_EQ(convertForColumn(row.value, row.column, NlsSettings{}, clock), row.expected);
    }
}

// Midnight, since the default date format carries no time; the day number 46374 must convert to
// this same value.
const double kDecember18 = dateTime(2026, 12, 18);

// Rounding to the scale comes before the precision check: 999.995 at (5,2) becomes 1000.00, one
// integer digit more than the 5 - 2 = 3 allowed, and fails. Halves round away from zero in
// decimal: "1,005" gives 1.01, although the nearest double lies slightly below 1.005 and would
// round down. A negative scale rounds left of the decimal char, so 12345 at (5,-2) becomes 12300;
// such a column holds up to 5 + 2 = 7 integer digits, and 123456789 has nine. A day number may go
// into a date column, but a date is refused by a number column.
INSTANTIATE_TEST_SUITE_P(
    Writes, ConvertForColumn,
    ::testing::Values(
        ColumnRow{"NullStaysNull", Value(), column(OraType::Number, 0, 10, 2), Value(), ""},
        ColumnRow{"EmptyTextIsNull", Value(""), column(OraType::Varchar2, 5), Value(), ""},
        ColumnRow{"IntegerIntoVarchar", Value(12), column(OraType::Varchar2, 5), Value("12"), ""},
        ColumnRow{"RealIntoVarchar", Value(0.5), column(OraType::Varchar2, 5), Value(",5"), ""},
        ColumnRow{"DateIntoVarchar", Value::date(kDecember18), column(OraType::Varchar2, 10),
                  Value("18/12/2026"), ""},
        ColumnRow{"CharactersNotBytes", Value("ação!"), column(OraType::Varchar2, 5),
                  Value("ação!"), ""},
        ColumnRow{"TextTooLong", Value("abcdef"), column(OraType::Varchar2, 5), Value(),
                  "ORA-12899: value too large for column \"ZEVRA\".\"T\".\"C\" (actual: 6, "
                  "maximum: 5)"},
        ColumnRow{"NumberTooLongAsText", Value(123456), column(OraType::Varchar2, 5), Value(),
                  "ORA-12899: value too large for column \"ZEVRA\".\"T\".\"C\" (actual: 6, "
                  "maximum: 5)"},
        ColumnRow{"CharPadded", Value("ab"), column(OraType::Char, 4), Value("ab  "), ""},
        ColumnRow{"CharPaddedToCharacters", Value("çã"), column(OraType::Char, 3), Value("çã "),
                  ""},
        ColumnRow{"TextTooLongInCharacters", Value("açõesé"), column(OraType::Varchar2, 5), Value(),
                  "ORA-12899: value too large for column \"ZEVRA\".\"T\".\"C\" (actual: 6, "
                  "maximum: 5)"},
        ColumnRow{"TextIntoNumber", Value("1,25"), column(OraType::Number, 0, 5, 2), Value(1.25),
                  ""},
        ColumnRow{"RoundsHalfAwayFromZero", Value("1,005"), column(OraType::Number, 0, 5, 2),
                  Value(1.01), ""},
        ColumnRow{"RoundsNegative", Value(-123.455), column(OraType::Number, 0, 5, 2),
                  Value(-123.46), ""},
        ColumnRow{"RoundsToInteger", Value(2.5), column(OraType::Number, 0, 10, 0),
                  Value(std::int64_t{3}), ""},
        ColumnRow{"IntegerColumnWithoutPrecision", Value(2.5), column(OraType::Number, 0, 0, 0),
                  Value(std::int64_t{3}), ""},
        ColumnRow{"NegativeScale", Value(12345), column(OraType::Number, 0, 5, -2),
                  Value(std::int64_t{12300}), ""},
        ColumnRow{"TooManyIntegerDigits", Value(1234.5), column(OraType::Number, 0, 5, 2), Value(),
                  "ORA-01438: value larger than specified precision allowed for this column"},
        ColumnRow{"RoundingReachesPrecision", Value(999.995), column(OraType::Number, 0, 5, 2),
                  Value(),
                  "ORA-01438: value larger than specified precision allowed for this column"},
        ColumnRow{"NegativeScaleTooLarge", Value(123456789), column(OraType::Number, 0, 5, -2),
                  Value(),
                  "ORA-01438: value larger than specified precision allowed for this column"},
        ColumnRow{"FloatingKeepsFraction", Value(0.25), column(OraType::Number, 0), Value(0.25),
                  ""},
        ColumnRow{"FloatingIntegralIsInteger", Value(2.0), column(OraType::Number, 0),
                  Value(std::int64_t{2}), ""},
        ColumnRow{"TextNoNumber", Value("abc"), column(OraType::Number, 0, 5, 2), Value(),
                  "ORA-01722: invalid number"},
        ColumnRow{"DateIntoNumber", Value::date(kDecember18), column(OraType::Number, 0), Value(),
                  "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
        ColumnRow{"TextIntoDate", Value("18/12/2026"), column(OraType::Date, 0),
                  Value::date(kDecember18), ""},
        ColumnRow{"DayNumberIntoDate", Value(46374), column(OraType::Date, 0),
                  Value::date(kDecember18), ""},
        ColumnRow{"NoDate", Value("18/12/x026"), column(OraType::Date, 0), Value(),
                  "ORA-01858: a non-numeric character was found where a numeric was expected"},
        ColumnRow{"ClobPasses", Value(std::string(5000, 'x')), column(OraType::Clob, 0),
                  Value(std::string(5000, 'x')), ""},
        ColumnRow{"BlobPasses", Value::blob({1, 2}), column(OraType::Blob, 0), Value::blob({1, 2}),
                  ""}),
    testing::rowName<ColumnRow>);

}  // namespace
}  // namespace db
