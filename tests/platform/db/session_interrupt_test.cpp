// Session::interrupt from another thread: whatever the call is doing (a loop of PL/SQL
// alone, SQL in a loop, one long query, waiting for another session's lock), it stops with
// ORA-01013, is undone as a failed call is, and the session goes on. One design decision: the
// other thread interrupts again and again until the call returns, since one request that
// came before the call started is forgotten: a block that deleted every row and then loops
// leaves all 1000 rows.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine_test_support.h"
#include "named_cases.h"

namespace db::testing {
namespace {

constexpr const char* kCancelled = "ORA-01013: user requested cancel of current operation";
constexpr int kRows = 1000;

class SessionInterruptTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        run("CREATE TABLE ZEVRA.ITEM (ID NUMBER(5))");
        db().execute(
            "BEGIN FOR i IN 1 .. :n LOOP INSERT INTO ZEVRA.ITEM VALUES (i); END LOOP; END;",
            {Value(kRows)});
    }

    // Runs sql while another thread interrupts the session until it returns: a request may
    // come before the call starts, which the call forgets, so the thread asks again.
    std::string interrupted(const std::string& sql) {
        std::atomic<bool> returned{false};
        std::thread interrupter([&] {
            while (!returned.load()) {
                db().interrupt();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        std::string error = oraMessage([&] { db().execute(sql); });
        returned = true;
        interrupter.join();
        return error;
    }
};

struct InterruptCase {
    const char* name;
    const char* statement;
    bool anotherSessionWrites;
};

void PrintTo(const InterruptCase& c, std::ostream* os) {
    *os << c.name;
}

class InterruptedCallTest : public SessionInterruptTest,
                            public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(InterruptedCallTest, StopsAndIsUndone) {
    std::unique_ptr<Session> writer;
    if (GetParam().anotherSessionWrites) {
        writer = Session::openAsOwner(path());
        writer->startTransaction();
        db().setLockTimeout(std::chrono::minutes(10));
    }
    EXPECT_EQ(interrupted(GetParam().statement), kCancelled);
    writer.reset();
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.ITEM"), Value(kRows));
}

// clang-format off
const InterruptCase kInterruptCases[] = {
    {"LoopOfPlSqlAlone",       "BEGIN LOOP NULL; END LOOP; END;",                         false},
    {"LoopRunningSql",
     "DECLARE n NUMBER; BEGIN LOOP SELECT COUNT(*) INTO n FROM ZEVRA.ITEM; END LOOP; END;", false},
    {"OneLongQuery",
     "SELECT COUNT(*) FROM ZEVRA.ITEM A, ZEVRA.ITEM B, ZEVRA.ITEM C",                   false},
    {"BlockAfterItsWrite",
     "BEGIN DELETE ZEVRA.ITEM; LOOP NULL; END LOOP; END;",                              false},
    {"WriteWaitingForALock",   "DELETE ZEVRA.ITEM",                                       true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, InterruptedCallTest, ::testing::ValuesIn(kInterruptCases),
                         rowName<InterruptCase>);

// Only the interrupted call goes: the transaction around it and its earlier work stay.
TEST_F(SessionInterruptTest, TheTransactionAroundTheCallStays) {
    db().startTransaction();
    run("DELETE ZEVRA.ITEM WHERE ID = 1");
    EXPECT_EQ(interrupted("BEGIN DELETE ZEVRA.ITEM; LOOP NULL; END LOOP; END;"), kCancelled);
    EXPECT_TRUE(db().inTransaction());
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.ITEM"), Value(kRows - 1));
    db().rollback();
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.ITEM"), Value(kRows));
}

TEST_F(SessionInterruptTest, ARequestWhileNothingRunsIsForgotten) {
    db().interrupt();
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.ITEM"), Value(kRows));
}

}  // namespace
}  // namespace db::testing
