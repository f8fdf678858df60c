// A sequence's number is given once, whatever becomes of the transaction that took it: undone
// in every way a session undoes work, taken by programs side by side that roll every second
// transaction back, or by a program killed with its transaction open. A database copied
// without its side file goes on from its committed numbers; a sequence created again starts at
// its START WITH.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine_test_support.h"
#include "named_cases.h"
#include "process_session.h"

namespace db::testing {
namespace {

constexpr const char* kTake = "SELECT ZEVRA.S.NEXTVAL FROM DUAL";

class SequenceTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        run("CREATE SEQUENCE ZEVRA.S");
        run("CREATE TABLE ZEVRA.T (ID NUMBER, NOME VARCHAR2(10) NOT NULL)");
    }
};

struct UndoCase {
    const char* name;
    // Takes a number in work that is then undone.
    std::function<void(Session&)> takeAndUndo;
};

void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << c.name;
}

void expectFailure(Session& s, const std::string& sql) {
    EXPECT_NE(oraMessage([&] { s.execute(sql); }), "") << sql;
}

// clang-format off
const UndoCase kUndoCases[] = {
    {"RolledBackTransaction", [](Session& s) {
        s.startTransaction(); s.queryValue(kTake); s.rollback(); }},
    {"RollbackStatement", [](Session& s) {
        s.execute("SAVEPOINT A"); s.queryValue(kTake); s.execute("ROLLBACK"); }},
    {"RollbackToSavepoint", [](Session& s) {
        s.startTransaction(); s.execute("SAVEPOINT A"); s.queryValue(kTake);
        s.execute("ROLLBACK TO SAVEPOINT A"); s.commit(); }},
    {"FailedStatementInATransaction", [](Session& s) {
        s.startTransaction();
        expectFailure(s, "INSERT INTO ZEVRA.T VALUES (ZEVRA.S.NEXTVAL, NULL)");
        s.commit(); }},
    {"FailedStatement", [](Session& s) {
        expectFailure(s, "INSERT INTO ZEVRA.T VALUES (ZEVRA.S.NEXTVAL, NULL)"); }},
    {"FailedBlock", [](Session& s) {
        expectFailure(s, "BEGIN INSERT INTO ZEVRA.T VALUES (ZEVRA.S.NEXTVAL, 'x'); "
                         "RAISE_APPLICATION_ERROR(-20001, 'desfeito'); END;"); }},
};
// clang-format on

class UndoneTakeTest : public SequenceTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoneTakeTest, IsNeverGivenAgain) {
    std::set<std::int64_t> given;
    for (int round = 0; round < 5; ++round) {
        GetParam().takeAndUndo(db());
        given.insert(one("SELECT ZEVRA.S.CURRVAL FROM DUAL").asInteger());
    }
    given.insert(one(kTake).asInteger());
    EXPECT_EQ(given, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.T"), Value(0));
}

INSTANTIATE_TEST_SUITE_P(Ways, UndoneTakeTest, ::testing::ValuesIn(kUndoCases), rowName<UndoCase>);

TEST_F(SequenceTest, ProgramsSideBySideRollingBackEverySecondTransactionTakeDistinctNumbers) {
    constexpr int kPrograms = 4;
    constexpr int kTakes = 50;
    // Started one after the other and ended in the opposite order, as a later program holds
    // the pipes of those before it.
    std::vector<std::unique_ptr<ProcessSession>> programs;
    for (int p = 0; p < kPrograms; ++p)
        programs.push_back(std::make_unique<ProcessSession>(path(), std::chrono::seconds(20)));
    std::vector<std::vector<std::string>> taken(kPrograms);
    std::vector<std::thread> drivers;
    for (int p = 0; p < kPrograms; ++p) {
        drivers.emplace_back([&, p] {
            for (int i = 0; i < kTakes; ++i) {
                programs[p]->startTransaction();
                taken[p].push_back(programs[p]->run(kTake));
                programs[p]->run(i % 2 ? "ROLLBACK" : "COMMIT");
            }
        });
    }
    for (std::thread& driver : drivers)
        driver.join();
    while (!programs.empty())
        programs.pop_back();
    std::set<std::string> distinct;
    for (const auto& numbers : taken)
        distinct.insert(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), std::size_t{kPrograms * kTakes});
    EXPECT_EQ(one(kTake), Value(kPrograms * kTakes + 1));
}

TEST_F(SequenceTest, AProgramKilledWithItsTransactionOpenLeavesItsNumbersTaken) {
    ProcessSession program(path(), std::chrono::milliseconds(20000));
    program.startTransaction();
    EXPECT_EQ(program.run(kTake), "1");
    program.kill();
    EXPECT_EQ(one(kTake), Value(2));
}

TEST_F(SequenceTest, ADatabaseCopiedWithoutItsSideFileGoesOnFromWhatWasCommitted) {
    for (int i = 0; i < 3; ++i)
        one(kTake);
    session_.reset();
    const std::string copy = (dir_ / "copy.db").string();
    std::filesystem::copy_file(path(), copy);
    EXPECT_EQ(Session::openAsOwner(copy)->queryValue(kTake), Value(4));
}

TEST_F(SequenceTest, ASequenceCreatedAgainStartsAtItsStart) {
    one(kTake);
    one(kTake);
    run("DROP SEQUENCE ZEVRA.S");
    run("CREATE SEQUENCE ZEVRA.S START WITH 1");
    EXPECT_EQ(one(kTake), Value(1));
}

}  // namespace
}  // namespace db::testing
