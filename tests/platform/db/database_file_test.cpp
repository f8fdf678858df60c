// The database file itself: what a session refuses to open and leaves untouched, the mode of
// a new file and its journals, and a write beyond the file-size limit.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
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

}  // namespace
}  // namespace db::testing
