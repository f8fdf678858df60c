// erp-host init DB [--force] [--no-demo]: a new database file with the whole schema and,
// unless --no-demo, the demo data. An existing file stays unless --force replaces it. The
// passwords of the role and of the demo accounts come from the host's settings. DB may be a
// server's URI: the schemas are made in that database, which must hold none of this engine;
// replacing one is its administrator's work (DROP DATABASE, CREATE DATABASE), not --force's.
//
// The database is built under a hidden name beside DB (".demo.db.partial-4711") and takes its
// name only once it is complete, so that an init that fails or is killed leaves no half-made
// database behind that a later command would open; with --force the old file stays until the
// new one is ready.
//
// --force says what it destroys before it builds anything: a database of this engine with its
// accounts, size and last change. A file that cannot be checked (a full disk, a read-only
// folder: errors that a healthy database may show) is not replaced at all.
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <iostream>

#include "database/database.h"
#include "db/error.h"
#include "db/session.h"
#include "host/arguments.h"
#include "host/commands.h"
#include "host/database_location.h"
#include "host/settings.h"

namespace host {
namespace {

std::filesystem::path partialPath(const std::filesystem::path& path) {
    return path.parent_path() /
           ("." + path.filename().string() + ".partial-" + std::to_string(getpid()));
}

// A database file and the journal files that belong to it take the target's name.
void renameDatabaseFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const std::filesystem::path part = from.string() + suffix;
        if (std::filesystem::exists(part))
            std::filesystem::rename(part, to.string() + suffix);
    }
}

std::string lastChange(const std::filesystem::path& path) {
    struct stat info {};
    std::time_t newest = 0;
    for (const char* suffix : {"", "-wal"}) {
        if (::stat((path.string() + suffix).c_str(), &info) == 0)
            newest = std::max(newest, info.st_mtime);
    }
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", std::localtime(&newest));
    return text;
}

void sayWhatReplacingDestroys(const std::filesystem::path& path) {
    std::unique_ptr<db::Session> existing;
    try {
        existing = db::Session::openAsOwner(path.string());
    } catch (const db::OraError& e) {
        if (e.code() != 1565) {
            throw rtl::Exception(path.string() + " is not replaced: it could not be checked (" +
                                 e.what() + ")");
        }
        std::cerr << "erp-host: " << path.string()
                  << " holds no database of this engine; it is replaced\n";
        return;
    }
    const std::int64_t accounts =
        existing->queryValue("SELECT COUNT(*) FROM ALL_USERS WHERE USERNAME <> 'SYS'").asInteger();
    existing.reset();
    std::cerr << "erp-host: replacing " << path.string() << ", a database of this engine with "
              << accounts << " accounts, " << std::filesystem::file_size(path)
              << " bytes, last changed " << lastChange(path) << "\n";
}

}  // namespace

int runInit(const std::vector<std::string>& args) {
    Arguments arguments(args, {{"--force"}, {"--no-demo"}});
    const DatabaseLocation database = databaseLocation(arguments.single("database"));
    bool demo = !arguments.has("--no-demo");

    HostSettings settings = loadHostSettings();
    const database::CreateOptions options{.demoData = demo,
                                          .rolePassword = settings.rolePassword,
                                          .demoPassword = settings.demoPassword};
    if (database.server) {
        if (arguments.has("--force"))
            throw UsageError(
                "--force replaces a file; a server's database is replaced by its "
                "administrator (DROP DATABASE, CREATE DATABASE), then init");
        database::createDatabase(database.text, options);
        std::cout << "created the schemas" << (demo ? " and the demo data" : "") << " in "
                  << database.text << "\n";
        return 0;
    }
    const std::filesystem::path path = database.text;
    if (std::filesystem::exists(path)) {
        if (!arguments.has("--force"))
            throw rtl::Exception(path.string() + " already exists; --force replaces it");
        sayWhatReplacingDestroys(path);
    }
    const std::filesystem::path partial = partialPath(path);
    database::removeDatabaseFiles(partial.string());
    database::createDatabase(partial.string(), options);
    database::removeDatabaseFiles(path.string());
    renameDatabaseFiles(partial, path);
    std::cout << "created " << path.string() << (demo ? " with the demo data" : "") << "\n";
    return 0;
}

}  // namespace host
