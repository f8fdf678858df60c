#include "support/postgres_server.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace support {
namespace {

const std::filesystem::path kBinaries = "/usr/lib/postgresql/15/bin";
constexpr std::string_view kAccount = "zv_test";
constexpr std::string_view kServerUser = "postgres";

bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Runs a program of the cluster's binaries with its output appended to `output`, as the
// server's system user when we are root; false when it does not end with status 0.
bool runServerTool(const std::string& tool, std::vector<std::string> arguments,
                   const std::filesystem::path& output) {
    std::vector<std::string> command;
    if (runningAsRoot())
        command = {"/usr/sbin/runuser", "-u", std::string(kServerUser), "--"};
    command.push_back((kBinaries / tool).string());
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + command.front());
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

PostgresServer::PostgresServer() {
    const std::filesystem::path data = folder_.path() / "data";
    const std::filesystem::path log = folder_.path() / "server.log";
    const std::filesystem::path tools = folder_.path() / "tools.log";
    if (runningAsRoot()) {
        const passwd* user = ::getpwnam(std::string(kServerUser).c_str());
        if (!user || ::chown(folder_.path().c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("cannot hand " + folder_.path().string() + " to the " +
                                     std::string(kServerUser) + " system user");
    }
    std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all);
    // The C locale keeps the server's messages in English, as the tests compare them.
    if (!runServerTool(
            "initdb",
            {"--pgdata=" + data.string(), "--username=" + std::string(kAccount), "--auth=trust",
             "--encoding=UTF8", "--locale=C", "--no-sync", "--no-instructions"},
            tools)) {
        throw std::runtime_error("initdb failed in " + data.string() + ":\n" + fileText(tools));
    }
    {
        std::ofstream conf(data / "postgresql.conf", std::ios::app);
        conf << "listen_addresses = ''\n"
             << "unix_socket_directories = '" << folder_.path().string() << "'\n"
             << "fsync = off\n"
             // Small on disk: the log's files are recycled early, and no vacuum keeps a
             // database busy while a test copies the template.
             << "min_wal_size = 32MB\n"
             << "max_wal_size = 64MB\n"
             << "autovacuum = off\n";
    }
    {
        // The bootstrap account needs no password; every other role logs in with its SCRAM
        // password, as a login on a real server does.
        std::ofstream hba(data / "pg_hba.conf", std::ios::trunc);
        hba << "local all " << kAccount << " trust\n"
            << "local all all scram-sha-256\n";
    }
    if (!runServerTool(
            "pg_ctl",
            {"start", "--wait", "--silent", "--pgdata=" + data.string(), "--log=" + log.string()},
            tools)) {
        throw std::runtime_error("the test server did not start:\n" + fileText(tools) +
                                 fileText(log));
    }
    started_ = true;
}

PostgresServer::~PostgresServer() {
    if (started_) {
        runServerTool("pg_ctl",
                      {"stop", "--wait", "--silent", "--mode=immediate",
                       "--pgdata=" + (folder_.path() / "data").string()},
                      folder_.path() / "tools.log");
    }
}

std::string PostgresServer::uri(std::string_view database) const {
    return "postgresql:///" + std::string(database) + "?host=" + folder_.path().string() +
           "&port=5432&user=" + std::string(kAccount);
}

}  // namespace support
