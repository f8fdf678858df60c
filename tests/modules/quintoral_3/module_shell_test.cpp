// The module's side of the host protocol against a real demo database: DBSyncXE's parameter
// text and the session it opens (its own, which sees what the host committed and nothing it
// has not), SetEmpresa, the clock check of the window export, and LibExit with a modeless
// window still open. The last test finalises the module for the rest of the process.
#include <gtest/gtest.h>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/query.h"
#include "database/database.h"
#include "db/session.h"
#include "framework/pesquisa_global_xe.h"
#include "modules/quintoral_3/module_shell.h"
#include "rtl/exceptions.h"
#include "shell/module_shell.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "support/demo_database.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"
#include "support/test_store.h"
#include "ui/application.h"
#include "ui/data_components.h"
#include "ui/dialog_script.h"
#include "ui/input.h"

namespace {

constexpr const char* kWarning = "Data/hora do servidor é muito diferente do computador local.";
constexpr double kMinute = 1.0 / 24 / 60;

// A fresh demo database, the build's settings (Quintoral_3.ini with the role's password) and
// scripted dialogs.
class DemoDatabaseTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        database::registerRoutines();
        setenv("XDG_CONFIG_HOME", support::testConfigHome().c_str(), 1);
    }

    // The host's parameter text for a login of the user with the demo password.
    std::string Text(const std::string& user, const std::string& company) const {
        return "SERVER NAME=" + path_ + "\nUSER NAME=" + user +
               "\nPASSWORD=" + support::demoPassword() + "\nDEFAULT COMPANY=" + company + "\n";
    }

    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
    ui::DialogScript dialogs{[](const std::string& failure) { ADD_FAILURE() << failure; }};
};

// The module's context and data module as its first call makes them, without the module's
// lifetime, so that every test gets new ones.
class ModuleShellTest : public DemoDatabaseTest {
  protected:
    void SetUp() override {
        shell::SetModuleContext(&quintoral_3::Context());
        quintoral_3::Global_Library = new shell::TGlobal_Library(&ui::Application());
    }
    void TearDown() override {
        shell::FreeModuleObject(quintoral_3::F_OrdemCompraDireta);
        shell::FreeModuleObject(quintoral_3::Global_Library);
        shell::SetModuleContext(nullptr);
    }

    data::TDatabase& DBXConnection() { return quintoral_3::Global_Library->DBXConnection; }
    db::Value Ask(const std::string& sql) { return DBXConnection().Session().queryValue(sql); }
    db::Value Company() { return Ask("SELECT ZEVRA.PKG_ZEVRA.GET_EMPRESA FROM DUAL"); }
};

struct TextCase {
    const char* name;
    std::string text;        // "{path}", "{missing}" and "{password}" stand for the database, a
                             // database that is not there, and the password
    const char* user;        // who the session is; nullptr: the opening fails
    int company;             // the session's company
    const char* parameter;   // DEFAULT COMPANY of the connection; nullptr: none
    const char* error = "";  // part of the failure's message
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class ParameterTextTest : public ModuleShellTest, public ::testing::WithParamInterface<TextCase> {
  protected:
    std::string Expand(std::string text) const {
        for (auto [token, value] : {std::pair<std::string, std::string>{"{path}", path_},
                                    {"{missing}", support::missingDatabase(dir_)},
                                    {"{password}", support::demoPassword()}}) {
            for (std::size_t at; (at = text.find(token)) != std::string::npos;)
                text.replace(at, token.size(), value);
        }
        return text;
    }
};

TEST_P(ParameterTextTest, OpensTheConnectionWithTheText) {
    const TextCase& c = GetParam();
    if (c.user == nullptr) {
        try {
            quintoral_3::DBSyncXE(Expand(c.text));
            FAIL() << "opened";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        EXPECT_FALSE(DBXConnection().Connected());
        return;
    }
    quintoral_3::DBSyncXE(Expand(c.text));
    EXPECT_EQ(DBXConnection().Session().user(), c.user);
    EXPECT_EQ(Company(), db::Value(c.company));
    if (c.parameter)
        EXPECT_EQ(DBXConnection().Params().Values("DEFAULT COMPANY"), c.parameter);
    else
        EXPECT_EQ(DBXConnection().Params().IndexOfName("DEFAULT COMPANY"), -1);
}

const std::string kLogin = "SERVER NAME={path}\nUSER NAME=ANA\nPASSWORD={password}\n";
// clang-format off
const TextCase kTextCases[] = {
    {"AllFour",                kLogin + "DEFAULT COMPANY=2\n",                                   "ANA",   2,  "2"},
    {"CompanyTwelve",          kLogin + "DEFAULT COMPANY=12",                                    "ANA",   12, "12"},
    {"CompanyNotANumber",      kLogin + "DEFAULT COMPANY=abc\n",                                 "ANA",   0,  "abc"},
    {"CompanyMissing",         kLogin,                                                           "ANA",   0,  nullptr},
    {"CompanyEmpty",           kLogin + "DEFAULT COMPANY=\n",                                    "ANA",   0,  nullptr},
    {"NamesInLowerCase",       "server name={path}\nuser name=CARLA\npassword={password}\ndefault company=2\n", "CARLA", 2, "2"},
    {"WindowsLineBreaks",      "SERVER NAME={path}\r\nUSER NAME=ANA\r\nPASSWORD={password}\r\nDEFAULT COMPANY=2\r\n", "ANA", 2, "2"},
    {"TheFirstOfANameCounts",  "USER NAME=CARLA\n" + kLogin + "DEFAULT COMPANY=2\nDEFAULT COMPANY=3\n", "CARLA", 2, "2"},
    {"OtherLinesAreIgnored",   "LANGUAGE=2\nnot a parameter\n" + kLogin,                         "ANA",   0,  nullptr},
    {"BlankBeforeTheEqualsSign", "SERVER NAME ={path}\nUSER NAME=ANA\nPASSWORD={password}\n",    nullptr, 0, nullptr, "SERVER NAME"},
    {"ValuesAreNotTrimmed",    "SERVER NAME={path}\nUSER NAME= ANA\nPASSWORD={password}\n",      nullptr, 0, nullptr, "ORA-01017"},
    {"WrongPassword",          "SERVER NAME={path}\nUSER NAME=ANA\nPASSWORD=x\n",                nullptr, 0, nullptr, "ORA-01017"},
    {"NoSuchDatabase",         "SERVER NAME={missing}\nUSER NAME=ANA\nPASSWORD={password}\n", nullptr, 0, nullptr, "ORA-12154"},
    {"NoText",                 "",                                                               nullptr, 0, nullptr, "SERVER NAME"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Texts, ParameterTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModuleShellTest, AWrongRolePasswordFailsTheOpenWithTheServersError) {
    support::TempDir config;
    std::filesystem::create_directories(config.path() / "zevra");
    std::ofstream(config.path() / "zevra" / "Quintoral_3.ini") << "role_password=wrong\n";
    support::ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().string());
    try {
        quintoral_3::DBSyncXE(Text("ANA", "1"));
        FAIL() << "opened";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-01979"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(DBXConnection().Connected());
}

// The host's session and the module's are two: the module reads what the host committed.
TEST_F(ModuleShellTest, TheModuleSeesWhatTheHostCommittedAndNothingElse) {
    auto host = db::Session::login(path_, "ANA", support::demoPassword());
    host->setRole(database::kUserRole, support::rolePassword());
    quintoral_3::DBSyncXE(Text("ANA", "1"));
    auto codigo = [] {
        return shell::BuscaValor("ZEVRA_FIS.EMPRESA", "CODIGO_EMPRESA", "RAZAO_SOCIAL", "",
                                 "EMPRESA NOVA LTDA");
    };
    host->startTransaction();
    host->execute(
        "INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
        "VALUES (77, 'EMPRESA NOVA LTDA')");
    EXPECT_TRUE(codigo().IsNull());
    host->commit();
    EXPECT_EQ(codigo(), data::Variant("77"));  // the number as text, on this module
}

TEST_F(ModuleShellTest, DBSyncXEAgainClosesTheConnectionAndOpensItWithTheNewText) {
    quintoral_3::DBSyncXE(Text("ANA", "1"));
    data::TQuery query;
    query.SetDatabaseName("DBXConnection");
    query.SQL().SetText("SELECT CODIGO_EMPRESA FROM ZEVRA_FIS.EMPRESA");
    query.Open();
    quintoral_3::DBSyncXE(Text("CARLA", "2"));
    EXPECT_FALSE(query.Active());
    EXPECT_EQ(DBXConnection().Session().user(), "CARLA");
    EXPECT_EQ(Company(), db::Value(2));
    query.Open();
    EXPECT_FALSE(query.IsEmpty());
}

TEST_F(ModuleShellTest, SetEmpresaSwitchesTheSessionsCompany) {
    quintoral_3::DBSyncXE(Text("ANA", "1"));
    quintoral_3::SetEmpresa(2);
    EXPECT_EQ(Company(), db::Value(2));
}

struct ClockCase {
    const char* name;
    double serverAhead;  // days
    bool modal;
    bool shown;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockCheckTest : public ModuleShellTest, public ::testing::WithParamInterface<ClockCase> {};

// The local clock is read after the server's, so a server ahead by exactly 3 hours stays
// within the limit however long the call takes.
TEST_P(ClockCheckTest, ShowsTheWindowOrTheWarning) {
    const ClockCase& c = GetParam();
    quintoral_3::DBSyncXE(Text("ANA", "1"));
    DBXConnection().Session().setClockOffset(c.serverAhead);
    bool shownModally = false;
    std::string caption;
    if (c.modal && c.shown) {
        QTimer::singleShot(0, [&] {
            directorders::TF_OrdemCompraDireta* window = quintoral_3::F_OrdemCompraDireta;
            shownModally = window && window->Modal();
            caption = window ? window->Caption() : "";
            if (window)
                window->Close();
        });
    }
    if (!c.shown)
        dialogs.Expect(ui::DialogKind::Warning, kWarning);
    quintoral_3::Ex_F_OrdemCompraDireta(c.modal);
    if (c.modal) {
        EXPECT_EQ(shownModally, c.shown);
        EXPECT_EQ(quintoral_3::F_OrdemCompraDireta, nullptr) << "freed and forgotten";
        EXPECT_EQ(ui::Application().FindComponent("F_OrdemCompraDireta"), nullptr);
    } else {
        ASSERT_NE(quintoral_3::F_OrdemCompraDireta, nullptr);
        EXPECT_TRUE(quintoral_3::F_OrdemCompraDireta->Visible());
        caption = quintoral_3::F_OrdemCompraDireta->Caption();
    }
    if (c.shown) {
        EXPECT_EQ(caption, "Compra Direta");
    }
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// clang-format off
const ClockCase kClockCases[] = {
    {"ModalThreeHoursAhead",                 0.125,            true,  true},
    {"ModalThreeHoursAndAMinuteAhead",       0.125 + kMinute,  true,  false},
    {"ModalThreeHoursAndAMinuteBehind",     -0.125 - kMinute,  true,  false},
    {"ModelessThreeHoursAhead",              0.125,            false, true},
    {"ModelessThreeHoursAndAMinuteBehind",  -0.125 - kMinute,  false, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Clocks, ClockCheckTest, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModuleShellTest, TheWindowExportBeforeDBSyncXERaisesAndLeavesTheWindow) {
    EXPECT_THROW(quintoral_3::Ex_F_OrdemCompraDireta(true), rtl::Exception);
    ASSERT_NE(quintoral_3::F_OrdemCompraDireta, nullptr);
    EXPECT_FALSE(quintoral_3::F_OrdemCompraDireta->Visible());
}

// The module's whole life through its exports' steps: the first call installs the context and
// makes the data module and then the two lookups; LibExit frees them while a modeless window
// with an open query lives on. The window, used afterwards, finds no connection instead of a
// freed one.
TEST_F(DemoDatabaseTest, LibExitLeavesAModelessWindowThatStillWorks) {
    ui::TApplication& application = ui::Application();
    quintoral_3::RunExport([&] { quintoral_3::DBSyncXE(Text("ANA", "1")); });
    framework::ModuleContext& context = quintoral_3::Context();
    EXPECT_EQ(&shell::Module(), &context);
    ASSERT_NE(quintoral_3::Global_Library, nullptr);
    EXPECT_EQ(quintoral_3::Global_Library->Owner(), &application);
    EXPECT_EQ(quintoral_3::Global_Library->Name(), "Global_Library");
    ASSERT_NE(context.F_PesquisaGlobal7, nullptr);
    ASSERT_NE(context.F_PesquisaGlobalXE, nullptr);
    EXPECT_LT(quintoral_3::Global_Library->ComponentIndex(),
              context.F_PesquisaGlobal7->ComponentIndex());
    EXPECT_LT(context.F_PesquisaGlobal7->ComponentIndex(),
              context.F_PesquisaGlobalXE->ComponentIndex());

    // The lookup reads through the module's own session.
    framework::TF_PesquisaGlobalXE& pesquisa = *context.F_PesquisaGlobalXE;
    QTimer::singleShot(0, [&] {
        pesquisa.Word_Search->SetText("filial");
        ui::PressKey(*pesquisa.Word_Search, ui::VK_RETURN);
    });
    const data::Variant empresa =
        pesquisa.Open("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ZEVRA_FIS.EMPRESA", 1, 2, 3,
                      framework::pgWordSearch);
    EXPECT_EQ(empresa.ToInteger(), 2);
    EXPECT_EQ(&pesquisa.Query->Database(), &quintoral_3::Global_Library->DBXConnection);
    quintoral_3::RunExport([] { quintoral_3::Ex_F_OrdemCompraDireta(false); });
    directorders::TF_OrdemCompraDireta* window = quintoral_3::F_OrdemCompraDireta;
    ASSERT_NE(window, nullptr);
    auto* query = ui::NewComponent<ui::TQuery>(*window, "Q_Empresa");
    shell::ConnectToModule(*window);
    query->SQL().SetText("SELECT CODIGO_EMPRESA FROM ZEVRA_FIS.EMPRESA");
    query->Open();

    quintoral_3::LibExit();
    EXPECT_EQ(quintoral_3::Global_Library, nullptr);
    EXPECT_EQ(context.F_PesquisaGlobalXE, nullptr);
    EXPECT_EQ(context.F_PesquisaGlobal7, nullptr);
    for (const char* name : {"Global_Library", "F_PesquisaGlobalXE", "F_PesquisaGlobal7"})
        EXPECT_EQ(application.FindComponent(name), nullptr) << name;
    EXPECT_EQ(quintoral_3::F_OrdemCompraDireta, window) << "left to the application";
    EXPECT_FALSE(query->Active());
    EXPECT_THROW(query->Open(), rtl::Exception);
    window->Close();
    // Shown again, the list's search reports the missing connection.
    dialogs.Expect(ui::DialogKind::Error, "Banco de dados 'DBXConnection' não encontrado.");
    window->Show();
    application.ProcessMessages();
    EXPECT_THROW(quintoral_3::RunExport([] {}), rtl::Exception);
    shell::FreeModuleObject(quintoral_3::F_OrdemCompraDireta);
}

}  // namespace
