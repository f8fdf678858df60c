// Privileges through roles: what a login reaches while a role is enabled and after, stored
// routines on their owner's rights, GRANT's refusals, and a file made before privileges.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/error.h"
#include "db/routines.h"
#include "engine_test_support.h"

namespace db::testing {
namespace {

// Both statements give the table with its schema, so they mean the same table whichever login runs
// them.
constexpr const char* kRead = "SELECT COUNT(*) FROM ZEVRA.PERMISSAO";
// With no WHERE it touches the single row SetUp inserted, turning its 1 into 0: an affected count
// of 1, or a 0 read back, shows that it ran.
constexpr const char* kWrite = "UPDATE ZEVRA.PERMISSAO SET NO_UPDATE = 0";

// The error code of the statement, 0 when it succeeds.
int codeOf(Session& session, const std::string& sql) {
    // Only OraError becomes a number; an exception of another type passes through and fails the
    // test.
    try {
        session.execute(sql);
        return 0;
    } catch (const OraError& e) {
        return e.code();
    }
}

// The owner's table, the role that reaches it, and MARIA, who holds the role.
class PrivilegeTest : public EngineTest {
  protected:
    // The order matters: GRANT needs the table and the role to exist, and MARIA logs in last, when
    // her role and its rights are already in the file.
    void SetUp() override {
        EngineTest::SetUp();
        run("CREATE TABLE ZEVRA.PERMISSAO (NO_UPDATE NUMBER(1))");
        run("INSERT INTO ZEVRA.PERMISSAO VALUES (1)");
        db().createUser("maria", "senha");
        db().createRole("zevra_user", "chave-do-papel");
        db().grantRole("zevra_user", "maria");
        run("GRANT SELECT, INSERT, UPDATE, DELETE ON ZEVRA.PERMISSAO TO ZEVRA_USER");
        maria_ = Session::login(path(), "maria", "senha");
    }

    Session& maria() { return *maria_; }

    // A pointer, so that a test can close this session and log in again on a changed file.
    std::unique_ptr<Session> maria_;
};

TEST_F(PrivilegeTest, TheRoleReachesTheTableOnlyWhileItIsEnabled) {
    // 942 is "table or view does not exist": a table she has no right to is reported as if it were
    // missing.
    EXPECT_EQ(codeOf(maria(), kRead), 942);
    EXPECT_EQ(codeOf(maria(), kWrite), 942);
    // The quotes keep the hyphens of the password inside one token.
    maria().execute("SET ROLE ZEVRA_USER IDENTIFIED BY \"chave-do-papel\"");
    EXPECT_EQ(maria().queryValue(kRead), Value(1));
    EXPECT_EQ(maria().execute(kWrite), 1);
    // The same statements, translated and cached while the role was on.
    maria().execute("SET ROLE NONE");
    EXPECT_EQ(codeOf(maria(), kRead), 942);
    EXPECT_EQ(codeOf(maria(), kWrite), 942);
    maria().setRole("ZEVRA_USER", "chave-do-papel");
    EXPECT_EQ(maria().queryValue(kRead), Value(1));
    // 1979 is the refusal of a wrong role password, tried here while the role is already on.
    EXPECT_EQ(codeOf(maria(), "SET ROLE ZEVRA_USER IDENTIFIED BY errada"), 1979);
}

TEST_F(PrivilegeTest, ABlockChecksItsStatementsAsSqlDoes) {
    const std::string block = std::string("BEGIN ") + kWrite + "; END;";
    // Any error will do here, since a block may report the failure under another number than the
    // bare statement. The owner's read that follows still finds 1, so nothing was written.
    EXPECT_NE(codeOf(maria(), block), 0);
    EXPECT_EQ(db().queryValue("SELECT NO_UPDATE FROM ZEVRA.PERMISSAO"), Value(1));
    maria().setRole("ZEVRA_USER", "chave-do-papel");
    EXPECT_EQ(codeOf(maria(), block), 0);
    EXPECT_EQ(db().queryValue("SELECT NO_UPDATE FROM ZEVRA.PERMISSAO"), Value(0));
}

// ZEVRA.PKG_PRIVILEGIO: CONTA and ZERA run the statements that MARIA tries herself.
class RoutinePrivilegeTest : public PrivilegeTest {
  protected:
    // Once for the whole suite: registerRoutine takes neither a session nor a file, while SetUp
    // makes the table and the users again for each test.
    static void SetUpTestSuite() {
        registerRoutine({"ZEVRA.PKG_PRIVILEGIO.CONTA",
                         {},
                         true,
                         OraType::Number,
                         [](Session& s, std::vector<Value>&) { return s.queryValue(kRead); }});
        // A procedure: false and Unknown stand where CONTA has true and Number, and its body gives
        // back an empty Value.
        registerRoutine({"ZEVRA.PKG_PRIVILEGIO.ZERA",
                         {},
                         false,
                         OraType::Unknown,
                         [](Session& s, std::vector<Value>&) {
                             s.execute(kWrite);
                             return Value();
                         }});
    }
};

TEST_F(RoutinePrivilegeTest, ARoutineNeedsExecuteAndRunsOnItsOwnersRights) {
    // Without EXECUTE the function's name is an invalid identifier, 904, where a table would give
    // 942.
    EXPECT_EQ(codeOf(maria(), "SELECT ZEVRA.PKG_PRIVILEGIO.CONTA FROM DUAL"), 904);
    try {
        // Caught by hand instead of through codeOf, because the PLS-00201 being looked for is in
        // the message text.
        maria().execute("BEGIN ZEVRA.PKG_PRIVILEGIO.ZERA; END;");
        FAIL() << "ran without EXECUTE";
    } catch (const OraError& e) {
        EXPECT_NE(std::string(e.what()).find("PLS-00201"), std::string::npos) << e.what();
    }
    // One grant on the package opens both CONTA and ZERA.
    run("GRANT EXECUTE ON ZEVRA.PKG_PRIVILEGIO TO MARIA");
    maria().setRole("", "");  // picks up the grant
    EXPECT_EQ(maria().queryValue("SELECT ZEVRA.PKG_PRIVILEGIO.CONTA FROM DUAL"), Value(1));
    maria().execute("BEGIN ZEVRA.PKG_PRIVILEGIO.ZERA; END;");
    EXPECT_EQ(db().queryValue("SELECT NO_UPDATE FROM ZEVRA.PERMISSAO"), Value(0));
    // The routines' statements, cached on the owner's rights, are still not hers.
    EXPECT_EQ(codeOf(maria(), kRead), 942);
    EXPECT_EQ(codeOf(maria(), kWrite), 942);
}

TEST_F(RoutinePrivilegeTest, ASchemaPrivilegeCoversItsRoutines) {
    // The grant goes to the role and not to MARIA, so she has to enable the role before the call;
    // no EXECUTE on the package itself is given.
    run("GRANT EXECUTE ANY PROCEDURE ON SCHEMA ZEVRA TO ZEVRA_USER");
    maria().setRole("ZEVRA_USER", "chave-do-papel");
    EXPECT_EQ(maria().queryValue("SELECT ZEVRA.PKG_PRIVILEGIO.CONTA FROM DUAL"), Value(1));
}

struct GrantCase {
    const char* name;
    const char* statement;
    int code;
};

// clang-format off
const GrantCase kRefusedGrants[] = {
    {"UnknownPrivilege",        "GRANT VOAR ON ZEVRA.PERMISSAO TO MARIA",                  990},
    {"NoPrivilege",             "GRANT ON ZEVRA.PERMISSAO TO MARIA",                       990},
    {"SchemaPrivilegeOnATable", "GRANT SELECT ANY TABLE ON ZEVRA.PERMISSAO TO MARIA",      990},
    {"ObjectPrivilegeOnSchema", "GRANT SELECT ON SCHEMA ZEVRA TO MARIA",                   990},
    {"ExecuteOnATable",         "GRANT EXECUTE ON ZEVRA.PERMISSAO TO MARIA",               2224},
    {"InsertOnASequence",       "GRANT INSERT ON ZEVRA.SQ TO MARIA",                       2205},
    {"MissingObject",           "GRANT SELECT ON ZEVRA.NADA TO MARIA",                     942},
    {"MissingGrantee",          "GRANT SELECT ON ZEVRA.PERMISSAO TO NINGUEM",              1917},
    {"MissingSchema",           "GRANT SELECT ANY TABLE ON SCHEMA NINGUEM TO MARIA",       1435},
};
// clang-format on

TEST_F(PrivilegeTest, GrantRefusesAsTheServer) {
    // The InsertOnASequence row needs a sequence that exists; otherwise the refusal would be about
    // a missing object.
    run("CREATE SEQUENCE ZEVRA.SQ");
    for (const GrantCase& c : kRefusedGrants) {
        SCOPED_TRACE(c.name);
        // The owner runs these, so each refusal comes from the statement and not from a lack of
        // rights. A grant that went through would give 0 and fail the row.
        EXPECT_EQ(codeOf(db(), c.statement), c.code);
    }
    // Takes up her rights again without a role; the 942 then shows that no refused row left her a
    // SELECT on the table.
    maria().setRole("", "");
    EXPECT_EQ(codeOf(maria(), kRead), 942);
}

TEST_F(PrivilegeTest, OnlyTheOwnerOrTheSchemasAccountGrants) {
    maria().setRole("ZEVRA_USER", "chave-do-papel");
    // The role lets her use the table but not pass that right on. The error is 1031, insufficient
    // privileges, and not 942.
    EXPECT_EQ(codeOf(maria(), "GRANT SELECT ON ZEVRA.PERMISSAO TO PUBLIC"), 1031);
    EXPECT_EQ(codeOf(maria(), "GRANT SELECT ANY TABLE ON SCHEMA ZEVRA TO PUBLIC"), 1031);
    db().createUser("joao", "x");
    // Without a schema the name goes to her own, which is why JOAO reads it as MARIA.NOTAS.
    maria().execute("CREATE TABLE NOTAS (N NUMBER)");
    maria().execute("GRANT SELECT ON NOTAS TO JOAO");
    // JOAO logs in after the grant, so no refresh of his rights is needed. The 0 is the count of
    // an empty table; a refusal would throw instead.
    EXPECT_EQ(Session::login(path(), "joao", "x")->queryValue("SELECT COUNT(*) FROM MARIA.NOTAS"),
              Value(0));
}

// A file made before object privileges: no table of grants.
TEST_F(PrivilegeTest, AnOlderFileLetsTheRolesKeepEverySchema) {
    // Both sessions are closed before SQLite opens the file directly, so neither holds it, or what
    // it read from it, while the table is dropped.
    maria_.reset();
    session_.reset();
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &file), SQLITE_OK);
    // The dot is part of the table's name. Unquoted, SQLite would take SYS for the name of an
    // attached database.
    ASSERT_EQ(sqlite3_exec(file, "DROP TABLE \"SYS.OBJECT_GRANTS\"", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(file);

    maria_ = Session::login(path(), "maria", "senha");
    EXPECT_EQ(maria().queryValue("SELECT DUMMY FROM DUAL"), Value("X"));
    // Even with no table of grants, a login without an enabled role does not reach the schema.
    EXPECT_EQ(codeOf(maria(), kRead), 942);
    maria().setRole("ZEVRA_USER", "chave-do-papel");
    // SetUp's GRANT went with the dropped table, so this write rests on the role alone.
    EXPECT_EQ(maria().execute(kWrite), 1);
}

}  // namespace
}  // namespace db::testing
