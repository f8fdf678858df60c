// The data module of a module with a connection of its own, on a real demo database: the
// session its connection prepares when it opens (or leaves alone offline), how its NUMBER
// columns are typed, the second connection that nothing opens, and the daily log in the
// user's data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/fields.h"
#include "data/query.h"
#include "database/database.h"
#include "db/session.h"
#include "rtl/date_format.h"
#include "shell/global_library.h"
#include "shell/module_context.h"
#include "support/demo_database.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace shell {
namespace {

constexpr const char* kOfflinePassword = "test-offline-8Zt4";

// Members are initialised in declaration order before the constructor body runs: the demo database
// needs dir_, and configHome_ needs config_. When the body writes the settings file and creates
// the library, the environment already points at the temporary folder.
class GlobalLibraryTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { database::registerRoutines(); }

    // The order counts: the settings file and the module context are in place before the library
    // is created, and the connection parameters are filled in last, without opening anything.
    GlobalLibraryTest() {
        std::filesystem::create_directories(config_.path() / "zevra");
        std::ofstream(config_.path() / "zevra" / "Quintoral_3.ini")
            << "role_password=" << support::rolePassword()
            << "\npdv_offline_password=" << kOfflinePassword << "\n";
        SetModuleContext(&context_);
        library_ = new TGlobal_Library(nullptr);
        library_->DBXConnection.Params().SetText(
            "SERVER NAME=" + path_ + "\nUSER NAME=ANA\nPASSWORD=" + support::demoPassword() + "\n");
    }
    // Frees the library while its context, the environment and the folders still exist, as members
    // are destroyed only after this body. The context pointer is then cleared so that it does not
    // outlive context_.
    ~GlobalLibraryTest() override {
        library_->Free();
        SetModuleContext(nullptr);
    }

    db::Value Company(data::TDatabase& connection) {
        return connection.Session().queryValue("SELECT ZEVRA.PKG_ZEVRA.GET_EMPRESA FROM DUAL");
    }

    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
    support::TempDir config_;
    support::ScopedEnvironment configHome_{"XDG_CONFIG_HOME", config_.path().string()};
    ModuleContext context_{ModuleProfile{.moduleName = "Quintoral_3",
                                         .databaseName = "DBXConnection",
                                         .connection = ConnectionKind::OwnSession,
                                         .defaultCompany = 0}};
    TGlobal_Library* library_ = nullptr;
};

// Both connections must start closed. With no company in the parameters, the session gets 0, the
// defaultCompany of the context.
TEST_F(GlobalLibraryTest, OpeningPreparesTheSessionAndTypesNumbersByPrecision) {
    EXPECT_FALSE(library_->DBXConnection.Connected());
    EXPECT_FALSE(library_->SQLconectionThreads.Connected());
    library_->DBXConnection.Open();
    EXPECT_EQ(Company(library_->DBXConnection), db::Value(0));  // no DEFAULT COMPANY
    data::TQuery query;
    // Written in lower case on purpose of the check: the query has to find the connection named
    // DBXConnection regardless of case.
    query.SetDatabaseName("dbxconnection");
    query.SQL().SetText("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ZEVRA_FIS.EMPRESA");
    query.Open();  // the role reaches the table
    EXPECT_EQ(query.FieldByName("CODIGO_EMPRESA").DataType(), data::TFieldType::ftSmallint);
}

// The flag has to be set before opening, since that is when the session is prepared. DEFAULT
// COMPANY=2 is present yet must have no effect: the package variable stays null, and without the
// role the table cannot be read.
TEST_F(GlobalLibraryTest, OfflineTheOpeningLeavesTheSessionAlone) {
    library_->ePDVOFFLine = true;
    library_->DBXConnection.Params().Add("DEFAULT COMPANY=2");
    library_->DBXConnection.Open();
    db::Session& session = library_->DBXConnection.Session();
    EXPECT_TRUE(session.packageVariable("ZEVRA.PKG_ZEVRA", "EMPRESA").isNull());
    EXPECT_THROW(session.query("SELECT CODIGO_EMPRESA FROM ZEVRA_FIS.EMPRESA"), std::exception)
        << "no role";
}

// The second connection opens while the first is still closed, so it needs only the first one's
// parameters and not its session. The line added just before must be copied too, which shows the
// copy happens at opening.
TEST_F(GlobalLibraryTest, TheSecondConnectionTakesTheParametersOfTheFirst) {
    library_->DBXConnection.Params().Add("DEFAULT COMPANY=2");
    library_->SQLconectionThreads.Open();
    EXPECT_EQ(library_->SQLconectionThreads.Params().Text(),
              library_->DBXConnection.Params().Text());
    EXPECT_EQ(library_->SQLconectionThreads.Session().user(), "ANA");
}

// ORA-01017 is Oracle's refusal of a user name or password. The parameters are set before the
// logon is tried, so they can be checked after it fails: server and company are kept from the
// first connection, while user and password are replaced, the password by the one in the settings
// file.
TEST_F(GlobalLibraryTest, OfflineTheSecondConnectionUsesTheOfflineAccount) {
    library_->ePDVOFFLine = true;
    library_->DBXConnection.Params().Add("DEFAULT COMPANY=2");
    try {
        library_->SQLconectionThreads.Open();
        FAIL() << "opened";
    } catch (const std::exception& e) {
        // The demo database has no offline account.
        EXPECT_NE(std::string(e.what()).find("ORA-01017"), std::string::npos) << e.what();
    }
    EXPECT_EQ(library_->SQLconectionThreads.Params().Text(),
              "SERVER NAME=" + path_ + "\nUSER NAME=ZEVRA$PDV\nPASSWORD=" + kOfflinePassword +
                  "\nDEFAULT COMPANY=2\n");
}

// The empty second argument selects the Notificacoes_ file. The locals are destroyed in reverse
// order, so the environment variable is restored before its folder goes away.
TEST_F(GlobalLibraryTest, SaveLogWritesIntoTheUsersDataFolder) {
    support::TempDir data;
    support::ScopedEnvironment dataHome("XDG_DATA_HOME", data.path().string());
    library_->SaveLog("INICIO", "");
    std::filesystem::path file =
        data.path() / "zevra" / "LogPDV" /
        ("Notificacoes_" + rtl::FormatDateTime("yymmdd", rtl::Now()) + ".txt");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

}  // namespace
}  // namespace shell
