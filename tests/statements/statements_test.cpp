// Every named statement of every family's drawer is prepared (parsed, translated and compiled
// by the store, not run) on a fresh demo database as the modules log in, so that a misspelt
// table, column or routine fails here, naming the statement, and not in front of a buyer. A
// statement's binds line must list its parameters as the engine finds them, in order. A part of
// a built statement is no statement: its builder's tests run what it builds. A block is only
// parsed at its preparing, its statements translated as they first run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "db/session.h"
#include "drawers.h"
#include "support/demo_database.h"
#include "support/temp_dir.h"

namespace {

using statements_test::DrawerEntry;

std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// What is wrong with the entry, named with its place in the drawer; empty when nothing is.
std::string Fault(db::Session& session, const DrawerEntry& entry) {
    const std::string who = entry.family + "::" + entry.name + " (" + entry.where + "): ";
    try {
        const std::unique_ptr<db::Statement> statement = session.prepare(entry.text);
        std::string binds;
        for (int i = 0; i < statement->paramCount(); ++i)
            binds += (i == 0 ? ":" : ", :") + statement->paramName(i);
        if (Upper(entry.binds) != binds)
            return who + "its binds line lists \"" + entry.binds + "\", its text \"" + binds + "\"";
    } catch (const std::exception& e) {
        return who + e.what();
    }
    return {};
}

class StatementsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { database::registerRoutines(); }
    void SetUp() override {
        session = db::Session::login(path, "ANA", support::demoPassword());
        session->setRole(database::kUserRole, support::rolePassword());
    }

    support::TempDir dir;
    std::string path = support::freshDemoDatabase(dir);
    std::unique_ptr<db::Session> session;
};

TEST_F(StatementsTest, EveryNamedStatementPreparesOnTheDemoSchema) {
    const std::vector<DrawerEntry> entries = statements_test::EveryDrawersEntries();
    int prepared = 0;
    for (const DrawerEntry& entry : entries) {
        if (entry.part)
            continue;
        ++prepared;
        const std::string fault = Fault(*session, entry);
        EXPECT_TRUE(fault.empty()) << fault;
    }
    EXPECT_GT(prepared, 0) << "no drawer reached the test";
}

struct ScratchCase {
    const char* name;
    const char* binds;
    const char* text;
    const char* fault;  // what the message says after the statement's name
};

// clang-format off
const ScratchCase kScratch[] = {
    {"MisspeltColumn",      "",     "SELECT CODIGO_FORNECEDORR FROM ZEVRA_MAT.FORNECEDOR",  "ORA-00904"},
    {"MisspeltTable",       "",     "SELECT 1 FROM ZEVRA_MAT.FORNECEDORES",                "ORA-00942"},
    {"MisspeltRoutine",     "",     "SELECT ZEVRA_MAT.F_CONDICAO_PAGAMENTOS(1, 2) FROM DUAL", "ORA-00904"},
    {"ColumnDeepInASubquery", "",   "SELECT 1 FROM DUAL WHERE EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O"
                                    " WHERE O.ANO_ORDEM = 1)",                              "ORA-00904"},
    {"ColumnOfTheOtherTable", "",   "SELECT F.NOME FROM ZEVRA_MAT.FORNECEDOR F",            "ORA-00904"},
    {"BindMissingFromItsLine", ":ANO", "SELECT 1 FROM DUAL WHERE :ANO = :NUMERO",           "its binds line lists \":ANO\", its text \":ANO, :NUMERO\""},
    {"BindsOutOfOrder",     ":B, :A", "SELECT :A, :B FROM DUAL",                            "its binds line lists"},
};
// clang-format on

class ScratchStatement : public StatementsTest,
                         public ::testing::WithParamInterface<ScratchCase> {};

TEST_P(ScratchStatement, FailsNamingTheStatement) {
    const ScratchCase& c = GetParam();
    const std::string fault =
        Fault(*session, {"scratch::statements", c.name, false, c.binds, c.text, "scratch.sql:3"});
    EXPECT_TRUE(
        fault.starts_with(std::string("scratch::statements::") + c.name + " (scratch.sql:3): "))
        << fault;
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScratchStatement, ::testing::ValuesIn(kScratch),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatementsTest, ARightScratchStatementHasNoFault) {
    EXPECT_EQ(Fault(*session, {"scratch::statements", "Fornecedores", false, ":codigo",
                               "SELECT RAZAO_SOCIAL FROM ZEVRA_MAT.FORNECEDOR"
                               " WHERE CODIGO_FORNECEDOR = :CODIGO",
                               "scratch.sql:3"}),
              "");
}

}  // namespace
