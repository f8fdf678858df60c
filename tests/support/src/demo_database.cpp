#include "support/demo_database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "support/run_program.h"
#include "support/test_store.h"

namespace support {

namespace {

const std::filesystem::path kTemplate = ZV_DEMO_TEMPLATE;

bool SameLocalDay(std::time_t a, std::time_t b) {
    std::tm da{};
    std::tm db{};
    localtime_r(&a, &da);
    localtime_r(&b, &db);
    return da.tm_year == db.tm_year && da.tm_yday == db.tm_yday;
}

bool MadeToday() {
    struct stat status {};
    return ::stat(kTemplate.c_str(), &status) == 0 &&
           SameLocalDay(status.st_mtime, std::time(nullptr));
}

// erp-host init with the build's throwaway settings, into `database` (a file it replaces or a
// server's empty database).
void RunInit(std::vector<std::string> arguments) {
    std::vector<std::string> command = {ZV_ERP_HOST, "init"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const ProgramRun run = runProgram(command, {"XDG_CONFIG_HOME=" + testConfigHome()});
    if (!run.succeeded) {
        throw std::runtime_error(std::string(ZV_ERP_HOST) +
                                 " init failed for the demo database template:\n" + run.output);
    }
}

// The demo's dates count from the day it is made (a contract runs out 305 days after it), so
// a template made on an earlier day is made again before anything copies it. One process does
// it while the others of a parallel run wait on the lock.
void EnsureMadeToday() {
    if (MadeToday())
        return;
    const std::string lockPath = kTemplate.string() + ".lock";
    const int lock = ::open(lockPath.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0)
        throw std::runtime_error("cannot lock " + lockPath);
    try {
        if (!MadeToday()) {
            const std::string fresh = kTemplate.string() + ".new";
            RunInit({"--force", fresh});
            std::filesystem::remove(kTemplate.string() + "-wal");
            if (std::filesystem::exists(fresh + "-wal"))
                std::filesystem::rename(fresh + "-wal", kTemplate.string() + "-wal");
            std::filesystem::rename(fresh, kTemplate);
        }
    } catch (...) {
        ::close(lock);
        throw;
    }
    ::close(lock);
}

}  // namespace

std::string freshDemoDatabase(const TempDir& dir) {
    if (onServer())
        return freshServerDatabase(dir, "zv_demo", [](const std::string& uri) { RunInit({uri}); });
    if (!std::filesystem::exists(kTemplate)) {
        throw std::runtime_error("no demo database template at " + kTemplate.string() +
                                 "; build the target zv_demo_template");
    }
    EnsureMadeToday();
    std::string copy = dir.file("demo.db");
    for (const char* suffix : {"", "-wal"}) {
        std::filesystem::path part = kTemplate.string() + suffix;
        if (std::filesystem::exists(part))
            std::filesystem::copy_file(part, copy + suffix);
    }
    return copy;
}

const std::string& demoPassword() {
    static const std::string password = ZV_TEST_DEMO_PASSWORD;
    return password;
}

const std::string& rolePassword() {
    static const std::string password = ZV_TEST_ROLE_PASSWORD;
    return password;
}

const std::string& testConfigHome() {
    static const std::string folder = ZV_TEST_CONFIG_HOME;
    return folder;
}

}  // namespace support
