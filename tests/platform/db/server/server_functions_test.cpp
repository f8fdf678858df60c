// The engine's functions on the server answer as on the file: each case runs once through
// the engine on a file (SELECT <expression> FROM DUAL) and once as the translator's ora_*
// call on the server, with the same values, and the two answers are compared as text,
// errors by their ORA text.
#include "server_functions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "convert.h"
#include "db/session.h"
#include "error_internal.h"
#include "named_cases.h"
#include "rtl/datetime.h"
#include "server_test.h"
#include "support/temp_dir.h"

namespace db::testing {
namespace {

// A row holds inputs and no expected answer, as the file's answer is what the server's is held to.
// The last three members have defaults, so a row can stop after its arguments.
struct FunctionCase {
    std::string name;
    // Written with its ora_ prefix and without the schema; fileExpression cuts four characters off
    // it to get the file's name for the function.
    std::string function;  // the ora_* function the translator writes
    // All of them go to the server in this order, while the file's expression may leave some out.
    // In the trim rows the second one, "B" or "L", is for the server alone, and the file's
    // expression says BOTH or LEADING instead.
    std::vector<Value> args;
    // The expression on the file with $1, $2... for the arguments; empty for FUNCTION($1, ...)
    // of the function's own name.
    std::string expression = "";
    std::string dateFormat = "";         // the session's, when not the default
    // Two characters, the decimal one first and the group one second: with ".," the text 1,234.5
    // is one thousand two hundred thirty-four and a half. A value that isn't empty needs both, as
    // the test reads positions 0 and 1.
    std::string numericCharacters = "";  // the session's, when not the default
};

// gtest finds this by the argument's type and prints the case's name with a failure, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const FunctionCase& c, std::ostream* os) {
    *os << c.name;
}

// Lets the tables write dates as text, such as "2026-12-18 14:30:00", and turns them into a date
// Value with whole seconds. A part that sscanf can't read keeps the zero it started with, so rows
// give all six.
Value at(const char* isoDateTime) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(isoDateTime, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    return Value::date(rtl::ComposeDateTime(rtl::EncodeDate(year, month, day),
                                            rtl::EncodeTime(hour, minute, second, 0)));
}

// The way back from at(), used both to write date literals and to show date answers. Nothing below
// a second is written, so two answers that differ by less can compare equal.
std::string isoText(const Value& date) {
    const rtl::DateTimeParts p = rtl::DecodeDateTime(date.dayNumber());
    char text[32];
    // Four digits for the year keep early ones whole: year 26 comes out as 0026, which the rows
    // with early years need to be read back as the same year.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    return text;
}

// Doubles each quote inside the text, as SQL wants on both sides: o'neil becomes 'o''neil'.
// shown() uses it as well, so a text answer always stands in quotes.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// Writes both kinds of number without regard to the program's locale, so the decimal mark is a
// point whatever numeric characters the case sets. Both sides are handed the same digits.
std::string numberLiteral(const Value& v) {
    if (v.kind() == ValueKind::Integer)
        return std::to_string(v.asInteger());
    char text[32];
    // to_chars gives the shortest digits that read back as the same double: 2.675 is written 2.675
    // and not as its long binary expansion. That form takes at most 24 characters, so the buffer
    // of 32 holds it and no terminator is needed.
    return std::string(text, std::to_chars(text, text + sizeof text, v.asReal()).ptr);
}

// Writes an argument as the file's SQL. Integers and reals share the default branch; the tables
// pass no blobs, which would end up there too.
std::string fileLiteral(const Value& v) {
    switch (v.kind()) {
        case ValueKind::Null:
            return "NULL";
        case ValueKind::Text:
            return quoted(v.text());
        case ValueKind::Date:
            // The format is spelled out so that the literal means the same date when the case has
            // changed the session's own date format.
            return "TO_DATE('" + isoText(v) + "', 'YYYY-MM-DD HH24:MI:SS')";
        default:
            return numberLiteral(v);
    }
}

// Differs from fileLiteral in the dates alone. Quoted texts have no type of their own in
// PostgreSQL until it matches them to a function's parameters, so they need no cast here.
std::string serverLiteral(const Value& v) {
    switch (v.kind()) {
        case ValueKind::Null:
            return "NULL";
        case ValueKind::Text:
            return quoted(v.text());
        case ValueKind::Date:
            // A timestamp literal in ISO order needs no format and doesn't depend on the
            // zevra.nls_date_format a case may set.
            return "timestamp '" + isoText(v) + "'";
        default:
            return numberLiteral(v);
    }
}

// Builds the file's side in two steps: first a template with $1, $2 and so on, given by the case
// or made from the function's name, then the literals in place of the marks. For ora_substr with
// three arguments the template is SUBSTR($1, $2, $3), which becomes SUBSTR('ação', 2, 2).
std::string fileExpression(const FunctionCase& c) {
    std::string expression = c.expression;
    if (expression.empty()) {
        // Drops "ora_", so ora_add_months gives ADD_MONTHS. Where the rest is no function of the
        // file's, as with ora_trunc_date or ora_to_char_number, the case has to bring its own
        // expression.
        std::string name = c.function.substr(4);
        // The cast to unsigned char matters because toupper is undefined for negative values,
        // which a plain char can hold.
        for (char& ch : name)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        expression = name + "(";
        // Arguments count from 1 in the template, so index 0 writes $1 and the later ones put a
        // comma before theirs.
        for (std::size_t i = 0; i < c.args.size(); ++i)
            expression += (i ? ", $" : "$") + std::to_string(i + 1);
        expression += ")";
    }
    // One pass, as an argument's literal may itself hold a "$".
    std::string filled;
    // Reads the template and writes to another string, so an inserted literal is never scanned.
    // The model '$99D99' would otherwise have its $9 taken for a ninth argument. Inside this loop
    // the name at is the position, not the function above.
    for (std::size_t at = 0; at < expression.size(); ++at) {
        // A dollar sign counts as a mark only with a digit right after it; any other, one at the
        // very end included, is copied as it stands.
        if (expression[at] == '$' && at + 1 < expression.size() &&
            std::isdigit(static_cast<unsigned char>(expression[at + 1]))) {
            // Steps onto the digit and turns it into an index: $3 reads args[2], and the loop's
            // own step then moves past the digit. One digit is read, so marks run from $1 to $9
            // and must not go beyond the arguments the case has.
            filled += fileLiteral(c.args[expression[++at] - '1']);
        } else {
            filled += expression[at];
        }
    }
    return filled;
}

// Gives the arguments in the case's order under the schema's name, so the call doesn't depend on
// the search path. The first trim case becomes zevra_engine.ora_trim('xxaxx', 'B', 'x').
std::string serverCall(const FunctionCase& c) {
    std::string call = "zevra_engine." + c.function + "(";
    for (std::size_t i = 0; i < c.args.size(); ++i)
        call += (i ? ", " : "") + serverLiteral(c.args[i]);
    return call + ")";
}

// Numbers to 15 significant digits, as the file keeps them; the error's first line.
std::string shown(const Value& v) {
    // Each kind gets its own look, so answers of different kinds don't pass for equal: the number
    // 7 is shown as 7 and the text as '7', and a NULL differs from the text 'NULL', which has
    // quotes.
    switch (v.kind()) {
        case ValueKind::Null:
            return "NULL";
        case ValueKind::Text:
            return quoted(v.text());
        case ValueKind::Date:
            return "DATE " + isoText(v);
        // The content isn't shown, so two blobs compare equal whatever they hold.
        case ValueKind::Blob:
            return "BLOB";
        // Default settings are used on purpose and not the case's own: both numbers are then
        // written with the same marks, and a difference can come from the value alone.
        default:
            return numberToText(v, NlsSettings{});
    }
}

// Takes the query as a callable and runs it inside the try, so that an error becomes an answer
// like another. A case where both sides refuse the input with the same ORA line passes, and one
// where a single side refuses fails.
template <class Query>
std::string answer(Query&& query) {
    // Only OraError is turned into text; an exception of another type leaves the function and
    // fails the test.
    try {
        return shown(query());
    } catch (const OraError& e) {
        const std::string text = e.what();
        // Cuts the server's own message, which can follow the ORA line and has no counterpart on
        // the file. With no line break find returns npos, and substr then keeps the whole text.
        return text.substr(0, text.find('\n'));
    }
}

class ServerFunctions : public ServerTest, public ::testing::WithParamInterface<FunctionCase> {
  protected:
    // The base class goes first, before db() is used. The functions are then installed for each
    // case anew, ahead of the session settings the case may make.
    void SetUp() override {
        ServerTest::SetUp();
        server::installServerFunctions(db());
    }
};

// The body is the same for all four tables: open a fresh file, give both sessions the case's
// settings, ask each side once and compare the two texts. The settings have to come before the
// questions, as they change how both sides read and write dates and numbers.
TEST_P(ServerFunctions, AnswerAsOnTheFile) {
    const FunctionCase& c = GetParam();
    // Declared before the session, so it is destroyed after it: the session is done with
    // functions.db by the time the directory object goes.
    const support::TempDir dir;
    const std::unique_ptr<Session> file = Session::create((dir.path() / "functions.db").string());
    // An empty format leaves both sides on their defaults. Otherwise both have to change together,
    // or the comparison would show the difference in settings and not one in the functions.
    if (!c.dateFormat.empty()) {
        file->nls().dateFormat = c.dateFormat;
        // The server keeps the session's format in a setting of its own name space, set here as
        // quoted text because a format can hold blanks and colons, as YYYY-MM-DD HH24:MI does.
        db().execute("SET zevra.nls_date_format = " + quoted(c.dateFormat));
    }
    if (!c.numericCharacters.empty()) {
        // The file holds the two characters apart, while the server's setting takes them as one
        // text in the same order, decimal first.
        file->nls().decimalChar = c.numericCharacters[0];
        file->nls().groupChar = c.numericCharacters[1];
        db().execute("SET zevra.nls_numeric_characters = " + quoted(c.numericCharacters));
    }
    const std::string onFile =
        answer([&] { return file->queryValue("SELECT " + fileExpression(c) + " FROM DUAL"); });
    // The value is read inside the callable too, so an error from the call or from reading its one
    // row and column is caught by answer().
    const std::string onServer =
        answer([&] { return db().execute("SELECT " + serverCall(c)).value(0, 0); });
    // On a failure both pieces of SQL are printed, ready to be run by hand on either side.
    EXPECT_EQ(onServer, onFile) << fileExpression(c) << "\n" << serverCall(c);
}

// The NULL argument of the tables. It stands above them because objects of one source file are
// initialised in order, and the tables copy it when the program starts.
const Value kNull;
Value text(const char* t) {
    return Value(std::string(t));
}
// Makes a real even from a whole figure. The SQL doesn't show the difference, as number(2) and
// whole(2) are both written 2.
Value number(double n) {
    return Value(n);
}
// The parameter's type turns a plain int in a row into 64 bits before a constructor of Value is
// chosen.
Value whole(std::int64_t n) {
    return Value(n);
}

// clang-format off
const FunctionCase kTextCases[] = {
    {"UpperAccents",              "ora_upper",     {text("ação")}},
    {"LowerAccents",              "ora_lower",     {text("AÇÃO É")}},
    {"UpperEmptyIsNull",          "ora_upper",     {text("")}},
    {"InitcapWords",              "ora_initcap",   {text("o'neil SÃO-joão 2x abc")}},
    {"InitcapSignsEndWords",      "ora_initcap",   {text("ÀÉ×x÷y")}},
    {"SubstrByCharacter",         "ora_substr",    {text("ação"), whole(2), whole(2)}},
    {"SubstrFromEnd",             "ora_substr",    {text("abcdef"), whole(-3)}},
    {"SubstrZeroIsOne",           "ora_substr",    {text("abc"), whole(0), whole(2)}},
    {"SubstrBeyondEndIsNull",     "ora_substr",    {text("abc"), whole(4)}},
    {"SubstrFractionTruncates",   "ora_substr",    {text("abcdef"), number(2.9), number(2.9)}},
    {"SubstrNegativeCountIsNull", "ora_substr",    {text("abc"), whole(1), whole(-1)}},
    {"SubstrNullCountIsNull",     "ora_substr",    {text("abc"), whole(1), kNull}},
    {"InstrFirst",                "ora_instr",     {text("banana"), text("an")}},
    {"InstrOverlapping",          "ora_instr",     {text("aaaa"), text("aa"), whole(1), whole(3)}},
    {"InstrBackwards",            "ora_instr",     {text("banana"), text("an"), whole(-1), whole(1)}},
    {"InstrBackwardsSecond",      "ora_instr",     {text("banana"), text("an"), whole(-1), whole(2)}},
    {"InstrNotFound",             "ora_instr",     {text("banana"), text("x")}},
    {"InstrBeyondEnd",            "ora_instr",     {text("banana"), text("a"), whole(9)}},
    {"InstrZeroOccurrence",       "ora_instr",     {text("banana"), text("a"), whole(1), whole(0)}},
    {"InstrEmptyNeedleIsNull",    "ora_instr",     {text("banana"), text("")}},
    {"LengthByCharacter",         "ora_length",    {text("ação")}},
    {"LengthEmptyIsNull",         "ora_length",    {text("")}},
    {"LpadRepeatsFiller",         "ora_lpad",      {text("7"), whole(5), text("ab")}},
    {"LpadCutsLongText",          "ora_lpad",      {text("abcdef"), whole(3)}},
    {"LpadZeroIsNull",            "ora_lpad",      {text("abc"), whole(0)}},
    {"RpadBlanks",                "ora_rpad",      {text("ação"), whole(6)}},
    {"TrimBoth",                  "ora_trim",      {text("xxaxx"), text("B"), text("x")},
                                  "TRIM(BOTH $3 FROM $1)"},
    {"TrimLeading",               "ora_trim",      {text("xxaxx"), text("L"), text("x")},
                                  "TRIM(LEADING $3 FROM $1)"},
    {"TrimToNothingIsNull",       "ora_trim",      {text("   "), text("B"), text(" ")}, "TRIM($1)"},
    {"TrimSetOfTwo",              "ora_trim",      {text("abc"), text("B"), text("ab")},
                                  "TRIM($3 FROM $1)"},
    {"LtrimSet",                  "ora_ltrim",     {text("xyxa"), text("xy")}},
    {"RtrimBlanks",               "ora_rtrim",     {text("a  ")}},
    {"ReplaceRemovesWithoutThird", "ora_replace",  {text("banana"), text("a")}},
    {"ReplaceNullSearchKeeps",    "ora_replace",   {text("banana"), kNull, text("x")}},
    {"ReplaceAll",                "ora_replace",   {text("banana"), text("an"), text("AN")}},
    {"ReplaceToNothingIsNull",    "ora_replace",   {text("aa"), text("a")}},
    {"ChrAccent",                 "ora_chr",       {whole(231)}},
    {"ChrOutOfRange",             "ora_chr",       {number(-1.5)}},
    {"AsciiFirstCodePoint",       "ora_ascii",     {text("ção")}},
    {"TranslateRemovesBeyondTo",  "ora_translate", {text("a-b_c"), text("-_"), text(" ")}},
    {"TranslateAccents",          "ora_translate", {text("ação"), text("çã"), text("ca")}},
    {"TranslateFirstMappingWins", "ora_translate", {text("aab"), text("aa"), text("xy")}},
    {"LpadOfNumber",              "ora_lpad",      {whole(7), whole(3), text("0")}},
    {"LengthOfNumber",            "ora_length",    {number(-1.5)}},
    {"SubstrOfNumber",            "ora_substr",    {number(0.25), whole(1), whole(2)}},
    {"ReplaceInNumber",           "ora_replace",   {number(1.5), text(","), text(".")}},
    {"TrimOfNumber",              "ora_trim",      {whole(1001), text("B"), text("1")}, "TRIM($3 FROM $1)"},
    {"ConcatNullIsEmpty",         "ora_concat",    {text("a"), kNull, text("b")}, "$1 || $2 || $3"},
    {"ConcatOfNullsIsNull",       "ora_concat",    {kNull, text("")}, "$1 || $2"},
};

// No row needs an expression here, since each name without ora_ is the file's function: ora_mod
// with -7 and 3 becomes MOD(-7, 3). The values sit on edges such as halves, negative digits, zero
// divisors and powers too large. Refusals are answers too, as with SQRT(-4), which is ORA-01428 on
// both sides.
const FunctionCase kNumberCases[] = {
    {"AbsNegative",               "ora_abs",       {number(-2.5)}},
    {"SignNegative",              "ora_sign",      {number(-0.1)}},
    {"SignZero",                  "ora_sign",      {whole(0)}},
    {"CeilNegative",              "ora_ceil",      {number(-1.5)}},
    {"FloorNegative",             "ora_floor",     {number(-1.5)}},
    {"RoundHalfUp",               "ora_round",     {number(2.5)}},
    {"RoundNegativeHalf",         "ora_round",     {number(-0.5)}},
    {"RoundDecimalHalf",          "ora_round",     {number(2.675), whole(2)}},
    {"RoundNegativeDigits",       "ora_round",     {number(1250), whole(-2)}},
    {"RoundFractionalDigits",     "ora_round",     {number(1.255), number(2.7)}},
    {"TruncDecimals",             "ora_trunc",     {number(-2.679), whole(2)}},
    {"TruncNegativeDigits",       "ora_trunc",     {number(1299), whole(-2)}},
    {"ModSignOfDividend",         "ora_mod",       {whole(-7), whole(3)}},
    {"ModByZeroIsDividend",       "ora_mod",       {whole(7), whole(0)}},
    {"ModDecimals",               "ora_mod",       {number(7.5), number(2)}},
    {"PowerWhole",                "ora_power",     {whole(2), whole(10)}},
    {"PowerNegativeExponent",     "ora_power",     {whole(2), whole(-2)}},
    {"PowerFractional",           "ora_power",     {whole(2), number(0.5)}},
    {"PowerNegativeBaseFraction", "ora_power",     {whole(-8), number(0.5)}},
    {"PowerZeroToNegative",       "ora_power",     {whole(0), whole(-1)}},
    {"PowerBeyondTheLargestNumber", "ora_power",  {whole(10), whole(400)}},
    {"PowerOfNegativeBase",       "ora_power",     {whole(-2), whole(3)}},
    {"SqrtExact",                 "ora_sqrt",      {whole(16)}},
    {"SqrtIrrational",            "ora_sqrt",      {whole(2)}},
    {"SqrtNegative",              "ora_sqrt",      {whole(-4)}},
    {"GreatestNumbers",           "ora_greatest",  {whole(3), number(7.5), whole(-1)}},
    {"GreatestWithNullIsNull",    "ora_greatest",  {whole(3), kNull}},
    {"GreatestTextByBytes",       "ora_greatest",  {text("apple"), text("Banana"), text("ção")}},
    {"LeastNumbers",              "ora_least",     {whole(3), number(-7.5), whole(1)}},
    {"LeastTextEmptyIsNull",      "ora_least",     {text("b"), text("")}},
    {"LeastDates",                "ora_least",     {at("2026-12-18 10:00:00"), at("2026-01-02 00:00:00")}},
};

// Adding, subtracting, truncating, rounding and extracting need expressions, as the file writes
// them with operators or with names it shares with numbers; the rest derive from the function's
// name. EXTRACT reads $2, because the first argument names the field for the server. A third of a
// day reaches both sides as 0.3333333333333333, a little short of eight hours, so that row also
// tests the rounding to seconds.
const FunctionCase kDateCases[] = {
    {"AddDayFraction",            "ora_date_add",  {at("2026-12-18 00:00:00"), number(1.0 / 3)}, "$1 + $2"},
    {"AddDaysBack",               "ora_date_add",  {at("2026-03-01 06:00:00"), number(-1.25)}, "$1 + $2"},
    {"AddBeyondYear9999",         "ora_date_add",  {at("9999-12-31 00:00:00"), whole(1)}, "$1 + $2"},
    {"DiffHalfDay",               "ora_date_diff", {at("2026-12-18 12:00:00"), at("2026-12-18 00:00:00")},
                                  "$1 - $2"},
    {"DiffNegative",              "ora_date_diff", {at("2026-12-01 00:00:00"), at("2026-12-18 06:00:00")},
                                  "$1 - $2"},
    {"TruncDay",                  "ora_trunc_date", {at("2026-12-18 14:30:00")}, "TRUNC($1)"},
    {"TruncWeekToSunday",         "ora_trunc_date", {at("2026-12-18 14:30:00"), text("D")}, "TRUNC($1, $2)"},
    {"TruncQuarter",              "ora_trunc_date", {at("2026-12-18 14:30:00"), text("Q")}, "TRUNC($1, $2)"},
    {"TruncYear",                 "ora_trunc_date", {at("2026-12-18 14:30:00"), text("yyyy")}, "TRUNC($1, $2)"},
    {"TruncHour",                 "ora_trunc_date", {at("2026-12-18 14:30:59"), text("HH24")}, "TRUNC($1, $2)"},
    {"TruncUnknownUnit",          "ora_trunc_date", {at("2026-12-18 14:30:00"), text("XX")}, "TRUNC($1, $2)"},
    {"RoundDayAtNoon",            "ora_round_date", {at("2026-12-18 12:00:00")}, "ROUND($1)"},
    {"RoundMonthOn16th",          "ora_round_date", {at("2026-02-16 00:00:00"), text("MM")}, "ROUND($1, $2)"},
    {"RoundMonthOn15th",          "ora_round_date", {at("2026-02-15 23:59:59"), text("MM")}, "ROUND($1, $2)"},
    {"RoundYearOnFirstJuly",      "ora_round_date", {at("2026-07-01 00:00:00"), text("YYYY")}, "ROUND($1, $2)"},
    {"RoundQuarter",              "ora_round_date", {at("2026-11-16 00:00:00"), text("Q")}, "ROUND($1, $2)"},
    {"RoundWeek",                 "ora_round_date", {at("2026-12-16 12:00:00"), text("D")}, "ROUND($1, $2)"},
    {"RoundMinute",               "ora_round_date", {at("2026-12-18 14:30:30"), text("MI")}, "ROUND($1, $2)"},
    {"AddMonthsLastDayStays",     "ora_add_months", {at("2026-02-28 10:15:00"), whole(1)}},
    {"AddMonthsClampsDay",        "ora_add_months", {at("2026-01-31 10:15:00"), whole(1)}},
    {"AddMonthsBack",             "ora_add_months", {at("2026-03-31 00:00:00"), whole(-13)}},
    {"AddMonthsFractionTruncates", "ora_add_months", {at("2026-01-15 00:00:00"), number(1.9)}},
    {"AddMonthsBeyond9999",       "ora_add_months", {at("9999-06-01 00:00:00"), whole(12)}},
    {"LastDayLeapYear",           "ora_last_day",  {at("2028-02-10 08:00:00")}},
    {"MonthsBetweenSameDay",      "ora_months_between", {at("2026-12-18 10:00:00"), at("2026-01-18 00:00:00")}},
    {"MonthsBetweenLastDays",     "ora_months_between", {at("2026-03-31 00:00:00"), at("2026-02-28 00:00:00")}},
    {"MonthsBetweenFraction",     "ora_months_between", {at("2026-12-01 12:00:00"), at("2026-10-18 00:00:00")}},
    {"MonthsBetweenNegative",     "ora_months_between", {at("2026-01-01 00:00:00"), at("2026-02-15 00:00:00")}},
    {"NextDayFullName",           "ora_next_day",  {at("2026-12-18 09:00:00"), text("segunda-feira")}},
    {"NextDayWithoutFeira",       "ora_next_day",  {at("2026-12-18 09:00:00"), text("Terça")}},
    {"NextDaySameWeekdayIsAWeek", "ora_next_day",  {at("2026-12-18 09:00:00"), text("SEX")}},
    {"NextDayUnknownName",        "ora_next_day",  {at("2026-12-18 09:00:00"), text("Friday")}},
    {"ExtractYear",               "ora_extract",   {text("YEAR"), at("2026-12-18 14:30:05")}, "EXTRACT(YEAR FROM $2)"},
    {"ExtractSecond",             "ora_extract",   {text("SECOND"), at("2026-12-18 14:30:05")}, "EXTRACT(SECOND FROM $2)"},
};

// Number and date conversions are separate functions on the server but both TO_CHAR on the file,
// hence the expressions. The implicit rows use $1 + 0 and ADD_MONTHS($1, 0) to make the file
// convert the text by itself. In rows ending in "", "", ".," the two empty texts keep the derived
// name and the default date format, so the last one sets the numeric characters.
const FunctionCase kConversionCases[] = {
    {"NumberTextDecimalComma",    "ora_to_char_number", {number(0.5)}, "TO_CHAR($1)"},
    {"NumberTextNegativeFraction", "ora_to_char_number", {number(-1.25)}, "TO_CHAR($1)"},
    {"NumberTextFifteenDigits",   "ora_to_char_number", {number(2.0 / 3)}, "TO_CHAR($1)"},
    {"NumberTextExponent",        "ora_to_char_number", {number(1.5e45)}, "TO_CHAR($1)"},
    {"NumberTextSmallExponent",   "ora_to_char_number", {number(1.5e-45)}, "TO_CHAR($1)"},
    {"NumberTextDecimalPoint",    "ora_to_char_number", {number(1234.5)}, "TO_CHAR($1)", "", ".,"},
    {"NumberModelLeadingZero",    "ora_to_char_number", {whole(5), text("09")}, "TO_CHAR($1, $2)"},
    {"NumberModelNegative",       "ora_to_char_number", {whole(-5), text("09")}, "TO_CHAR($1, $2)"},
    {"NumberModelGroups",         "ora_to_char_number", {number(1234567.891), text("FM999G999G990D00")},
                                  "TO_CHAR($1, $2)"},
    {"NumberModelGroupsPoint",    "ora_to_char_number", {number(1234567.891), text("999G999G990D00")},
                                  "TO_CHAR($1, $2)", "", ".,"},
    {"NumberModelRoundsHalf",     "ora_to_char_number", {number(2.675), text("9D99")}, "TO_CHAR($1, $2)"},
    {"NumberModelZero",           "ora_to_char_number", {whole(0), text("999")}, "TO_CHAR($1, $2)"},
    {"NumberModelHalfWithoutZero", "ora_to_char_number", {number(0.5), text("999D99")}, "TO_CHAR($1, $2)"},
    {"NumberModelFillTrailing",   "ora_to_char_number", {number(1.5), text("FM9D99")}, "TO_CHAR($1, $2)"},
    {"NumberModelOverflow",       "ora_to_char_number", {whole(123), text("99")}, "TO_CHAR($1, $2)"},
    {"NumberModelSignTrailing",   "ora_to_char_number", {whole(-12), text("99S")}, "TO_CHAR($1, $2)"},
    {"NumberModelMinusTrailing",  "ora_to_char_number", {whole(12), text("99MI")}, "TO_CHAR($1, $2)"},
    {"NumberModelBrackets",       "ora_to_char_number", {whole(-12), text("99PR")}, "TO_CHAR($1, $2)"},
    {"NumberModelCurrency",       "ora_to_char_number", {number(12.5), text("L99D99")}, "TO_CHAR($1, $2)"},
    {"NumberModelBlankZero",      "ora_to_char_number", {whole(0), text("B999")}, "TO_CHAR($1, $2)"},
    {"NumberModelScientific",     "ora_to_char_number", {number(12345.678), text("9D99EEEE")}, "TO_CHAR($1, $2)"},
    {"NumberModelHex",            "ora_to_char_number", {whole(255), text("0XXX")}, "TO_CHAR($1, $2)"},
    {"NumberModelMultiplier",     "ora_to_char_number", {number(1.5), text("99V99")}, "TO_CHAR($1, $2)"},
    {"NumberModelNegativeRoundedToZero", "ora_to_char_number", {number(-0.004), text("9D99")}, "TO_CHAR($1, $2)"},
    {"NumberModelLonelyZero",     "ora_to_char_number", {number(0.4), text("FM9")}, "TO_CHAR($1, $2)"},
    {"NumberModelScientificZero", "ora_to_char_number", {whole(0), text("9D9EEEE")}, "TO_CHAR($1, $2)"},
    {"NumberModelScientificSmall", "ora_to_char_number", {number(0.00001234), text("9D99EEEE")}, "TO_CHAR($1, $2)"},
    {"NumberModelHexZero",        "ora_to_char_number", {whole(0), text("XX")}, "TO_CHAR($1, $2)"},
    {"NumberModelHexNegative",    "ora_to_char_number", {whole(-1), text("XX")}, "TO_CHAR($1, $2)"},
    {"NumberModelLiteralMarks",   "ora_to_char_number", {number(1234.5), text("9,999.99")}, "TO_CHAR($1, $2)"},
    {"NumberModelLeadingSign",    "ora_to_char_number", {number(3.5), text("S9D9")}, "TO_CHAR($1, $2)"},
    {"NumberModelDollar",         "ora_to_char_number", {number(-3.5), text("$9D99")}, "TO_CHAR($1, $2)"},
    {"NumberModelFillNegative",   "ora_to_char_number", {number(-3.5), text("FM990D00")}, "TO_CHAR($1, $2)"},
    {"NumberModelTwoDecimals",    "ora_to_char_number", {whole(1), text("9DD9")}, "TO_CHAR($1, $2)"},
    {"NumberModelInvalid",        "ora_to_char_number", {whole(1), text("9Z")}, "TO_CHAR($1, $2)"},
    {"ToNumberDecimalComma",      "ora_to_number",  {text(" 1,5 ")}},
    {"ToNumberExponent",          "ora_to_number",  {text("-1,5E3")}},
    {"ToNumberNotANumber",        "ora_to_number",  {text("1.5")}},
    {"ToNumberDecimalPoint",      "ora_to_number",  {text("1.5")}, "", "", ".,"},
    {"ToNumberModelGroups",       "ora_to_number",  {text("1.234,5"), text("9G999D9")}},
    {"ToNumberModelBrackets",     "ora_to_number",  {text("<12>"), text("99PR")}},
    {"ToNumberModelTooManyDigits", "ora_to_number", {text("1234"), text("999")}},
    {"ToNumberModelGroupsPoint",  "ora_to_number",  {text("1,234.5"), text("9G999D9")}, "", "", ".,"},
    {"ToNumberModelTrailingMinus", "ora_to_number", {text("12-"), text("99MI")}},
    {"ToNumberModelMultiplier",   "ora_to_number",  {text("150"), text("9V99")}},
    {"ToNumberModelScientific",   "ora_to_number",  {text("1,5E+03"), text("9D9EEEE")}},
    {"ToNumberModelDollar",       "ora_to_number",  {text("$12,50"), text("$99D99")}},
    {"ToNumberOfBlanks",          "ora_to_number",  {text("  "), text("99")}},
    {"ToNumberModelHex",          "ora_to_number",  {text("ff"), text("XX")}},
    {"ImplicitNumberBlanks",      "ora_implicit_number", {text("\t2 ")}, "$1 + 0"},
    {"ImplicitNumberInvalid",     "ora_implicit_number", {text("2x")}, "$1 + 0"},
    {"DateTextSessionFormat",     "ora_to_char_date", {at("2026-12-18 14:30:00")}, "TO_CHAR($1)"},
    {"DateTextOtherFormat",       "ora_to_char_date", {at("2026-12-18 14:30:00")}, "TO_CHAR($1)",
                                  "YYYY-MM-DD HH24:MI"},
    {"DateTextEarlyYear",         "ora_to_char_date", {at("0026-02-07 08:05:09")}, "TO_CHAR($1)"},
    {"DateModelCommonWithTime",   "ora_to_char_date", {at("2026-02-07 08:05:09"), text("YYYY-MM-DD HH24:MI:SS")},
                                  "TO_CHAR($1, $2)"},
    {"DateModelNames",            "ora_to_char_date", {at("2026-03-01 14:30:00"), text("Day, DD \"de\" Month YYYY")},
                                  "TO_CHAR($1, $2)"},
    {"DateModelFillMode",         "ora_to_char_date", {at("2026-03-01 14:30:00"), text("FMDay, DD \"de\" month")},
                                  "TO_CHAR($1, $2)"},
    {"DateModelAbbreviations",    "ora_to_char_date", {at("2026-02-07 00:05:09"), text("DY MON dy Mon")},
                                  "TO_CHAR($1, $2)"},
    {"DateModelTwelveHour",       "ora_to_char_date", {at("2026-12-18 00:05:09"), text("HH:MI:SS AM p.m.")},
                                  "TO_CHAR($1, $2)"},
    {"DateModelNumbers",          "ora_to_char_date", {at("2026-01-04 13:05:09"), text("Y YY YYY DDD D Q WW IW W J SSSSS")},
                                  "TO_CHAR($1, $2)"},
    {"DateModelIsoWeekAcrossYears", "ora_to_char_date", {at("2027-01-01 00:00:00"), text("IW WW W D")},
                                  "TO_CHAR($1, $2)"},
    {"DateModelUnknown",          "ora_to_char_date", {at("2026-01-04 13:05:09"), text("DD/XX")}, "TO_CHAR($1, $2)"},
    {"DateModelEarlyYear",        "ora_to_char_date", {at("0026-02-07 00:00:00"), text("YYYY Y YY DD/MM")}, "TO_CHAR($1, $2)"},
    {"DateModelQuotedAndPunctuation", "ora_to_char_date", {at("2026-12-18 18:00:00"), text("\"dia\" DD, HH12 PM")}, "TO_CHAR($1, $2)"},
    {"DateModelCapitalMeridian",  "ora_to_char_date", {at("2026-12-18 18:00:00"), text("Am P.m.")}, "TO_CHAR($1, $2)"},
    {"DateModelUnclosedQuote",    "ora_to_char_date", {at("2026-12-18 18:00:00"), text("DD \"de")}, "TO_CHAR($1, $2)"},
    {"ToDateAbbreviatedMonth",    "ora_to_date",    {text("18-dez-2026"), text("DD-MON-YYYY")}},
    {"ToDateDayNameIgnored",      "ora_to_date",    {text("sexta-feira, 18/12/2026"), text("DAY, DD/MM/YYYY")}},
    {"ToDateBlanksAround",        "ora_to_date",    {text("  18/12/2026  ")}},
    {"ToDateEndsEarly",           "ora_to_date",    {text("18/12"), text("DD/MM/YYYY HH24:MI")}},
    {"ToDateSecondsOfDay",        "ora_to_date",    {text("2026-12-18 52200"), text("YYYY-MM-DD SSSSS")}},
    {"ToDateNoonTwelveHour",      "ora_to_date",    {text("12:00 AM 18/12/2026"), text("HH:MI AM DD/MM/YYYY")}},
    {"ToDateHour13TwelveHour",    "ora_to_date",    {text("13:00 18/12/2026"), text("HH:MI DD/MM/YYYY")}},
    {"ToDateRoundYearFourDigits", "ora_to_date",    {text("18/12/1926"), text("DD/MM/RR")}},
    {"ToDateYearZero",            "ora_to_date",    {text("18/12/0000")}},
    {"ToDateDayOfYearBeyond",     "ora_to_date",    {text("2026 366"), text("YYYY DDD")}},
    {"ToDateMinuteOutOfRange",    "ora_to_date",    {text("18/12/2026 10:60"), text("DD/MM/YYYY HH24:MI")}},
    {"ToDateMissingMeridian",     "ora_to_date",    {text("18/12/2026 10:00 XM"), text("DD/MM/YYYY HH:MI AM")}},
    {"ToDateBadDayName",          "ora_to_date",    {text("xyz 18/12/2026"), text("DY DD/MM/YYYY")}},
    {"ToDateSessionFormat",       "ora_to_date",    {text("18/12/2026")}},
    {"ToDateLenientPunctuation",  "ora_to_date",    {text("18-12.2026 14.30"), text("DD/MM/YYYY HH24:MI")}},
    {"ToDateDigitsRun",           "ora_to_date",    {text("18122026"), text("DDMMYYYY")}},
    {"ToDateMonthName",           "ora_to_date",    {text("1 de março de 2026"), text("DD \"de\" MONTH \"de\" YYYY")}},
    {"ToDateTwelveHourPm",        "ora_to_date",    {text("18/12/2026 02:30 PM"), text("DD/MM/YYYY HH:MI AM")}},
    {"ToDateRoundYear",           "ora_to_date",    {text("18/12/95"), text("DD/MM/RR")}},
    {"ToDateYearAsWritten",       "ora_to_date",    {text("18/12/26"), text("DD/MM/YYYY")}},
    {"ToDateDayOfYear",           "ora_to_date",    {text("2024 060"), text("YYYY DDD")}},
    {"ToDateJulian",              "ora_to_date",    {text("2461393"), text("J")}},
    {"ToDateOfNumber",            "ora_to_date",    {whole(20261218), text("YYYYMMDD")}},
    {"ToDateExactLengths",        "ora_to_date",    {text("1/12/2026"), text("FXDD/MM/YYYY")}},
    {"ToDateFebruary30",          "ora_to_date",    {text("30/02/2026")}},
    {"ToDateBadMonth",            "ora_to_date",    {text("18/13/2026")}},
    {"ToDateTrailingText",        "ora_to_date",    {text("18/12/2026 10:00")}},
    {"ToDateHourOutOfRange",      "ora_to_date",    {text("18/12/2026 24:00"), text("DD/MM/YYYY HH24:MI")}},
    {"ToDateLetterForDigit",      "ora_to_date",    {text("1x/12/2026")}},
    {"ToDateMeridianAndHour24",   "ora_to_date",    {text("18/12/2026"), text("DD/MM/YYYY HH24 AM")}},
    {"ToDateCodeTwice",           "ora_to_date",    {text("18/12/2026"), text("DD/MM/YYYY MM")}},
    {"ToDateWeekInInput",         "ora_to_date",    {text("18/12/2026"), text("DD/MM/YYYY WW")}},
    {"ToDateLiteralMismatch",     "ora_to_date",    {text("18x12"), text("DD\"/\"MM")}},
    {"ImplicitDateOtherFormat",   "ora_implicit_date", {text("2026-12-18")}, "ADD_MONTHS($1, 0)", "YYYY-MM-DD"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Text, ServerFunctions, ::testing::ValuesIn(kTextCases),
                         rowName<FunctionCase>);
// The first word tells the tables apart, as all four feed the same test: names have to be unique
// inside one table but not across them.
INSTANTIATE_TEST_SUITE_P(Numbers, ServerFunctions, ::testing::ValuesIn(kNumberCases),
                         rowName<FunctionCase>);
INSTANTIATE_TEST_SUITE_P(Dates, ServerFunctions, ::testing::ValuesIn(kDateCases),
                         rowName<FunctionCase>);
// A row added to kConversionCases is picked up here without further work, as ValuesIn takes the
// length from the array.
INSTANTIATE_TEST_SUITE_P(Conversions, ServerFunctions, ::testing::ValuesIn(kConversionCases),
                         rowName<FunctionCase>);

// LISTAGG is the server's own string_agg with the keys as its ORDER BY, the empty text
// passed over as NULL.
TEST_F(ServerTest, ListaggIsStringAggInTheKeysOrder) {
    // string_agg is built into the server, so this test doesn't install the engine's functions.
    const support::TempDir dir;
    const std::unique_ptr<Session> file = Session::create((dir.path() / "listagg.db").string());
    file->execute("CREATE TABLE item (name VARCHAR2(10), rank NUMBER)");
    db().execute("CREATE TABLE item (name varchar(10), rank numeric)");
    // The rows cover a missing key, a NULL name, an empty name and two rows of rank 1. That tie
    // can't change the result, because one of its names is NULL and is passed over.
    for (const char* row : {"('b', 2)", "('a', NULL)", "(NULL, 1)", "('', 0)", "('c', 1)"}) {
        // The same text goes to both sides, so the two tables can't drift apart when a row is
        // changed.
        file->execute(std::string("INSERT INTO item VALUES ") + row);
        db().execute(std::string("INSERT INTO item VALUES ") + row);
    }
    // By falling rank with the missing one first the names come as a, b, then c beside the NULL,
    // then the empty one, which gives "a, b, c". Without nullif the empty name would count as an
    // item and leave a separator at the end.
    EXPECT_EQ(
        db().execute("SELECT string_agg(nullif(name, ''), ', ' ORDER BY rank DESC NULLS FIRST)"
                     " FROM item")
            .value(0, 0),
        file->queryValue("SELECT LISTAGG(name, ', ') WITHIN GROUP (ORDER BY rank DESC)"
                         " FROM item"));
    // No rank is above 5, so the lists are made from no rows. An aggregate without GROUP BY still
    // returns one row, which is why value(0, 0) can be read, and string_agg gives NULL there and
    // not an empty text.
    EXPECT_EQ(db().execute("SELECT string_agg(nullif(name, ''), ', ' ORDER BY rank) FROM item"
                           " WHERE rank > 5")
                  .value(0, 0),
              file->queryValue("SELECT LISTAGG(name, ', ') WITHIN GROUP (ORDER BY rank)"
                               " FROM item WHERE rank > 5"));
}

// MERGE's check of the source rows that match one target row, which the file's translation
// also calls.
TEST_F(ServerTest, MergeMatchRefusesASecondMatch) {
    server::installServerFunctions(db());
    // Counts of 0 and 1 are let through and come back unchanged, both asked in one statement and
    // read as two columns of its row.
    const server::ServerRows rows =
        db().execute("SELECT zevra_engine.ora_merge_match(0), zevra_engine.ora_merge_match(1)");
    EXPECT_EQ(rows.value(0, 0), Value(0));
    EXPECT_EQ(rows.value(0, 1), Value(1));
    // The expected text comes from the engine's own error and not from a copy here, so the two
    // can't diverge. It is compared whole, which means the server's error must add no line of its
    // own.
    EXPECT_EQ(oraMessage([&] { db().execute("SELECT zevra_engine.ora_merge_match(2)"); }),
              errors::oraError<30926>().what());
}

// A login of no rights of its own calls them and gets the engine's error texts.
TEST_F(ServerTest, EveryLoginCallsTheFunctions) {
    // Installed with the connection's own rights, before the switch to a role that was granted
    // none.
    server::installServerFunctions(db());
    // Roles belong to the whole server and not to one database, so this one would outlast the
    // test's database if it weren't dropped at the end.
    db().execute("CREATE ROLE clerk");
    // From here the same connection is checked with the clerk's rights. The test grants nothing,
    // so the calls work only if the install itself opened the schema and its functions to others.
    db().execute("SET ROLE clerk");
    EXPECT_EQ(db().execute("SELECT zevra_engine.ora_lpad('7', 3, '0')").value(0, 0), Value("007"));
    // The statement fails outside a transaction, so the connection is usable right after it and
    // the RESET below goes through.
    EXPECT_EQ(oraMessage([&] { db().execute("SELECT zevra_engine.ora_sqrt(-4)"); }),
              "ORA-01428: argument '-4' is out of range");
    // Has to come before the drop: the server doesn't let a session drop the role it is acting as,
    // and the clerk has no right to drop roles anyway.
    db().execute("RESET ROLE");
    db().execute("DROP ROLE clerk");
}

// Installing over an existing schema has to succeed and leave working functions. The call
// afterwards proves the second part: ora_substr from position 2 without a count runs to the end,
// so 'abc' gives bc.
TEST_F(ServerTest, SecondInstallReplacesTheFunctions) {
    server::installServerFunctions(db());
    server::installServerFunctions(db());
    EXPECT_EQ(db().execute("SELECT zevra_engine.ora_substr('abc', 2)").value(0, 0), Value("bc"));
}

}  // namespace
}  // namespace db::testing
