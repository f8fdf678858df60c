// The value holders' lexical forms: date-times and decimals come back exactly as they were
// written, numbers are read and written the same under a decimal-comma locale, and every form
// outside its type is refused with its text in the message.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "services/soap/byte_list.h"
#include "services/soap/lexical.h"
#include "services/soap/xs_date_time.h"
#include "services/soap/xs_decimal.h"
#include "soap_test_support.h"
#include "support/process_locale.h"

namespace soap::testing {
namespace {

struct TextCase {
    const char* name;
    const char* text;
};

class DateTimeRoundTrip : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeRoundTrip, GivesBackTheTextItWasReadFrom) {
    EXPECT_EQ(TXSDateTime::Parse(GetParam().text).Text(), GetParam().text);
}

// clang-format off
const TextCase kDateTimes[] = {
    {"NoFractionNoZone",        "2024-02-29T13:05:09"},
    {"OneDigitUtc",             "2024-02-29T13:05:09.1Z"},
    {"TwoDigitsOffset",         "1999-12-31T23:59:59.12-03:00"},
    {"ThreeDigitsPlusOffset",   "2001-01-01T00:00:00.123+05:30"},
    {"FourDigits",              "2001-01-01T00:00:00.1234"},
    {"FiveDigitsUtc",           "2001-01-01T00:00:00.12345Z"},
    {"SixDigitsNegativeZero",   "2001-01-01T00:00:00.123456-00:00"},
    {"SevenTrailingZeros",      "2024-06-01T08:00:00.1230000-14:00"},
    {"AllZeroFraction",         "2024-06-01T08:00:00.0000000+14:00"},
    {"EndOfDay",                "2024-06-01T24:00:00Z"},
    {"FiveDigitYear",           "12345-01-01T00:00:00"},
    {"BeforeTheCommonEra",      "-0001-02-29T00:00:00"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, DateTimeRoundTrip, ::testing::ValuesIn(kDateTimes),
                         RowName<TextCase>);

TEST(DateTimeFields, KeepTheZoneAndTheFractionAsWritten) {
    const TXSDateTime value = TXSDateTime::Parse(" 2024-02-29T13:05:09.1230000-03:30\n");
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Day(), 29);
    EXPECT_EQ(value.Second(), 9);
    EXPECT_EQ(value.FractionDigits(), "1230000");
    EXPECT_EQ(value.ZoneKind(), TXSDateTime::Zone::Offset);
    EXPECT_EQ(value.OffsetMinutes(), -210);
    EXPECT_EQ(TXSDateTime(2024, 2, 29, 13, 5, 9, "5", TXSDateTime::Zone::Offset, -180).Text(),
              "2024-02-29T13:05:09.5-03:00");
    EXPECT_NE(TXSDateTime::Parse("2024-01-01T00:00:00Z"),
              TXSDateTime::Parse("2024-01-01T00:00:00+00:00"));
}

class DateTimeRefused : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeRefused, NamesTheText) {
    const std::string error = ErrorOf([&] { TXSDateTime::Parse(GetParam().text); });
    EXPECT_NE(error.find(std::string("\"") + GetParam().text + "\" is not an xs:dateTime"),
              std::string::npos)
        << error;
}

// clang-format off
const TextCase kBadDateTimes[] = {
    {"DateOnly",                "2024-02-29"},
    {"NotALeapYear",            "2023-02-29T00:00:00"},
    {"Month13",                 "2024-13-01T00:00:00"},
    {"YearZero",                "0000-01-01T00:00:00"},
    {"ThreeDigitYear",          "999-01-01T00:00:00"},
    {"LeadingZeroLongYear",     "02024-01-01T00:00:00"},
    {"PastTheEndOfDay",         "2024-01-01T24:00:01"},
    {"Minute60",                "2024-01-01T10:60:00"},
    {"LeapSecond",              "2024-01-01T10:00:60"},
    {"PointWithoutDigits",      "2024-01-01T10:00:00.Z"},
    {"OffsetBeyond14",          "2024-01-01T10:00:00+14:30"},
    {"OffsetMinutes60",         "2024-01-01T10:00:00+01:60"},
    {"OffsetWithoutColon",      "2024-01-01T10:00:00+0300"},
    {"LowerCaseT",              "2024-01-01t10:00:00"},
    {"TextAfterTheZone",        "2024-01-01T10:00:00Zx"},
    {"YearBeyondTheRangeKept",  "99999999999-01-01T00:00:00"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, DateTimeRefused, ::testing::ValuesIn(kBadDateTimes),
                         RowName<TextCase>);

TEST(Decimal, KeepsEveryDigitAsWritten) {
    for (const char* text :
         {"123456789012345678901234567890", "-12345678901234567890.1234567890000000000",
          "0.000000000000000000000000000100", "+7", "007.50", ".5", "5.", "-0"})
        EXPECT_EQ(TXSDecimal(text).Text(), text);
    EXPECT_EQ(TXSDecimal(" 1.10\t").Text(), "1.10");
    EXPECT_NE(TXSDecimal("1.10"), TXSDecimal("1.1"));
}

TEST(Decimal, RefusesWhatIsNoDecimal) {
    for (const char* text : {"", ".", "-", "1.2.3", "1,5", "1e5", "INF", "1 000", "0x10"})
        EXPECT_EQ(ErrorOf([&] { TXSDecimal{text}; }),
                  std::string("\"") + text + "\" is not an xs:decimal")
            << text;
}

struct IntegerCase {
    const char* name;
    const char* text;
    std::optional<std::int64_t> value;  // none: refused
};

class IntegerForms : public ::testing::TestWithParam<IntegerCase> {};

// Every row is read as the three signed widths and as the unsigned byte; a value outside a
// width's range is refused there, never cut.
TEST_P(IntegerForms, ReadInTheirRangeAndRefusedBeyondIt) {
    const IntegerCase& c = GetParam();
    auto check = [&](auto parse, std::int64_t low, std::int64_t high, const char* type) {
        const std::string error = ErrorOf([&] { parse(c.text); });
        if (c.value && *c.value >= low && *c.value <= high) {
            EXPECT_EQ(static_cast<std::int64_t>(parse(c.text)), *c.value) << type;
        } else {
            EXPECT_NE(error.find(std::string("is not an ") + type), std::string::npos)
                << type << ": " << error;
        }
    };
    check(lexical::ParseShort, -32768, 32767, "xs:short");
    check(lexical::ParseInt, std::numeric_limits<std::int32_t>::min(),
          std::numeric_limits<std::int32_t>::max(), "xs:int");
    check(lexical::ParseLong, std::numeric_limits<std::int64_t>::min(),
          std::numeric_limits<std::int64_t>::max(), "xs:long");
    check(lexical::ParseUnsignedByte, 0, 255, "xs:unsignedByte");
}

// clang-format off
const IntegerCase kIntegers[] = {
    {"Zero",               "0",                     0},
    {"PlusSign",           "+7",                    7},
    {"LeadingZeros",       "007",                   7},
    {"WhiteSpaceAround",   " \n42\t",               42},
    {"NegativeZero",       "-0",                    0},
    {"ByteTop",            "255",                   255},
    {"ShortBottom",        "-32768",                -32768},
    {"ShortTopPlusOne",    "32768",                 32768},
    {"IntTopPlusOne",      "2147483648",            2147483648LL},
    {"LongTop",            "9223372036854775807",   std::numeric_limits<std::int64_t>::max()},
    {"LongTopPlusOne",     "9223372036854775808",   std::nullopt},
    {"LongBottomMinusOne", "-9223372036854775809",  std::nullopt},
    {"Fraction",           "1.0",                   std::nullopt},
    {"InnerBlank",         "1 2",                   std::nullopt},
    {"Empty",              "",                      std::nullopt},
    {"SignOnly",           "-",                     std::nullopt},
    {"Hexadecimal",        "0x1F",                  std::nullopt},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, IntegerForms, ::testing::ValuesIn(kIntegers), RowName<IntegerCase>);

TEST(DoubleForms, ShortestTextThatReadsBackToTheSameValue) {
    EXPECT_EQ(lexical::FormatDouble(0.1), "0.1");
    EXPECT_EQ(lexical::FormatDouble(-1234.5), "-1234.5");
    EXPECT_EQ(lexical::FormatDouble(1e20), "1e+20");
    EXPECT_EQ(lexical::FormatDouble(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(lexical::FormatDouble(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(lexical::FormatDouble(std::nan("")), "NaN");
    for (double value : {0.1, 1.0 / 3.0, -2.5e-300, 1.7976931348623157e308, 5e-324})
        EXPECT_EQ(lexical::ParseDouble(lexical::FormatDouble(value)), value) << value;
    EXPECT_EQ(lexical::ParseDouble("+.5E1"), 5.0);
    EXPECT_EQ(lexical::ParseDouble("7."), 7.0);
    EXPECT_TRUE(std::isnan(lexical::ParseDouble("NaN")));
    for (const char* text : {"1,5", "inf", "+INF", "nan", "1e", "e5", ".", "1e400", "0x1p3"})
        EXPECT_NE(ErrorOf([&] { lexical::ParseDouble(text); }), "") << text;
}

TEST(BooleanForms, TrueFalseAndTheirDigits) {
    EXPECT_EQ(lexical::FormatBoolean(true), "true");
    EXPECT_EQ(lexical::FormatBoolean(false), "false");
    EXPECT_TRUE(lexical::ParseBoolean(" 1 "));
    EXPECT_FALSE(lexical::ParseBoolean("false"));
    for (const char* text : {"True", "yes", "", "2"})
        EXPECT_NE(ErrorOf([&] { lexical::ParseBoolean(text); }), "") << text;
}

// Under tr_TR numbers are written with a decimal comma and toupper('i') is 'i'; none of it may
// reach a lexical form.
TEST(LocaleIndependence, NumbersAndDatesAreTheSameUnderTheTurkishLocale) {
    std::optional<support::ProcessLocale> turkish;
    turkish.emplace("tr_TR.UTF-8");
    EXPECT_EQ(lexical::FormatDouble(0.5), "0.5");
    EXPECT_EQ(lexical::FormatDouble(-1234.25), "-1234.25");
    EXPECT_EQ(lexical::ParseDouble("0.5"), 0.5);
    EXPECT_NE(ErrorOf([] { lexical::ParseDouble("0,5"); }), "");
    EXPECT_EQ(lexical::FormatInteger(-1234567), "-1234567");
    EXPECT_EQ(lexical::ParseInt("1234567"), 1234567);
    EXPECT_TRUE(lexical::ParseBoolean("true"));
    EXPECT_EQ(TXSDecimal("1234.50").Text(), "1234.50");
    EXPECT_EQ(TXSDateTime::Parse("2024-02-29T13:05:09.5-03:00").Text(),
              "2024-02-29T13:05:09.5-03:00");
}

struct Base64Case {
    const char* name;
    const char* bytes;
    const char* text;
};

class Base64Vectors : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Vectors, EncodeAndDecode) {
    const std::string bytes = GetParam().bytes;
    const ByteList list(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(list.Base64(), GetParam().text);
    EXPECT_EQ(ByteList::FromBase64(GetParam().text), list);
}

// The test vectors of RFC 4648, section 10.
// clang-format off
const Base64Case kBase64[] = {
    {"Empty", "", ""},
    {"OneByte", "f", "Zg=="},
    {"TwoBytes", "fo", "Zm8="},
    {"ThreeBytes", "foo", "Zm9v"},
    {"FourBytes", "foob", "Zm9vYg=="},
    {"FiveBytes", "fooba", "Zm9vYmE="},
    {"SixBytes", "foobar", "Zm9vYmFy"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Vectors, ::testing::ValuesIn(kBase64), RowName<Base64Case>);

TEST(Base64, EveryByteValueAndWhiteSpaceBetweenGroups) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<std::uint8_t>(i);
    const ByteList list(all);
    EXPECT_EQ(ByteList::FromBase64(list.Base64()).Bytes(), all);
    EXPECT_EQ(ByteList::FromBase64(" Zm9v\r\n YmFy\t").Base64(), "Zm9vYmFy");
    for (const char* text : {"Zm9", "Zm9v=", "Zg=a", "Z===", "Zm9v!A==", "Zm=v"})
        EXPECT_NE(ErrorOf([&] { ByteList::FromBase64(text); }), "") << text;
}

}  // namespace
}  // namespace soap::testing
