// The toggling title sort: the statement each click writes, what that statement finds in
// the demo users, and the grid-facing click with its parameters and its failure road.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "data/fields.h"
#include "framework/clique_titulo_grid.h"
#include "shell/zevra_query.h"
#include "support/module_test.h"
#include "ui/db_grid.h"
#include "ui/dialog_script.h"
#include "ui/form.h"
#include "ui/screen.h"

namespace {

using framework::AlternaOrdenacao;

// Checks the title sort at two levels: the text AlternaOrdenacao returns for a statement and a
// field name, and what CliqueTituloGrid does to the query behind a grid. The parameterised cases
// compare the text exactly and then run it, so a rewrite that reads well but does not parse or
// sort is caught too. The toggle keeps its state in the statement itself, so an output fed back in
// stands for the next click on that title. Both levels read the rows in order through Usuarios,
// which needs an open query and leaves it at its end.
std::vector<std::string> Usuarios(data::TQuery& query) {
    std::vector<std::string> users;
    for (query.First(); !query.Eof(); query.Next())
        users.push_back(query.FieldByName("USUARIO").AsString());
    return users;
}

// One click: the statement before it, the field of the clicked title and the exact text after it.
// The inputs end with a newline, as the text of a line list does, and the outputs do not.
struct SortCase {
    const char* name;
    const char* in;
    const char* campo;
    const char* out;
    std::vector<std::string> usuarios;  // what the sorted statement finds, in order
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

// ModuleTest already is a test fixture, so the parameter comes in through the interface class and
// not through TestWithParam.
class AlternaOrdenacaoTest : public support::ModuleTest,
                             public ::testing::WithParamInterface<SortCase> {};

TEST_P(AlternaOrdenacaoTest, WritesTheSortedStatementThatTheDatabaseRuns) {
    const SortCase& c = GetParam();
    const std::string sorted = AlternaOrdenacao(c.in, c.campo);
    EXPECT_EQ(sorted, c.out);
    // Running the text shows that the quoted names, kept comments and moved clauses are valid for
    // the database, which comparing strings cannot.
    auto query = shell::NewQuery(sorted);
    query->Open();
    EXPECT_EQ(Usuarios(*query), c.usuarios);
}

// One list serves the sorts by USUARIO, NOME and EMAIL, since the demo users come in the same
// order by each. Both lists must stay above kSortCases, which copies them while the file's globals
// are initialised in order.
const std::vector<std::string> kByName = {"ANA", "BRUNO", "CARLA", "DANIEL", "EDUARDA"};
const std::vector<std::string> kByNameDesc = {"EDUARDA", "DANIEL", "CARLA", "BRUNO", "ANA"};

// clang-format off
const SortCase kSortCases[] = {
    {"PlainStatementSortsAscending",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n", "NOME",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO order by \"NOME\" ASC /* ORDER ASC */", kByName},
    {"SameTitleAgainSortsDescending",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO order by \"NOME\" ASC /* ORDER ASC */\n", "NOME",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO order by \"NOME\" DESC /* ORDER DESC */",
     kByNameDesc},
    {"ThirdClickAscendingAgain",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO order by \"NOME\" DESC /* ORDER DESC */\n", "NOME",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO order by \"NOME\" ASC /* ORDER ASC */", kByName},
    {"AnotherTitleStartsAscending",
     "SELECT USUARIO, EMAIL FROM ZEVRA.USUARIO order by \"USUARIO\" ASC /* ORDER ASC */\n",
     "EMAIL",
     "SELECT USUARIO, EMAIL FROM ZEVRA.USUARIO order by \"EMAIL\" ASC /* ORDER ASC */", kByName},
    {"ConditionKeptOrderReplaced",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO\nWHERE USUARIO <> 'DANIEL'\nORDER BY USUARIO DESC\n",
     "NOME",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO where USUARIO <> 'DANIEL' "
     "order by \"NOME\" ASC /* ORDER ASC */",
     {"ANA", "BRUNO", "CARLA", "EDUARDA"}},
    {"OrderTextJustTheQuotedNameStillSorts",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO ORDER BY \"NOME\"\n", "NOME",
     "SELECT USUARIO, NOME FROM ZEVRA.USUARIO order by \"NOME\" ASC /* ORDER ASC */", kByName},
    {"WordsInQuotesAndCommentsIgnored",
     "SELECT USUARIO, 'where x order by y' \"order by\" /* where */ FROM ZEVRA.USUARIO\n"
     "-- order by nada\nwhere NOME <> 'where'\n", "USUARIO",
     "SELECT USUARIO, 'where x order by y' \"order by\" /* where */ FROM ZEVRA.USUARIO\n"
     "-- order by nada\nwhere NOME <> 'where' order by \"USUARIO\" ASC /* ORDER ASC */", kByName},
    {"WordsInsideNamesIgnored",
     "SELECT USUARIO, NOME NOWHERE_X, EMAIL ORDER_BY FROM ZEVRA.USUARIO\n", "USUARIO",
     "SELECT USUARIO, NOME NOWHERE_X, EMAIL ORDER_BY FROM ZEVRA.USUARIO "
     "order by \"USUARIO\" ASC /* ORDER ASC */", kByName},
    {"SubqueryKeepsItsOwnClauses",
     "SELECT * FROM (SELECT USUARIO, NOME FROM ZEVRA.USUARIO WHERE USUARIO <> 'ANA' ORDER BY NOME)\n"
     "WHERE USUARIO <> 'DANIEL' ORDER BY NOME\n", "USUARIO",
     "SELECT * FROM (SELECT USUARIO, NOME FROM ZEVRA.USUARIO WHERE USUARIO <> 'ANA' ORDER BY NOME) "
     "where USUARIO <> 'DANIEL' order by \"USUARIO\" ASC /* ORDER ASC */",
     {"BRUNO", "CARLA", "EDUARDA"}},
    {"LineCommentAfterTheConditionEndsItsLine",
     "SELECT USUARIO FROM ZEVRA.USUARIO\nWHERE USUARIO <> 'DANIEL' -- sem o Daniel\n", "USUARIO",
     "SELECT USUARIO FROM ZEVRA.USUARIO where USUARIO <> 'DANIEL' -- sem o Daniel\n"
     "order by \"USUARIO\" ASC /* ORDER ASC */", {"ANA", "BRUNO", "CARLA", "EDUARDA"}},
    {"LowerCaseKeywordsAcrossLines",
     "select usuario, nome from zevra.usuario\nwhere(usuario <> 'ANA')\norder\n  by nome desc\n",
     "USUARIO",
     "select usuario, nome from zevra.usuario where (usuario <> 'ANA') "
     "order by \"USUARIO\" ASC /* ORDER ASC */", {"BRUNO", "CARLA", "DANIEL", "EDUARDA"}},
    {"EmptyConditionDropped",
     "SELECT USUARIO FROM ZEVRA.USUARIO WHERE\n", "USUARIO",
     "SELECT USUARIO FROM ZEVRA.USUARIO order by \"USUARIO\" ASC /* ORDER ASC */", kByName},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Statements, AlternaOrdenacaoTest, ::testing::ValuesIn(kSortCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The field name A"B is written as "A""B" inside quotes. The second call must recognise that
// doubled form as the same title, or it would answer ASC again instead of DESC. Only the text is
// compared; the statement is not run.
TEST(AlternaOrdenacaoTextTest, DoublesAnInnerDoubleQuoteOfTheFieldName) {
    const std::string once = AlternaOrdenacao("SELECT X \"A\"\"B\" FROM T\n", "A\"B");
    EXPECT_EQ(once, "SELECT X \"A\"\"B\" FROM T order by \"A\"\"B\" ASC /* ORDER ASC */");
    EXPECT_EQ(AlternaOrdenacao(once, "A\"B"),
              "SELECT X \"A\"\"B\" FROM T order by \"A\"\"B\" DESC /* ORDER DESC */");
}

// A window with a data grid over a query of the demo users, as the lookups and pickers have.
class CliqueTituloGridTest : public support::ModuleTest {
  protected:
    // The query is connected but left closed, so a test can give :FORA its value before opening
    // it.
    void SetUp() override {
        ModuleTest::SetUp();
        form_ = new ui::TForm(nullptr);
        grid_ = new ui::TDBGrid(form_);
        grid_->SetParent(form_);
        source_.SetDataSet(query_.get());
        grid_->SetDataSource(&source_);
        grid_->OnTitleClick = [this](ui::TObject*, ui::TColumn* column) {
            framework::CliqueTituloGrid(*grid_, *column);
        };
    }
    // The grid lets go of the source before it is freed; source_ and query_ are members and live
    // on until after this.
    void TearDown() override {
        grid_->SetDataSource(nullptr);
        form_->Free();
        ModuleTest::TearDown();
    }

    // The user clicks the title of the shown column with this field name.
    void ClickTitle(const std::string& campo) {
        // TitleClicked takes the index among the visible columns, so the search runs over those
        // and not over Columns().
        for (int i = 0; i < grid_->VisibleColumnCount(); ++i) {
            if (grid_->VisibleColumn(i).FieldName == campo) {
                grid_->TitleClicked(i);
                return;
            }
        }
        // A click that found no title would otherwise pass unnoticed in a test that expects
        // nothing to change.
        ADD_FAILURE() << "no column " << campo;
    }

    // The parameter makes a value lost in the rewriting visible in the rows. Declared before
    // source_, the query is destroyed after it.
    std::unique_ptr<data::TQuery> query_ =
        shell::NewQuery("SELECT USUARIO, NOME FROM ZEVRA.USUARIO\nWHERE USUARIO <> :FORA");
    data::TDataSource source_{"DS"};
    ui::TForm* form_ = nullptr;
    ui::TDBGrid* grid_ = nullptr;
};

// With DANIEL left out, the first click gives ANA, BRUNO, CARLA, EDUARDA and the second the
// reverse. The value of :FORA is set once, so it has to come through both changes of statement.
TEST_F(CliqueTituloGridTest, TogglesTheSortAndKeepsTheParameters) {
    query_->ParamByName("FORA").SetAsString("DANIEL");
    query_->Open();
    ClickTitle("NOME");
    EXPECT_EQ(Usuarios(*query_), (std::vector<std::string>{"ANA", "BRUNO", "CARLA", "EDUARDA"}));
    ClickTitle("NOME");
    EXPECT_EQ(Usuarios(*query_), (std::vector<std::string>{"EDUARDA", "CARLA", "BRUNO", "ANA"}));
    EXPECT_EQ(query_->SQL().Text(),
              "SELECT USUARIO, NOME FROM ZEVRA.USUARIO where USUARIO <> :FORA "
              "order by \"NOME\" DESC /* ORDER DESC */\n");
    EXPECT_EQ(query_->ParamByName("FORA").AsString(), "DANIEL");
    // A busy cursor left behind by the click would show here.
    EXPECT_EQ(ui::Screen().Cursor(), ui::crDefault);
}

TEST_F(CliqueTituloGridTest, AFailingSortShowsTheErrorAndRestoresTheStatement) {
    query_->ParamByName("FORA").SetAsString("ANA");
    query_->Open();
    // A click that works comes first, so the statement to return to is the sorted one and not the
    // text the query started with.
    ClickTitle("NOME");
    const std::string before = query_->SQL().Text();
    // Explicit columns give the grid a SALDO title to click. The statement selects just USUARIO
    // and NOME, so ordering by "SALDO" fails in the database.
    for (const char* campo : {"USUARIO", "NOME", "SALDO"})  // a column the statement lacks
        grid_->Columns().Add().FieldName = campo;
    dialogs.Expect(ui::DialogKind::Error, "Erro no filtro!");
    ClickTitle("SALDO");
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(query_->SQL().Text(), before);
    // Putting the text back is not enough: the query must be open again and still filter on ANA.
    EXPECT_TRUE(query_->Active());
    EXPECT_EQ(Usuarios(*query_), (std::vector<std::string>{"BRUNO", "CARLA", "DANIEL", "EDUARDA"}));
    EXPECT_EQ(query_->ParamByName("FORA").AsString(), "ANA");
    EXPECT_EQ(ui::Screen().Cursor(), ui::crDefault);
}

TEST_F(CliqueTituloGridTest, DoesNothingWhenTheDatasetIsNotAQuery) {
    data::TClientDataSet rows{"CDS"};
    rows.FieldDefs().Add("USUARIO", data::TFieldType::ftString, 10);
    rows.CreateDataSet();
    // The grid follows its source to the client dataset, whose single field supplies the title to
    // click.
    source_.SetDataSet(&rows);
    ClickTitle("USUARIO");
    EXPECT_TRUE(rows.Active());
    EXPECT_EQ(dialogs.Asked().size(), 0u);
    // rows is local and is destroyed before source_, so the source must release it here; TearDown
    // would be too late.
    source_.SetDataSet(nullptr);
}

}  // namespace
