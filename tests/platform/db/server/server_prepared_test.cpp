// The translated statements a connection keeps prepared on the server, each run in one round
// trip: prepared once per kinds of their values, their failures inside a transaction undoing
// themselves alone wherever they fail, their plans following what changes under them (a
// table's columns, the search path, the role), the names let go at the connection's limit,
// and the connection lost or the statement interrupted as for any other statement.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine_test_support.h"
#include "named_cases.h"
#include "server_prepared.h"
#include "server_test.h"

namespace db::testing {
namespace {

using server::PreparedStatements;
using server::StatementWrites;

class ServerPreparedTest : public ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        db().execute("CREATE TABLE t (id int PRIMARY KEY, v text)");
    }
    server::ServerRows run(const std::string& sql, const std::vector<Value>& values = {}) {
        return db().executeStatement(sql, values, {});
    }
    std::string failure(const std::string& sql, const std::vector<Value>& values = {}) {
        return oraMessage([&] { run(sql, values); });
    }
    // The statements prepared on the connection, but for the savepoints' three commands.
    Value prepared() {
        return db()
            .execute(
                "SELECT count(*) FROM pg_prepared_statements "
                "WHERE statement NOT LIKE '% zv_statement%'")
            .value(0, 0);
    }
    std::vector<Value> ids() {
        const server::ServerRows rows = db().execute("SELECT id FROM t ORDER BY id");
        std::vector<Value> out;
        for (int r = 0; r < rows.rowCount(); ++r)
            out.push_back(rows.value(r, 0));
        return out;
    }
};

// A value's kind sets its parameter's type: one prepared statement for each kind it ran with,
// a NULL and a text alike, which the server types by their use.
TEST_F(ServerPreparedTest, AStatementIsPreparedOnceForEachKindOfItsValues) {
    const std::string sql = "SELECT $1::numeric + 1";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(run(sql, {Value(i)}).value(0, 0), Value(i + 1));
    EXPECT_EQ(run(sql, {Value(0.5)}).value(0, 0), Value(1.5));
    EXPECT_EQ(run(sql, {Value("2")}).value(0, 0), Value(3));
    EXPECT_EQ(run(sql, {Value()}).value(0, 0), Value());
    EXPECT_EQ(prepared(), Value(3));
}

// A parameter that only a client call's arguments read has no type the server could infer;
// it goes as text.
TEST_F(ServerPreparedTest, AParameterTheTextDoesNotNameGoesAsText) {
    EXPECT_EQ(run("SELECT $2::int + 1", {Value("read elsewhere"), Value(1)}).value(0, 0), Value(2));
    EXPECT_EQ(run("SELECT $1::int + 1", {Value(1), Value()}).value(0, 0), Value(2));
}

struct FailureCase {
    std::string name;
    std::string statement;
    std::vector<Value> values;
    std::string code;
};

// clang-format off
const FailureCase kFailureCases[] = {
    // prepared by the first row's insert: it fails as it runs
    {"KeptStatementRunning",    "INSERT INTO t VALUES ($1, $2)", {Value(1), Value("again")}, "ORA-00001"},
    {"NewStatementRunning",     "SELECT 1 / (id - 1) FROM t",    {},                         "ORA-01476"},
    {"NewStatementPreparing",   "SELECT * FROM nowhere",         {},                         "ORA-00942"},
    {"NewStatementNamingNoColumn", "SELECT nope FROM t",         {},                         "ORA-00904"},
};
// clang-format on

class PreparedFailures : public ServerPreparedTest,
                         public ::testing::WithParamInterface<FailureCase> {};

// Inside a transaction the statement that failed is undone alone, and the transaction goes
// on: what it wrote before and after stays.
TEST_P(PreparedFailures, UndoTheStatementAloneInATransaction) {
    const FailureCase& row = GetParam();
    db().executeScript("BEGIN");
    run("INSERT INTO t VALUES ($1, $2)", {Value(1), Value("first")});
    EXPECT_EQ(failure(row.statement, row.values).substr(0, 9), row.code);
    EXPECT_EQ(failure(row.statement, row.values).substr(0, 9), row.code);
    run("INSERT INTO t VALUES ($1, $2)", {Value(2), Value("second")});
    db().executeScript("COMMIT");
    EXPECT_EQ(ids(), (std::vector<Value>{Value(1), Value(2)}));
}

INSTANTIATE_TEST_SUITE_P(Table, PreparedFailures, ::testing::ValuesIn(kFailureCases),
                         rowName<FailureCase>);

// The statements' savepoints nest in runs that one RELEASE ends: over several runs, a failure
// at a run's first statement or inside one undoes that statement alone, and a savepoint of
// the caller's made among them is found whole, as are the statements before it.
TEST_F(ServerPreparedTest, RunsOfSavepointsKeepEachStatementsUndoingAndTheCallersSavepoints) {
    const std::string insert = "INSERT INTO t VALUES ($1, $2)";
    db().executeScript("BEGIN");
    EXPECT_EQ(failure("SELECT * FROM nowhere").substr(0, 9), "ORA-00942");
    for (int i = 1; i <= 40; ++i) {
        run(insert, {Value(i), Value("row")});
        if (i % 7 == 0) {
            EXPECT_EQ(failure(insert, {Value(i), Value("again")}).substr(0, 9), "ORA-00001");
        }
        if (i == 20)
            db().executeScript("SAVEPOINT mine");
    }
    db().executeScript("ROLLBACK TO mine");
    run(insert, {Value(100), Value("after")});
    db().executeScript("COMMIT");
    std::vector<Value> kept;
    for (int i = 1; i <= 20; ++i)
        kept.emplace_back(i);
    kept.emplace_back(100);
    EXPECT_EQ(ids(), kept);
}

// A caller's savepoint of the statements' own name (a block's around its statement) is the
// one the caller's ROLLBACK TO finds, not the last statement's.
TEST_F(ServerPreparedTest, ACallersSavepointOfTheStatementsNameIsTheOneItFinds) {
    db().executeScript("BEGIN");
    run("INSERT INTO t VALUES ($1, $2)", {Value(1), Value("kept")});
    db().executeScript("SAVEPOINT zv_statement");
    for (int id = 2; id <= 4; ++id)
        run("INSERT INTO t VALUES ($1, $2)", {Value(id), Value("undone")});
    db().executeScript("ROLLBACK TO zv_statement; RELEASE zv_statement");
    db().executeScript("COMMIT");
    EXPECT_EQ(ids(), (std::vector<Value>{Value(1)}));
}

// The server's prepared statements are the session's, not the transaction's.
TEST_F(ServerPreparedTest, AStatementPreparedInATransactionRolledBackStaysPrepared) {
    db().executeScript("BEGIN");
    run("INSERT INTO t VALUES ($1, $2)", {Value(1), Value("undone")});
    db().executeScript("ROLLBACK");
    run("INSERT INTO t VALUES ($1, $2)", {Value(2), Value("kept")});
    EXPECT_EQ(ids(), (std::vector<Value>{Value(2)}));
    EXPECT_EQ(prepared(), Value(1));
}

// A column added under a prepared statement changes its result's type, which the server
// refuses for the plan it keeps: prepared again, the statement gives the new column, in a
// transaction and out of one.
TEST_F(ServerPreparedTest, ATableChangedUnderAPreparedStatementGivesItsNewColumns) {
    db().execute("INSERT INTO t VALUES (1, 'one')");
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "in autocommit");
        const int columns = run("SELECT * FROM t").columnCount();
        other().executeScript("ALTER TABLE t ADD COLUMN c" + std::to_string(columns) + " int");
        if (inTransaction)
            db().executeScript("BEGIN");
        EXPECT_EQ(run("SELECT * FROM t").columnCount(), columns + 1);
        if (inTransaction) {
            EXPECT_TRUE(db().inTransaction());
            db().executeScript("COMMIT");
        }
    }
    EXPECT_EQ(prepared(), Value(1));
}

// The plan of a name follows the search path it runs under, and the rights are the role's
// at the run.
TEST_F(ServerPreparedTest, APreparedStatementFollowsTheSearchPathAndTheRole) {
    db().executeScript(
        "CREATE SCHEMA a; CREATE SCHEMA b; CREATE TABLE a.w (v text); CREATE TABLE b.w (v text); "
        "INSERT INTO a.w VALUES ('a'); INSERT INTO b.w VALUES ('b'); "
        "CREATE ROLE nobody_here; GRANT USAGE ON SCHEMA a, b TO nobody_here");
    const std::string sql = "SELECT v FROM w";
    db().executeScript("SET search_path = a");
    EXPECT_EQ(run(sql).value(0, 0), Value("a"));
    db().executeScript("SET search_path = b");
    EXPECT_EQ(run(sql).value(0, 0), Value("b"));
    db().executeScript("SET ROLE nobody_here");
    EXPECT_EQ(failure(sql).substr(0, 9), "ORA-01031");
    db().executeScript("RESET ROLE");
    EXPECT_EQ(run(sql).value(0, 0), Value("b"));
}

// Past its limit a connection lets its statements go, but never inside a transaction, where
// a new text runs unprepared. The savepoints' three commands are among the texts it keeps.
TEST_F(ServerPreparedTest, AtItsLimitTheConnectionLetsItsStatementsGoBetweenTransactions) {
    const auto text = [](std::size_t i) { return "SELECT " + std::to_string(i) + " + $1::int"; };
    const std::size_t texts = PreparedStatements::kMost + 5;
    db().executeScript("BEGIN");
    for (std::size_t i = 0; i < texts; ++i)
        ASSERT_EQ(run(text(i), {Value(1)}).value(0, 0), Value(static_cast<std::int64_t>(i) + 1));
    EXPECT_EQ(prepared(), Value(static_cast<std::int64_t>(PreparedStatements::kMost - 3)));
    db().executeScript("COMMIT");
    EXPECT_EQ(run(text(texts - 1), {Value(1)}).value(0, 0),
              Value(static_cast<std::int64_t>(texts)));
    EXPECT_EQ(prepared(), Value(1));
}

// The server's names go with the connection: the statement kept prepared finds it gone, as
// any other would, and rolls nothing back on a connection that is not there.
TEST_F(ServerPreparedTest, ALostConnectionIsOra03113ThenOra03114) {
    db().executeScript("BEGIN");
    run("INSERT INTO t VALUES ($1, $2)", {Value(1), Value("lost")});
    other().execute("SELECT pg_terminate_backend($1::int)", {Value(db().backendPid())});
    const std::string lost = failure("INSERT INTO t VALUES ($1, $2)", {Value(2), Value("lost")});
    EXPECT_TRUE(lost.starts_with("ORA-03113: end-of-file on communication channel\n")) << lost;
    EXPECT_EQ(failure("SELECT 1").substr(0, 9), "ORA-03114");
    EXPECT_TRUE(db().inTransaction());
    EXPECT_EQ(other().execute("SELECT count(*) FROM t").value(0, 0), Value(0));
}

// A statement interrupted while it waits in a transaction is undone alone.
TEST_F(ServerPreparedTest, AnInterruptedStatementInATransactionIsUndoneAlone) {
    db().execute("INSERT INTO t VALUES (1, 'locked')");
    other().executeScript("BEGIN; UPDATE t SET v = 'theirs' WHERE id = 1");
    db().executeScript("BEGIN");
    run("INSERT INTO t VALUES ($1, $2)", {Value(2), Value("mine")});
    std::thread interrupter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        db().cancel();
    });
    EXPECT_EQ(failure("UPDATE t SET v = $1 WHERE id = 1", {Value("mine")}).substr(0, 9),
              "ORA-01013");
    interrupter.join();
    other().executeScript("ROLLBACK");
    db().executeScript("COMMIT");
    EXPECT_EQ(ids(), (std::vector<Value>{Value(1), Value(2)}));
}

}  // namespace
}  // namespace db::testing
