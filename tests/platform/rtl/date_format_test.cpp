// Dates and times to text and back: each FormatDateTime specifier, and typed dates and times
// read by the order of ShortDateFormat, valid and invalid side by side.
#include "rtl/date_format.h"

#include <gtest/gtest.h>

#include <string>

#include "rtl/exceptions.h"

namespace rtl {
namespace {

// Monday 2026-01-05 09:07:03.045, Friday 2026-12-18 15:04:05.006 and two edge times.
const TDateTime kMorning = EncodeDate(2026, 1, 5) + EncodeTime(9, 7, 3, 45);
// The day and the time are added plainly, which holds for days from the epoch on. Before the epoch
// the time has to be subtracted from the negative day instead, which ComposeDateTime does in
// datetime_test.cpp.
const TDateTime kAfternoon = EncodeDate(2026, 12, 18) + EncodeTime(15, 4, 5, 6);
const TDateTime kMidnightHalf = EncodeDate(2026, 1, 5) + EncodeTime(0, 30, 0, 0);
// Written as a raw number to tie the text to the day count: 46374 is 2026-12-18 and .5 is half a
// day, so 12:00.
const TDateTime kNoon = 46374.5;

// The name becomes the suffix of the test's name, so it has to be unique within the suite and made
// of letters, digits or underscores, or GoogleTest rejects it.
struct FormatCase {
    std::string name;
    std::string format;
    TDateTime value;
    std::string expected;
};

class FormatDateTimeTest : public testing::TestWithParam<FormatCase> {};

// No settings are passed, so the expected texts also pin the defaults: day before month, '/' and
// ':' as separators, and Portuguese day and month names. A change of those defaults shows up here
// first.
TEST_P(FormatDateTimeTest, WritesTheSpecifier) {
    EXPECT_EQ(FormatDateTime(GetParam().format, GetParam().value), GetParam().expected);
}

// The letter m depends on what came before it. After an hour it is the minute, even across quoted
// text, so "h'h'mm" gives 9h07; once n has taken the minute, or with no hour before it, it is the
// month, so "hh:nn mm" gives 09:07 01. An am/pm marker changes the hour even though it stands
// after it: 15 becomes 3 and half past midnight becomes 12:30 am. BeforeEpoch reads -1.25 as day
// -1 plus a quarter of a day, hence 29/12/1899 at 06:00.
INSTANTIATE_TEST_SUITE_P(
    Specifiers, FormatDateTimeTest,
    testing::Values(
        FormatCase{"Day", "d", kMorning, "5"}, FormatCase{"DayTwoDigits", "dd", kMorning, "05"},
        FormatCase{"ShortDayName", "ddd", kMorning, "seg"},
        FormatCase{"LongDayName", "dddd", kAfternoon, "sexta-feira"},
        FormatCase{"ShortDateFormat", "ddddd", kMorning, "05/01/2026"},
        FormatCase{"LongDateFormat", "dddddd", kMorning, "segunda-feira, 5 de janeiro de 2026"},
        FormatCase{"Month", "m", kMorning, "1"}, FormatCase{"MonthTwoDigits", "mm", kMorning, "01"},
        FormatCase{"ShortMonthName", "mmm", kAfternoon, "dez"},
        FormatCase{"LongMonthName", "mmmm", kMorning, "janeiro"},
        FormatCase{"YearTwoDigits", "yy", kMorning, "26"},
        FormatCase{"YearOneLetterIsTwoDigits", "y", kMorning, "26"},
        FormatCase{"YearFourDigits", "yyyy", kMorning, "2026"},
        FormatCase{"YearFourDigitsPadded", "yyyy", EncodeDate(5, 3, 1), "0005"},
        FormatCase{"TimeWithoutPadding", "h:n:s.z", kMorning, "9:7:3.45"},
        FormatCase{"TimePadded", "hh:nn:ss.zzz", kMorning, "09:07:03.045"},
        FormatCase{"MAfterHourIsMinute", "hh:mm", kMorning, "09:07"},
        FormatCase{"MAfterHourAcrossText", "h'h'mm", kMorning, "9h07"},
        FormatCase{"MAfterOtherLetterIsMonth", "hh:nn mm", kMorning, "09:07 01"},
        FormatCase{"MonthThenMinute", "mm/yyyy hh:mm", kMorning, "01/2026 09:07"},
        FormatCase{"ShortTime", "t", kMorning, "09:07"},
        FormatCase{"LongTime", "tt", kMorning, "09:07:03"},
        FormatCase{"DateAndTime", "c", kMorning, "05/01/2026 09:07:03"},
        FormatCase{"DateAtMidnightOmitsTime", "c", EncodeDate(2026, 1, 5), "05/01/2026"},
        FormatCase{"EmptyFormatIsC", "", kAfternoon, "18/12/2026 15:04:05"},
        FormatCase{"AmPmLowerCase", "h:nn am/pm", kAfternoon, "3:04 pm"},
        FormatCase{"AmPmUpperCase", "h:nn AM/PM", kMorning, "9:07 AM"},
        FormatCase{"AmPmAtHalfPastMidnight", "h:nn am/pm", kMidnightHalf, "12:30 am"},
        FormatCase{"AmPmAtNoon", "hh:nn am/pm", kNoon, "12:00 pm"},
        FormatCase{"APShort", "h a/p", kAfternoon, "3 p"},
        FormatCase{"AmPmFromSettings", "hh ampm", kAfternoon, "03 PM"},
        FormatCase{"TwentyFourHourWithoutMarker", "hh:nn", kAfternoon, "15:04"},
        FormatCase{"LetterAIsText", "h 'x' a", kAfternoon, "15 x a"},
        FormatCase{"SingleQuotedText", "dd 'de' mmmm", kMorning, "05 de janeiro"},
        FormatCase{"DoubleQuotedText", "\"dia\" d", kMorning, "dia 5"},
        FormatCase{"QuotedSpecifiersStayText", "'hh:nn' hh", kMorning, "hh:nn 09"},
        FormatCase{"UnterminatedQuote", "d 'rest", kMorning, "5 rest"},
        FormatCase{"OtherLettersAreText", "dd x yyyy", kMorning, "05 x 2026"},
        FormatCase{"BeforeEpoch", "dd/mm/yyyy hh:nn", -1.25, "29/12/1899 06:00"}),
    [](const auto& info) { return info.param.name; });

// In a format '/' and ':' stand for the separators of the settings and are not copied as they are.
// The mm is the month although an hour appears in the same format, because only an hour before it
// would make it the minute.
TEST(FormatDateTime, ReplacesSeparatorsFromTheSettings) {
    TFormatSettings settings;
    settings.DateSeparator = '-';
    settings.TimeSeparator = '.';
    EXPECT_EQ(FormatDateTime("dd/mm hh:nn", kMorning, settings), "05-01 09.07");
}

// ddddd is replaced by ShortDateFormat, which here contains ddddd again and would expand without
// end. The expected text shows where it stops: the first expansion writes "05 ", the one nested in
// it writes "05 " again, and the ddddd inside that writes nothing, which leaves the blank at the
// end.
TEST(FormatDateTime, StopsASelfReferringShortDateFormat) {
    TFormatSettings settings;
    settings.ShortDateFormat = "dd ddddd";
    EXPECT_EQ(FormatDateTime("ddddd", kMorning, settings), "05 05 ");
}

// The 45 milliseconds of kMorning don't show in the text, so reading it back would not give the
// same value. A date at exact midnight loses its time part, and StrToDateTime reads such a text as
// midnight again.
TEST(DateTimeToStr, WritesTheTimeOnlyWhenItIsNotMidnight) {
    EXPECT_EQ(DateToStr(kMorning), "05/01/2026");
    EXPECT_EQ(TimeToStr(kMorning), "09:07:03");
    EXPECT_EQ(DateTimeToStr(kMorning), "05/01/2026 09:07:03");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 1, 5)), "05/01/2026");
}

// The format gives only the order of day, month and year; the character expected between them
// comes from the separator. A case therefore has to set both to match its text, as YearFirst does
// with '-'.
struct ParseCase {
    std::string name;
    std::string shortDateFormat;
    char separator;
    std::string text;
    TDateTime expected;
};

class StrToDateTest : public testing::TestWithParam<ParseCase> {};

// Exact comparison works because a date without a time is a whole number of days, which a double
// holds without error.
TEST_P(StrToDateTest, ReadsTheDate) {
    TFormatSettings settings;
    settings.ShortDateFormat = GetParam().shortDateFormat;
    settings.DateSeparator = GetParam().separator;
    EXPECT_EQ(StrToDate(GetParam().text, settings), GetParam().expected);
}

// The number of digits decides whether a year is expanded, not its value: "0026" stays the year
// 26, while "26" would go through the two-digit window. In QuotedLettersIgnored the quoted m must
// not count as the month's place; if it did, the month would come first and 05/01 would be read as
// 1 May instead of 5 January.
INSTANTIATE_TEST_SUITE_P(
    Valid, StrToDateTest,
    testing::Values(
        ParseCase{"Padded", "dd/mm/yyyy", '/', "05/01/2026", EncodeDate(2026, 1, 5)},
        ParseCase{"Unpadded", "dd/mm/yyyy", '/', "5/1/2026", EncodeDate(2026, 1, 5)},
        ParseCase{"BlanksAround", "dd/mm/yyyy", '/', " 5 / 1 / 2026 ", EncodeDate(2026, 1, 5)},
        ParseCase{"LeapDay", "dd/mm/yyyy", '/', "29/02/2024", EncodeDate(2024, 2, 29)},
        ParseCase{"FourDigitYearBelow100", "dd/mm/yyyy", '/', "01/01/0026", EncodeDate(26, 1, 1)},
        ParseCase{"MonthFirst", "mm/dd/yyyy", '/', "01/05/2026", EncodeDate(2026, 1, 5)},
        ParseCase{"YearFirst", "yyyy-mm-dd", '-', "2026-01-05", EncodeDate(2026, 1, 5)},
        ParseCase{"QuotedLettersIgnored", "'m'dd/mm/yyyy", '/', "05/01/2026",
                  EncodeDate(2026, 1, 5)}),
    [](const auto& info) { return info.param.name; });

// Two numbers are enough for a date, and they are taken as day and month in the default order, so
// "1/2" is 1 February. The expected year comes from the clock, so the test does not expire with
// the year.
TEST(StrToDate, WithoutTheYearTakesTheCurrentYear) {
    int year, month, day;
    DecodeDate(Date(), year, month, day);
    EXPECT_EQ(StrToDate("1/2"), EncodeDate(year, 2, 1));
}

// The expected years are computed with ExpandTwoDigitYear from today's year, because fixed ones
// would stop being right as the window moves. The 50 has to equal the window of the default
// settings. With 2026 on the clock, 26 gives 2026 and 80 gives 1980; the rule itself is checked
// with fixed years in TwoDigitYearTest.
TEST(StrToDate, ExpandsATwoDigitYearByTheWindow) {
    int year, month, day;
    DecodeDate(Date(), year, month, day);
    EXPECT_EQ(StrToDate("05/01/26"), EncodeDate(ExpandTwoDigitYear(26, year, 50), 1, 5));
    EXPECT_EQ(StrToDate("05/01/80"), EncodeDate(ExpandTwoDigitYear(80, year, 50), 1, 5));
}

// Shared by the date and the time suites below; the reason for each refusal is carried only by the
// name.
struct InvalidTextCase {
    std::string name;
    std::string text;
};

class InvalidDateTextTest : public testing::TestWithParam<InvalidTextCase> {};

// Both ways of reading must agree on every text: the Try form returns false and the other one
// throws. The 7.0 is a marker that shows a failed read leaves the caller's value untouched, so a
// caller may put a default there beforehand.
TEST_P(InvalidDateTextTest, IsRefused) {
    TDateTime out = 7.0;
    EXPECT_FALSE(TryStrToDate(GetParam().text, out));
    EXPECT_EQ(out, 7.0);
    EXPECT_THROW(StrToDate(GetParam().text), EConvertError);
}

// The whole text has to be a date: a trailing letter, a fourth part or a time after the date is
// refused rather than ignored. "05/01" would be accepted with the current year, but "05/01/" is
// not, since the last separator promises a year. The year may have at most four digits and starts
// at 1.
INSTANTIATE_TEST_SUITE_P(
    Invalid, InvalidDateTextTest,
    testing::Values(
        InvalidTextCase{"Day32", "32/01/2026"}, InvalidTextCase{"Feb29NonLeap", "29/02/2025"},
        InvalidTextCase{"DayZero", "00/01/2026"}, InvalidTextCase{"Month13", "01/13/2026"},
        InvalidTextCase{"Empty", ""}, InvalidTextCase{"Blank", "   "},
        InvalidTextCase{"Letters", "abc"}, InvalidTextCase{"OneNumber", "05"},
        InvalidTextCase{"TrailingText", "05/01/2026x"},
        InvalidTextCase{"TrailingSeparator", "05/01/"},
        InvalidTextCase{"FourthPart", "05/01/2026/1"},
        InvalidTextCase{"OtherSeparator", "05-01-2026"},
        InvalidTextCase{"FiveDigitYear", "05/01/20266"}, InvalidTextCase{"YearZero", "01/01/0000"},
        InvalidTextCase{"WithTime", "05/01/2026 10:00"}, InvalidTextCase{"MissingDay", "/01/2026"}),
    [](const auto& info) { return info.param.name; });

// EXPECT_THROW checks only the type of the exception, so the message needs a try block of its own.
// FAIL is reached only when nothing was thrown. The message has to quote the text as it was given.
TEST(StrToDate, SaysWhichTextIsNotADate) {
    try {
        StrToDate("32/01/2026");
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'32/01/2026' is not a valid date");
    }
}

struct TimeCase {
    std::string name;
    std::string text;
    TDateTime expected;
};

class StrToTimeTest : public testing::TestWithParam<TimeCase> {};

// The comparison is exact, so the reader has to arrive at the very same fraction of a day as
// EncodeTime does for the same parts.
TEST_P(StrToTimeTest, ReadsTheTime) {
    EXPECT_EQ(StrToTime(GetParam().text), GetParam().expected);
}

// Hours and minutes are required, seconds and milliseconds are optional, and the milliseconds may
// follow a point or a comma. With a marker, 12 is the special hour: 12:00 am is hour 0, and 12:30
// pm stays 12:30, while any other pm hour gains 12, as 3:04 PM becomes 15:04.
INSTANTIATE_TEST_SUITE_P(
    Valid, StrToTimeTest,
    testing::Values(TimeCase{"HoursAndMinutes", "09:07", EncodeTime(9, 7, 0, 0)},
                    TimeCase{"WithSeconds", "9:07:03", EncodeTime(9, 7, 3, 0)},
                    TimeCase{"WithMilliseconds", "09:07:03.045", EncodeTime(9, 7, 3, 45)},
                    TimeCase{"MillisecondsAfterDecimalComma", "09:07:03,045",
                             EncodeTime(9, 7, 3, 45)},
                    TimeCase{"LastMillisecond", "23:59:59.999", EncodeTime(23, 59, 59, 999)},
                    TimeCase{"Pm", "3:04 PM", EncodeTime(15, 4, 0, 0)},
                    TimeCase{"TwelveAmIsMidnight", "12:00 am", 0.0},
                    TimeCase{"TwelvePmIsNoon", "12:30 pm", EncodeTime(12, 30, 0, 0)},
                    TimeCase{"Blanks", " 09 : 07 ", EncodeTime(9, 7, 0, 0)}),
    [](const auto& info) { return info.param.name; });

class InvalidTimeTextTest : public testing::TestWithParam<InvalidTextCase> {};

// The same contract as for dates: false and an untouched value from the Try form, EConvertError
// from the other.
TEST_P(InvalidTimeTextTest, IsRefused) {
    TDateTime out = 7.0;
    EXPECT_FALSE(TryStrToTime(GetParam().text, out));
    EXPECT_EQ(out, 7.0);
    EXPECT_THROW(StrToTime(GetParam().text), EConvertError);
}

// With am or pm the hour has to lie between 1 and 12, so "13:00 PM" and "0:00 AM" are refused
// although 13:00 and 0:00 are valid without a marker. A separator with nothing after it is refused
// too, as in "9:" and "09:07:03.".
INSTANTIATE_TEST_SUITE_P(
    Invalid, InvalidTimeTextTest,
    testing::Values(InvalidTextCase{"Hour24", "24:00"}, InvalidTextCase{"Minute60", "12:60"},
                    InvalidTextCase{"HourOnly", "9"}, InvalidTextCase{"MissingMinute", "9:"},
                    InvalidTextCase{"ThirteenPm", "13:00 PM"}, InvalidTextCase{"ZeroAm", "0:00 AM"},
                    InvalidTextCase{"MissingMilliseconds", "09:07:03."},
                    InvalidTextCase{"Letters", "ab:cd"}, InvalidTextCase{"Empty", ""}),
    [](const auto& info) { return info.param.name; });

// A time alone lands on day 0, so its value is just the fraction. The last line guards the sign
// rule: 29/12/1899 is day -1 and 06:00 is 0.25, which must give -1.25; a plain sum would give
// -0.75, which is 18:00 on that same day.
TEST(StrToDateTime, ReadsDateTimeOrEither) {
    EXPECT_EQ(StrToDateTime("05/01/2026 09:07:03.045"), kMorning);
    EXPECT_EQ(StrToDateTime("05/01/2026"), EncodeDate(2026, 1, 5));
    EXPECT_EQ(StrToDateTime("09:07"), EncodeTime(9, 7, 0, 0));
    EXPECT_EQ(StrToDateTime("29/12/1899 06:00"), -1.25);
}

// Only the return values count here, so out starts without a value and is never read. A good date
// must not hide a bad time behind it: the text is refused as a whole instead of being cut down to
// its date.
TEST(StrToDateTime, RefusesABadTimeAfterAGoodDate) {
    TDateTime out;
    EXPECT_FALSE(TryStrToDateTime("05/01/2026 25:00", out));
    EXPECT_FALSE(TryStrToDateTime("05/01/2026 x", out));
    EXPECT_THROW(StrToDateTime("nada"), EConvertError);
}

struct CenturyCase {
    std::string name;
    int twoDigitYear, currentYear, window, expected;
};

class TwoDigitYearTest : public testing::TestWithParam<CenturyCase> {};

TEST_P(TwoDigitYearTest, FallsInTheWindow) {
    const auto& c = GetParam();
    EXPECT_EQ(ExpandTwoDigitYear(c.twoDigitYear, c.currentYear, c.window), c.expected);
}

// The window covers a hundred years starting at the current year minus the window. For 2026 and 50
// that is 1976 to 2075, so 76 becomes 1976 and 75 becomes 2075. In 2031 it starts at 1981, which
// moves 80 from 1980 to 2080. A window of 0 leaves 80 in the current century.
INSTANTIATE_TEST_SUITE_P(Window, TwoDigitYearTest,
                         testing::Values(CenturyCase{"ThisYear", 26, 2026, 50, 2026},
                                         CenturyCase{"LongAgo", 80, 2026, 50, 1980},
                                         CenturyCase{"WindowStart", 76, 2026, 50, 1976},
                                         CenturyCase{"BeforeWindowStart", 75, 2026, 50, 2075},
                                         CenturyCase{"ZeroYear", 0, 2026, 50, 2000},
                                         CenturyCase{"LaterCentury", 80, 2031, 50, 2080},
                                         CenturyCase{"NoWindowKeepsCentury", 80, 2026, 0, 2080}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rtl
