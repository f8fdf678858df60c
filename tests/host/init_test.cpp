// erp-host init end to end: refusing and replacing files, the demo data switch, and the
// settings file that holds the passwords.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "run_host.h"
#include "support/demo_database.h"

namespace {

// Runs erp-host init in temporary folders and checks the results from outside: exit status, error
// text, file permissions and what later sql commands read from the new database. Counting
// companies tells the states apart, 2 with demo data and 0 without. One test forks the host itself
// instead of using runHost, since it has to kill it halfway. The settings tests pass their own
// environment, so that the file init creates or reads lies in the test's folder.
class InitTest : public ::testing::Test {
  protected:
    HostRun companies(const std::string& path) {
        return runHost(dir_, {"sql", path, "-c", "select count(*) n from zevra_fis.empresa"});
    }

    support::TempDir dir_;
};

// Password hashes and business data: the file is its owner's only.
TEST_F(InitTest, CreatesTheDemoDatabaseForItsOwnerOnly) {
    std::string path = dir_.file("new.db");
    HostRun run = runHost(dir_, {"init", path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(companies(path).out, "N\n2\n");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type, which st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600);
}

TEST_F(InitTest, NoDemoLeavesTheTablesEmpty) {
    std::string path = dir_.file("new.db");
    ASSERT_EQ(runHost(dir_, {"init", path, "--no-demo"}).status, 0);
    EXPECT_EQ(companies(path).out, "N\n0\n");
}

// Built without demo data first, so that the count shows whether the file was touched: still 0
// after the refusal, 2 after the forced run.
TEST_F(InitTest, ExistingFileIsRefusedUnlessForced) {
    std::string path = dir_.file("old.db");
    ASSERT_EQ(runHost(dir_, {"init", path, "--no-demo"}).status, 0);

    HostRun refused = runHost(dir_, {"init", path});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("already exists"), std::string::npos) << refused.err;
    EXPECT_EQ(companies(path).out, "N\n0\n");

    const HostRun forced = runHost(dir_, {"init", path, "--force"});
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(companies(path).out, "N\n2\n");
    // What it destroyed was said before.
    EXPECT_EQ(
        forced.err.rfind(
            "erp-host: replacing " + path + ", a database of this engine with 0 accounts, ", 0),
        0u)
        << forced.err;
    EXPECT_NE(forced.err.find(" bytes, last changed 20"), std::string::npos) << forced.err;

    std::ofstream(dir_.file("notes.txt")) << "not a database\n";
    const HostRun text = runHost(dir_, {"init", dir_.file("notes.txt"), "--force", "--no-demo"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.err.find("holds no database of this engine; it is replaced"), std::string::npos)
        << text.err;
}

// Killed while it builds, init leaves nothing a later command would open as the database.
TEST_F(InitTest, AKilledInitLeavesNoDatabase) {
    const std::string path = dir_.file("killed.db");
    const pid_t init = fork();
    ASSERT_GE(init, 0);
    if (init == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        setenv("XDG_CONFIG_HOME", support::testConfigHome().c_str(), 1);
        execl(ZV_ERP_HOST, ZV_ERP_HOST, "init", path.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit ends the child without running the destructors and
        // exit handlers copied from the test process.
        _exit(127);
    }
    // The partial file beside the target shows that init has begun to build.
    auto building = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
            if (entry.path().filename().string().starts_with(".killed.db.partial-"))
                return true;
        }
        return false;
    };
    bool ended = false;
    while (!building() && !ended) {
        // WNOHANG returns 0 while init still runs and its process id once it has ended, which
        // keeps the loop from waiting forever.
        ended = waitpid(init, nullptr, WNOHANG) == init;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Also keeps the kill below from being sent to a process id already reaped and perhaps reused.
    ASSERT_FALSE(ended) << "init ended before it built anything";
    kill(init, SIGKILL);
    // Waits until the process is really gone, so it can no longer create the file checked next.
    waitpid(init, nullptr, 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_NE(companies(path).status, 0) << "no database to open";
}

struct SettingsFolderCase {
    const char* name;
    std::vector<std::string> env;  // relative to the test folder
    const char* settingsFile;
};

// CTest lists each case by its name.
void PrintTo(const SettingsFolderCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsFileTest : public ::testing::TestWithParam<SettingsFolderCase> {};

TEST_P(SettingsFileTest, MissingFileIsCreatedWithTheDefaultsForItsOwnerOnly) {
    const SettingsFolderCase& c = GetParam();
    support::TempDir dir;
    std::vector<std::string> env;
    for (const std::string& e : c.env) {
        std::size_t equals = e.find('=');
        // HOME=home becomes HOME= followed by the path of home in the test folder; an entry
        // without an equals sign is passed on as it stands.
        env.push_back(equals == std::string::npos
                          ? e
                          : e.substr(0, equals + 1) + dir.file(e.substr(equals + 1)));
    }
    std::string path = dir.file("new.db");
    HostRun run = runHost(dir, {"init", path}, {}, env);
    ASSERT_EQ(run.status, 0) << run.err;

    std::string settings = dir.file(c.settingsFile);
    std::ifstream in(settings);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The newlines on both sides make each setting a whole line, so a commented-out or longer one
    // does not match.
    EXPECT_NE(text.find("\ndemo_password=demo\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nrole_password=zevra\n"), std::string::npos) << text;
    struct stat info {};
    ASSERT_EQ(::stat(settings.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The env list is not passed here: the password is given outright, so the login tests the
    // account stored in the database.
    HostRun login = runHost(
        dir, {"sql", path, "--user", "BRUNO", "--password", "demo", "-c", "select user from dual"});
    EXPECT_EQ(login.out, "USER\nBRUNO\n") << login.err;
}

// clang-format off
const SettingsFolderCase kSettingsFolders[] = {
    {"XdgConfigHome", {"XDG_CONFIG_HOME=config"},          "config/zevra/erp-host.ini"},
    {"HomeFallback",  {"XDG_CONFIG_HOME", "HOME=home"},    "home/.config/zevra/erp-host.ini"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Folders, SettingsFileTest, ::testing::ValuesIn(kSettingsFolders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InitTest, PasswordsComeFromTheSettingsAndAreNeverPrinted) {
    std::filesystem::create_directories(dir_.file("config/zevra"));
    // Mixes a comment, spaces around a value and a disabled role_password; the login below works
    // only if the spaces are dropped and the later role_password is used.
    std::ofstream(dir_.file("config/zevra/erp-host.ini"))
        << "# mine\n  demo_password = Pw-Demo-4411  "
           "\n;role_password=old\nrole_password=Pw-Role-8822\n";
    std::vector<std::string> env = {"XDG_CONFIG_HOME=" + dir_.file("config")};
    std::string path = dir_.file("new.db");

    HostRun init = runHost(dir_, {"init", path}, {}, env);
    ASSERT_EQ(init.status, 0) << init.err;
    // Both passwords begin with the same prefix, so one search finds either.
    for (const std::string& output : {init.out, init.err}) {
        EXPECT_EQ(output.find("Pw-"), std::string::npos) << output;
    }

    // Shows that both values came from the file: one opens the account, the other enables the
    // role.
    HostRun login = runHost(dir_, {"sql", path, "--user", "CARLA", "--password", "Pw-Demo-4411"},
                            "set role zevra_user identified by \"Pw-Role-8822\";\n"
                            "select user from dual;\n");
    EXPECT_EQ(login.status, 0) << login.err;
    EXPECT_EQ(login.out, "USER\nCARLA\n");
}

}  // namespace
