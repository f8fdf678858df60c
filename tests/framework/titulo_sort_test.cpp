// The title-click sorts as text rewriters: each case gives the statement before and after,
// and the rewritten statement is run on the demo database to show it sorts as meant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/titulo_sort.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"
#include "support/module_test.h"

namespace {

using framework::OrdemAlternada;
using framework::OrdemAscendente;
using framework::OrdemAscendenteNosMarcadores;

using Rewriter = std::string (*)(const std::string&, const std::string&);

struct SortCase {
    const char* name;
    Rewriter rewrite;
    const char* sql;
    const char* field;
    const char* expected;
    std::vector<std::string> users;  // USUARIO of the rows, in the order the result gives
};

void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<std::string> kByName = {"ANA", "BRUNO", "CARLA", "DANIEL", "EDUARDA"};
const std::vector<std::string> kByNameDesc = {"EDUARDA", "DANIEL", "CARLA", "BRUNO", "ANA"};

#define USERS "SELECT USUARIO, NOME FROM ZEVRA.USUARIO ORDER BY USUARIO DESC\n"
#define WRAPPED "SELECT * FROM (" USERS ") X\n"
#define MARKER "/* Clausula ORDER BY */\n"

// clang-format off
const SortCase kCases[] = {
    {"Toggle_PlainStatementIsWrappedAndSortedAscending", OrdemAlternada, USERS, "NOME",
     WRAPPED MARKER "ORDER BY \"NOME\" ASC /* ORDER ASC */\n", kByName},
    {"Toggle_AscendingBecomesDescending", OrdemAlternada,
     WRAPPED MARKER "ORDER BY \"NOME\" ASC /* ORDER ASC */\n", "NOME",
     WRAPPED MARKER "ORDER BY \"NOME\" DESC /* ORDER DESC */\n", kByNameDesc},
    {"Toggle_DescendingBecomesAscendingAgain", OrdemAlternada,
     WRAPPED MARKER "ORDER BY \"NOME\" DESC /* ORDER DESC */\n", "NOME",
     WRAPPED MARKER "ORDER BY \"NOME\" ASC /* ORDER ASC */\n", kByName},
    {"Toggle_AnotherColumnStartsAscending", OrdemAlternada,
     WRAPPED MARKER "ORDER BY \"NOME\" ASC /* ORDER ASC */\n", "USUARIO",
     WRAPPED MARKER "ORDER BY \"USUARIO\" ASC /* ORDER ASC */\n", kByName},
    {"Toggle_FiltersSortOnTheSameLineIsReplaced", OrdemAlternada,
     "SELECT * FROM ( " USERS ") X where (\"USUARIO\" <> 'ANA')/* Clausula ORDER BY */ order by \"NOME\" desc\n",
     "NOME",
     "SELECT * FROM ( " USERS ") X where (\"USUARIO\" <> 'ANA')\n" MARKER "ORDER BY \"NOME\" ASC /* ORDER ASC */\n",
     {"BRUNO", "CARLA", "DANIEL", "EDUARDA"}},
    {"Toggle_TheInnerStatementsOwnSortStays", OrdemAlternada,
     "SELECT * FROM ( SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n" MARKER "ORDER BY USUARIO\n) X where (1 = 1)"
     "/* Clausula ORDER BY */ order by \"NOME\"\n",
     "NOME",
     "SELECT * FROM ( SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n" MARKER "ORDER BY USUARIO\n) X where (1 = 1)\n"
     MARKER "ORDER BY \"NOME\" ASC /* ORDER ASC */\n" , kByName},
    {"Toggle_AFilterWithoutASortIsSortedAsAWhole", OrdemAlternada,
     "SELECT * FROM ( SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n" MARKER "ORDER BY USUARIO\n) X where (\"USUARIO\" <> 'ANA')",
     "NOME",
     "SELECT * FROM (SELECT * FROM ( SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n" MARKER "ORDER BY USUARIO\n) X "
     "where (\"USUARIO\" <> 'ANA')) X\n" MARKER "ORDER BY \"NOME\" ASC /* ORDER ASC */\n",
     {"BRUNO", "CARLA", "DANIEL", "EDUARDA"}},
    {"Toggle_AMarkerInAQuotedTextIsNoMarker", OrdemAlternada,
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO WHERE NOME <> '/* Clausula ORDER BY */'", "NOME",
     "SELECT * FROM (SELECT USUARIO, NOME FROM ZEVRA.USUARIO WHERE NOME <> '/* Clausula ORDER BY */') X\n"
     MARKER "ORDER BY \"NOME\" ASC /* ORDER ASC */\n", kByName},
    {"Ascending_PlainStatementIsWrapped", OrdemAscendente, USERS, "NOME",
     WRAPPED MARKER "ORDER BY \"NOME\"\n", kByName},
    {"Ascending_NeverToggles", OrdemAscendente, WRAPPED MARKER "ORDER BY \"NOME\"\n", "NOME",
     WRAPPED MARKER "ORDER BY \"NOME\"\n", kByName},
    {"Ascending_ReplacesAToggledSort", OrdemAscendente,
     WRAPPED MARKER "ORDER BY \"NOME\" DESC /* ORDER DESC */\n", "NOME",
     WRAPPED MARKER "ORDER BY \"NOME\"\n", kByName},
    {"Markers_StatementWithoutMarkersGetsBoth", OrdemAscendenteNosMarcadores,
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n", "NOME",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n/* Clausula WHERE */\n" MARKER "ORDER BY \"NOME\"\n", kByName},
    {"Markers_SortAfterTheLastMarkerIsReplaced", OrdemAscendenteNosMarcadores,
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n/* Clausula WHERE */\nWHERE \n  \"USUARIO\" <> 'ANA'\n"
     MARKER "ORDER BY \"USUARIO\" DESC\n",
     "NOME",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n/* Clausula WHERE */\nWHERE \n  \"USUARIO\" <> 'ANA'\n"
     MARKER "ORDER BY \"NOME\"\n",
     {"BRUNO", "CARLA", "DANIEL", "EDUARDA"}},
    {"Markers_AMarkerOnTheFirstLineDoesNotCount", OrdemAscendenteNosMarcadores,
     "/* Clausula ORDER BY */ SELECT USUARIO, NOME\nFROM ZEVRA.USUARIO\n", "NOME",
     "/* Clausula ORDER BY */ SELECT USUARIO, NOME\nFROM ZEVRA.USUARIO\n/* Clausula WHERE */\n" MARKER
     "ORDER BY \"NOME\"\n", kByName},
};
// clang-format on

class TituloSortTest : public support::ModuleTest,
                       public ::testing::WithParamInterface<SortCase> {};

TEST_P(TituloSortTest, RewritesTheStatementAndTheDatabaseSortsByIt) {
    const SortCase& c = GetParam();
    const std::string rewritten = c.rewrite(c.sql, c.field);
    EXPECT_EQ(rewritten, c.expected);

    auto query = shell::NewQuery(rewritten);
    query->Open();
    std::vector<std::string> users;
    for (; !query->Eof(); query->Next())
        users.push_back(query->FieldByName("USUARIO").AsString());
    EXPECT_EQ(users, c.users);
}

INSTANTIATE_TEST_SUITE_P(Cases, TituloSortTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TituloSort, AFieldNameThatCannotBeQuotedIsRefused) {
    for (Rewriter rewrite : {OrdemAlternada, OrdemAscendente, OrdemAscendenteNosMarcadores}) {
        EXPECT_THROW(rewrite("SELECT 1 X FROM DUAL", "X\" FROM DUAL --"), rtl::Exception);
        EXPECT_THROW(rewrite("SELECT 1 X FROM DUAL", ""), rtl::Exception);
    }
}

}  // namespace
