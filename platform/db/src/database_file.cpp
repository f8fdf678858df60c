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

// Never destroyed: a session that a static made before the first session holds ends among
// the static destructors, after a static registry would have gone.
HeldFiles& heldFiles() {
    static HeldFiles* const files = new HeldFiles;
    return *files;
}

// The one descriptor of a database file that the engine opens outside SQLite; refused for a
// held file, whose closing would drop the process's locks.
bool hasSqliteHeader(const std::string& path) {
    if (isHeldDatabaseFile(path))
        throw errors::oraError<600>("[" + path + "], [held by a session, read outside SQLite]");
    // A file that cannot be read is no proof that it holds no database.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw errors::oraError<27072>(": " + path + ": " + std::generic_category().message(errno));
    char header[sizeof kSqliteHeader] = {};
    const ssize_t read = ::read(fd, header, sizeof header);
    ::close(fd);
    return read == static_cast<ssize_t>(sizeof header) &&
           std::memcmp(header, kSqliteHeader, sizeof header) == 0;
}

// What the operating system refused, as opposed to what the file holds.
bool isFileFailure(int code) {
    switch (code & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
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

// Whether the file holds the engine's dictionary. What the operating system refuses on the
// way (a full disk or a read-only folder, where reading a database whose last session did not
// end cleanly needs a new shared-memory file) is raised as what it is: such a file may well be
// a healthy database, and "not a database" would invite replacing it.
bool isEngineDatabase(const std::string& path) {
    if (!hasSqliteHeader(path))
        return false;
    sqlite3* connection = nullptr;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_open_v2(readOnlyUri(path).c_str(), &connection,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(connection,
                                "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name "
                                "IN ('SYS.OBJECTS', 'SYS.USERS')",
                                -1, &st, nullptr);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_step(st);
    const bool engine = rc == SQLITE_ROW && sqlite3_column_int(st, 0) == 2;
    std::optional<OraError> failure;
    if (!engine && connection != nullptr && isFileFailure(sqlite3_extended_errcode(connection)))
        failure = fileError(connection, path);
    sqlite3_finalize(st);
    sqlite3_close(connection);
    if (failure)
        throw *failure;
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
    const int error = sqlite3_system_errno(connection);
    const std::string reason =
        error != 0 ? " (" + std::generic_category().message(error) + ")" : "";
    if (code == SQLITE_FULL || code == SQLITE_IOERR_WRITE || error == EFBIG) {
        if (const auto limit = reachedFileSizeLimit(path)) {
            return errors::oraError<1237>(
                path, ": the file-size limit of " + std::to_string(*limit) + " bytes is reached");
        }
    }
    if (code == SQLITE_FULL || error == ENOSPC || error == EDQUOT)
        return errors::oraError<1237>(path, ": the disk is full" + reason);
    if ((code & 0xff) == SQLITE_READONLY || error == EROFS || error == EACCES || error == EPERM)
        return errors::oraError<16000>(": " + path + " cannot be written" + reason);
    // A journal that could not be made: SQLite reports the last of its tries, not the refusal.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if ((code & 0xff) == SQLITE_CANTOPEN &&
        ::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0 &&
        (errno == EROFS || errno == EACCES)) {
        return errors::oraError<16000>(": " + path + " cannot be written (its folder: " +
                                       std::generic_category().message(errno) + ")");
    }
    return errors::oraError<27072>(": " + path + ": " + sqlite3_errmsg(connection) + reason);
}

void ignoreFileSizeSignal() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        signal(SIGXFSZ, SIG_IGN);
}

}  // namespace db
