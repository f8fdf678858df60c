// The session's one clock: SYSDATE, the statement time and every date the engine completes
// from today read it, so a moved clock moves them all together, and each session keeps its own.
// One SQL statement reads one moment; each statement of a block reads its own.
// The clock is stopped at 2025-06-20 10:15:30 and moved by -400 days, so it reads 2024-05-16
// 10:15:30: neither the year nor the month nor the day of the real clock or of the stopped one.
#include <gtest/gtest.h>

#include "db/routines.h"
#include "engine_test_support.h"
#include "rtl/datetime.h"

namespace db::testing {
namespace {

double at(int y, int m, int d, int hh = 0, int mi = 0, int ss = 0) {
    return rtl::ComposeDateTime(rtl::EncodeDate(y, m, d), rtl::EncodeTime(hh, mi, ss, 0));
}

const double kStopped = at(2025, 6, 20, 10, 15, 30);
constexpr double kOffset = -400;
const double kMoved = at(2024, 5, 16, 10, 15, 30);

// ZEVRA.PKG_RELOGIO.DESLOCA(p_dias) moves the session's clock to that offset;
// DESLOCA_E_LE(p_dias) moves it and answers SYSDATE as its own SQL then reads it.
void registerClockPackage() {
    const RoutineParam days{"P_DIAS", ParamMode::In, OraType::Number, false, {}};
    auto moveTo = [](Session& s, std::vector<Value>& args) {
        s.setClockOffset(args.at(0).asReal());
        return Value();
    };
    auto moveAndRead = [moveTo](Session& s, std::vector<Value>& args) {
        moveTo(s, args);
        return s.queryValue("SELECT SYSDATE FROM DUAL");
    };
    constexpr auto reads = RoutineAccess::ReadsOnly;
    registerRoutine({"ZEVRA.PKG_RELOGIO.DESLOCA", {days}, false, OraType::Unknown, moveTo, reads});
    registerRoutine(
        {"ZEVRA.PKG_RELOGIO.DESLOCA_E_LE", {days}, true, OraType::Date, moveAndRead, reads});
}

class SessionClockTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        registerClockPackage();
        run("CREATE TABLE ZEVRA.MOMENTO (ID NUMBER(4), DIA DATE, REGISTRO DATE DEFAULT SYSDATE)");
        db().fixClock(kStopped);
        db().setClockOffset(kOffset);
    }
};

struct ClockCase {
    const char* name;
    const char* setup;  // a statement run first, or nullptr
    const char* query;
    double expected;
};

// CTest lists each case by its name.
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockReadTest : public SessionClockTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockReadTest, ReadsTheMovedClock) {
    const ClockCase& c = GetParam();
    if (c.setup)
        run(c.setup);
    EXPECT_EQ(one(c.query), Value::date(c.expected)) << c.query;
}

// clang-format off
const ClockCase kClockCases[] = {
    {"Sysdate",                 nullptr, "SELECT SYSDATE FROM DUAL", kMoved},
    {"ToDateTakesTheYear",      nullptr, "SELECT TO_DATE('15/03', 'dd/mm') FROM DUAL",
     at(2024, 3, 15)},
    // A missing month is the current one and a missing day the first.
    {"ToDateTakesTheMonth",     nullptr, "SELECT TO_DATE('2023', 'yyyy') FROM DUAL",
     at(2023, 5, 1)},
    {"ImplicitInAFunction",     nullptr, "SELECT LAST_DAY('15/02') FROM DUAL", at(2024, 2, 29)},
    {"ImplicitInAComparison",
     "INSERT INTO ZEVRA.MOMENTO (ID, DIA) VALUES (1, TO_DATE('15/03/2024', 'dd/mm/yyyy'))",
     "SELECT MAX(DIA) FROM ZEVRA.MOMENTO WHERE DIA = '15/03'", at(2024, 3, 15)},
    {"ImplicitIntoAColumn",     "INSERT INTO ZEVRA.MOMENTO (ID, DIA) VALUES (1, '15/03')",
     "SELECT DIA FROM ZEVRA.MOMENTO", at(2024, 3, 15)},
    {"ColumnDefault",           "INSERT INTO ZEVRA.MOMENTO (ID) VALUES (1)",
     "SELECT REGISTRO FROM ZEVRA.MOMENTO", kMoved},
    {"ImplicitIntoAVariable",
     "DECLARE d DATE := '15/03'; BEGIN INSERT INTO ZEVRA.MOMENTO (ID, DIA) VALUES (1, d); END;",
     "SELECT DIA FROM ZEVRA.MOMENTO", at(2024, 3, 15)},
    {"SysdateInABlock",
     "BEGIN INSERT INTO ZEVRA.MOMENTO (ID, DIA) VALUES (1, SYSDATE); END;",
     "SELECT DIA FROM ZEVRA.MOMENTO", kMoved},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Reads, ClockReadTest, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionClockTest, SessionAnswersWhatSysdateReads) {
    EXPECT_DOUBLE_EQ(db().sysdate(), kMoved);
}

TEST_F(SessionClockTest, AnotherSessionOnTheFileKeepsItsOwnClock) {
    auto other = Session::openAsOwner(path());
    other->fixClock(at(2030, 1, 2, 3, 4, 5));
    EXPECT_EQ(other->queryValue("SELECT SYSDATE FROM DUAL"), Value::date(at(2030, 1, 2, 3, 4, 5)));
    other->execute("INSERT INTO ZEVRA.MOMENTO (ID, DIA) VALUES (1, '15/03')");
    EXPECT_EQ(one("SELECT DIA FROM ZEVRA.MOMENTO"), Value::date(at(2030, 3, 15)));
    EXPECT_EQ(one("SELECT SYSDATE FROM DUAL"), Value::date(kMoved));
}

TEST_F(SessionClockTest, AnUnmovedSessionReadsTheLocalClock) {
    auto other = Session::openAsOwner(path());
    const double local = rtl::Now();
    EXPECT_NEAR(other->sysdate(), local, 5.0 / 86400);
}

// A query's rows read the moment it was opened, however late they are fetched.
TEST_F(SessionClockTest, RowsFetchedLaterKeepTheQuerysMoment) {
    run("INSERT INTO ZEVRA.MOMENTO (ID) VALUES (1)");
    run("INSERT INTO ZEVRA.MOMENTO (ID) VALUES (2)");
    auto rows = db().prepare("SELECT SYSDATE, TO_DATE('15/03', 'dd/mm') FROM ZEVRA.MOMENTO");
    rows->execute();
    ASSERT_TRUE(rows->next());
    db().setClockOffset(kOffset + 400);
    ASSERT_TRUE(rows->next());
    EXPECT_EQ(rows->value(0), Value::date(kMoved));
    EXPECT_EQ(rows->value(1), Value::date(at(2024, 3, 15)));
    EXPECT_EQ(one("SELECT SYSDATE FROM DUAL"), Value::date(kStopped));
}

// A function that moves the clock in the middle of a query: the query's own SYSDATE after it
// and the function's SQL still read the query's moment.
TEST_F(SessionClockTest, AQueryReadsOneMomentWhateverItCalls) {
    auto rows = db().query("SELECT SYSDATE, ZEVRA.PKG_RELOGIO.DESLOCA_E_LE(:1), SYSDATE FROM DUAL",
                           {Value(kOffset + 1)});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], std::vector<Value>(3, Value::date(kMoved)));
    EXPECT_EQ(one("SELECT SYSDATE FROM DUAL"), Value::date(kMoved + 1));
}

TEST_F(SessionClockTest, EachStatementOfABlockReadsTheClockAsItStarts) {
    auto block = db().prepare(
        "BEGIN :antes := SYSDATE; :dentro := ZEVRA.PKG_RELOGIO.DESLOCA_E_LE(:dias); "
        ":depois := SYSDATE; END;");
    for (const char* out : {"ANTES", "DENTRO", "DEPOIS"})
        block->setParamMode(block->paramIndex(out), ParamMode::Out);
    block->bind("DIAS", Value(kOffset + 1));
    block->execute();
    EXPECT_EQ(block->outValue(block->paramIndex("ANTES")), Value::date(kMoved));
    EXPECT_EQ(block->outValue(block->paramIndex("DENTRO")), Value::date(kMoved));
    EXPECT_EQ(block->outValue(block->paramIndex("DEPOIS")), Value::date(kMoved + 1));
}

// With the clock held for the whole block it would go round until its bound.
TEST_F(SessionClockTest, ABlockWaitingForTheClockSeesItMove) {
    auto block = db().prepare(
        "DECLARE limite DATE := SYSDATE + 2; voltas NUMBER := 0; BEGIN "
        "WHILE SYSDATE < limite AND voltas < 10 LOOP voltas := voltas + 1; "
        "ZEVRA.PKG_RELOGIO.DESLOCA(:inicio + voltas); END LOOP; :voltas := voltas; END;");
    block->setParamMode(block->paramIndex("VOLTAS"), ParamMode::Out);
    block->bind("INICIO", Value(kOffset));
    block->execute();
    EXPECT_EQ(block->outValue(block->paramIndex("VOLTAS")), Value(2));
}

}  // namespace
}  // namespace db::testing
