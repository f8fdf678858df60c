// Checking, creating and reporting on the database file, for the session that opens it.
#include "database_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

#include "error_internal.h"

namespace db {
namespace {

constexpr char kSqliteHeader[] = "SQLite format 3";  // with its closing NUL, 16 bytes

using FileId = std::pair<dev_t, ino_t>;

std::optional<FileId> fileIdOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

// The files the sessions of this process hold, with how many sessions hold each.
struct HeldFiles {
    std::recursive_mutex mutex;
    std::map<FileId, int> sessions;
};

HeldFiles& heldFiles() {
    static HeldFiles files;
    return files;
}

// The one descriptor of a database file that the engine opens outside SQLite; refused for a
// held file, whose closing would drop the process's locks.
bool hasSqliteHeader(const std::string& path) {
    if (isHeldDatabaseFile(path))
        throw errors::oraError<600>("[" + path + "], [held by a session, read outside SQLite]");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char header[sizeof kSqliteHeader] = {};
    const ssize_t read = ::read(fd, header, sizeof header);
    ::close(fd);
    return read == static_cast<ssize_t>(sizeof header) &&
           std::memcmp(header, kSqliteHeader, sizeof header) == 0;
}

bool hasDictionary(sqlite3* connection) {
    sqlite3_stmt* st = nullptr;
    const char* sql =
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
        "('SYS.OBJECTS', 'SYS.USERS')";
    bool found = sqlite3_prepare_v2(connection, sql, -1, &st, nullptr) == SQLITE_OK &&
                 sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 2;
    sqlite3_finalize(st);
    return found;
}

// A read-only connection to a database in WAL mode makes the -wal and -shm that it misses.
// Without a -wal the file holds everything, and an immutable connection reads only the file.
std::string readOnlyUri(const std::string& path) {
    std::string uri = "file://";
    for (char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += {'%', kHex[(c >> 4) & 0xf], kHex[c & 0xf]};
        } else {
            uri += c;
        }
    }
    uri += "?mode=ro";
    if (!std::filesystem::exists(path + "-wal"))
        uri += "&immutable=1";
    return uri;
}

bool isEngineDatabase(const std::string& path) {
    if (!hasSqliteHeader(path))
        return false;
    sqlite3* connection = nullptr;
    bool opened = sqlite3_open_v2(readOnlyUri(path).c_str(), &connection,
                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
                                  nullptr) == SQLITE_OK;
    bool engine = opened && hasDictionary(connection);
    sqlite3_close(connection);
    return engine;
}

// SQLite reports neither the errno of a failed write nor which file it was. A write that fails
// ends beyond the limit, and it writes at most a page with its WAL frame header past a file's
// end, so a file that close to the limit tells that the limit refused it.
std::optional<rlim_t> reachedFileSizeLimit(const std::string& path) {
    constexpr std::uintmax_t kLargestWrite = 65536 + 24;
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    for (const char* suffix : {"", "-wal"}) {
        std::error_code ignored;
        const std::uintmax_t size = std::filesystem::file_size(path + suffix, ignored);
        if (!ignored && size + kLargestWrite > limit.rlim_cur)
            return limit.rlim_cur;
    }
    return std::nullopt;
}

}  // namespace

HeldDatabaseFile::HeldDatabaseFile(const std::string& path,
                                   const std::function<void()>& checkFirst) {
    HeldFiles& files = heldFiles();
    const std::lock_guard lock(files.mutex);
    if (!isHeldDatabaseFile(path))
        checkFirst();
    const std::optional<FileId> id = fileIdOf(path);
    if (!id)
        return;
    std::tie(device_, inode_) = *id;
    ++files.sessions[*id];
    registered_ = true;
}

HeldDatabaseFile::~HeldDatabaseFile() {
    if (!registered_)
        return;
    HeldFiles& files = heldFiles();
    const std::lock_guard lock(files.mutex);
    const auto it = files.sessions.find({device_, inode_});
    if (it != files.sessions.end() && --it->second == 0)
        files.sessions.erase(it);
}

bool isHeldDatabaseFile(const std::string& path) {
    const std::optional<FileId> id = fileIdOf(path);
    if (!id)
        return false;
    HeldFiles& files = heldFiles();
    const std::lock_guard lock(files.mutex);
    return files.sessions.count(*id) != 0;
}

void createOwnerOnlyFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            throw errors::oraError<1501>(path);
        throw errors::oraError<12154>(path + ": " + std::generic_category().message(errno));
    }
    ::close(fd);
}

void requireEngineDatabase(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored))
        throw errors::oraError<1565>(path, ": not a regular file");
    if (!isEngineDatabase(path))
        throw errors::oraError<1565>(path, ": not a database of this engine");
}

OraError fileError(sqlite3* connection, const std::string& path) {
    const int code = sqlite3_extended_errcode(connection);
    if (code == SQLITE_FULL || code == SQLITE_IOERR_WRITE) {
        if (const auto limit = reachedFileSizeLimit(path)) {
            return errors::oraError<1237>(
                path, ": the file-size limit of " + std::to_string(*limit) + " bytes is reached");
        }
    }
    if (code == SQLITE_FULL)
        return errors::oraError<1237>(path, std::string(": ") + sqlite3_errmsg(connection));
    return errors::oraError<27072>(": " + path + ": " + sqlite3_errmsg(connection));
}

void ignoreFileSizeSignal() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        signal(SIGXFSZ, SIG_IGN);
}

}  // namespace db
