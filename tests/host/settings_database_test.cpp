// The database that erp-host opens without one named: the settings' `database`, a server's URI
// on a company's machines, which holds no password.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "db/session.h"
#include "host/host_database.h"
#include "run_host.h"
#include "support/demo_database.h"
#include "support/scoped_environment.h"

namespace host {
namespace {

// The tests' settings with `database` set, in a settings folder of dir's.
std::string settingsFolderWith(const support::TempDir& dir, const std::string& database) {
    const std::filesystem::path folder = dir.path() / "config";
    std::filesystem::create_directories(folder / "zevra");
    std::filesystem::copy_file(
        std::filesystem::path(support::testConfigHome()) / "zevra" / "erp-host.ini",
        folder / "zevra" / "erp-host.ini");
    std::ofstream(folder / "zevra" / "erp-host.ini", std::ios::app)
        << "database=" << database << "\n";
    return folder.string();
}

TEST(SettingsDatabase, IsTheOneOpenedWithoutAnArgument) {
    support::TempDir dir;
    const std::string database = support::freshDemoDatabase(dir);
    support::ScopedEnvironment configHome("XDG_CONFIG_HOME", settingsFolderWith(dir, database));
    const DatabaseLocation location = defaultDatabase();
    EXPECT_EQ(location.text, database);
    EXPECT_EQ(location.server, db::Session::isServerLocation(database));
    auto session = openHostSession(location.text, {"ANA", support::demoPassword()});
    EXPECT_EQ(session->user(), "ANA");
    EXPECT_EQ(session->queryValue("SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA"), db::Value(2));
}

// A password there would lie in a file beside the settings of every machine: the program
// refuses it, without repeating it, before it opens anything.
TEST(SettingsDatabase, AUriWithAPasswordIsRefused) {
    support::TempDir dir;
    const std::string config = settingsFolderWith(dir, "postgresql://ana:segredo@db.example/zevra");
    HostRun run = runHost(dir, {}, {}, {"XDG_CONFIG_HOME=" + config});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.find("segredo"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("a database URI names no password"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace host
