// The module shell's side of the host protocol against a real demo database: the session rows
// that LeParametrosSessao reads and deletes, DBSync's parameter list and language, the
// connection the data module opens by itself, the clock check of ExibeFormulario, and the
// module-wide objects from the first export to LibExit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/query.h"
#include "data_module_library.h"
#include "database/database.h"
#include "db/session.h"
#include "erro_form.h"
#include "module_shell.h"
#include "pesquisa_global.h"
#include "pesquisa_global2.h"
#include "pesquisa_global5.h"
#include "pesquisa_global5_report.h"
#include "rtl/exceptions.h"
#include "support/demo_database.h"
#include "support/temp_dir.h"
#include "ui/application.h"

namespace {

struct SessionRow {
    const char* name;
    int order;
    const char* value;  // nullptr: NULL
};

// The module's data module on a fresh demo database, logged in as ANA, as the host hands it
// over: the session is the host's, the rows are the ones a test writes.
class ModuleShellTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { database::registerRoutines(); }

    void SetUp() override {
        session_ = db::Session::login(path_, "ANA", support::demoPassword());
        dataModule_ = new shell::TDataModule_Library(nullptr, "Quintoral_2");
        shell::DataModule_Library = dataModule_;
    }

    void TearDown() override {
        shell::DataModule_Library = nullptr;
        dataModule_->Free();
    }

    void WriteRows(const std::vector<SessionRow>& rows) {
        for (const SessionRow& row : rows) {
            session_->execute(
                "INSERT INTO ZEVRA.ZEVRA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:1, :2, :3)",
                {db::Value(row.name), db::Value(row.order),
                 row.value ? db::Value(row.value) : db::Value()});
        }
    }

    std::vector<std::string> NamesLeft() {
        std::vector<std::string> names;
        for (const auto& row :
             session_->query("SELECT NAME FROM ZEVRA.ZEVRA_SESSION ORDER BY NAME"))
            names.push_back(row[0].text());
        return names;
    }

    void DBSync() { shell::DBSync(db::toHandle(session_.get())); }
    data::TDatabase& Database1() { return dataModule_->Database1; }

    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
    std::unique_ptr<db::Session> session_;
    shell::TDataModule_Library* dataModule_ = nullptr;
};

struct ParameterCase {
    const char* name;
    std::vector<SessionRow> rows;
    const char* text;  // what LeParametrosSessao returns
};

void PrintTo(const ParameterCase& c, std::ostream* os) {
    *os << c.name;
}

class LeParametrosSessaoTest : public ModuleShellTest,
                               public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(LeParametrosSessaoTest, ReadsTheRowsInOrderAndDeletesThem) {
    const ParameterCase& c = GetParam();
    WriteRows(c.rows);
    WriteRows({{"OUTRO", 1, "fica"}, {"*bde*MINUSCULO", 1, "fica"}});
    Database1().Attach(*session_);

    EXPECT_EQ(dataModule_->LeParametrosSessao(), c.text);
    EXPECT_EQ(NamesLeft(), (std::vector<std::string>{"*bde*MINUSCULO", "OUTRO"}));
    EXPECT_FALSE(session_->inTransaction());
}

// clang-format off
const ParameterCase kParameterCases[] = {
    {"NoRows",                {},                                                       ""},
    {"PrefixRemoved",         {{"*BDE*USER NAME", 1, "ANA"}},                           "USER NAME=ANA\n"},
    {"EveryPrefixRemoved",    {{"*BDE**BDE*X", 1, "v"}},                                "X=v\n"},
    {"PrefixInsideTheName",   {{"*BDE*A*BDE*B", 1, "v"}},                               "AB=v\n"},
    {"RemovalIsCaseSensitive", {{"*BDE*A*bde*", 1, "v"}},                               "A*bde*=v\n"},
    {"OrderedByNValue",       {{"*BDE*B", 2, "2"}, {"*BDE*A", 3, "3"}, {"*BDE*C", 1, "1"}},
                              "C=1\nB=2\nA=3\n"},
    {"DuplicatesBothKept",    {{"*BDE*LANGUAGE", 1, "2"}, {"*BDE*LANGUAGE", 2, "3"}},  "LANGUAGE=2\nLANGUAGE=3\n"},
    {"EqualsInTheValue",      {{"*BDE*PASSWORD", 1, "a=b=c"}},                          "PASSWORD=a=b=c\n"},
    {"NullValueIsEmpty",      {{"*BDE*PASSWORD", 1, nullptr}},                          "PASSWORD=\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, LeParametrosSessaoTest, ::testing::ValuesIn(kParameterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModuleShellTest, LeParametrosSessaoDeletesInsideTheHostsTransaction) {
    WriteRows({{"*BDE*LANGUAGE", 1, "2"}});
    session_->startTransaction();
    Database1().Attach(*session_);
    EXPECT_EQ(dataModule_->LeParametrosSessao(), "LANGUAGE=2\n");
    EXPECT_TRUE(session_->inTransaction());
    session_->rollback();
    EXPECT_EQ(NamesLeft(), std::vector<std::string>{"*BDE*LANGUAGE"});
}

TEST_F(ModuleShellTest, DBSyncReplacesTheParametersAndAttachesToTheHostsSession) {
    ASSERT_EQ(Database1().Params().Text(), "DEFAULT COMPANY=1\n");
    WriteRows({{"*BDE*SERVER NAME", 1, path_.c_str()},
               {"*BDE*USER NAME", 2, "ANA"},
               {"*BDE*LANGUAGE", 3, "2"},
               {"*BDE*LANGUAGE", 4, "3"}});
    DBSync();

    EXPECT_EQ(&Database1().Session(), session_.get());
    EXPECT_EQ(Database1().Params().Text(),
              "SERVER NAME=" + path_ + "\nUSER NAME=ANA\nLANGUAGE=2\nLANGUAGE=3\n");
    EXPECT_EQ(dataModule_->siLangDispatcher_Main.ActiveLanguage(), 2);  // the first one wins
    EXPECT_TRUE(NamesLeft().empty());
}

TEST_F(ModuleShellTest, DBSyncWithoutRowsLeavesAnEmptyListAndLanguageOne) {
    dataModule_->siLangDispatcher_Main.SetActiveLanguage(3);
    DBSync();
    EXPECT_EQ(Database1().Params().Count(), 0);
    EXPECT_EQ(dataModule_->siLangDispatcher_Main.ActiveLanguage(), 1);
}

struct LanguageCase {
    const char* name;
    const char* value;
    int language;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageTest : public ModuleShellTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, DBSyncSelectsTheLanguage) {
    WriteRows({{"*BDE*LANGUAGE", 1, GetParam().value}});
    DBSync();
    EXPECT_EQ(dataModule_->siLangDispatcher_Main.ActiveLanguage(), GetParam().language);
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
    query.SetDatabaseName("data_BASE");
    query.SQL().SetText("SELECT 1 X FROM DUAL");
    query.Open();
    DBSync();
    EXPECT_FALSE(query.Active());
    query.Open();  // the connection is attached anew
    EXPECT_EQ(query.FieldByName("X").AsInteger(), 1);
}

TEST_F(ModuleShellTest, SetEmpresaMakesTheCompanyCurrent) {
    DBSync();
    dataModule_->SetEmpresa(2);
    EXPECT_EQ(session_->queryValue("SELECT ZEVRA.PKG_ZEVRA.GET_EMPRESA FROM DUAL"), db::Value(2));
}

// Database1 opening a session of its own: the role with the password of the module's settings
// file, the session formats and the company of DEFAULT COMPANY.
class OwnConnectionTest : public ModuleShellTest {
  protected:
    void SetUp() override {
        const char* previous = std::getenv("XDG_CONFIG_HOME");
        previousConfig_ = previous ? previous : "";
        setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
        ModuleShellTest::SetUp();
    }
    void TearDown() override {
        ModuleShellTest::TearDown();
        setenv("XDG_CONFIG_HOME", previousConfig_.c_str(), 1);
    }

    void WriteSettings(const std::string& rolePassword) {
        std::filesystem::create_directories(config_.path() / "zevra");
        std::ofstream(config_.path() / "zevra" / "Quintoral_2.ini")
            << "role_password=" << rolePassword << "\n";
    }

    void OpenWith(const std::string& defaultCompany) {
        rtl::TStringList params;
        params.Add("SERVER NAME=" + path_);
        params.Add("USER NAME=CARLA");
        params.Add("PASSWORD=" + support::demoPassword());
        if (!defaultCompany.empty())
            params.Add("DEFAULT COMPANY=" + defaultCompany);
        Database1().SetParams(params);
        Database1().Open();
    }

    support::TempDir config_;
    std::string previousConfig_;
};

TEST_F(OwnConnectionTest, EnablesTheRoleAndSetsTheDefaultCompany) {
    WriteSettings(support::rolePassword());
    OpenWith("2");
    db::Session& own = Database1().Session();
    EXPECT_NE(&own, session_.get());
    EXPECT_EQ(own.queryValue("SELECT ZEVRA.PKG_ZEVRA.GET_EMPRESA FROM DUAL"), db::Value(2));
    EXPECT_EQ(own.queryValue("SELECT USER FROM DUAL"), db::Value("CARLA"));
}

TEST_F(OwnConnectionTest, CompanyOneWhenDefaultCompanyIsMissingOrNotANumber) {
    WriteSettings(support::rolePassword());
    for (const char* company : {"", "x"}) {
        OpenWith(company);
        EXPECT_EQ(Database1().Session().queryValue("SELECT ZEVRA.PKG_ZEVRA.GET_EMPRESA FROM DUAL"),
                  db::Value(1))
            << company;
        Database1().Close();
    }
}

TEST_F(OwnConnectionTest, AWrongRolePasswordIsTheServersRefusal) {
    WriteSettings("not-the-role-password");
    try {
        OpenWith("1");
        FAIL() << "opened";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-01979"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(Database1().Connected());
}

TEST_F(OwnConnectionTest, AMissingSettingsFileIsCreatedWithTheDefaultForItsOwnerOnly) {
    try {
        OpenWith("1");
    } catch (const std::exception&) {
        // The test database's role has a throwaway password, not the default.
    }
    std::filesystem::path file = config_.path() / "zevra" / "Quintoral_2.ini";
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("\nrole_password=zevra\n"), std::string::npos) << text;
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The first call of an export creates the module-wide objects, owned by the application in
// the class library's order; LibExit frees them and refuses every later export.
TEST(ModuleLifetimeTest, TheFirstExportCreatesTheWindowsAndLibExitFreesThem) {
    ui::TApplication& application = ui::Application();
    shell::RunExport("Quintoral_2", [] {});
    const std::vector<ui::TComponent*> created = {
        framework::F_PesquisaGlobal, framework::F_PesquisaGlobal2, framework::F_PesquisaGlobal5,
        shell::F_Erro, shell::DataModule_Library};
    int previous = -1;
    for (ui::TComponent* object : created) {
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Owner(), &application);
        EXPECT_GT(object->ComponentIndex(), previous) << object->Name();
        previous = object->ComponentIndex();
    }
    EXPECT_EQ(framework::F_PesquisaGlobal->Name(), "F_PesquisaGlobal");

    shell::LibExit();
    EXPECT_EQ(framework::F_PesquisaGlobal, nullptr);
    EXPECT_EQ(framework::F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(framework::F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(shell::F_Erro, nullptr);
    EXPECT_EQ(shell::DataModule_Library, nullptr);
    for (const char* name :
         {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_Erro"})
        EXPECT_EQ(application.FindComponent(name), nullptr) << name;
    EXPECT_THROW(shell::RunExport("Quintoral_2", [] {}), rtl::Exception);
    // The multi-select lookup outlives LibExit until the host unloads the module.
    ASSERT_NE(framework::F_PesquisaGlobal5Report, nullptr);
    framework::F_PesquisaGlobal5Report->Free();
}

struct ClockCase {
    const char* name;
    double servidor;
    double local;
    bool divergem;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTest, MoreThanAnEighthOfADayEitherWay) {
    EXPECT_EQ(shell::RelogiosDivergem(GetParam().servidor, GetParam().local), GetParam().divergem);
}

// Day numbers with binary fractions, so that the differences are exact: 0.125 is 3 hours,
// 2^-16 day is about 1.3 seconds.
constexpr double kNoon = 46374.5;
constexpr double kTick = 1.0 / 65536;
// clang-format off
const ClockCase kClockCases[] = {
    {"Equal",                      kNoon, kNoon,                  false},
    {"LocalExactlyAnEighthAhead",  kNoon, kNoon + 0.125,          false},
    {"LocalExactlyAnEighthBehind", kNoon, kNoon - 0.125,          false},
    {"LocalJustBeyondAhead",       kNoon, kNoon + 0.125 + kTick,  true},
    {"LocalJustBeyondBehind",      kNoon, kNoon - 0.125 - kTick,  true},
    {"LocalJustWithinAhead",       kNoon, kNoon + 0.125 - kTick,  false},
    {"AWholeDay",                  kNoon, kNoon + 1,              true},
    {"AcrossMidnight",             46374.9375, 46375.0625,        false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Clocks, ClockTest, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
