// The database file itself: what a session refuses to open and leaves untouched, the mode of
// a new file and its journals, a write beyond the file-size limit, and a full disk, a
// read-only filesystem and a read-only file, each on a small filesystem of its own.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "database_file.h"
#include "db/error.h"
#include "engine_test_support.h"
#include "named_cases.h"

namespace db::testing {
namespace {

namespace fs = std::filesystem;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void makeForeignDatabase(const std::string& path, const char* journalMode) {
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
    const std::string sql = std::string("PRAGMA journal_mode = ") + journalMode +
                            "; CREATE TABLE NOTAS (TEXTO TEXT); INSERT INTO NOTAS VALUES ('x');";
    ASSERT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(file);
}

class DatabaseFileTest : public EngineTest {};

struct ForeignFile {
    const char* name;
    // Makes the file in the folder and returns its path.
    std::string (*make)(const fs::path& dir);
};

// clang-format off
const ForeignFile kForeignFiles[] = {
    {"EmptyFile", [](const fs::path& dir) {
        std::string path = (dir / "empty.db").string();
        std::ofstream{path};
        return path; }},
    {"TextFile", [](const fs::path& dir) {
        std::string path = (dir / "notes.txt").string();
        std::ofstream(path) << "SQLite format 3 is not enough\n";
        return path; }},
    {"OtherSqliteDatabase", [](const fs::path& dir) {
        std::string path = (dir / "other.sqlite").string();
        makeForeignDatabase(path, "DELETE");
        return path; }},
    {"OtherSqliteDatabaseInWalMode", [](const fs::path& dir) {
        std::string path = (dir / "other-wal.sqlite").string();
        makeForeignDatabase(path, "WAL");
        return path; }},
    {"Folder", [](const fs::path& dir) {
        std::string path = (dir / "folder.db").string();
        fs::create_directory(path);
        return path; }},
    {"DevNull", [](const fs::path&) { return std::string("/dev/null"); }},
};
// clang-format on

TEST_F(DatabaseFileTest, AFileThatIsNoDatabaseIsRefusedAndLeftAsItWas) {
    for (const ForeignFile& file : kForeignFiles) {
        SCOPED_TRACE(file.name);
        const std::string path = file.make(dir_);
        const std::string before = fs::is_directory(path) ? "" : contents(path);
        for (auto open : {+[](const std::string& p) { Session::openAsOwner(p); },
                          +[](const std::string& p) { Session::login(p, "ANA", "x"); }}) {
            try {
                open(path);
                ADD_FAILURE() << "opened";
            } catch (const OraError& e) {
                EXPECT_EQ(e.code(), 1565);
                EXPECT_NE(std::string(e.what()).find("'" + path + "'"), std::string::npos)
                    << e.what();
            }
        }
        if (!fs::is_directory(path)) {
            EXPECT_EQ(contents(path), before);
        }
        for (const char* journal : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(fs::exists(path + journal)) << journal;
    }
}

// Closing a descriptor of its own would drop the sessions' locks of this process.
TEST_F(DatabaseFileTest, TheCheckRefusesAFileThatASessionHolds) {
    const fs::path other = dir_ / "other-name.db";
    fs::create_hard_link(path(), other);
    for (const std::string& name : {path(), other.string()}) {
        EXPECT_TRUE(isHeldDatabaseFile(name));
        EXPECT_EQ(oraMessage([&] { requireEngineDatabase(name); }).substr(0, 10), "ORA-00600:");
    }
    session_.reset();
    EXPECT_FALSE(isHeldDatabaseFile(path()));
    EXPECT_NO_THROW(requireEngineDatabase(path()));
}

// The registry of held files ends after every session, those a static holds among them.
TEST_F(DatabaseFileTest, SessionsHeldByAStaticEndCleanlyAtExit) {
    const std::string file = (dir_ / "static.db").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execl(ZV_STATIC_OWNER_PROGRAM, ZV_STATIC_OWNER_PROGRAM, file.c_str(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(DatabaseFileTest, ANewDatabaseAndItsJournalsAreTheOwnersOnly) {
    run("CREATE TABLE T (N NUMBER)");
    run("INSERT INTO T VALUES (1)");
    for (const char* suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        struct stat info {};
        ASSERT_EQ(::stat((path() + suffix).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600);
    }
}

// Runs in a child process with the signal's default action and a file-size limit; what it
// saw goes to the report file, and its exit status says whether it went as it should.
int writeBeyondTheLimit(const std::string& path, const std::string& report) {
    std::ofstream out(report);
    std::signal(SIGXFSZ, SIG_DFL);
    auto session = Session::create(path);
    session->execute("CREATE TABLE T (TEXTO VARCHAR2(4000))");
    const rlimit limit{256 * 1024, 256 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    const Value row(std::string(4000, 'x'));
    try {
        for (int i = 0; i < 1000; ++i)
            session->execute("INSERT INTO T VALUES (:1)", {row});
        out << "every row was written";
        return 3;
    } catch (const OraError& e) {
        out << e.what();
        if (e.code() != 1237 || std::string(e.what()).find(path) == std::string::npos)
            return 4;
    }
    // The rows committed before stay readable.
    const Value rows = session->queryValue("SELECT COUNT(*) FROM T");
    return rows.isNumber() && rows.asInteger() > 0 && rows.asInteger() < 1000 ? 0 : 5;
}

TEST_F(DatabaseFileTest, AWriteBeyondTheFileSizeLimitIsAnErrorOfTheStatement) {
    const std::string path = (dir_ / "limited.db").string();
    const std::string report = (dir_ / "report.txt").string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(writeBeyondTheLimit(path, report));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << contents(report);
    EXPECT_NE(contents(report).find("ORA-01237: cannot extend datafile " + path), std::string::npos)
        << contents(report);
}

// Runs the scenario in a child process with a filesystem of its own of `bytes` bytes mounted
// at `folder` (in the child's own mount namespace, so nothing outside sees it and no real disk
// fills); the scenario writes what it saw to `report` and answers 0 when all went as it
// should. 77 when this machine gives the child no mount namespace.
int onSmallFilesystem(const fs::path& folder, std::size_t bytes, const std::string& report,
                      const std::function<int(std::ostream&)>& scenario) {
    fs::create_directories(folder);
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        std::ofstream out(report);
        auto write = [](const char* file, const std::string& text) { std::ofstream(file) << text; };
        const bool owner = uid == 0;
        if (unshare(owner ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
            _exit(77);
        if (!owner) {
            write("/proc/self/setgroups", "deny");
            write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
            write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        }
        const std::string size = "size=" + std::to_string(bytes);
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
            _exit(77);
        const int result = scenario(out);
        out.close();
        _exit(result);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Fills the rest of the filesystem that holds the folder.
void fill(const fs::path& dir) {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
}

// The ORA message of a step that should fail with `code`; what it said goes to the report.
int expectError(std::ostream& out, int code, const std::function<void()>& step) {
    try {
        step();
        out << "no error\n";
        return 1;
    } catch (const OraError& e) {
        out << e.what() << "\n";
        return e.code() == code ? 0 : 1;
    }
}

// Drops the power of the owner to write what its mode forbids, so that a test run as root
// meets a read-only file as everyone else does.
bool dropFileOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[cap / 32].effective &= ~(1u << (cap % 32));
    return syscall(SYS_capset, &header, data) == 0;
}

struct FilesystemCase {
    const char* name;
    int code;
    std::string detail;  // found in the message
    // Sets the database up in the folder of the small filesystem and does what fails.
    std::function<void(const std::string& path)> step;
};

void PrintTo(const FilesystemCase& c, std::ostream* os) {
    *os << c.name;
}

class SmallFilesystemTest : public DatabaseFileTest,
                            public ::testing::WithParamInterface<FilesystemCase> {};

// A healthy database on a full disk, a read-only filesystem or file: each is reported as what
// it is, never as a file that is no database of this engine (which would invite replacing it)
// nor as an internal error.
TEST_P(SmallFilesystemTest, TheFileIsReportedAsWhatItIs) {
    const FilesystemCase& c = GetParam();
    const fs::path mount = dir_ / "small";
    const std::string report = (dir_ / "report.txt").string();
    const int status = onSmallFilesystem(mount, 2 << 20, report, [&](std::ostream& out) {
        const std::string path = (mount / "zevra.db").string();
        return expectError(out, c.code, [&] { c.step(path); });
    });
    if (status == 77)
        GTEST_SKIP() << "no mount namespace for a small filesystem here";
    EXPECT_EQ(status, 0) << contents(report);
    EXPECT_NE(contents(report).find(c.detail), std::string::npos) << contents(report);
}

// A database whose last session ended without a checkpoint: its -wal stays, its -shm is gone.
void leftByAKilledSession(const std::string& path) {
    Session::create(path)->execute("CREATE TABLE T (N NUMBER)");
    const pid_t writer = fork();
    if (writer == 0) {
        Session::openAsOwner(path)->execute("INSERT INTO T VALUES (1)");
        _exit(0);  // no checkpoint: the session is never closed
    }
    waitpid(writer, nullptr, 0);
    fs::remove(path + "-shm");
}

const FilesystemCase kFilesystemCases[] = {
    {"AnUncheckpointedDatabaseOnAFullDisk", 1237, "the disk is full",
     [](const std::string& path) {
         leftByAKilledSession(path);
         fill(fs::path(path).parent_path());
         Session::openAsOwner(path);
     }},
    {"ADatabaseOpenedOnAFullDisk", 1237, "the disk is full",
     [](const std::string& path) {
         Session::create(path)->execute("CREATE TABLE T (N NUMBER)");
         fill(fs::path(path).parent_path());
         Session::openAsOwner(path);
     }},
    {"AWriteOnAFullDisk", 1237, "cannot extend datafile",
     [](const std::string& path) {
         auto session = Session::create(path);
         session->execute("CREATE TABLE T (TEXTO VARCHAR2(4000))");
         fill(fs::path(path).parent_path());
         for (int i = 0; i < 1000; ++i)
             session->execute("INSERT INTO T VALUES (RPAD('x', 4000, 'x'))");
     }},
    {"AReadOnlyFilesystem", 16000, "cannot be written",
     [](const std::string& path) {
         Session::create(path)->execute("CREATE TABLE T (N NUMBER)");
         const std::string dir = fs::path(path).parent_path().string();
         if (mount("none", dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
             throw std::runtime_error("remount");
         Session::openAsOwner(path);
     }},
    {"AReadOnlyFile", 16000, "cannot be written",
     [](const std::string& path) {
         Session::create(path)->execute("CREATE TABLE T (N NUMBER)");
         chmod(path.c_str(), 0400);
         if (!dropFileOverride())
             throw std::runtime_error("capset");
         auto session = Session::openAsOwner(path);
         EXPECT_EQ(session->queryValue("SELECT COUNT(*) FROM T"), Value(0)) << "still read";
         session->execute("INSERT INTO T VALUES (1)");
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, SmallFilesystemTest, ::testing::ValuesIn(kFilesystemCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace db::testing
