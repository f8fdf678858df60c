// Sessions of the engine on a database of the throwaway server, opened by its URI: what a
// session does on the file (DDL, DML, queries, transactions) done on the server's own
// mechanisms, with the server's locks and sequences.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "db/routines.h"
#include "db/session.h"
#include "engine_test_support.h"
#include "named_cases.h"
#include "read_only_cases.h"
#include "server_connection.h"
#include "server_test.h"

namespace db::testing {
namespace {

using Rows = std::vector<std::vector<Value>>;

class ServerSessionTest : public OwnerSessionTest {
  protected:
    void SetUp() override {
        OwnerSessionTest::SetUp();
        owner().execute(
            "CREATE TABLE ITEMS (ID NUMBER(6) PRIMARY KEY, NAME VARCHAR2(20), "
            "PRICE NUMBER(10,2), MADE DATE)");
    }
};

TEST_F(ServerSessionTest, WritesAndReadsRowsOfTheServersTypes) {
    owner().execute("INSERT INTO ITEMS (ID, NAME, PRICE, MADE) VALUES (:1, :2, :3, :4)",
                    {Value(1), Value("bolt"), Value(12.5), Value::date(46374.5)});
    owner().execute("INSERT INTO ITEMS (ID, NAME, PRICE) VALUES (2, 'nut', 3)");
    EXPECT_EQ(owner().execute("UPDATE ITEMS SET PRICE = 6 WHERE ID = 2"), 1);
    EXPECT_EQ(owner().query("SELECT ID, NAME, PRICE, MADE FROM ITEMS ORDER BY ID"),
              (Rows{{Value(1), Value("bolt"), Value(12.5), Value::date(46374.5)},
                    {Value(2), Value("nut"), Value(6), Value()}}));
    EXPECT_EQ(owner().execute("DELETE FROM ITEMS WHERE ID = 1"), 1);
    EXPECT_EQ(owner().queryValue("SELECT COUNT(*) FROM ITEMS"), Value(1));
    // Other tools read the columns as the server's own types.
    EXPECT_EQ(
        db().execute("SELECT data_type FROM information_schema.columns "
                     "WHERE table_schema = 'SYS' AND table_name = 'ITEMS' AND column_name = 'MADE'")
            .text(0, 0),
        "timestamp without time zone");
}

// A stored routine called with values of the rows runs in the client once per distinct
// arguments, in a query and in a write inside a transaction, whose first run leaves nothing.
TEST_F(ServerSessionTest, ARoutineCalledWithValuesOfTheRowsAnswersEachRow) {
    static int calls = 0;
    registerRoutine({"SYS.PKG_ROWS.LABEL",
                     {{"N", ParamMode::In, OraType::Varchar2, false, {}},
                      {"P", ParamMode::In, OraType::Number, false, {}},
                      {"D", ParamMode::In, OraType::Date, false, {}}},
                     true,
                     OraType::Varchar2,
                     [](Session&, std::vector<Value>& args) {
                         ++calls;
                         if (args[0].isNull())
                             return Value();
                         return Value(args[0].text() + ":" + std::to_string(args[1].asReal()) +
                                      (args[2].isNull() ? "" : ":dated"));
                     },
                     RoutineAccess::ReadsOnly});
    owner().execute("INSERT INTO ITEMS (ID, NAME, PRICE, MADE) VALUES (1, 'bolt', 1.5, SYSDATE)");
    owner().execute("INSERT INTO ITEMS (ID, NAME, PRICE) VALUES (2, 'nut', 2)");
    owner().execute("INSERT INTO ITEMS (ID, NAME, PRICE) VALUES (3, 'nut', 2)");
    owner().execute("INSERT INTO ITEMS (ID) VALUES (4)");
    EXPECT_EQ(owner().query("SELECT ID, PKG_ROWS.LABEL(NAME, PRICE, MADE) FROM ITEMS ORDER BY ID"),
              (Rows{{Value(1), Value("bolt:1.500000:dated")},
                    {Value(2), Value("nut:2.000000")},
                    {Value(3), Value("nut:2.000000")},
                    {Value(4), Value()}}));
    EXPECT_EQ(calls, 3);
    owner().execute("SAVEPOINT before_update");
    EXPECT_EQ(
        owner().execute("UPDATE ITEMS SET NAME = PKG_ROWS.LABEL(NAME, ID, NULL) WHERE ID < 3"), 2);
    EXPECT_EQ(owner().query("SELECT NAME FROM ITEMS WHERE ID < 4 ORDER BY ID"),
              (Rows{{Value("bolt:1.000000")}, {Value("nut:2.000000")}, {Value("nut")}}));
    owner().execute("ROLLBACK");
    EXPECT_EQ(owner().queryValue("SELECT NAME FROM ITEMS WHERE ID = 1"), Value("bolt"));
}

// A row whose answer is still to come gives no NULL that fails the statement: the routine's
// value written to a mandatory column, outside a transaction and in one; a NULL the routine
// itself answers is still refused.
TEST_F(ServerSessionTest, ARoutineOfTheRowsFillsAMandatoryColumn) {
    registerRoutine({"SYS.PKG_ROWS.NEXT_DAY",
                     {{"D", ParamMode::In, OraType::Date, false, {}}},
                     true,
                     OraType::Date,
                     [](Session&, std::vector<Value>& args) {
                         return args[0].isNull() ? Value() : Value::date(args[0].dayNumber() + 1);
                     },
                     RoutineAccess::ReadsOnly});
    owner().execute("CREATE TABLE DUE (ID NUMBER, D DATE NOT NULL)");
    owner().execute("INSERT INTO ITEMS (ID, MADE) VALUES (1, DATE '2026-03-05')");
    owner().execute("INSERT INTO ITEMS (ID, MADE) VALUES (2, DATE '2026-03-09')");
    EXPECT_EQ(owner().execute("INSERT INTO DUE SELECT ID, PKG_ROWS.NEXT_DAY(MADE) FROM ITEMS"), 2);
    owner().startTransaction();
    EXPECT_EQ(owner().execute("INSERT INTO DUE SELECT ID + 10, PKG_ROWS.NEXT_DAY(MADE + 1) "
                              "FROM ITEMS"),
              2);
    owner().commit();
    EXPECT_EQ(owner().query("SELECT ID, TO_CHAR(D, 'YYYY-MM-DD') FROM DUE ORDER BY ID"),
              (Rows{{Value(1), Value("2026-03-06")},
                    {Value(2), Value("2026-03-10")},
                    {Value(11), Value("2026-03-07")},
                    {Value(12), Value("2026-03-11")}}));
    owner().execute("INSERT INTO ITEMS (ID) VALUES (3)");
    EXPECT_EQ(oraMessage([&] {
                  owner().execute("INSERT INTO DUE SELECT ID, PKG_ROWS.NEXT_DAY(MADE) FROM ITEMS");
              }).substr(0, 9),
              "ORA-01400");
    EXPECT_EQ(owner().queryValue("SELECT COUNT(*) FROM DUE"), Value(4));
}

// A routine of the rows whose own query calls another routine of its rows: each statement
// keeps the answers it was given while the inner one asks for its own, in a transaction too.
TEST_F(ServerSessionTest, ARoutineOfTheRowsMayRunAQueryOfRoutinesOfTheRows) {
    registerRoutine({"SYS.PKG_ROWS.TWICE",
                     {{"N", ParamMode::In, OraType::Number, false, {}}},
                     true,
                     OraType::Number,
                     [](Session&, std::vector<Value>& args) {
                         return args[0].isNull() ? Value() : Value(args[0].asReal() * 2);
                     },
                     RoutineAccess::ReadsOnly});
    registerRoutine({"SYS.PKG_ROWS.TWICE_UP_TO",
                     {{"ID", ParamMode::In, OraType::Number, false, {}}},
                     true,
                     OraType::Number,
                     [](Session& session, std::vector<Value>& args) {
                         return session.queryValue(
                             "SELECT SUM(PKG_ROWS.TWICE(PRICE)) FROM ITEMS WHERE ID <= :1",
                             {args[0]});
                     },
                     RoutineAccess::ReadsOnly});
    for (int id = 1; id <= 3; ++id) {
        owner().execute("INSERT INTO ITEMS (ID, PRICE) VALUES (:1, :2)", {Value(id), Value(id)});
    }
    const Rows expected{{Value(1), Value(2)}, {Value(2), Value(6)}, {Value(3), Value(12)}};
    const std::string query = "SELECT ID, PKG_ROWS.TWICE_UP_TO(ID) FROM ITEMS ORDER BY ID";
    EXPECT_EQ(owner().query(query), expected);
    owner().startTransaction();
    EXPECT_EQ(owner().query(query), expected);
    owner().rollback();
}

// The answers of the routines of the rows are deleted after each statement; the session's
// tables of them keep their size over many statements rather than growing with each.
TEST_F(ServerSessionTest, ManyStatementsAskingTheClientLeaveItsTablesSmall) {
    registerRoutine({"SYS.PKG_ROWS.HALF",
                     {{"N", ParamMode::In, OraType::Number, false, {}}},
                     true,
                     OraType::Number,
                     [](Session&, std::vector<Value>& args) { return Value(args[0].asReal() / 2); },
                     RoutineAccess::ReadsOnly});
    for (int id = 1; id <= 100; ++id)
        owner().execute("INSERT INTO ITEMS (ID, PRICE) VALUES (:1, :1)", {Value(id)});
    for (int run = 0; run < 50; ++run) {
        ASSERT_EQ(
            owner().queryValue("SELECT SUM(PKG_ROWS.HALF(PRICE + :1)) FROM ITEMS", {Value(run)}),
            Value(2525 + 50 * run));
    }
    const server::ServerRows size = db().execute(
        "SELECT max(pg_relation_size(oid)) FROM pg_class "
        "WHERE relname IN ('zv_client_results', 'zv_client_pending')");
    EXPECT_LT(std::stoll(std::string(size.text(0, 0))), 128 * 1024);
}

// MERGE with the server's own ora_merge_match: a matched row updated, another inserted, a
// target row matched twice refused.
TEST_F(ServerSessionTest, MergeUpdatesMatchedRowsAndInsertsTheOthers) {
    owner().execute("INSERT INTO ITEMS (ID, NAME) VALUES (1, 'bolt')");
    const std::string merge =
        "MERGE INTO ITEMS T USING (SELECT 1 ID, 'nut' NAME FROM DUAL UNION ALL "
        "SELECT 2, 'washer' FROM DUAL) S ON (T.ID = S.ID) "
        "WHEN MATCHED THEN UPDATE SET T.NAME = S.NAME "
        "WHEN NOT MATCHED THEN INSERT (ID, NAME) VALUES (S.ID, S.NAME)";
    owner().execute(merge);
    EXPECT_EQ(owner().query("SELECT ID, NAME FROM ITEMS ORDER BY ID"),
              (Rows{{Value(1), Value("nut")}, {Value(2), Value("washer")}}));
    EXPECT_EQ(oraMessage([&] {
                  owner().execute(
                      "MERGE INTO ITEMS T USING (SELECT 1 ID FROM DUAL UNION ALL SELECT 1 FROM "
                      "DUAL) S ON (T.ID = S.ID) WHEN MATCHED THEN UPDATE SET T.PRICE = 1");
              }).substr(0, 9),
              "ORA-30926");
}

TEST_F(ServerSessionTest, AnotherSessionSeesOnlyCommittedRows) {
    auto other = Session::openAsOwner(uri());
    owner().startTransaction();
    owner().execute("INSERT INTO ITEMS (ID, NAME) VALUES (1, 'kept')");
    EXPECT_EQ(other->queryValue("SELECT COUNT(*) FROM ITEMS"), Value(0));
    owner().commit();
    EXPECT_EQ(other->queryValue("SELECT COUNT(*) FROM ITEMS"), Value(1));
    owner().execute("INSERT INTO ITEMS (ID, NAME) VALUES (2, 'undone')");  // autocommit
    owner().startTransaction();
    owner().execute("DELETE FROM ITEMS");
    owner().rollback();
    EXPECT_EQ(other->query("SELECT NAME FROM ITEMS ORDER BY ID"),
              (Rows{{Value("kept")}, {Value("undone")}}));
}

TEST_F(ServerSessionTest, AFailedStatementUndoesItselfAndKeepsTheTransaction) {
    owner().startTransaction();
    owner().execute("INSERT INTO ITEMS (ID, NAME) VALUES (1, 'first')");
    EXPECT_EQ(
        oraMessage([&] { owner().execute("INSERT INTO ITEMS (ID) VALUES (1)"); }).substr(0, 9),
        "ORA-00001");
    EXPECT_EQ(oraMessage([&] { owner().query("SELECT NOTHING FROM ITEMS"); }).substr(0, 9),
              "ORA-00904");
    owner().execute("SAVEPOINT A");
    owner().execute("INSERT INTO ITEMS (ID, NAME) VALUES (2, 'second')");
    owner().execute("ROLLBACK TO SAVEPOINT A");
    EXPECT_EQ(oraMessage([&] { owner().execute("ROLLBACK TO SAVEPOINT NONE"); }).substr(0, 9),
              "ORA-01086");
    owner().commit();
    EXPECT_EQ(owner().query("SELECT NAME FROM ITEMS"), (Rows{{Value("first")}}));
}

// A session lowers the largest value it sends: a larger bound text or blob is refused naming
// both sizes, and nothing is written; the limit is never raised above the server's.
TEST_F(ServerSessionTest, AValueOverTheLoweredLargestIsRefusedNamingTheLimit) {
    owner().execute("CREATE TABLE FILES (B BLOB, C CLOB)");
    owner().setLargestValue(1000);
    EXPECT_EQ(owner().largestValue(), 1000);
    EXPECT_EQ(oraMessage([&] {
                  owner().execute("INSERT INTO FILES (B) VALUES (:1)",
                                  {Value::blob(Bytes(1001, 0x5a))});
              }),
              "ORA-22813: operand value exceeds system limits: a value of 1001 bytes is larger "
              "than the largest value stored (1000 bytes)");
    EXPECT_EQ(oraMessage([&] {
                  owner().execute("INSERT INTO FILES (C) VALUES (:1)",
                                  {Value(std::string(1001, 'x'))});
              }).substr(0, 9),
              "ORA-22813");
    EXPECT_EQ(owner().queryValue("SELECT COUNT(*) FROM FILES"), Value(0));
    owner().execute("INSERT INTO FILES (B) VALUES (:1)", {Value::blob(Bytes(1000, 0x5a))});
    EXPECT_EQ(owner().queryValue("SELECT LENGTH(B) FROM FILES"), Value(1000));
    EXPECT_EQ(oraMessage([&] { owner().setLargestValue(2000); }).substr(0, 9), "ORA-22813")
        << "never raised";
}

// The session's first words of the error a statement raises.
std::string oraCode(Session& session, const std::string& sql) {
    return oraMessage([&] { session.execute(sql); }).substr(0, 9);
}

TEST_F(ServerSessionTest, ARowLockedByAnotherSessionIsOra00054) {
    owner().execute("INSERT INTO ITEMS (ID, NAME) VALUES (1, 'locked')");
    auto other = Session::openAsOwner(uri());
    owner().startTransaction();
    EXPECT_EQ(owner().query("SELECT NAME FROM ITEMS WHERE ID = 1 FOR UPDATE"),
              (Rows{{Value("locked")}}));
    // NOWAIT refuses at once, however long the session would wait.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(oraCode(*other, "SELECT NAME FROM ITEMS FOR UPDATE NOWAIT"), "ORA-00054");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    other->setLockTimeout(std::chrono::milliseconds(50));
    EXPECT_EQ(oraCode(*other, "UPDATE ITEMS SET NAME = 'theirs' WHERE ID = 1"), "ORA-00054");
    owner().commit();
    EXPECT_EQ(other->execute("UPDATE ITEMS SET NAME = 'theirs' WHERE ID = 1"), 1);
}

TEST_F(ServerSessionTest, AnInterruptCancelsTheWaitOnTheServer) {
    owner().execute("INSERT INTO ITEMS (ID, NAME) VALUES (1, 'locked')");
    auto other = Session::openAsOwner(uri());
    other->setLockTimeout(std::chrono::seconds(30));
    owner().startTransaction();
    owner().execute("UPDATE ITEMS SET NAME = 'mine' WHERE ID = 1");
    std::thread interrupter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other->interrupt();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(oraCode(*other, "UPDATE ITEMS SET NAME = 'theirs' WHERE ID = 1"), "ORA-01013");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    interrupter.join();
    owner().rollback();
    EXPECT_EQ(other->execute("UPDATE ITEMS SET NAME = 'theirs' WHERE ID = 1"), 1);
}

TEST_F(ServerSessionTest, SequencesAreTheServersAndNoRollbackGivesANumberBack) {
    owner().execute("CREATE SEQUENCE ITEM_IDS START WITH 10 INCREMENT BY 5");
    EXPECT_EQ(owner().queryValue("SELECT ITEM_IDS.NEXTVAL FROM DUAL"), Value(10));
    owner().startTransaction();
    EXPECT_EQ(owner().queryValue("SELECT ITEM_IDS.NEXTVAL FROM DUAL"), Value(15));
    owner().rollback();
    auto other = Session::openAsOwner(uri());
    EXPECT_EQ(other->queryValue("SELECT ITEM_IDS.NEXTVAL FROM DUAL"), Value(20));
    EXPECT_EQ(owner().queryValue("SELECT ITEM_IDS.CURRVAL FROM DUAL"), Value(15));
}

TEST_F(ServerSessionTest, ALoginIsARoleWhosePasswordTheServerChecks) {
    owner().createUser("clerk", "s3cret");
    owner().execute("GRANT SELECT ON ITEMS TO CLERK");
    owner().execute("INSERT INTO ITEMS (ID, NAME) VALUES (1, 'seen')");
    auto clerk = Session::login(uri(), "clerk", "s3cret");
    EXPECT_EQ(clerk->user(), "CLERK");
    EXPECT_EQ(clerk->query("SELECT NAME FROM SYS.ITEMS"), (Rows{{Value("seen")}}));
    EXPECT_EQ(oraMessage([&] { Session::login(uri(), "clerk", "wrong"); }),
              "ORA-01017: invalid username/password; logon denied");
    EXPECT_EQ(oraMessage([&] { Session::login(uri(), "nobody", "s3cret"); }),
              "ORA-01017: invalid username/password; logon denied");
}

// A database that holds the engine is not made again over what it holds.
TEST_F(ServerSessionTest, CreatingOnADatabaseOfTheEngineIsOra01501AndChangesNothing) {
    owner().execute("INSERT INTO ITEMS (ID, NAME) VALUES (1, 'kept')");
    const std::string message = oraMessage([&] { Session::create(uri()); });
    EXPECT_TRUE(
        message.starts_with("ORA-01501: CREATE DATABASE failed: the engine's dictionary "
                            "in database "))
        << message;
    EXPECT_EQ(Session::openAsOwner(uri())->query("SELECT NAME FROM ITEMS"),
              (Rows{{Value("kept")}}));
}

// The server checks the password before it looks for the database, so a login with the right
// password to a database that is not there is told so, not that its password is wrong.
TEST_F(ServerSessionTest, ALoginToADatabaseThatIsNotThereIsOra12154NamingIt) {
    owner().createUser("clerk", "s3cret");
    const std::size_t name = uri().find("///") + 3;
    const std::string missing =
        uri().substr(0, name) + "no_such_db" + uri().substr(uri().find('?'));
    const std::string message = oraMessage([&] { Session::login(missing, "clerk", "s3cret"); });
    EXPECT_TRUE(
        message.starts_with("ORA-12154: TNS:could not resolve the connect identifier "
                            "specified: no_such_db on "))
        << message;
    EXPECT_EQ(oraMessage([&] { Session::login(missing, "clerk", "wrong"); }),
              "ORA-01017: invalid username/password; logon denied");
}

// Around the engine, with the client library and the login's own password, a login reaches
// what the engine's grants give it and no more: no table it was not granted, nothing of a role
// the engine has not enabled after checking the role's password, no write to the dictionary.
TEST_F(ServerSessionTest, ALoginReachesNoMoreAroundTheEngineThanThroughIt) {
    owner().execute("INSERT INTO ITEMS (ID, NAME) VALUES (1, 'kept')");
    owner().execute("CREATE TABLE PRICES (ID NUMBER(6))");
    owner().createUser("clerk", "s3cret");
    owner().createRole("buyers", "r0le");
    owner().grantRole("buyers", "clerk");
    owner().execute("GRANT SELECT ON PRICES TO CLERK");
    owner().execute("GRANT SELECT, UPDATE ON ITEMS TO BUYERS");

    server::ServerConnection around(uri(), "CLERK", "s3cret");
    EXPECT_EQ(around.execute("SELECT count(*) FROM \"SYS\".\"PRICES\"").text(0, 0), "0");
    // The role's rights are not the login's until a role is set; a member may set it here
    // without the role's password, which the server does not know of (docs).
    for (const char* refused : {"SELECT count(*) FROM \"SYS\".\"ITEMS\"",
                                "UPDATE zevra_dictionary.\"SYS.USERS\" SET USERNAME = USERNAME",
                                "DELETE FROM zevra_dictionary.\"SYS.OBJECT_GRANTS\""}) {
        const std::string message = oraMessage([&] { around.execute(refused); });
        EXPECT_EQ(message.substr(0, 9), "ORA-01031") << refused << ": " << message;
    }
    EXPECT_EQ(around.execute("SELECT count(*) FROM \"SYS\".\"DUAL\"").text(0, 0), "1");

    auto clerk = Session::login(uri(), "clerk", "s3cret");
    EXPECT_EQ(oraMessage([&] { clerk->query("SELECT NAME FROM SYS.ITEMS"); }).substr(0, 9),
              "ORA-00942");
    clerk->setRole("buyers", "r0le");
    EXPECT_EQ(clerk->query("SELECT NAME FROM SYS.ITEMS"), (Rows{{Value("kept")}}));
    EXPECT_EQ(clerk->execute("UPDATE SYS.ITEMS SET NAME = 'seen'"), 1);
}

// A session's copy of a temporary table is made as the login, and stays the session's own
// under the role the engine sets afterwards, as the host's session rows are.
TEST_F(ServerSessionTest, ATemporaryTableIsTheSessionsUnderTheRoleItSets) {
    owner().execute("CREATE GLOBAL TEMPORARY TABLE SCRATCH (V NUMBER) ON COMMIT PRESERVE ROWS");
    owner().createUser("clerk", "s3cret");
    owner().createRole("buyers", "r0le");
    owner().grantRole("buyers", "clerk");
    owner().execute("GRANT SELECT, INSERT ON SCRATCH TO BUYERS");
    auto clerk = Session::login(uri(), "clerk", "s3cret");
    clerk->setRole("buyers", "r0le");
    clerk->execute("INSERT INTO SYS.SCRATCH VALUES (1)");
    EXPECT_EQ(clerk->queryValue("SELECT COUNT(*) FROM SYS.SCRATCH"), Value(1));
    EXPECT_EQ(Session::openAsOwner(uri())->queryValue("SELECT COUNT(*) FROM SCRATCH"), Value(0));
}

TEST_F(ServerTest, ADatabaseWithoutTheEngineIsRefused) {
    EXPECT_EQ(oraMessage([&] { Session::openAsOwner(uri()); }).substr(0, 9), "ORA-01565");
}

TEST_F(ServerSessionTest, AReadOnlyLoginReadsAndWritesNothing) {
    ExpectReadOnlyLogin(owner(), uri());
}

}  // namespace
}  // namespace db::testing
