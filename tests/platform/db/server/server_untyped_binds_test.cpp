// A bind of no type the statement tells (TRUNC(:1) + 1) holds a date or a number by what is
// bound: the file reads both as numbers, since its dates are day numbers; the server picks the
// engine's function by the value's own type. The same statements give the same answers on
// both.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "db/session.h"
#include "named_cases.h"
#include "server_test.h"
#include "support/temp_dir.h"

namespace db::testing {
namespace {

// Runs each statement on two engine sessions, one on a database file and one on the server, and
// holds both answers to one expected value. A case pairs the SQL with its binds; the parameterised
// test takes its cases from one shared list, and its table of three consecutive days lets the date
// cases answer with a row count. The last test checks text the two stores render differently, so
// it keeps its own list and opens only a server session.
struct UntypedCase {
    // Stays empty in the last test, which loops over its cases instead of instantiating them.
    std::string name;
    std::string sql;
    // In placeholder order: the first is :1, the second :2.
    std::vector<Value> binds;
    Value expected;
};

// Day numbers: a midnight and 18:00 of the same day.
const Value kDay = Value::date(46085);
// The fraction separates the two functions: TRUNC gives 46085 and ROUND gives 46086.
const Value kAfternoon = Value::date(46085.75);

// Counts are over the days 46084, 46085 and 46086. TRUNC(46085.75) + 1 is 46086, which two days
// precede; 46085 - 2 + 1 is 46084, which only the first day does not exceed. A null bound compares
// as unknown and counts no row, but inside NVL it yields to D itself, so all three count. The
// blob's three bytes would be two characters if read as UTF-8, hence a length of 3.
const std::vector<UntypedCase>& cases() {
    static const std::vector<UntypedCase> list = {
        {"TruncOfADateComparedWithDates",
         "SELECT COUNT(*) FROM DAYS WHERE D < TRUNC(:1) + 1",
         {kAfternoon},
         Value(2)},
        {"TruncOfADateMinusDays",
         "SELECT COUNT(*) FROM DAYS WHERE D > TRUNC(:1) - 1",
         {kAfternoon},
         Value(2)},
        {"DaysAddedToTheSecond",
         "SELECT COUNT(*) FROM DAYS WHERE D = :1 + 0.25",
         {Value::date(46084.75)},
         Value(1)},
        {"DateMinusDateInDays", "SELECT :1 - :2 FROM DUAL", {kAfternoon, kDay}, Value(0.75)},
        {"RoundOfADate", "SELECT COUNT(*) FROM DAYS WHERE D = ROUND(:1)", {kAfternoon}, Value(1)},
        {"TruncOfANumberPlusOne", "SELECT TRUNC(:1) + 1 FROM DUAL", {Value(2.7)}, Value(3)},
        {"TruncOfANegativeNumberMinusOne",
         "SELECT TRUNC(:1) - 1 FROM DUAL",
         {Value(-2.5)},
         Value(-3)},
        {"RoundOfANumber", "SELECT ROUND(:1) FROM DUAL", {Value(2.5)}, Value(3)},
        {"NumberComparedAfterTrunc",
         "SELECT COUNT(*) FROM DUAL WHERE TRUNC(:1) + 1 > 3",
         {Value(3.2)},
         Value(1)},
        {"IntegerPlusInteger", "SELECT :1 + :2 FROM DUAL", {Value(40), Value(2)}, Value(42)},
        {"TextReadAsANumber", "SELECT TRUNC(:1) + 1 FROM DUAL", {Value("7")}, Value(8)},
        {"NullGivesNull", "SELECT TRUNC(:1) + 1 FROM DUAL", {Value()}, Value()},
        {"ChainOfBindsAndANumber",
         "SELECT :1 + :2 + 1 FROM DUAL",
         {Value(40), Value(2)},
         Value(43)},
        {"ChainOfBindsMinusANumber",
         "SELECT :1 - :2 - 1 FROM DUAL",
         {Value(10), Value(2)},
         Value(7)},
        {"ChainOfADateAndDays",
         "SELECT COUNT(*) FROM DAYS WHERE D <= :1 + :2 + 1",
         {kDay, Value(-2)},
         Value(1)},
        {"NumberAgainstADateIsItsDayNumber",
         "SELECT COUNT(*) FROM DAYS WHERE D < TRUNC(:1) + 1",
         {Value(46085.75)},
         Value(2)},
        {"NullAgainstADate",
         "SELECT COUNT(*) FROM DAYS WHERE D < TRUNC(:1) + 1",
         {Value()},
         Value(0)},
        {"NullOfADerivedTableOrADate",
         "SELECT COUNT(*) FROM DAYS, (SELECT :1 X FROM DUAL) A WHERE D <= NVL(A.X, D)",
         {Value()},
         Value(3)},
        {"LengthOfABlobCountsItsBytes",
         "SELECT LENGTH(:1) FROM DUAL",
         {Value::blob(Bytes{0xc3, 0xa7, 0x41})},
         Value(3)},
        {"DateOfADerivedTableOrADate",
         "SELECT COUNT(*) FROM DAYS, (SELECT :1 X FROM DUAL) A WHERE D <= COALESCE(A.X, D)",
         {kDay},
         Value(2)},
    };
    return list;
}

// Built on ServerTest, not OwnerSessionTest: the test creates the engine itself, and creating it
// twice in one database is refused with ORA-01501.
class UntypedBinds : public ServerTest, public ::testing::WithParamInterface<UntypedCase> {};

// The directory is declared before the sessions, so it outlives them: locals are destroyed in
// reverse order.
TEST_P(UntypedBinds, AnswerAsOnTheFile) {
    const UntypedCase& c = GetParam();
    const support::TempDir dir;
    const std::unique_ptr<Session> file = Session::create((dir.path() / "untyped.db").string());
    const std::unique_ptr<Session> server = Session::create(uri());
    for (Session* session : {file.get(), server.get()}) {
        session->execute("CREATE TABLE DAYS (D DATE)");
        // Midnights on either side of 46085, so a result one day off changes the count.
        for (double day : {46084.0, 46085.0, 46086.0})
            session->execute("INSERT INTO DAYS VALUES (:1)", {Value::date(day)});
    }
    // EXPECT rather than ASSERT, so a mismatch on the file still lets the server's answer be
    // checked.
    EXPECT_EQ(file->queryValue(c.sql, c.binds), c.expected) << "file: " << c.sql;
    EXPECT_EQ(server->queryValue(c.sql, c.binds), c.expected) << "server: " << c.sql;
}

INSTANTIATE_TEST_SUITE_P(Cases, UntypedBinds, ::testing::ValuesIn(cases()), rowName<UntypedCase>);

// The text of a date bound plus days: the server knows the value's type, where the file takes
// :1 + 1 as a number (its dates are day numbers), a difference of the stores.
TEST_F(ServerTest, TextOfADateBoundPlusDaysIsTheDatesText) {
    const std::unique_ptr<Session> server = Session::create(uri());
    // With no format the date's text is day/month/year. 46085 is 4 March 2026, so adding -3 and 1
    // gives 2 March; 46085.75 - 0.5 - 1 is 46084.25, still 3 March. The last case binds a number
    // to the first statement and must get a number's text.
    const std::vector<UntypedCase> list = {
        {"", "SELECT TO_CHAR(:1 + 1) FROM DUAL", {kDay}, Value("05/03/2026")},
        {"", "SELECT TO_CHAR(:1) FROM DUAL", {kDay}, Value("04/03/2026")},
        {"", "SELECT TO_CHAR(:1 + 1, 'YYYY-MM-DD') FROM DUAL", {kDay}, Value("2026-03-05")},
        {"", "SELECT TO_CHAR(:1 + :2 + 1) FROM DUAL", {kDay, Value(-3)}, Value("02/03/2026")},
        {"",
         "SELECT TO_CHAR(:1 - 0.5 - :2) FROM DUAL",
         {kAfternoon, Value(1)},
         Value("03/03/2026")},
        {"", "SELECT TO_CHAR(:1 + 1) FROM DUAL", {Value(41)}, Value("42")},
    };
    // The SQL in the message is what tells these unnamed cases apart.
    for (const UntypedCase& c : list)
        EXPECT_EQ(server->queryValue(c.sql, c.binds), c.expected) << c.sql;
}

}  // namespace
}  // namespace db::testing
