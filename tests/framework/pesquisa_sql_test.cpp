// The lookup statement: the wrapped shape, the search condition and the sort rewrites, and
// what they find in the demo users.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields.h"
// Both statement builders in one unit, as a picker that searches and filters has them.
#include "framework/filtro_sql.h"
#include "framework/pesquisa_sql.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"
#include "support/module_test.h"

namespace {

using framework::CaixaPesquisa;

// The doubled backslash is C++ notation: the SQL text holds a single one, declared as the escape
// character. The leading blank lets the text follow a column name directly.
constexpr const char* kLike = " LIKE :PESQUISA_VALOR ESCAPE '\\'";

// An operator and a typed value, with the SQL text and the bound value they must produce. The name
// becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct PredicateCase {
    const char* name;
    const char* operador;
    const char* valor;
    const char* texto;
    const char* bound;
};

class PredicadoTest : public ::testing::TestWithParam<PredicateCase> {};

// The result has two halves: texto goes after the column in the statement, and valor travels
// separately as the parameter.
TEST_P(PredicadoTest, GivesTheComparisonAndTheBoundValue) {
    const PredicateCase& c = GetParam();
    const framework::PredicadoPesquisa comparacao = framework::Predicado(c.operador, c.valor);
    EXPECT_EQ(comparacao.texto, c.texto);
    EXPECT_EQ(comparacao.valor, c.bound);
}

INSTANTIATE_TEST_SUITE_P(
    Operators, PredicadoTest,
    ::testing::Values(
        PredicateCase{"Contendo", "Contendo", " ana ", kLike, "%ana%"},
        PredicateCase{"Iniciado", "Iniciado", "ana", kLike, "ana%"},
        PredicateCase{"Finalizado", "Finalizado", "ana", kLike, "%ana"},
        PredicateCase{"Equal", "=", " 7 ", " = :PESQUISA_VALOR", "7"},
        PredicateCase{"LessOrEqual", "<=", "7", " <= :PESQUISA_VALOR", "7"},
        PredicateCase{"Different", "<>", "7", " <> :PESQUISA_VALOR", "7"},
        PredicateCase{"QuoteStaysInTheValue", "=", "O'Brien", " = :PESQUISA_VALOR", "O'Brien"},
        PredicateCase{"WildcardsEscaped", "Contendo", "5%_\\", kLike, "%5\\%\\_\\\\%"},
        PredicateCase{"EqualKeepsWildcards", "=", "5%", " = :PESQUISA_VALOR", "5%"}),
    [](const auto& info) { return std::string(info.param.name); });

// LIKE is valid SQL but not one of the operators on offer. Since the operator ends up in the
// statement text, an unknown one throws instead of being passed through.
TEST(PredicadoTest, RefusesAnUnknownOperator) {
    EXPECT_THROW(framework::Predicado("LIKE", "x"), rtl::Exception);
}

// A quote inside a quoted name is written twice, so A"B becomes "A""B" and the name does not end
// early.
TEST(NomeEntreAspasTest, DoublesAnInnerDoubleQuote) {
    EXPECT_EQ(framework::NomeEntreAspas("NOME"), "\"NOME\"");
    EXPECT_EQ(framework::NomeEntreAspas("A\"B"), "\"A\"\"B\"");
}

// Keeps one wrapped statement that the tests rewrite and run again. query_ is created empty with
// the fixture object, and SetUp gives it its text once the module fixture is ready.
class PesquisaSqlTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        query_->SQL().Assign(framework::EnvolvePesquisa(
            "SELECT USUARIO, NOME FROM ZEVRA.USUARIO WHERE USUARIO <> 'DANIEL'"));
    }

    // Closes first so that the rewritten statement and its current value are run again. The users
    // come back in row order, so comparisons check the sort too.
    std::vector<std::string> Users() {
        query_->Close();
        query_->Open();
        std::vector<std::string> users;
        for (query_->First(); !query_->Eof(); query_->Next()) {
            users.push_back(query_->FieldByName("USUARIO").AsString());
        }
        return users;
    }

    std::unique_ptr<data::TQuery> query_ = shell::NewQuery("");
};

// The sort name is trimmed and quoted, so " X " gives ORDER BY "X". With no search yet, the line
// after the WHERE marker is absent and the ORDER BY marker follows directly.
TEST_F(PesquisaSqlTest, WrapsTheCallersStatementBetweenTheMarkers) {
    EXPECT_EQ(framework::EnvolvePesquisa("SELECT 1 X FROM DUAL", " X ").Text(),
              "SELECT * FROM (\nSELECT 1 X FROM DUAL\n)\n/* Clausula WHERE */\n"
              "/* Clausula ORDER BY */\nORDER BY \"X\"\n");
    // The table has five users and the wrapped statement leaves out DANIEL.
    EXPECT_EQ(Users().size(), 4u);
}

// Each rewrite changes only the part after its own marker. The second search takes the place of
// the first, so no AND builds up, and the ORDER BY set earlier stays. The value is upper-cased
// along with the column: "c" finds CARLA although UPPER appears only around the name.
TEST_F(PesquisaSqlTest, ASecondSearchReplacesTheFirstAndKeepsTheSort) {
    framework::OrdenaPesquisa(*query_, "NOME");
    framework::AplicaPesquisa(*query_, "NOME", "Contendo", "a", CaixaPesquisa::Maiusculas);
    EXPECT_EQ(Users(), (std::vector<std::string>{"ANA", "BRUNO", "CARLA", "EDUARDA"}));
    framework::AplicaPesquisa(*query_, "NOME", "Iniciado", "c", CaixaPesquisa::Maiusculas);
    EXPECT_EQ(query_->SQL().Text(),
              "SELECT * FROM (\n"
              "SELECT USUARIO, NOME FROM ZEVRA.USUARIO WHERE USUARIO <> 'DANIEL'\n)\n"
              "/* Clausula WHERE */\nWHERE UPPER(\"NOME\") LIKE :PESQUISA_VALOR ESCAPE '\\'\n"
              "/* Clausula ORDER BY */\nORDER BY \"NOME\"\n");
    EXPECT_EQ(Users(), (std::vector<std::string>{"CARLA"}));
}

// Identico compares the column without UPPER, so only names ending in a small "a" match. The
// second sort replaces the first, and the bound value survives both rewrites.
TEST_F(PesquisaSqlTest, ASortKeepsTheSearchAndItsBoundValue) {
    framework::AplicaPesquisa(*query_, "NOME", "Finalizado", "a", CaixaPesquisa::Identico);
    framework::OrdenaPesquisa(*query_, "NOME");
    framework::OrdenaPesquisa(*query_, "USUARIO");
    EXPECT_EQ(query_->SQL().Text(),
              "SELECT * FROM (\n"
              "SELECT USUARIO, NOME FROM ZEVRA.USUARIO WHERE USUARIO <> 'DANIEL'\n)\n"
              "/* Clausula WHERE */\nWHERE \"NOME\" LIKE :PESQUISA_VALOR ESCAPE '\\'\n"
              "/* Clausula ORDER BY */\nORDER BY \"USUARIO\"\n");
    EXPECT_EQ(Users(), (std::vector<std::string>{"BRUNO", "EDUARDA"}));
}

// One search and the users it must find, in USUARIO order.
struct SearchCase {
    const char* name;
    const char* operador;
    const char* valor;
    CaixaPesquisa caixa;
    std::vector<std::string> found;
};

// PesquisaSqlTest is already a test fixture, so the parameter is added through the interface class
// and not through TestWithParam, which would bring in a second Test base.
class PesquisaValuesTest : public PesquisaSqlTest,
                           public ::testing::WithParamInterface<SearchCase> {};

TEST_P(PesquisaValuesTest, FindsTheTypedValueLiterally) {
    const SearchCase& c = GetParam();
    // Sorted first so that the expected lists have a fixed order.
    framework::OrdenaPesquisa(*query_, "USUARIO");
    framework::AplicaPesquisa(*query_, "NOME", c.operador, c.valor, c.caixa);
    EXPECT_EQ(Users(), c.found);
}

// The literal cases would find rows if their wildcards were active: "an_" would match the start of
// "Ana Ribeiro", and "a%o" would match from its first letter to its last. An empty value keeps the
// names that are not null under Contendo, yet finds nothing under "=".
INSTANTIATE_TEST_SUITE_P(
    Values, PesquisaValuesTest,
    ::testing::Values(
        SearchCase{"EmptyContendoKeepsNotNull",
                   "Contendo",
                   "",
                   CaixaPesquisa::Maiusculas,
                   {"ANA", "BRUNO", "CARLA", "EDUARDA"}},
        SearchCase{"EmptyEqualFindsNothing", "=", "", CaixaPesquisa::Maiusculas, {}},
        SearchCase{"LowerCase", "Iniciado", "BRU", CaixaPesquisa::Minusculas, {"BRUNO"}},
        SearchCase{"IdenticoIsCaseSensitive", "Iniciado", "ana", CaixaPesquisa::Identico, {}},
        SearchCase{"EqualWholeName", "=", " Ana Ribeiro ", CaixaPesquisa::Identico, {"ANA"}},
        SearchCase{"Quote", "Contendo", "a' OR '1'='1", CaixaPesquisa::Maiusculas, {}},
        SearchCase{"PercentIsLiteral", "Contendo", "a%o", CaixaPesquisa::Maiusculas, {}},
        SearchCase{"UnderscoreIsLiteral", "Iniciado", "an_", CaixaPesquisa::Maiusculas, {}},
        SearchCase{"SqlFragment",
                   "Contendo",
                   "x'); DELETE FROM ZEVRA.USUARIO; --",
                   CaixaPesquisa::Maiusculas,
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PesquisaSqlTest, ASearchValueNeverReachesTheStatementText) {
    framework::AplicaPesquisa(*query_, "NOME", "Contendo", "x'; DROP TABLE Y --",
                              CaixaPesquisa::Maiusculas);
    EXPECT_EQ(query_->SQL().Text().find("DROP"), std::string::npos);
    EXPECT_TRUE(Users().empty());
    // Counts the table itself through a separate query, without the filter of the wrapped
    // statement, so the expected 5 includes DANIEL.
    auto count = shell::NewQuery("SELECT COUNT(*) N FROM ZEVRA.USUARIO");
    count->Open();
    EXPECT_EQ(count->FieldByName("N").AsInteger(), 5);
}

}  // namespace
