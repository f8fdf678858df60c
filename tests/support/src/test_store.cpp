/*
 * Hands out databases for tests on one of two stores, chosen by ZV_TEST_STORE: files in the test's
 * folder, or databases of a shared cluster named by ZV_TEST_SERVER. On the server, a database is
 * named after the test's TempDir and its drop is registered there, so it ends with the folder.
 * Filled databases are copied from a template made once per local day; a file lock keeps
 * concurrent processes from making it twice.
 */
#include "support/test_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "local_server.h"
#include "server_admin.h"

namespace support {
namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string serverFolder() {
    const std::string folder = environmentValue("ZV_TEST_SERVER");
    if (folder.empty())
        throw std::runtime_error("ZV_TEST_STORE=server names no cluster: set ZV_TEST_SERVER");
    return folder;
}

std::string identifier(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// "zv-test-Ab12Cd" and "demo.db" -> "zv-test-Ab12Cd-demo", within the server's 63 bytes:
// unique while the folder is there, as the folder's name is.
std::string databaseOf(const TempDir& dir, std::string_view fileName) {
    // The extension goes and other characters become "_": "my-data.db" gives "my_data". Names with
    // the same stem, such as "data.db" and "data.txt", collide within one folder.
    std::string suffix(fileName.substr(0, fileName.find('.')));
    for (char& c : suffix) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        c = plain ? c : '_';
    }
    // The folder's name comes first so that the cut falls on the suffix: "zv-test-Ab12Cd-" takes
    // 15 characters and leaves 48.
    return (dir.path().filename().string() + "-" + suffix).substr(0, 63);
}

void dropWithFolder(const TempDir& dir, const std::string& database) {
    // The name is captured by value because the step runs later, in TempDir's destructor. FORCE
    // ends sessions a test left open, which would otherwise block the drop.
    dir.whenRemoved([database] {
        ServerAdmin(sharedServerUri())
            .execute("DROP DATABASE IF EXISTS " + identifier(database) + " WITH (FORCE)");
    });
}

// "zv_demo" -> "zv_demo_20261225", the template of the local day.
std::string templateOfToday(std::string_view name) {
    const std::time_t now = std::time(nullptr);
    std::tm day{};
    localtime_r(&now, &day);
    char digits[16] = {};
    std::strftime(digits, sizeof digits, "%Y%m%d", &day);
    return std::string(name) + "_" + digits;
}

// Holds an exclusive lock between processes for the object's lifetime. The lock file stays on
// disk; closing the descriptor releases the lock, so a killed process does not keep it.
class FolderLock {
  public:
    explicit FolderLock(const std::string& path)
        : descriptor_(::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX) != 0) {
            if (descriptor_ >= 0)
                ::close(descriptor_);
            throw std::runtime_error("cannot lock " + path);
        }
    }
    ~FolderLock() { ::close(descriptor_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int descriptor_;
};

// Made under a name of its own and renamed when complete, so that a process killed while it
// makes one leaves nothing that a copy would take; the templates of earlier days and what such
// a process left are dropped first.
void ensureTemplate(std::string_view name, const std::string& today,
                    const std::function<void(const std::string&)>& make) {
    const auto exists = [&](ServerAdmin& admin) {
        return !admin.column("SELECT datname FROM pg_database WHERE datname = '" + today + "'")
                    .empty();
    };
    {
        // The usual case takes no lock. The block closes this connection before the wait for the
        // lock.
        ServerAdmin admin(sharedServerUri());
        if (exists(admin))
            return;
    }
    FolderLock lock(serverFolder() + "/" + std::string(name) + ".lock");
    ServerAdmin admin(sharedServerUri());
    // Another process may have made the template while this one waited, so the check is repeated
    // under the lock.
    if (exists(admin))
        return;
    // Today's template is absent here, so what has the prefix is from another day or unfinished,
    // such as "zv_demo_20261224" or "zv_demo_20261225_partial". A template name must therefore not
    // extend another one with "_", or its databases would be dropped too.
    const std::string prefix = std::string(name) + "_";
    for (const std::string& database : admin.column("SELECT datname FROM pg_database")) {
        if (database.compare(0, prefix.size(), prefix) == 0)
            admin.execute("DROP DATABASE " + identifier(database) + " WITH (FORCE)");
    }
    const std::string partial = today + "_partial";
    admin.execute("CREATE DATABASE " + identifier(partial));
    try {
        // make has to end its sessions before it returns, because PostgreSQL does not rename a
        // database that is in use.
        make(sharedServerUri(partial));
    } catch (...) {
        admin.execute("DROP DATABASE " + identifier(partial) + " WITH (FORCE)");
        throw;
    }
    admin.execute("ALTER DATABASE " + identifier(partial) + " RENAME TO " + identifier(today));
}

}  // namespace

// Unset, empty and "file" all mean the file store; an unknown word throws, so a misspelling does
// not silently pick a store.
bool onServer() {
    const std::string store = environmentValue("ZV_TEST_STORE");
    if (store.empty() || store == "file")
        return false;
    if (store != "server")
        throw std::runtime_error("ZV_TEST_STORE is file or server, not " + store);
    return true;
}

std::string sharedServerUri(std::string_view database) {
    // The script is asked once per process; if that throws, the next call tries again.
    static const std::string admin = localServer({"uri", serverFolder()});
    return withDatabase(admin, database);
}

std::string freshEmptyDatabase(const TempDir& dir, std::string_view fileName) {
    // On the file store this is just a path: no file is created yet, while on the server the empty
    // database already exists.
    if (!onServer())
        return dir.file(fileName);
    const std::string database = databaseOf(dir, fileName);
    ServerAdmin(sharedServerUri()).execute("CREATE DATABASE " + identifier(database));
    dropWithFolder(dir, database);
    return sharedServerUri(database);
}

std::string freshServerDatabase(const TempDir& dir, std::string_view templateName,
                                const std::function<void(const std::string& uri)>& make) {
    // Worked out once, so the check and the copy use the same name even if midnight passes between
    // them.
    const std::string today = templateOfToday(templateName);
    ensureTemplate(templateName, today, make);
    const std::string database = databaseOf(dir, templateName);
    // A copy by the template's files writes little to the server's log.
    ServerAdmin(sharedServerUri())
        .execute("CREATE DATABASE " + identifier(database) + " TEMPLATE " + identifier(today) +
                 " STRATEGY FILE_COPY");
    dropWithFolder(dir, database);
    return sharedServerUri(database);
}

std::vector<std::string> serverDictionaryColumn(const std::string& uri, const std::string& sql) {
    ServerAdmin admin(uri);
    // The setting lasts for this connection, so sql can name the dictionary's tables without their
    // schema.
    admin.execute("SET search_path = zevra_dictionary");
    return admin.column(sql);
}

}  // namespace support
