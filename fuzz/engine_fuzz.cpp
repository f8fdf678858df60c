// Any statement run on a session gives rows, a count or the engine's own error, never a crash
// or a sanitizer report: the SQL functions, the translator and the PL/SQL interpreter, not
// only the parser. One design decision: every input runs on one session of a small template
// database inside a transaction that is rolled back, and only an input that ended the
// transaction itself (COMMIT, ROLLBACK, DDL) costs a fresh copy of the template, so that
// "SELECT N / -1 FROM T" runs thousands of times a second and "CREATE TABLE X (A NUMBER)"
// leaves no X for the next input. Blocks with loops are left out: an endless loop is the
// program's own, not a fault, and would stop the fuzzer as a hang.
#include <sqlite3.h>

#include <unistd.h>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "db/error.h"
#include "db/session.h"
#include "rtl/ascii.h"
#include "session_impl.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A statement that runs this long is cut off (SQLite's progress handler), so that a cross
// join of the template's tables ends as an error, not as a fuzzer timeout.
constexpr auto kStatementTime = std::chrono::milliseconds(300);
constexpr int kRowsRead = 1000;

const char* const kTemplate[] = {
    "CREATE TABLE T (N NUMBER, M NUMBER(15,2), S VARCHAR2(30), C CHAR(3), D DATE, "
    "CONSTRAINT PK_T PRIMARY KEY (N))",
    "CREATE TABLE U (ID NUMBER(9) PRIMARY KEY, N NUMBER REFERENCES T (N) ON DELETE CASCADE, "
    "Q NUMBER(5) CHECK (Q >= 0), NOTE VARCHAR2(4000))",
    "CREATE SEQUENCE SQ START WITH 1",
    "CREATE VIEW V AS SELECT N, S, D FROM T WHERE N > 0",
    "INSERT INTO T VALUES (-9223372036854775808, -0.01, 'menor', 'A', DATE '0001-01-01')",
    "INSERT INTO T VALUES (9223372036854775807, 9999999999999.99, 'maior', 'Z', "
    "DATE '9999-12-31')",
    "INSERT INTO T VALUES (0, 0, NULL, NULL, NULL)",
    "INSERT INTO T VALUES (1, 0.1, 'ação', 'a', DATE '2024-02-29')",
    "INSERT INTO T VALUES (2.5, 1e12, 'x''y', 'b c', SYSDATE)",
    "INSERT INTO U VALUES (1, 1, 3, 'um')",
    "INSERT INTO U VALUES (2, 0, 0, NULL)",
};

// What the placeholders of an input are bound to, one after the other.
const db::Value kBinds[] = {db::Value(std::int64_t{1}),
                            db::Value("a"),
                            db::Value(),
                            db::Value(std::int64_t{-9223372036854775807 - 1}),
                            db::Value(1e20),
                            db::Value::date(45351.5)};

class Engine {
  public:
    Engine() {
        dir_ = fs::temp_directory_path() / ("zv-engine-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        template_ = dir_ / "template.db";
        work_ = dir_ / "work.db";
        auto session = db::Session::create(template_.string());
        for (const char* statement : kTemplate)
            session->execute(statement);
    }
    ~Engine() {
        session_.reset();
        fs::remove_all(dir_);
    }

    void run(const std::string& text) {
        if (!session_)
            reopen();
        deadline_ = Clock::now() + kStatementTime;
        try {
            session_->startTransaction();
            execute(text);
        } catch (const db::OraError&) {
        }
        if (!session_->inTransaction()) {
            session_.reset();  // the input committed or rolled back: the next one starts anew
            return;
        }
        session_->rollback();
    }

  private:
    fs::path dir_, template_, work_;
    std::unique_ptr<db::Session> session_;
    Clock::time_point deadline_;

    void reopen() {
        for (const char* suffix :
             {"", "-wal", "-shm", "-sequences", "-sequences-wal", "-sequences-shm"})
            fs::remove(work_.string() + suffix);
        fs::copy_file(template_, work_);
        session_ = db::Session::openAsOwner(work_.string());
        sqlite3_progress_handler(session_->impl().connection(), 1000, &Engine::late, this);
    }

    static int late(void* engine) {
        return Clock::now() > static_cast<Engine*>(engine)->deadline_ ? 1 : 0;
    }

    void execute(const std::string& text) {
        auto statement = session_->prepare(text);
        for (int i = 0; i < statement->paramCount(); ++i)
            statement->bind(i, kBinds[static_cast<std::size_t>(i) % std::size(kBinds)]);
        statement->execute();
        if (!statement->isQuery())
            return;
        for (int row = 0; row < kRowsRead && statement->next(); ++row) {
            for (int c = 0; c < statement->columnCount(); ++c)
                statement->value(c);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine engine;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string words = rtl::ascii::Upper(text);
    if (words.find("LOOP") != std::string::npos || words.find("GOTO") != std::string::npos)
        return 0;
    engine.run(text);
    return 0;
}
