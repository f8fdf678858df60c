// Datetime format models: writing a date with TO_CHAR and reading one with TO_DATE, with the
// month and day names in Brazilian Portuguese and the server's lenient reading.
#include "date_format_model.h"

#include <gtest/gtest.h>

#include "named_cases.h"
#include "rtl/datetime.h"

namespace db {
namespace {

using testing::oraMessage;

// A date travels as one double that counts days, so rows give calendar parts and let this build
// the number. Leaving out the time means midnight, which is also what a parsed text without a time
// must give. The year is taken literally: dateTime(26, 12, 18) is a day in the year 26, not in
// 2026, and one row relies on that.
double dateTime(int y, int m, int d, int hh = 0, int mi = 0, int ss = 0) {
    return rtl::ComposeDateTime(rtl::EncodeDate(y, m, d), rtl::EncodeTime(hh, mi, ss, 0));
}

// Friday 18 December 2026, 14:30:05.
const double kFriday = dateTime(2026, 12, 18, 14, 30, 5);
// Saturday 5 March 2022, a quarter past midnight.
const double kSaturday = dateTime(2022, 3, 5, 0, 15);

// One date written through one model. The expected text is compared whole, so trailing blanks in
// it count.
struct FormatRow {
    // Becomes part of the test's name, so it must be unique within its table and hold only
    // letters, digits or underscores, as GoogleTest demands of parameter names.
    const char* name;
    double date;
    const char* model;
    const char* expected;
};

// The leading :: is needed: inside namespace db, a plain testing means db::testing, where the
// project's own helpers live, not GoogleTest.
class FormatDate : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatDate, WritesTheModel) {
    // The model is built anew for each row, so no fill or exact mode can carry over from another
    // row.
    EXPECT_EQ(DateFormatModel(GetParam().model).format(GetParam().date), GetParam().expected);
}

// Names are padded to the longest of their kind, counted in characters and not bytes: months to 9
// (Fevereiro), so "Março" gets four blanks, and days to 13 (Segunda-Feira), so "sábado" gets
// seven. FM turns padding and leading zeros off and a second FM turns them on again, hence
// 5/03/2022. WW counts sevens from 1 January: day 352 gives 351 / 7 + 1 = 51. IW follows ISO
// weeks, so Friday 1 January 2027 still lies in week 53 of 2026. SSSSS is 14 * 3600 + 30 * 60 + 5
// = 52205.
INSTANTIATE_TEST_SUITE_P(
    Elements, FormatDate,
    ::testing::Values(
        FormatRow{"DateAndTime", kFriday, "DD/MM/YYYY HH24:MI:SS", "18/12/2026 14:30:05"},
        FormatRow{"QuotedTextAndMonthPadded", kFriday, "DD \"de\" Month", "18 de Dezembro "},
        FormatRow{"FillModeDayName", kFriday, "FMDay", "Sexta-Feira"},
        FormatRow{"DayNamePadded", kFriday, "Day", "Sexta-Feira  "},
        FormatRow{"UpperMonthPadded", kFriday, "MONTH", "DEZEMBRO "},
        FormatRow{"FillModeUpperMonth", kFriday, "FMMONTH YYYY", "DEZEMBRO 2026"},
        FormatRow{"CapitalAbbreviation", kFriday, "Mon", "Dez"},
        FormatRow{"LowerDayAbbreviation", kFriday, "dy", "sex"},
        FormatRow{"AccentedMonth", kSaturday, "Month", "Março    "},
        FormatRow{"AccentedUpperDay", kSaturday, "DY", "SÁB"},
        FormatRow{"AccentedLowerDay", kSaturday, "day", "sábado       "},
        FormatRow{"DayOfWeekSundayFirst", kFriday, "D", "6"},
        FormatRow{"DayOfYear", kFriday, "DDD", "352"}, FormatRow{"Quarter", kFriday, "Q", "4"},
        FormatRow{"WeekOfYear", kFriday, "WW", "51"}, FormatRow{"IsoWeek", kFriday, "IW", "51"},
        FormatRow{"IsoWeekOfPreviousYear", dateTime(2027, 1, 1), "IW", "53"},
        FormatRow{"WeekOfMonth", kFriday, "W", "3"},
        FormatRow{"TwelveHourPm", kFriday, "HH:MI AM", "02:30 PM"},
        FormatRow{"DottedLowerMeridian", kFriday, "HH12:MI a.m.", "02:30 p.m."},
        FormatRow{"MidnightIsTwelve", kSaturday, "HH12 PM", "12 AM"},
        FormatRow{"SecondsOfDay", kFriday, "SSSSS", "52205"},
        FormatRow{"Julian", kFriday, "J", "2461393"},
        FormatRow{"ShortYears", kFriday, "YYY|YY|Y|RR|RRRR", "026|26|6|26|2026"},
        FormatRow{"FillModeDropsZeros", kSaturday, "FMDD/MM/YYYY", "5/3/2022"},
        FormatRow{"FillModeToggles", kSaturday, "FMDD/FMMM/YYYY", "5/03/2022"},
        FormatRow{"ExactModeIgnoredOnOutput", kFriday, "FXDD.MM.YY", "18.12.26"},
        FormatRow{"LowerCaseElements", kFriday, "dd/mm/yyyy hh24:mi", "18/12/2026 14:30"}),
    testing::rowName<FormatRow>);

// A bad model must fail when it is constructed, before any date or text is seen: neither format
// nor parse is called here. The four models hold an unknown element, a quote that never closes, a
// suffix after a known element and an accented letter outside quotes.
TEST(DateFormatModelErrors, RefusesUnknownElements) {
    for (const char* model : {"DD/XX/YYYY", "DD \"open", "DDTH", "DD/MM/YYYY ç"}) {
        // The braces matter: DateFormatModel(model); would declare a new variable called model
        // instead of building one from the string.
        EXPECT_EQ(oraMessage([&] { DateFormatModel{model}; }),
                  "ORA-01821: date format not recognized")
            << model;
    }
}

// ---- reading ----

// 10 June 2026 supplies what a text leaves out.
const double kNow = dateTime(2026, 6, 10, 9, 0);

// A row either succeeds with a date or fails with a message. Failing rows put 0 in expected, which
// is never compared.
struct ParseRow {
    const char* name;
    const char* text;
    const char* model;
    double expected;      // when message is empty
    const char* message;  // the ORA- error, or ""
};

class ParseDate : public ::testing::TestWithParam<ParseRow> {};

// One body serves both outcomes, because oraMessage yields an empty text when nothing is thrown
// and that equals the "" of a succeeding row.
TEST_P(ParseDate, ReadsOrRefuses) {
    const auto& row = GetParam();
    double date = 0;
    // Construction and parsing both run inside the lambda, so an error from either step counts as
    // the row's result. The fixed kNow keeps rows with missing parts independent of the day the
    // tests run.
    EXPECT_EQ(oraMessage([&] { date = DateFormatModel(row.model).parse(row.text, kNow); }),
              row.message);
    // After an expected error date still holds its initial 0, so only rows without a message
    // compare it.
    if (!*row.message) {
        EXPECT_DOUBLE_EQ(date, row.expected);
    }
}

// Midnight of the same day as kFriday, for texts that give no time.
const double kDecember18 = dateTime(2026, 12, 18);

// Missing year and month come from kNow, but the day becomes 1 and the time midnight: "2026" reads
// as 1 June 2026, not the 10th at 9:00. RR picks the century, 26 giving 2026 and 95 giving 1995,
// while YYYY keeps 26 as the year 26. YY accepts four digits before punctuation, yet in "261218"
// it must stop after two so that MM and DD get theirs. A day is checked twice with different
// errors: 32 is beyond any month, 31/04 only beyond April. FX demands the exact punctuation and
// digit count, and FM beside it relaxes the count.
INSTANTIATE_TEST_SUITE_P(
    Lenient, ParseDate,
    ::testing::Values(
        ParseRow{"Plain", "18/12/2026", "DD/MM/YYYY", kDecember18, ""},
        ParseRow{"OtherPunctuation", "18-12-2026", "DD/MM/YYYY", kDecember18, ""},
        ParseRow{"NoPunctuation", "18122026", "DDMMYYYY", kDecember18, ""},
        ParseRow{"PunctuationNotInModel", "18/12/2026", "DDMMYYYY", kDecember18, ""},
        ParseRow{"BlanksAround", "  18/12/2026  ", "DD/MM/YYYY", kDecember18, ""},
        ParseRow{"EndsBeforeTime", "18/12/2026", "DD/MM/YYYY HH24:MI:SS", kDecember18, ""},
        ParseRow{"EndsAfterMinutes", "18/12/2026 14:30", "DD/MM/YYYY HH24:MI:SS",
                 dateTime(2026, 12, 18, 14, 30), ""},
        ParseRow{"QuotedTextAndMonthName", "18 de dezembro de 2026", "DD \"de\" MONTH \"de\" YYYY",
                 kDecember18, ""},
        ParseRow{"Abbreviation", "18-DEZ-2026", "DD-MON-YYYY", kDecember18, ""},
        ParseRow{"FullNameForAbbreviation", "18-dezembro-2026", "DD-MON-YYYY", kDecember18, ""},
        ParseRow{"NameForMonthNumber", "18/dez/2026", "DD/MM/YYYY", kDecember18, ""},
        ParseRow{"AccentedMonth", "5 MARÇO 2022", "DD MONTH YYYY", dateTime(2022, 3, 5), ""},
        ParseRow{"DayNameIsRead", "Sexta-feira, 18/12/2026", "DAY, DD/MM/YYYY", kDecember18, ""},
        ParseRow{"RoundYearThisCentury", "18/12/26", "DD/MM/RR", kDecember18, ""},
        ParseRow{"RoundYearLastCentury", "18/12/95", "DD/MM/RR", dateTime(1995, 12, 18), ""},
        ParseRow{"RoundYearFourDigits", "18/12/1926", "DD/MM/RR", dateTime(1926, 12, 18), ""},
        ParseRow{"FourDigitYearAsWritten", "18/12/26", "DD/MM/YYYY", dateTime(26, 12, 18), ""},
        ParseRow{"TwoDigitYearThisCentury", "18/12/26", "DD/MM/YY", kDecember18, ""},
        ParseRow{"TwoDigitYearTakesFourDigits", "18/12/1926", "DD/MM/YY", dateTime(1926, 12, 18),
                 ""},
        ParseRow{"TwoDigitYearWithoutPunctuation", "261218", "YYMMDD", kDecember18, ""},
        ParseRow{"YearOnlyTakesCurrentMonth", "2026", "YYYY", dateTime(2026, 6, 1), ""},
        ParseRow{"MonthAndYear", "12/2026", "MM/YYYY", dateTime(2026, 12, 1), ""},
        ParseRow{"TimeOnlyTakesCurrentMonth", "02:30 PM", "HH:MI AM", dateTime(2026, 6, 1, 14, 30),
                 ""},
        ParseRow{"TwelveAm", "12:15 AM", "HH:MI AM", dateTime(2026, 6, 1, 0, 15), ""},
        ParseRow{"DottedMeridian", "02:30 p.m.", "HH:MI A.M.", dateTime(2026, 6, 1, 14, 30), ""},
        ParseRow{"DayOfYear", "352 2026", "DDD YYYY", kDecember18, ""},
        ParseRow{"Julian", "2461393", "J", kDecember18, ""},
        ParseRow{"SecondsOfDay", "18/12/2026 52205", "DD/MM/YYYY SSSSS",
                 dateTime(2026, 12, 18, 14, 30, 5), ""},
        ParseRow{"ExactPunctuation", "18/12/2026", "FXDD/MM/YYYY", kDecember18, ""},
        ParseRow{"ExactRefusesOtherPunctuation", "18-12-2026", "FXDD/MM/YYYY", 0,
                 "ORA-01861: literal does not match format string"},
        ParseRow{"ExactRefusesShortNumber", "8/12/2026", "FXDD/MM/YYYY", 0,
                 "ORA-01862: the numeric value does not match the length of the format item"},
        ParseRow{"ExactWithFillModeAllowsShortNumber", "8/12/2026", "FXFMDD/MM/YYYY",
                 dateTime(2026, 12, 8), ""},
        ParseRow{"QuotedTextMismatch", "18 da 12", "DD \"de\" MM", 0,
                 "ORA-01861: literal does not match format string"},
        ParseRow{"DayBeyond31", "32/12/2026", "DD/MM/YYYY", 0,
                 "ORA-01847: day of month must be between 1 and last day of month"},
        ParseRow{"DayBeyondMonth", "31/04/2026", "DD/MM/YYYY", 0,
                 "ORA-01839: date not valid for month specified"},
        ParseRow{"Month13", "18/13/2026", "DD/MM/YYYY", 0, "ORA-01843: not a valid month"},
        ParseRow{"UnknownMonthName", "18/xyz/2026", "DD/MON/YYYY", 0,
                 "ORA-01843: not a valid month"},
        ParseRow{"LettersForNumber", "ab/12/2026", "DD/MM/YYYY", 0,
                 "ORA-01858: a non-numeric character was found where a numeric was expected"},
        ParseRow{"InputBeyondModel", "18/12/2026 1", "DD/MM/YYYY", 0,
                 "ORA-01830: date format picture ends before converting entire input string"},
        ParseRow{"Hour24", "25:00", "HH24:MI", 0, "ORA-01850: hour must be between 0 and 23"},
        ParseRow{"Hour12", "13:00", "HH:MI", 0, "ORA-01849: hour must be between 1 and 12"},
        ParseRow{"Minutes", "10:60", "HH24:MI", 0, "ORA-01851: minutes must be between 0 and 59"},
        ParseRow{"Seconds", "10:10:60", "HH24:MI:SS", 0,
                 "ORA-01852: seconds must be between 0 and 59"},
        ParseRow{"SecondsInDay", "86400", "SSSSS", 0,
                 "ORA-01853: seconds in day must be between 0 and 86399"},
        ParseRow{"YearZero", "18/12/0000", "DD/MM/YYYY", 0,
                 "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        ParseRow{"DayOfYearBeyond", "366 2026", "DDD YYYY", 0,
                 "ORA-01848: day of year must be between 1 and 365 (366 for leap year)"},
        ParseRow{"NoMeridian", "10:00 XM", "HH:MI AM", 0, "ORA-01855: AM/A.M. or PM/P.M. required"},
        ParseRow{"UnknownDayName", "xyz 18/12/2026", "DY DD/MM/YYYY", 0,
                 "ORA-01846: not a valid day of the week"},
        ParseRow{"ElementTwice", "18/12/2026 18", "DD/MM/YYYY DD", 0,
                 "ORA-01810: format code appears twice"},
        ParseRow{"Hour24WithMeridian", "14 PM", "HH24 AM", 0,
                 "ORA-01818: 'HH24' precludes use of meridian indicator"},
        ParseRow{"QuarterNotForInput", "4 2026", "Q YYYY", 0,
                 "ORA-01820: format code cannot appear in date input format"}),
    testing::rowName<ParseRow>);

// Writing and reading must agree on names, quoted words and order. The text begins "Sexta-Feira,
// 18 de Dezembro de 2026", and the day name has to be read past before the date.
TEST(DateFormatRoundTrip, ReadsWhatItWrites) {
    const DateFormatModel model("FMDay, DD \"de\" Month \"de\" YYYY HH24:MI:SS");
    // The model names every part down to the second, so kNow supplies nothing and the result must
    // be kFriday itself. The comparison allows the tiny rounding of a time held as a fraction of a
    // day.
    EXPECT_DOUBLE_EQ(model.parse(model.format(kFriday), kNow), kFriday);
}

}  // namespace
}  // namespace db
