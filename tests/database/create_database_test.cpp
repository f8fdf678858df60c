/*
 * Checks a freshly created database through the sessions a program would open on it. The fixture
 * builds a demo database at path_ for each test, and the tests read it either as the owner or as a
 * demo user who logs in with a password and then enables the role. kTables is shared by the
 * owner's row counts and by the comparison of a login with and without the role. The tests of
 * creation itself call createDatabase on a second path, or on path_ to see it refused.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "db/error.h"
#include "demo_fixture.h"
#include "support/test_store.h"

namespace {

// Tables of the host's own windows, with their row counts in the demo data.
struct TableCase {
    // Qualified as OWNER.TABLE, because rowCount puts it into the statement as it stands.
    const char* table;
    // An exact count, not a minimum: adding a row to one of these tables in the demo data means
    // changing its number here.
    int demoRows;
};

// clang-format off
const TableCase kTables[] = {
    {"ZEVRA_FIS.EMPRESA",                        2},
    {"ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO",  0},
    {"ZEVRA.ZEVRA_SESSION",                      0},
    {"ZEVRA.CLAUSULA_IN",                        0},
    {"ZEVRA.CONFIG_ZEVRA",                       1},
    {"ZEVRA.LOG_ZEVRA",                          0},
    {"ZEVRA.USUARIO",                            5},
    {"ZEVRA.USUARIO_PERMISSAO",                  7},
    {"ZEVRA.USUARIO_EMPRESA",                    9},
    {"ZEVRA.PROCESSO_NOTIFICACAO",               2},
    {"ZEVRA.AUTO_TEXTO",                         5},
    {"ZEVRA.NOTIFICACAO",                        0},
    {"ZEVRA.NOTIFICACAO_ANEXO",                  0},
    {"ZEVRA_VEN.ENTIDADE",                      18},
    {"ZEVRA_VEN.ENTIDADE_EMAIL",                 7},
    {"ZEVRA_VEN.LAYOUT_EXP",                     2},
};
// clang-format on

std::int64_t rowCount(db::Session& session, const std::string& table) {
    // A table name cannot be a bind value, so it is concatenated. COUNT(*) returns one row even
    // for an empty table, so the result is 0 there and not a missing value.
    return session.queryValue("SELECT COUNT(*) FROM " + table).asInteger();
}

class CreateDatabaseTest : public DemoDatabaseTest {
  protected:
    // Uses the same two passwords as the fixture's loginAs, so only the demo flag varies between
    // callers.
    database::CreateOptions options(bool demo) const {
        return {.demoData = demo,
                .rolePassword = support::rolePassword(),
                .demoPassword = support::demoPassword()};
    }
};

TEST_F(CreateDatabaseTest, DemoDatabaseHoldsEveryTableWithItsRows) {
    auto session = db::Session::openAsOwner(path_);
    for (const TableCase& c : kTables) {
        EXPECT_EQ(rowCount(*session, c.table), c.demoRows) << c.table;
    }
}

// The demo password is still handed over with demoData false, and the login uses that same
// password, so the refusal comes from the missing account and not from a mismatch.
TEST_F(CreateDatabaseTest, WithoutDemoNoAccountIsMade) {
    std::string path = support::freshEmptyDatabase(dir_, "empty.db");
    database::createDatabase(path, options(false));
    EXPECT_THROW(db::Session::login(path, "ANA", support::demoPassword()), db::OraError);
}

// NEXTVAL consumes the number it returns, so this holds only on a database where nobody has drawn
// yet, which the fresh file of each test provides.
TEST_F(CreateDatabaseTest, SequencesStartAtOne) {
    auto session = db::Session::openAsOwner(path_);
    for (const char* sequence : {"ZEVRA.SQ_NOTIFICACAO", "ZEVRA.SQ_NOTIFICACAO_ANEXO"}) {
        EXPECT_EQ(session->queryValue(std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL")
                      .asInteger(),
                  1)
            << sequence;
    }
}

TEST_F(CreateDatabaseTest, ConfigurationKeepsOneRow) {
    auto session = db::Session::openAsOwner(path_);
    EXPECT_THROW(session->execute("INSERT INTO ZEVRA.CONFIG_ZEVRA (ID_CONFIG_ZEVRA) VALUES (2)"),
                 db::OraError);
    EXPECT_THROW(session->execute("INSERT INTO ZEVRA.CONFIG_ZEVRA (ID_CONFIG_ZEVRA) VALUES (1)"),
                 db::OraError);
}

// The five names match the five rows that kTables expects in ZEVRA.USUARIO. loginAs has already
// enabled the role through setRole; the statement repeats it as SQL text, with the password in
// double quotes.
TEST_F(CreateDatabaseTest, DemoUsersLogInAndEnableTheRole) {
    for (const char* user : {"ANA", "BRUNO", "CARLA", "DANIEL", "EDUARDA"}) {
        auto session = loginAs(user);
        EXPECT_EQ(session->user(), user);
        EXPECT_NO_THROW(session->execute("SET ROLE ZEVRA_USER IDENTIFIED BY \"" +
                                         support::rolePassword() + "\""))
            << user;
    }
    // The loop has shown that ANA's login works, so the error expected here comes from the role's
    // password. The next check covers the account's own password.
    EXPECT_THROW(loginAs("ANA")->execute("SET ROLE ZEVRA_USER IDENTIFIED BY \"wrong\""),
                 db::OraError);
    EXPECT_THROW(db::Session::login(path_, "ANA", "wrong"), db::OraError);
}

// The role, not the account, reaches the schemas: a demo user without it sees no table.
TEST_F(CreateDatabaseTest, EveryTableIsReachedThroughTheRoleOnly) {
    // Logs in directly because loginAs would enable the role at once.
    auto withoutRole = db::Session::login(path_, "EDUARDA", support::demoPassword());
    auto withRole = loginAs("EDUARDA");
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.table);
        // A plain try block rather than EXPECT_THROW, since the error code matters too: 942 is
        // Oracle's "table or view does not exist". ADD_FAILURE records a failure without leaving
        // the loop, so the remaining tables are still tried.
        try {
            rowCount(*withoutRole, c.table);
            ADD_FAILURE() << "read without the role";
        } catch (const db::OraError& e) {
            EXPECT_EQ(e.code(), 942);
        }
        EXPECT_EQ(rowCount(*withRole, c.table), c.demoRows);
    }
    EXPECT_EQ(withRole->queryValue("SELECT ZEVRA.SQ_NOTIFICACAO.NEXTVAL FROM DUAL"), db::Value(1));
}

// The options are valid, so the existing file is the reason for the refusal. The existence check
// is an ASSERT because file_size throws on a missing file; the row count then shows that the
// content is still readable, not just of equal size.
TEST_F(CreateDatabaseTest, ExistingFileIsRefusedAndKept) {
    auto before = std::filesystem::file_size(path_);
    EXPECT_ANY_THROW(database::createDatabase(path_, options(true)));
    ASSERT_TRUE(std::filesystem::exists(path_));
    EXPECT_EQ(std::filesystem::file_size(path_), before);
    EXPECT_EQ(rowCount(*db::Session::openAsOwner(path_), "ZEVRA_FIS.EMPRESA"), 2);
}

// Each attempt empties one password and keeps the other, so each is refused on its own account.
// Both use the same path, so the last check catches a file left behind by either.
TEST_F(CreateDatabaseTest, EmptyPasswordsAreRefusedBeforeAnyFile) {
    std::string path = dir_.file("refused.db");
    auto noRole = options(true);
    noRole.rolePassword.clear();
    EXPECT_THROW(database::createDatabase(path, noRole), std::exception);
    auto noDemo = options(true);
    noDemo.demoPassword.clear();
    EXPECT_THROW(database::createDatabase(path, noDemo), std::exception);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
