// Sessions, logins, transactions and what a second session sees.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/error.h"
#include "engine_test_support.h"
#include "read_only_cases.h"

namespace db::testing {
namespace {

class SessionTest : public EngineTest {};

// path() is the file the fixture's own session already works on, so create has to refuse it
// instead of starting it anew.
TEST_F(SessionTest, CreateRefusesAnExistingFile) {
    EXPECT_THROW(Session::create(path()), OraError);
}

// Names are folded to upper case and passwords are not: the account made as joao logs in as JOAO,
// while Segredo does not pass for segredo.
TEST_F(SessionTest, LoginChecksThePassword) {
    db().createUser("joao", "segredo");
    auto ok = Session::login(path(), "JOAO", "segredo");
    EXPECT_EQ(ok->user(), "JOAO");
    EXPECT_EQ(ok->queryValue("SELECT USER FROM DUAL"), Value("JOAO"));
    try {
        Session::login(path(), "joao", "Segredo");
        FAIL() << "a wrong password was accepted";
    } catch (const OraError& e) {
        EXPECT_STREQ(e.what(), "ORA-01017: invalid username/password; logon denied");
    }
    EXPECT_THROW(Session::login(path(), "nobody", "segredo"), OraError);
}

TEST_F(SessionTest, AReadOnlyLoginReadsAndWritesNothing) {
    ExpectReadOnlyLogin(db(), path());
}

// No password opens SYS, neither an empty one nor the x of the refused createUser, which must
// leave nothing behind. The name is refused in lower case too, and the message shows it folded.
TEST_F(SessionTest, SysIsTheOwnerAndHasNoPassword) {
    EXPECT_THROW(Session::login(path(), "SYS", ""), OraError);
    try {
        db().createUser("sys", "x");
        FAIL() << "SYS was given a password";
    } catch (const OraError& e) {
        EXPECT_STREQ(e.what(),
                     "ORA-01920: user name 'SYS' conflicts with another user or role name");
    }
    EXPECT_THROW(Session::login(path(), "SYS", "x"), OraError);
}

// createUser on an existing name replaces the password and leaves number and creation date alone.
// The clock moves from 46374.5 to 46400 and maria takes 101 before the second call, so an account
// deleted and made again would show in CREATED or USER_ID.
TEST_F(SessionTest, ANewPasswordKeepsTheAccount) {
    db().fixClock(46374.5);
    db().createUser("joao", "antiga");
    db().fixClock(46400);
    db().createUser("maria", "x");
    db().createUser("joao", "nova");
    EXPECT_THROW(Session::login(path(), "joao", "antiga"), OraError);
    auto joao = Session::login(path(), "joao", "nova");
    EXPECT_EQ(joao->query("SELECT USER_ID, UID, CREATED FROM USER_USERS"),
              (std::vector<std::vector<Value>>{{Value(100), Value(100), Value::date(46374.5)}}));
    EXPECT_EQ(one("SELECT USER_ID FROM ALL_USERS WHERE USERNAME = 'MARIA'"), Value(101));
}

// A file made before the accounts had numbers: three columns, no SYS row, no views.
TEST_F(SessionTest, AnOlderFileGetsItsAccountsNumbered) {
    // joao is made before ana so that the order of creation and the order of names differ:
    // numbering by name would give ANA 100.
    db().createUser("joao", "segredo");
    db().createUser("ana", "x");
    // The engine's session is let go before a plain SQLite connection rewrites the tables under
    // it; the rest of the test uses a session of its own.
    session_.reset();
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &file), SQLITE_OK);
    // The four views go together with their rows in the catalogue tables. ORDER BY USER_ID copies
    // joao's row ahead of ana's, and that row order is all that is left to number them by. Salts
    // and hashes are copied unchanged, so the passwords still work.
    ASSERT_EQ(sqlite3_exec(file, R"(
        DROP VIEW "SYS.ALL_USERS"; DROP VIEW "SYS.USER_USERS"; DROP VIEW "SYS.DBA_USERS";
        DROP VIEW "SYS.DBA_ROLE_GRANTEES";
        DELETE FROM "SYS.OBJECTS" WHERE NAME IN ('ALL_USERS', 'USER_USERS', 'DBA_USERS',
          'DBA_ROLE_GRANTEES');
        DELETE FROM "SYS.COLUMNS" WHERE TABLE_NAME IN ('ALL_USERS', 'USER_USERS', 'DBA_USERS',
          'DBA_ROLE_GRANTEES');
        CREATE TABLE "SYS.OLD" (USERNAME TEXT PRIMARY KEY, SALT BLOB NOT NULL,
          PASSWORD_HASH BLOB NOT NULL);
        INSERT INTO "SYS.OLD" SELECT USERNAME, SALT, PASSWORD_HASH FROM "SYS.USERS"
          WHERE USERNAME <> 'SYS' ORDER BY USER_ID;
        DROP TABLE "SYS.USERS"; ALTER TABLE "SYS.OLD" RENAME TO "SYS.USERS";)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(file);

    // Logging in brings the file up to date: once it returns, UID and the ALL_USERS view answer
    // again, and SYS is back with number 0.
    auto joao = Session::login(path(), "joao", "segredo");
    EXPECT_EQ(joao->queryValue("SELECT UID FROM DUAL"), Value(100));
    EXPECT_EQ(
        joao->query("SELECT USERNAME, USER_ID FROM ALL_USERS ORDER BY USER_ID"),
        (std::vector<std::vector<Value>>{
            {Value("SYS"), Value(0)}, {Value("JOAO"), Value(100)}, {Value("ANA"), Value(101)}}));
    EXPECT_THROW(Session::login(path(), "SYS", ""), OraError);
}

// Grant and password are both needed: the right password fails before the grant, and after it
// CHAVE fails because the password's case counts, though the case of the role's name does not.
TEST_F(SessionTest, SetRoleNeedsTheGrantAndThePassword) {
    db().createUser("maria", "x");
    db().createRole("zevra_user", "chave");
    auto maria = Session::login(path(), "maria", "x");
    EXPECT_THROW(maria->execute("SET ROLE ZEVRA_USER IDENTIFIED BY chave"), OraError);
    db().grantRole("zevra_user", "maria");
    EXPECT_NO_THROW(maria->execute("SET ROLE ZEVRA_USER IDENTIFIED BY chave"));
    EXPECT_THROW(maria->execute("SET ROLE ZEVRA_USER IDENTIFIED BY CHAVE"), OraError);
}

TEST_F(SessionTest, StatementsOutsideATransactionCommitAtOnce) {
    run("CREATE TABLE T (ID NUMBER(5) PRIMARY KEY, NOME VARCHAR2(10))");
    // Opened before the insert, so the count shows that a session already running sees a row as
    // soon as it is committed.
    auto other = Session::openAsOwner(path());
    run("INSERT INTO T VALUES (1, 'um')");
    EXPECT_EQ(other->queryValue("SELECT COUNT(*) FROM T"), Value(1));

    db().startTransaction();
    EXPECT_TRUE(db().inTransaction());
    run("INSERT INTO T VALUES (2, 'dois')");
    EXPECT_EQ(one("SELECT COUNT(*) FROM T"), Value(2));
    EXPECT_EQ(other->queryValue("SELECT COUNT(*) FROM T"), Value(1));
    db().rollback();
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(one("SELECT COUNT(*) FROM T"), Value(1));

    db().startTransaction();
    run("INSERT INTO T VALUES (3, 'tres')");
    db().commit();
    // Rows 1 and 3; row 2 went with the rollback.
    EXPECT_EQ(other->queryValue("SELECT COUNT(*) FROM T"), Value(2));
}

// COMMIT in the block ends the transaction that startTransaction opened outside it, so no commit
// or rollback call follows here.
TEST_F(SessionTest, CommitInsideABlockEndsTheTransaction) {
    run("CREATE TABLE T (ID NUMBER(5))");
    db().startTransaction();
    run("BEGIN INSERT INTO T VALUES (1); COMMIT; END;");
    EXPECT_FALSE(db().inTransaction());
    auto other = Session::openAsOwner(path());
    EXPECT_EQ(other->queryValue("SELECT COUNT(*) FROM T"), Value(1));
}

// Both sessions use one table definition but separate rows: this one counts its single row and the
// other sums 2 + 3 = 5. Shared rows would give a count of 3 and a sum of 6.
TEST_F(SessionTest, TemporaryTableRowsArePrivateToTheSession) {
    run("CREATE GLOBAL TEMPORARY TABLE ZEVRA.CLAUSULA_IN (CHAVE NUMBER(5), NUMERO NUMBER, "
        "DATA DATE, CARACTER VARCHAR2(100)) ON COMMIT PRESERVE ROWS");
    auto other = Session::openAsOwner(path());
    run("INSERT INTO ZEVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, 1)");
    other->execute("INSERT INTO ZEVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, 2)");
    other->execute("INSERT INTO ZEVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, 3)");
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.CLAUSULA_IN"), Value(1));
    EXPECT_EQ(other->queryValue("SELECT SUM(NUMERO) FROM ZEVRA.CLAUSULA_IN"), Value(5));
}

TEST_F(SessionTest, TraceShowsTheTextAsSentWithItsBinds) {
    run("CREATE TABLE T (ID NUMBER(5))");
    std::vector<TraceEvent> seen;
    int id = db().addTraceObserver([&](const TraceEvent& e) { seen.push_back(e); });
    db().execute("insert into t values (:id) /* marker */", {Value(7)});
    // The observer is removed by the id it was given; the SELECT after that must add nothing, so
    // one event remains.
    db().removeTraceObserver(id);
    db().execute("SELECT 1 FROM DUAL");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].sql, "insert into t values (:id) /* marker */");
    ASSERT_EQ(seen[0].binds.size(), 1u);
    EXPECT_EQ(seen[0].binds[0].first, "ID");
    EXPECT_EQ(seen[0].binds[0].second, Value(7));
}

// The cache hands the same statement out again; what the last user bound must not show.
TEST_F(SessionTest, AStatementPreparedAgainStartsWithItsBindsNull) {
    // Both prepare calls use the same string so that the cache can match them, and the inner block
    // lets go of the first statement before the second is asked for.
    const std::string sql = "SELECT NVL(:1, 'none') FROM DUAL";
    {
        auto first = db().prepare(sql);
        first->bind(0, Value("x"));
        first->execute();
        ASSERT_TRUE(first->next());
        EXPECT_EQ(first->value(0), Value("x"));
    }
    auto again = db().prepare(sql);
    EXPECT_TRUE(again->outValue(0).isNull());
    again->execute();
    ASSERT_TRUE(again->next());
    EXPECT_EQ(again->value(0), Value("none"));
}

// A cached statement that failed in its step, or whose rows were left unread, runs again
// on its new binds.
TEST_F(SessionTest, AStatementRunsAgainAfterAFailureOrUnreadRows) {
    run("CREATE TABLE T (N NUMBER(2))");
    const std::string insert = "INSERT INTO T (N) SELECT :1 * 10 FROM DUAL";
    EXPECT_THROW(db().execute(insert, {Value(50)}), OraError);  // 500 does not fit
    EXPECT_EQ(db().execute(insert, {Value(5)}), 1);
    EXPECT_EQ(db().execute(insert, {Value(7)}), 1);

    const std::string query = "SELECT N FROM T WHERE N >= :1 ORDER BY N";
    {
        auto first = db().prepare(query);
        first->bind(0, Value(0));
        first->execute();
        ASSERT_TRUE(first->next());
        EXPECT_EQ(first->value(0), Value(50));
    }
    // The first run ended with 70 still unread. Bound to 60, the query has to start over and give
    // 70; the old bind of 0 would give 50 again.
    EXPECT_EQ(one(query, {Value(60)}), Value(70));
    EXPECT_EQ(one("SELECT COUNT(*) FROM T"), Value(2));
}

}  // namespace
}  // namespace db::testing
