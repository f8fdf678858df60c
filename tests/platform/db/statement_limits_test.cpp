// Statements generated to the engine's limits and past them: long runs of one operator, deep
// nesting, many joined tables, long compound queries. Within a limit a statement answers its
// value; past it the error names the limit, and the process lives on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "db/error.h"
#include "engine_limits.h"
#include "engine_test_support.h"
#include "named_cases.h"

namespace db::testing {
namespace {

// "first op term op term ...": count terms in all.
std::string run(const std::string& first, const std::string& op, const std::string& term,
                int count) {
    std::string text = first;
    for (int i = 1; i < count; ++i)
        text += op + term;
    return text;
}

std::string repeated(const std::string& part, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += part;
    return text;
}

std::string select(const std::string& expression) {
    return "SELECT " + expression + " FROM DUAL";
}

std::string where(const std::string& condition) {
    return "SELECT COUNT(*) FROM DUAL WHERE " + condition;
}

constexpr int kTerms = limits::kChainTerms;
const std::string kTooManyTerms = "ORA-22813: operand value exceeds system limits: more than " +
                                  std::to_string(kTerms) + " terms in one expression";
const std::string kLimits = "ORA-22813: operand value exceeds system limits: ";

struct LimitCase {
    std::string name;
    std::function<std::string()> sql;
    Value value;             // the answer, when it has one
    std::string error = {};  // else the start of the error
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

const LimitCase kCases[] = {
    {"SumOfTheMostTerms", [] { return select(run("1", " + ", "1", kTerms)); }, Value(kTerms)},
    {"AlternatingSignsLeftToRight", [] { return select(run("1", " - 1 + ", "1", kTerms / 2)); },
     Value(1)},
    {"DifferencesGroupedStillSubtract", [] { return select(run("0", " - ", "2", 200)); },
     Value(-398)},
    {"QuotientsGroupedStillDivide",
     [] { return select("1024" + repeated(" * 1", 63) + repeated(" / 2", 10) + " * 3"); },
     Value(3)},
    {"ProductOfManyTerms", [] { return select(run("1", " * ", "1", kTerms)); }, Value(1)},
    {"ConcatenationOfManyTerms",
     [] { return select("LENGTH(" + run("'a'", " || ", "'b'", 5000) + ")"); }, Value(5000)},
    // ('x' || 1) + 1 + ... is not a number.
    {"MixedLevelGoesLeftToRight",
     [] { return select("'x' || " + run("1", " + ", "1", 100)); },
     {},
     "ORA-01722"},
    {"ConditionsJoinedByAnd", [] { return where(run("1 = 1", " AND ", "1 = 1", kTerms)); },
     Value(1)},
    {"ConditionsJoinedByOr",
     [] { return where(run("1 = 0", " OR ", "1 = 0", 5000) + " OR 1 = 1"); }, Value(1)},
    {"DateStepsAmongNumbers",
     [] {
         return select("TO_CHAR(DATE '2024-01-01' + " + run("1", " + ", "1", 300) +
                       " - 1, 'YYYY-MM-DD')");
     },
     Value("2024-10-26")},
    {"OneTermTooMany", [] { return select(run("1", " + ", "1", kTerms + 1)); }, {}, kTooManyTerms},
    {"FarTooManyTerms",
     [] { return where(run("1 = 1", " AND ", "1 = 1", 2 * kTerms + 1)); },
     {},
     kTooManyTerms},
    {"ParenthesesTooDeep",
     [] {
         return select(repeated("(", limits::kNesting + 1) + "1" +
                       repeated(")", limits::kNesting + 1));
     },
     {},
     kLimits + "more than " + std::to_string(limits::kNesting) + " levels of nesting"},
    {"JoinsTooLong",
     [] {
         std::string from = "DUAL D0";
         for (int i = 1; i < 100000; ++i)
             from += " JOIN DUAL D" + std::to_string(i) + " ON 1 = 1";
         return "SELECT COUNT(*) FROM " + from;
     },
     {},
     kLimits + "more than " + std::to_string(limits::kNesting) + " levels of nesting"},
    {"MoreTablesThanSQLiteJoins",
     [] { return "SELECT COUNT(*) FROM DUAL" + repeated(", DUAL", 64); },
     {},
     kLimits + "at most 64 tables in a join"},
    {"CompoundQueryTooLong",
     [] { return "SELECT 1 FROM DUAL" + repeated(" UNION ALL SELECT 1 FROM DUAL", 500); },
     {},
     kLimits + "too many terms in compound SELECT (at most 500)"},
    {"SubqueriesNestedBeyondSQLitesParser",
     [] {
         return where("1 IN " + repeated("(SELECT 1 FROM DUAL WHERE 1 IN ", 40) + "(1)" +
                      repeated(")", 40));
     },
     {},
     kLimits + "parser stack overflow"},
    {"TooManyArgumentsForSQLite",
     [] { return select("COALESCE(" + run("NULL", ", ", "NULL", 200) + ", 1)"); },
     {},
     "ORA-00939: too many arguments for function"},
    {"NulByteInALiteral",
     [] { return select(std::string("'a\0b'", 5)); },
     {},
     "ORA-00911: invalid character"},
};

class StatementLimits : public EngineTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StatementLimits, AnswerOrNameTheLimit) {
    const LimitCase& c = GetParam();
    if (c.error.empty()) {
        EXPECT_EQ(one(c.sql()), c.value);
        return;
    }
    const std::string message = oraMessage([&] { one(c.sql()); });
    EXPECT_EQ(message.substr(0, c.error.size()), c.error) << message;
}

INSTANTIATE_TEST_SUITE_P(Generated, StatementLimits, ::testing::ValuesIn(kCases),
                         rowName<LimitCase>);

// GROUP BY A + B still covers A + B + C, which is (A + B) + C.
TEST_F(EngineTest, GroupedRunKeepsItsGroupAsFirstTerms) {
    run("CREATE TABLE T (A NUMBER, B NUMBER, C NUMBER)");
    run("INSERT INTO T VALUES (1, 2, 3)");
    EXPECT_EQ(one("SELECT A + B + C FROM T GROUP BY A + B, C"), Value(6));
    const std::string message =
        oraMessage([&] { one("SELECT A + B + C FROM T GROUP BY B + C, A"); });
    EXPECT_EQ(message.substr(0, 9), "ORA-00979") << message;
}

// A value over the largest SQLite stores is refused naming both sizes, whether it is bound or
// made by a function, and nothing is written; a smaller one is stored whole (the limit counts
// the whole row SQLite writes, so one of exactly the limit does not fit either).
TEST_F(EngineTest, AValueOverTheLargestStoredIsRefusedNamingTheLimit) {
    run("CREATE TABLE T (B BLOB, C CLOB)");
    db().setLargestValue(1000);
    EXPECT_EQ(db().largestValue(), 1000);
    const auto blob = [](std::size_t n) { return Value::blob(Bytes(n, 0x5a)); };
    EXPECT_EQ(oraMessage([&] { db().execute("INSERT INTO T (B) VALUES (:1)", {blob(1001)}); }),
              "ORA-22813: operand value exceeds system limits: a value of 1001 bytes is larger "
              "than the largest value stored (1000 bytes)");
    EXPECT_EQ(oraMessage([&] {
                  db().execute("INSERT INTO T (C) VALUES (:1)", {Value(std::string(1001, 'x'))});
              }),
              "ORA-22813: operand value exceeds system limits: a value of 1001 bytes is larger "
              "than the largest value stored (1000 bytes)");
    EXPECT_EQ(oraMessage([&] {
                  run("INSERT INTO T (C) SELECT RPAD('x', 1001, 'x') FROM DUAL");
              }).substr(0, 9),
              "ORA-22813");
    EXPECT_EQ(one("SELECT COUNT(*) FROM T"), Value(0));
    db().execute("INSERT INTO T (B) VALUES (:1)", {blob(900)});
    EXPECT_EQ(one("SELECT LENGTH(B) FROM T"), Value(900));
    EXPECT_EQ(oraMessage([&] { db().setLargestValue(2000000000); }).substr(0, 9), "ORA-22813")
        << "never raised";
}

// SQLite's LIKE ends a text at a NUL byte: 'ab' || CHR(0) || 'zz' would find 'abcd'. A bound
// text holding one is refused, and an account name is compared whole.
TEST_F(EngineTest, ANulByteInABoundTextIsRefusedNotCut) {
    run("CREATE TABLE T (NOME VARCHAR2(20))");
    run("INSERT INTO T VALUES ('abcd')");
    const Value corte(std::string("ab\0zz", 5));
    EXPECT_EQ(oraMessage([&] { one("SELECT COUNT(*) FROM T WHERE NOME LIKE :1", {corte}); }),
              "ORA-00911: invalid character: the value of :1 holds a NUL character");
    EXPECT_EQ(oraMessage([&] { db().execute("INSERT INTO T VALUES (:NOME)", {corte}); }),
              "ORA-00911: invalid character: the value of :NOME holds a NUL character");
    EXPECT_EQ(one("SELECT COUNT(*) FROM T"), Value(1));
    db().createUser("ANA", "senha");
    EXPECT_EQ(oraMessage([&] { Session::login(path(), std::string("ANA\0X", 5), "senha"); }),
              "ORA-01017: invalid username/password; logon denied");
    EXPECT_EQ(oraMessage([&] { db().createUser(std::string("BIA\0X", 5), "senha"); }),
              "ORA-00911: invalid character: a user or role name holds a NUL character");
}

// A view that reads itself through another is refused as it is made, and the view it would
// have replaced stays.
TEST_F(EngineTest, ACircularViewIsRefusedAndTheOldOneStays) {
    run("CREATE TABLE T (N NUMBER)");
    run("INSERT INTO T VALUES (7)");
    run("CREATE VIEW VA AS SELECT N FROM T");
    run("CREATE VIEW VB AS SELECT N FROM VA");
    EXPECT_EQ(oraMessage([&] { run("CREATE OR REPLACE VIEW VA AS SELECT N FROM VB"); }),
              "ORA-01731: circular view definition encountered");
    EXPECT_EQ(one("SELECT N FROM VB"), Value(7));
}

}  // namespace
}  // namespace db::testing
