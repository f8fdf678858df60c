// The engine's SQL functions called through SQLite, as the translated statements call them:
// results, NULL handling and the server's error texts.
#include "sql_functions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/nls.h"
#include "engine_test_support.h"
#include "named_cases.h"
#include "session_clock.h"

namespace db {
namespace {

// Runs SQL functions on a bare SQLite connection: SetUp opens a database in memory and registers
// them on it, eval steps a SELECT of the expression and turns its column into a Value, and value
// and error add whether it should have succeeded. The table tests derive from this class and take
// their rows from Case. The functions are given pointers to nls_ and clock_, so both must outlive
// the connection; TearDown closes it before the members are destroyed.
class SqlFunctions : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        registerSqlFunctions(db_, &nls_, &clock_);
    }
    // sqlite3_close refuses a connection that still has statements, so eval has to finalize each
    // one it prepared.
    void TearDown() override { sqlite3_close(db_); }

    // The value of "SELECT expression", or the error message as Text.
    Value eval(const std::string& expression, bool& failed) {
        sqlite3_stmt* stmt = nullptr;
        failed = false;
        const std::string sql = "SELECT " + expression;
        // A bad call may be reported here or when the statement is stepped; both count as a
        // failure. After a failed prepare stmt is null, so this path has nothing to finalize.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            failed = true;
            return Value(std::string(sqlite3_errmsg(db_)));
        }
        Value result;
        // A SELECT without FROM gives one row, so anything else is an error. The message is copied
        // before finalize, since its text belongs to the connection and later calls may replace
        // it.
        if (sqlite3_step(stmt) != SQLITE_ROW) {
            failed = true;
            result = Value(std::string(sqlite3_errmsg(db_)));
        } else {
            // The kind of the Value follows what the function returned, not what the case expects:
            // a whole result comes back as an Integer and a fraction as a real.
            switch (sqlite3_column_type(stmt, 0)) {
                case SQLITE_INTEGER:
                    result = Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt, 0)));
                    break;
                case SQLITE_FLOAT:
                    result = Value(sqlite3_column_double(stmt, 0));
                    break;
                case SQLITE_TEXT:
                    // The text is copied up to its first NUL byte, as SQLite's buffer goes when
                    // the statement is finalized.
                    result = Value(
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
                    break;
                // NULL lands here and leaves result as the empty Value, which is what kNull is; a
                // BLOB would read the same.
                default:
                    break;
            }
        }
        sqlite3_finalize(stmt);
        return result;
    }

    // If the expression fails, the test goes on and the engine's message is printed with the
    // failure.
    Value value(const std::string& expression) {
        bool failed = false;
        Value v = eval(expression, failed);
        EXPECT_FALSE(failed) << v.text();
        return v;
    }

    // An expression that succeeds is recorded as a failure and answers an empty text, so its
    // result is never taken for a message.
    std::string error(const std::string& expression) {
        bool failed = false;
        Value v = eval(expression, failed);
        EXPECT_TRUE(failed) << "no error";
        return failed ? v.text() : "";
    }

    sqlite3* db_ = nullptr;
    // The tables below rely on the default settings: a decimal comma, a point between groups and
    // dates as DD/MM/YYYY.
    NlsSettings nls_;
    SessionClock clock_;
};

// One row type serves both kinds of table: expected is the function's result in SqlFunctionResults
// and the error message as Text in SqlFunctionErrors. GoogleTest needs the names of one table to
// be unique and made of letters, digits and underscores.
struct Case {
    const char* name;
    const char* expression;
    Value expected;
};

class SqlFunctionResults : public SqlFunctions, public ::testing::WithParamInterface<Case> {};

TEST_P(SqlFunctionResults, GiveTheServersResult) {
    EXPECT_EQ(value(GetParam().expression), GetParam().expected);
}

// Marks a result expected as a whole number: the std::int64_t parameter turns a literal such as 7
// into an Integer Value, where Value(46374.0) is a real one.
Value integer(std::int64_t v) {
    return Value(v);
}
const Value kNull;

// Dates below are read and written with the session format, so each case reads as text; a
// time of day needs its own model, as the session format has none.
#define DATE_TEXT(expr) "ora_to_char_date(" expr ", 'DD/MM/YYYY HH24:MI')"
// The argument must be a string literal, as the macro joins it into the SQL. The model goes down
// to seconds, yet a text that stops at the minutes, such as 31/01/2026 10:15, is accepted.
#define DATE_AT(text) "ora_to_date('" text "', 'DD/MM/YYYY HH24:MI:SS')"

// Day 46374 is 18/12/2026 and the fraction is the time, so 46374.75 is 18:00 that day, which the
// session format leaves out. A number model keeps a place for the sign: '09' prints 5 as a blank
// and 05, and 123 under '99' fills three places with #. Without a model ora_to_date takes a number
// as a day number; with one it reads the digits as text, as 20261218 under YYYYMMDD. ora_concat
// treats NULL as empty text, but an empty total is NULL.
INSTANTIATE_TEST_SUITE_P(
    Conversion, SqlFunctionResults,
    ::testing::Values(
        Case{"ToCharDateSessionFormat", "ora_to_char_date(46374.75)", Value("18/12/2026")},
        Case{"ToCharDateWithModel",
             "ora_to_char_date(ora_to_date('18/12/2026 14:30:05', 'DD/MM/YYYY HH24:MI:SS'), "
             "'DD/MM/YYYY HH24:MI:SS')",
             Value("18/12/2026 14:30:05")},
        Case{"ToCharDateOfText", "ora_to_char_date('18/12/2026', 'FMDay')", Value("Sexta-Feira")},
        Case{"ToCharDateNullModel", "ora_to_char_date(46374, NULL)", kNull},
        Case{"ToCharNumberDefault", "ora_to_char_number(0.5)", Value(",5")},
        Case{"ToCharNumberOfText", "ora_to_char_number('abc')", Value("abc")},
        Case{"ToCharNumberModel", "ora_to_char_number(5, '09')", Value(" 05")},
        Case{"ToCharNumberGroups", "ora_to_char_number(1234567.891, 'FM999G999G990D00')",
             Value("1.234.567,89")},
        Case{"ToCharNumberOverflow", "ora_to_char_number(123, '99')", Value("###")},
        Case{"ToDateSessionFormat", "ora_to_date('18/12/2026')", Value(46374.0)},
        Case{"ToDateOfDayNumber", "ora_to_date(46374.5)", Value(46374.5)},
        Case{"ToDateWithModel", "ora_to_date('2026-12-18', 'YYYY-MM-DD')", Value(46374.0)},
        Case{"ToDateOfNumberWithModel", "ora_to_date(20261218, 'YYYYMMDD')", Value(46374.0)},
        Case{"ToNumberDecimalComma", "ora_to_number('1,5')", Value(1.5)},
        Case{"ToNumberModel", "ora_to_number('1.234,5', '9G999D9')", Value(1234.5)},
        Case{"ToNumberOfNumber", "ora_to_number(7)", integer(7)},
        Case{"ToNumberEmptyText", "ora_to_number('')", kNull},
        Case{"ImplicitNumber", "ora_implicit_number(' 2 ')", integer(2)},
        Case{"ImplicitDate", "ora_implicit_date('18/12/2026')", Value(46374.0)},
        Case{"ImplicitDatePassesNumbers", "ora_implicit_date(46374.5)", Value(46374.5)},
        Case{"ConcatNullIsEmpty", "ora_concat('a', NULL, 'b')", Value("ab")},
        Case{"ConcatOfNullsIsNull", "ora_concat(NULL, NULL)", kNull},
        Case{"ConcatOfEmptyTextsIsNull", "ora_concat('', '')", kNull},
        Case{"ConcatPrintsNumbers", "ora_concat('x', 0.5, 3)", Value("x,53")}),
    testing::rowName<Case>);

// Rounding follows the decimal digits: 2.675 is stored slightly below that value, yet gives 2.68.
// Halves go away from zero, so -0.5 gives -1, and a digit count of 2.9 is cut to 2. ora_mod keeps
// the dividend's sign, answers the dividend for divisor 0, and gives 0.3 for 5.3 where plain
// binary arithmetic leaves 0.2999999999999998. The first argument of ora_greatest and ora_least
// sets the comparison: after 1, '3' is a number; after '10', 9 is text, and '10' sorts before '9'.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SqlFunctionResults,
    ::testing::Values(Case{"RoundDecimalCorrect", "ora_round(2.675, 2)", Value(2.68)},
                      Case{"RoundNegativeHalf", "ora_round(-0.5)", integer(-1)},
                      Case{"RoundHalfUp", "ora_round(2.5)", integer(3)},
                      Case{"RoundOneDecimal", "ora_round(1.45, 1)", Value(1.5)},
                      Case{"RoundNegativeDigits", "ora_round(1234.5, -2)", integer(1200)},
                      Case{"RoundIntegerUnchanged", "ora_round(5, 2)", integer(5)},
                      Case{"RoundIntegerNegativeDigits", "ora_round(1250, -2)", integer(1300)},
                      Case{"RoundText", "ora_round('1,25', 1)", Value(1.3)},
                      Case{"RoundTruncatesDigits", "ora_round(1.2345, 2.9)", Value(1.23)},
                      Case{"TruncTowardZero", "ora_trunc(-1.7)", integer(-1)},
                      Case{"TruncDecimals", "ora_trunc(1.999, 2)", Value(1.99)},
                      Case{"TruncNegativeDigits", "ora_trunc(1299, -2)", integer(1200)},
                      Case{"ModIntegers", "ora_mod(7, 3)", integer(1)},
                      Case{"ModNegativeDividend", "ora_mod(-7, 3)", integer(-1)},
                      Case{"ModByZero", "ora_mod(7, 0)", integer(7)},
                      Case{"ModDecimals", "ora_mod(5.3, 1)", Value(0.3)},
                      Case{"ModRealDivisor", "ora_mod(7.5, 2)", Value(1.5)},
                      Case{"SignNegative", "ora_sign(-3.5)", integer(-1)},
                      Case{"SignZero", "ora_sign(0)", integer(0)},
                      Case{"Ceil", "ora_ceil(1.2)", integer(2)},
                      Case{"FloorNegative", "ora_floor(-1.2)", integer(-2)},
                      Case{"PowerInteger", "ora_power(2, 10)", integer(1024)},
                      Case{"PowerNegativeExponent", "ora_power(2, -1)", Value(0.5)},
                      Case{"Sqrt", "ora_sqrt(16)", integer(4)},
                      Case{"GreatestConvertsTextToNumber", "ora_greatest(1, '3', 2)", integer(3)},
                      Case{"GreatestOfTexts", "ora_greatest('b', 'a', 'c')", Value("c")},
                      Case{"GreatestMixedNumbers", "ora_greatest(1, 2.5)", Value(2.5)},
                      Case{"LeastComparesTextAsText", "ora_least('10', 9)", Value("10")},
                      Case{"LeastWithNull", "ora_least(2, NULL)", kNull}),
    testing::rowName<Case>);

// Positions and lengths count characters, not bytes: 'ação' has length 4 though it takes 6 bytes
// in UTF-8. Position 0 means 1 to ora_substr, while ora_instr answers 0 for it. A negative
// position makes ora_instr search backwards but still count from the start: in 'abcabc' the second
// 'bc' from the end is at 2. Matches may overlap in ora_instr, and ora_replace does not scan its
// replacement again, so 'aaa' becomes 'ababab'. Padding stops at 32767 characters. A result with
// no characters is NULL.
INSTANTIATE_TEST_SUITE_P(
    Text, SqlFunctionResults,
    ::testing::Values(
        Case{"UpperAccents", "ora_upper('ação')", Value("AÇÃO")},
        Case{"LowerAccents", "ora_lower('AÇÃO')", Value("ação")},
        Case{"UpperEmptyIsNull", "ora_upper('')", kNull},
        Case{"Initcap", "ora_initcap('joão da SILVA-souza')", Value("João Da Silva-Souza")},
        Case{"SubstrCharacters", "ora_substr('ação', 2, 2)", Value("çã")},
        Case{"SubstrFromEnd", "ora_substr('ação', -3)", Value("ção")},
        Case{"SubstrPositionZero", "ora_substr('ação', 0, 1)", Value("a")},
        Case{"SubstrBeyondEnd", "ora_substr('abc', 5)", kNull},
        Case{"SubstrBeforeStart", "ora_substr('abc', -5)", kNull},
        Case{"SubstrLengthZero", "ora_substr('abc', 2, 0)", kNull},
        Case{"SubstrLengthTruncated", "ora_substr('abcdef', 2, 2.9)", Value("bc")},
        Case{"SubstrOfNumber", "ora_substr(12345, 2, 2)", Value("23")},
        Case{"SubstrOfRealPrintsComma", "ora_substr(0.5, 1, 1)", Value(",")},
        Case{"InstrCharacters", "ora_instr('ação ação', 'ção')", integer(2)},
        Case{"InstrFromPosition", "ora_instr('ação ação', 'ção', 3)", integer(7)},
        Case{"InstrBackwards", "ora_instr('abcabc', 'c', -1)", integer(6)},
        Case{"InstrBackwardsSecond", "ora_instr('abcabc', 'bc', -1, 2)", integer(2)},
        Case{"InstrOverlapping", "ora_instr('aaa', 'aa', 1, 2)", integer(2)},
        Case{"InstrAbsent", "ora_instr('abc', 'x')", integer(0)},
        Case{"InstrPositionZero", "ora_instr('abc', 'b', 0)", integer(0)},
        Case{"InstrNullNeedle", "ora_instr('abc', NULL)", kNull},
        Case{"LengthCharacters", "ora_length('ação')", integer(4)},
        Case{"LengthEmptyIsNull", "ora_length('')", kNull},
        Case{"LpadZeros", "ora_lpad('7', 3, '0')", Value("007")},
        Case{"LpadTruncates", "ora_lpad('abcdef', 3)", Value("abc")},
        Case{"LpadCharacters", "ora_lpad('ção', 5)", Value("  ção")},
        Case{"LpadZeroLength", "ora_lpad('ab', 0)", kNull},
        Case{"LpadLongestText", "ora_length(ora_lpad('a', 100000))", integer(32767)},
        Case{"RpadRepeatsPad", "ora_rpad('ab', 5, 'xy')", Value("abxyx")},
        Case{"TrimBoth", "ora_trim('  a  ', 'B', ' ')", Value("a")},
        Case{"TrimLeading", "ora_trim('xxaxx', 'L', 'x')", Value("axx")},
        Case{"TrimTrailing", "ora_trim('xxaxx', 'T', 'x')", Value("xxa")},
        Case{"TrimToNothing", "ora_trim('   ', 'B', ' ')", kNull},
        Case{"LtrimSet", "ora_ltrim('xyxa', 'xy')", Value("a")},
        Case{"RtrimBlanks", "ora_rtrim('a  ')", Value("a")},
        Case{"ReplaceWithoutReplacementRemoves", "ora_replace('a-b-c', '-')", Value("abc")},
        Case{"ReplaceWithNullRemoves", "ora_replace('a-b', '-', NULL)", Value("ab")},
        Case{"ReplaceNullSearchKeepsText", "ora_replace('a-b', NULL, 'x')", Value("a-b")},
        Case{"ReplaceEmptySearchKeepsText", "ora_replace('a-b', '', 'x')", Value("a-b")},
        Case{"ReplaceNullText", "ora_replace(NULL, 'a', 'b')", kNull},
        Case{"ReplaceGrowing", "ora_replace('aaa', 'a', 'ab')", Value("ababab")},
        Case{"ReplaceToNothingIsNull", "ora_replace('ab', 'ab')", kNull},
        Case{"ChrCodePoint", "ora_chr(231)", Value("ç")},
        Case{"AsciiCodePoint", "ora_ascii('ção')", integer(231)},
        Case{"TranslateAccents", "ora_translate('ação', 'çã', 'ca')", Value("acao")},
        Case{"TranslateRemovesUnmapped", "ora_translate('abc', 'abc', 'x')", Value("x")},
        Case{"TranslateNullTarget", "ora_translate('a-b', '-', '')", kNull}),
    testing::rowName<Case>);

// The last day of a month stays the last in ora_add_months: 28/02/2026 plus one is 31/03/2026.
// ora_months_between counts whole months between equal days or two last days, and otherwise adds
// days over 31: 16/03 against 01/03 is 15/31, and 02/03 at 12:00 against 01/02 is 1 + 1.5/31.
// 18/12/2026 is a Friday, so asking for the next Friday gives the 25th, and its week starts on
// Sunday the 13th. Rounding goes up from noon, the 16th, July and the 16th of a quarter's second
// month.
INSTANTIATE_TEST_SUITE_P(
    Dates, SqlFunctionResults,
    ::testing::Values(
        Case{"AddMonthsClampsDay", DATE_TEXT("ora_add_months('31/01/2026', 1)"),
             Value("28/02/2026 00:00")},
        Case{"AddMonthsLeapYear", DATE_TEXT("ora_add_months('31/01/2024', 1)"),
             Value("29/02/2024 00:00")},
        Case{"AddMonthsLastDayStaysLast", DATE_TEXT("ora_add_months('28/02/2026', 1)"),
             Value("31/03/2026 00:00")},
        Case{"AddMonthsThirtyDayMonthEnd", DATE_TEXT("ora_add_months('30/04/2026', 1)"),
             Value("31/05/2026 00:00")},
        Case{"AddMonthsBackwardsOverYear", DATE_TEXT("ora_add_months('15/01/2026', -2)"),
             Value("15/11/2025 00:00")},
        Case{"AddMonthsKeepsTime", DATE_TEXT("ora_add_months(" DATE_AT("31/01/2026 10:15") ", 1)"),
             Value("28/02/2026 10:15")},
        Case{"LastDay", DATE_TEXT("ora_last_day(" DATE_AT("10/02/2024 08:00") ")"),
             Value("29/02/2024 08:00")},
        Case{"MonthsBetweenSameDay", "ora_months_between('15/03/2026', '15/01/2026')", integer(2)},
        Case{"MonthsBetweenLastDays", "ora_months_between('31/03/2026', '28/02/2026')", integer(1)},
        Case{"MonthsBetweenNegative", "ora_months_between('01/01/2026', '01/03/2026')",
             integer(-2)},
        Case{"MonthsBetweenThirtyOneDayRule", "ora_months_between('16/03/2026', '01/03/2026')",
             Value(0.483870967741935)},
        Case{"MonthsBetweenCountsTime",
             "ora_months_between(" DATE_AT("02/03/2026 12:00") ", '01/02/2026')",
             Value(1.04838709677419)},
        Case{"NextDayShortName", DATE_TEXT("ora_next_day('18/12/2026', 'SEGUNDA')"),
             Value("21/12/2026 00:00")},
        Case{"NextDaySameWeekdayIsAWeekLater",
             DATE_TEXT("ora_next_day(" DATE_AT("18/12/2026 09:30") ", 'sexta-feira')"),
             Value("25/12/2026 09:30")},
        Case{"NextDayAbbreviation", DATE_TEXT("ora_next_day('18/12/2026', 'Sáb')"),
             Value("19/12/2026 00:00")},
        Case{"TruncDateDay", DATE_TEXT("ora_trunc_date(" DATE_AT("18/12/2026 14:30") ")"),
             Value("18/12/2026 00:00")},
        Case{"TruncDateMonth", DATE_TEXT("ora_trunc_date(" DATE_AT("18/12/2026 14:30") ", 'MM')"),
             Value("01/12/2026 00:00")},
        Case{"TruncDateYear", DATE_TEXT("ora_trunc_date('18/12/2026', 'YYYY')"),
             Value("01/01/2026 00:00")},
        Case{"TruncDateQuarter", DATE_TEXT("ora_trunc_date('18/12/2026', 'Q')"),
             Value("01/10/2026 00:00")},
        Case{"TruncDateWeekStartsSunday", DATE_TEXT("ora_trunc_date('18/12/2026', 'D')"),
             Value("13/12/2026 00:00")},
        Case{"TruncDateHour", DATE_TEXT("ora_trunc_date(" DATE_AT("18/12/2026 14:30") ", 'HH24')"),
             Value("18/12/2026 14:00")},
        Case{"TruncDateMinute",
             DATE_TEXT("ora_trunc_date(" DATE_AT("18/12/2026 14:30:59") ", 'MI')"),
             Value("18/12/2026 14:30")},
        Case{"RoundDateAfterNoon", DATE_TEXT("ora_round_date(" DATE_AT("18/12/2026 14:30") ")"),
             Value("19/12/2026 00:00")},
        Case{"RoundDateBeforeNoon", DATE_TEXT("ora_round_date(" DATE_AT("18/12/2026 11:59") ")"),
             Value("18/12/2026 00:00")},
        Case{"RoundDateMonthFromThe16th", DATE_TEXT("ora_round_date('16/12/2026', 'MM')"),
             Value("01/01/2027 00:00")},
        Case{"RoundDateMonthBeforeThe16th", DATE_TEXT("ora_round_date('15/12/2026', 'MM')"),
             Value("01/12/2026 00:00")},
        Case{"RoundDateYearFromJuly", DATE_TEXT("ora_round_date('01/07/2026', 'YYYY')"),
             Value("01/01/2027 00:00")},
        Case{"RoundDateYearBeforeJuly", DATE_TEXT("ora_round_date('30/06/2026', 'YYYY')"),
             Value("01/01/2026 00:00")},
        Case{"RoundDateQuarter", DATE_TEXT("ora_round_date('16/11/2026', 'Q')"),
             Value("01/01/2027 00:00")},
        Case{"RoundDateWeekLateFriday", DATE_TEXT("ora_round_date('18/12/2026', 'D')"),
             Value("20/12/2026 00:00")},
        Case{"RoundDateWeekWednesdayMorning",
             DATE_TEXT("ora_round_date(" DATE_AT("16/12/2026 11:00") ", 'D')"),
             Value("13/12/2026 00:00")},
        Case{"RoundDateHourIntoNextDay",
             DATE_TEXT("ora_round_date(" DATE_AT("18/12/2026 23:45") ", 'HH')"),
             Value("19/12/2026 00:00")},
        Case{"ExtractYear", "ora_extract('YEAR', '18/12/2026')", integer(2026)},
        Case{"ExtractMonth", "ora_extract('MONTH', '18/12/2026')", integer(12)},
        Case{"ExtractDay", "ora_extract('DAY', '18/12/2026')", integer(18)},
        Case{"ExtractHour", "ora_extract('HOUR', " DATE_AT("18/12/2026 14:30:05") ")", integer(14)},
        Case{"ExtractMinute", "ora_extract('MINUTE', " DATE_AT("18/12/2026 14:30:05") ")",
             integer(30)},
        Case{"ExtractSecond", "ora_extract('SECOND', " DATE_AT("18/12/2026 14:30:05") ")",
             integer(5)}),
    testing::rowName<Case>);

class SqlFunctionErrors : public SqlFunctions, public ::testing::WithParamInterface<Case> {};

TEST_P(SqlFunctionErrors, ReportTheServersText) {
    EXPECT_EQ(error(GetParam().expression), GetParam().expected.text());
}

// ORA-01428 names the argument that was refused: -1 for the square root, -8 and not 0.5 for the
// power, 0 for the occurrence. The point in '1.5' is refused because the session's decimal sign is
// the comma. A weekday name has to match to its end, so SEGUNDAS fails although SEGUNDA is a day.
// A time after the date fails under the session format, which ends at the year. One month after
// December 9999 lies past the last year a date can have.
INSTANTIATE_TEST_SUITE_P(
    Errors, SqlFunctionErrors,
    ::testing::Values(
        Case{"ToNumberLetters", "ora_to_number('abc')", Value("ORA-01722: invalid number")},
        Case{"ImplicitNumberDecimalPoint", "ora_implicit_number('1.5')",
             Value("ORA-01722: invalid number")},
        Case{"RoundOfText", "ora_round('x')", Value("ORA-01722: invalid number")},
        Case{"ToDateBadDay", "ora_to_date('32/12/2026')",
             Value("ORA-01847: day of month must be between 1 and last day of month")},
        Case{"ToDateTimeUnderTheSessionFormat", "ora_to_date('18/12/2026 18:00')",
             Value("ORA-01830: date format picture ends before converting entire input string")},
        Case{"ToDateBadModel", "ora_to_date('18/12/2026', 'DD/XX')",
             Value("ORA-01821: date format not recognized")},
        Case{"ToCharBadNumberModel", "ora_to_char_number(1, '9X9')",
             Value("ORA-01481: invalid number format model")},
        Case{"SqrtNegative", "ora_sqrt(-1)", Value("ORA-01428: argument '-1' is out of range")},
        Case{"PowerNegativeFraction", "ora_power(-8, 0.5)",
             Value("ORA-01428: argument '-8' is out of range")},
        Case{"TrimSetOfTwo", "ora_trim('a', 'B', 'xy')",
             Value("ORA-30001: trim set should have only one character")},
        Case{"InstrOccurrenceZero", "ora_instr('a', 'a', 1, 0)",
             Value("ORA-01428: argument '0' is out of range")},
        Case{"NextDayUnknownName", "ora_next_day('18/12/2026', 'XYZ')",
             Value("ORA-01846: not a valid day of the week")},
        Case{"NextDayTrailingText", "ora_next_day('18/12/2026', 'SEGUNDAS')",
             Value("ORA-01846: not a valid day of the week")},
        Case{"ExtractUnknownField", "ora_extract('WEEK', '18/12/2026')",
             Value("ORA-30076: invalid extract field for extract source")},
        Case{"TruncDateBadUnit", "ora_trunc_date('18/12/2026', 'XX')",
             Value("ORA-01821: date format not recognized")},
        Case{"AddMonthsBeyondYear9999", "ora_add_months('18/12/9999', 1)",
             Value("ORA-01841: (full) year must be between -4713 and +9999, and not be 0")},
        Case{"ConcatWithoutArguments", "ora_concat()",
             Value("ORA-00909: invalid number of arguments")}),
    testing::rowName<Case>);

// The functions are registered once, in SetUp, and look at nls_ on each call, so assigning to its
// members is enough: 0.5 prints as ,5 and then as .5, and '1.5', an invalid number under the
// comma, now reads as 1.5. Dates change in both directions: day 46374 prints as 2026-12-18 and
// that text reads back as 46374. Settings copied at registration would still answer in the old
// formats.
TEST_F(SqlFunctions, FollowTheSessionFormatsAsTheyChange) {
    EXPECT_EQ(value("ora_to_char_number(0.5)"), Value(",5"));
    nls_.decimalChar = '.';
    nls_.dateFormat = "YYYY-MM-DD";
    EXPECT_EQ(value("ora_to_char_number(0.5)"), Value(".5"));
    EXPECT_EQ(value("ora_implicit_number('1.5')"), Value(1.5));
    EXPECT_EQ(value("ora_to_char_date(46374)"), Value("2026-12-18"));
    EXPECT_EQ(value("ora_implicit_date('2026-12-18')"), Value(46374.0));
}

}  // namespace
}  // namespace db
