// The module's side of the host protocol against a real demo database: DBSync's parameter list
// and language, modeless windows, and the module-wide objects from the first export to LibExit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/query.h"
#include "database/database.h"
#include "db/session.h"
#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global5_report.h"
#include "modules/quintoral_2/module_shell.h"
#include "purchasing/quotation/cotacao_compra.h"
#include "rtl/exceptions.h"
#include "shell/module_shell.h"
#include "support/module_test.h"
#include "support/session_rows.h"
#include "ui/application.h"

namespace {

using support::SessionRow;
using support::SessionRowNames;
using support::WriteSessionRows;

// The session is the host's, the rows are the ones a test writes; DBSync finds the fixture's
// data module as the module's.
class ModuleShellTest : public support::ModuleTest {
  protected:
    // The base SetUp runs first because the data module belongs to the fixture. The shell only
    // borrows its address, the place where DBSync looks for the dispatcher and the database.
    void SetUp() override {
        ModuleTest::SetUp();
        quintoral_2::Shell().DataModule_Library = &DataModule();
    }
    void TearDown() override {
        // The shell is shared by the whole test process, so the borrowed pointer is cleared, not
        // freed, before the fixture takes its data module down.
        quintoral_2::Shell().DataModule_Library = nullptr;
        ModuleTest::TearDown();
    }
    // The session crosses the module boundary as a handle, the form in which DBSync takes it.
    void DBSync() { quintoral_2::Shell().DBSync(db::toHandle(&Session())); }
};

TEST_F(ModuleShellTest, DBSyncReplacesTheParametersAndAttachesToTheHostsSession) {
    // Pins the list as it stands before the call. DEFAULT COMPANY is missing from the text
    // expected afterwards, which shows that DBSync replaces the list and does not add to it.
    ASSERT_EQ(Database1().Params().Text(), "DEFAULT COMPANY=1\n");
    // Each row holds a name, a number and a value. The two LANGUAGE rows differ in number and
    // value, so the test can tell which of them selects the language.
    WriteSessionRows(Session(), {{"*BDE*SERVER NAME", 1, path_.c_str()},
                                 {"*BDE*USER NAME", 2, "ANA"},
                                 {"*BDE*LANGUAGE", 3, "2"},
                                 {"*BDE*LANGUAGE", 4, "3"}});
    DBSync();

    EXPECT_EQ(&Database1().Session(), &Session());
    // The *BDE* prefix is gone, the rows keep their order, and both LANGUAGE lines stay in the
    // list although only the first takes effect.
    EXPECT_EQ(Database1().Params().Text(),
              "SERVER NAME=" + path_ + "\nUSER NAME=ANA\nLANGUAGE=2\nLANGUAGE=3\n");
    EXPECT_EQ(DataModule().siLangDispatcher_Main.ActiveLanguage(), 2);  // the first one wins
    // DBSync consumes the rows: none is left in the session for a later call to read again.
    EXPECT_TRUE(SessionRowNames(Session()).empty());
}

TEST_F(ModuleShellTest, DBSyncWithoutRowsLeavesAnEmptyListAndLanguageOne) {
    // Starting from 3 makes the check below meaningful: a result of 1 can then only come from
    // DBSync resetting the language.
    DataModule().siLangDispatcher_Main.SetActiveLanguage(3);
    DBSync();
    EXPECT_EQ(Database1().Params().Count(), 0);
    EXPECT_EQ(DataModule().siLangDispatcher_Main.ActiveLanguage(), 1);
}

struct LanguageCase {
    const char* name;
    const char* value;
    int language;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageTest : public ModuleShellTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, DBSyncSelectsTheLanguage) {
    // A whole number is taken as it stands, so "7" gives 7 with no range applied. A null value,
    // "es" and "2,5" all give 1; the last shows that a leading 2 is not read on its own.
    WriteSessionRows(Session(), {{"*BDE*LANGUAGE", 1, GetParam().value}});
    DBSync();
    EXPECT_EQ(DataModule().siLangDispatcher_Main.ActiveLanguage(), GetParam().language);
}

// clang-format off
const LanguageCase kLanguageCases[] = {
    {"Portuguese",          "1",   1},
    {"Spanish",             "2",   2},
    {"English",             "3",   3},
    {"OutsideOneToThree",   "7",   7},
    {"Empty",               nullptr, 1},
    {"NotANumber",          "es",  1},
    {"NotAWholeNumber",     "2,5", 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Values, LanguageTest, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModuleShellTest, DBSyncAgainClosesTheOpenDatasets) {
    DBSync();
    data::TQuery query;
    // The lifetime test below expects the name as "Data_Base"; here it is written in another mix
    // of cases.
    query.SetDatabaseName("data_BASE");
    query.SQL().SetText("SELECT 1 X FROM DUAL");
    query.Open();
    // No rows are written for this second call, so what it shows is the effect on a query still
    // open: the query is closed, but its object stays usable and can be opened again.
    DBSync();
    EXPECT_FALSE(query.Active());
    query.Open();  // the connection is attached anew
    EXPECT_EQ(query.FieldByName("X").AsInteger(), 1);
}

TEST_F(ModuleShellTest, TwoModelessCallsGiveTwoWindows) {
    for (int call = 0; call < 2; ++call) {
        // CreateForm stores the new form in the variable, so the second pass overwrites the
        // pointer to the first window. The false argument asks for a modeless window, and the call
        // returns with the window still open.
        ui::Application().CreateForm(purchasing::F_CotacaoCompra);
        shell::ExibeFormulario(purchasing::F_CotacaoCompra, false);
    }
    // Only the application's component list still leads to the first window. The second one got
    // the suffix _1 because the plain name was taken.
    auto* first = dynamic_cast<purchasing::TF_CotacaoCompra*>(
        ui::Application().FindComponent("F_CotacaoCompra"));
    auto* second = dynamic_cast<purchasing::TF_CotacaoCompra*>(
        ui::Application().FindComponent("F_CotacaoCompra_1"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->Visible());
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(purchasing::F_CotacaoCompra, second) << "the variable names the newest";
    // Modeless windows stay until they are freed, so the test removes both and leaves neither name
    // taken in the shared application.
    first->Free();
    second->Free();
}

// The first call of an export installs the module context and creates the module-wide
// objects, owned by the application in the class library's order; LibExit frees them and
// refuses every later export, and the multi-select lookup is left to the application.
TEST(ModuleLifetimeTest, TheFirstExportCreatesTheWindowsAndLibExitFreesThem) {
    // This test has no fixture, so it registers the database routines itself before the first
    // export needs them.
    database::registerRoutines();
    ui::TApplication& application = ui::Application();
    framework::ModuleContext& context = quintoral_2::Shell().Context();
    // An empty body is enough, since the set-up checked below is done by Run and not by the
    // export.
    quintoral_2::Shell().Run([] {});
    EXPECT_EQ(&framework::Module(), &context);
    EXPECT_EQ(context.databaseName, "Data_Base");
    EXPECT_EQ(context.defaultCompany, 1);
    ASSERT_NE(quintoral_2::Shell().DataModule_Library, nullptr);
    EXPECT_EQ(context.languages, &quintoral_2::Shell().DataModule_Library->siLangDispatcher_Main);
    // The order of this list is the expected order of creation. The pointers are copies and must
    // not be followed after LibExit, which frees all of these objects but the multi-select lookup.
    const std::vector<ui::TComponent*> created = {
        context.F_PesquisaGlobal,    context.F_PesquisaGlobal2,
        context.F_PesquisaGlobal5,   context.F_PesquisaGlobal5Report,
        quintoral_2::Shell().F_Erro, quintoral_2::Shell().DataModule_Library};
    // Starting at -1 lets the first object have index 0. The indexes need only rise, so other
    // components of the application may stand between them.
    int previous = -1;
    for (ui::TComponent* object : created) {
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Owner(), &application);
        EXPECT_GT(object->ComponentIndex(), previous) << object->Name();
        previous = object->ComponentIndex();
    }
    EXPECT_EQ(context.F_PesquisaGlobal->Name(), "F_PesquisaGlobal");

    quintoral_2::Shell().LibExit();
    EXPECT_EQ(context.F_PesquisaGlobal, nullptr);
    EXPECT_EQ(context.F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(context.F_PesquisaGlobal5, nullptr);
    // This pointed at the dispatcher inside the data module, so it has to be cleared together with
    // that module.
    EXPECT_EQ(context.languages, nullptr);
    EXPECT_EQ(quintoral_2::Shell().F_Erro, nullptr);
    EXPECT_EQ(quintoral_2::Shell().DataModule_Library, nullptr);
    // A null variable alone would not prove that the object is gone. Its name must also have left
    // the application's component list.
    for (const char* name :
         {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_Erro"})
        EXPECT_EQ(application.FindComponent(name), nullptr) << name;
    // With an empty body the exception can only come from Run itself, which refuses the call and
    // does not create the objects a second time.
    EXPECT_THROW(quintoral_2::Shell().Run([] {}), rtl::Exception);
    // The multi-select lookup outlives LibExit until the host unloads the module.
    ASSERT_NE(context.F_PesquisaGlobal5Report, nullptr);
    EXPECT_EQ(context.F_PesquisaGlobal5Report->Owner(), &application);
    // Freeing the form also resets the context's variable, which the next line checks.
    context.F_PesquisaGlobal5Report->Free();
    EXPECT_EQ(context.F_PesquisaGlobal5Report, nullptr);
}

}  // namespace
