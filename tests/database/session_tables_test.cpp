// The session tables are global temporary tables: rows stay private to the session that
// wrote them and survive its commits.
#include <gtest/gtest.h>

#include "demo_fixture.h"

namespace {

// One session table to check. The insert must add exactly one row that the count then sees, since
// the test expects 1 in the writing session and 0 elsewhere.
struct SessionTableCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and without
    // spaces.
    const char* name;
    const char* insert;
    const char* count;
};

// CTest lists each case by its name.
void PrintTo(const SessionTableCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionTableTest : public DemoDatabaseTest,
                         public ::testing::WithParamInterface<SessionTableCase> {};

TEST_P(SessionTableTest, RowsArePrivateToTheSessionAndSurviveCommit) {
    const SessionTableCase& c = GetParam();
    auto writer = loginAs("ANA");
    // Logged in before the insert but asked only after the commit, so the 0 it gives is not just
    // uncommitted work hidden from it.
    auto reader = loginAs("BRUNO");
    writer->startTransaction();
    writer->execute(c.insert);
    // A temporary table that drops its rows on commit would give 0 in the writer's count below.
    writer->commit();
    EXPECT_EQ(writer->queryValue(c.count).asInteger(), 1);
    EXPECT_EQ(reader->queryValue(c.count).asInteger(), 0);
    EXPECT_EQ(loginAs("ANA")->queryValue(c.count).asInteger(), 0)
        << "a second login of the same user";
}

// clang-format off
const SessionTableCase kSessionTables[] = {
    {"ClausulaIn",
     "INSERT INTO ZEVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, 3)",
     "SELECT COUNT(*) FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 99"},
    {"ZevraSession",
     "INSERT INTO ZEVRA.ZEVRA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 1, '2')",
     "SELECT COUNT(*) FROM ZEVRA.ZEVRA_SESSION WHERE NAME LIKE '*BDE*%'"},
    {"InconsistenciaContabilizacao",
     "INSERT INTO ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, CHAVE) VALUES (1, 'X')",
     "SELECT COUNT(*) FROM ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tables, SessionTableTest, ::testing::ValuesIn(kSessionTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
