// A PL/SQL loop against the same work in C++ over raw SQLite: 100,000 turns, each an
// assignment and an insert of a row, run as one block (which is one transaction). Anchor: the
// same loop in C++ on raw SQLite, one BEGIN IMMEDIATE ... COMMIT around a statement kept
// prepared, on the same file through a connection opened as the engine opens its own
// (raw_sqlite.h). Two assignments: arithmetic on variables (the C++ loop computes it in a
// 64-bit integer), and a text, 'item ' || TO_CHAR(i) (the C++ loop builds it in a
// std::string and binds it as text). The block computes its expressions itself and binds the
// insert as SQL; the cost over the raw loop is the interpreter's own. The rows are deleted
// after each pass, outside the timing.
#include <memory>
#include <string>

#include "db/session.h"
#include "paired.h"
#include "raw_sqlite.h"

namespace {

constexpr int kTurns = 100000;

struct LoopDatabase {
    std::string path = bench::PrivateFile("plsql.db");
    std::unique_ptr<db::Session> session = [this] {
        auto s = db::Session::create(path);
        s->execute(
            "CREATE TABLE ZEVRA.GIRO (ID NUMBER(10), VALOR NUMBER(15,2), NOME VARCHAR2(40))");
        return s;
    }();
};

LoopDatabase& SharedLoopDatabase() {
    static LoopDatabase database;
    return database;
}

bench::Side EngineLoop(const char* block) {
    return {[block] {
        db::Session& session = *SharedLoopDatabase().session;
        std::shared_ptr<db::Statement> loop = session.prepare(block);
        loop->bind(0, db::Value(kTurns));
        return bench::Work{[loop] { loop->execute(); },
                           [&session] { session.execute("DELETE FROM ZEVRA.GIRO"); }};
    }};
}

// The raw loop: turn(insert, i) binds the row of turn i.
template <class Turn>
bench::Side RawLoop(const char* insertText, Turn turn) {
    return {[=] {
        auto raw = std::make_shared<RawConnection>(SharedLoopDatabase().path);
        sqlite3_stmt* insert = raw->prepare(insertText);
        return bench::Work{[=] {
                               raw->exec("BEGIN IMMEDIATE");
                               std::int64_t total = 0;
                               for (int i = 1; i <= kTurns; ++i) {
                                   turn(insert, i, total);
                                   raw->run(insert);
                               }
                               raw->exec("COMMIT");
                           },
                           [=] { raw->exec("DELETE FROM \"ZEVRA.GIRO\""); }};
    }};
}

std::vector<bench::Pair> Pairs() {
    return {
        {"PL/SQL loop of 100,000 arithmetic assignments and inserts",
         RawLoop("INSERT INTO \"ZEVRA.GIRO\" (ID, VALOR) VALUES (?1, ?2)",
                 [](sqlite3_stmt* insert, int i, std::int64_t& total) {
                     total = total + i * 2 - 1;
                     sqlite3_bind_int64(insert, 1, i);
                     sqlite3_bind_int64(insert, 2, total);
                 }),
         EngineLoop("DECLARE total NUMBER := 0; BEGIN FOR i IN 1 .. :voltas LOOP "
                    "total := total + i * 2 - 1; "
                    "INSERT INTO ZEVRA.GIRO (ID, VALOR) VALUES (i, total); END LOOP; END;"),
         kTurns, 2.5},
        {"PL/SQL loop of 100,000 text assignments and inserts",
         RawLoop("INSERT INTO \"ZEVRA.GIRO\" (ID, NOME) VALUES (?1, ?2)",
                 [](sqlite3_stmt* insert, int i, std::int64_t&) {
                     const std::string name = "item " + std::to_string(i);
                     sqlite3_bind_int64(insert, 1, i);
                     sqlite3_bind_text(insert, 2, name.data(), static_cast<int>(name.size()),
                                       SQLITE_TRANSIENT);
                 }),
         EngineLoop("DECLARE nome VARCHAR2(40); BEGIN FOR i IN 1 .. :voltas LOOP "
                    "nome := 'item ' || TO_CHAR(i); "
                    "INSERT INTO ZEVRA.GIRO (ID, NOME) VALUES (i, nome); END LOOP; END;"),
         kTurns, 1.5},
    };
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Run(argc, argv, Pairs());
}
