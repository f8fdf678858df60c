// A PL/SQL loop against the same work in C++ over raw SQLite: 100,000 turns, each an
// assignment of arithmetic on variables and an insert of a row, run as one block (which is
// one transaction) and, on the raw side, as one transaction of a statement kept prepared. The
// block computes its expressions itself and binds the insert as SQL; the cost over the raw
// loop is the interpreter's own. The rows are deleted after each pass, outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "db/session.h"
#include "raw_sqlite.h"

namespace {

constexpr int kTurns = 100000;

struct LoopDatabase {
    std::string path = freshBenchFile("zv-bench-plsql.db");
    std::unique_ptr<db::Session> session = [this] {
        auto s = db::Session::create(path);
        s->execute("CREATE TABLE ZEVRA.GIRO (ID NUMBER(10), VALOR NUMBER(15,2))");
        return s;
    }();
};

LoopDatabase& SharedLoopDatabase() {
    static LoopDatabase database;
    return database;
}

void EnginePlsqlLoop(benchmark::State& state) {
    db::Session& session = *SharedLoopDatabase().session;
    auto block = session.prepare(
        "DECLARE total NUMBER := 0; BEGIN FOR i IN 1 .. :voltas LOOP "
        "total := total + i * 2 - 1; "
        "INSERT INTO ZEVRA.GIRO (ID, VALOR) VALUES (i, total); END LOOP; END;");
    block->bind(0, db::Value(kTurns));
    for (auto _ : state) {
        block->execute();
        state.PauseTiming();
        session.execute("DELETE FROM ZEVRA.GIRO");
        state.ResumeTiming();
    }
}

void RawLoop(benchmark::State& state) {
    RawConnection raw(SharedLoopDatabase().path);
    sqlite3_stmt* insert = raw.prepare("INSERT INTO \"ZEVRA.GIRO\" (ID, VALOR) VALUES (?1, ?2)");
    for (auto _ : state) {
        raw.exec("BEGIN IMMEDIATE");
        std::int64_t total = 0;
        for (int i = 1; i <= kTurns; ++i) {
            total = total + i * 2 - 1;
            sqlite3_bind_int64(insert, 1, i);
            sqlite3_bind_int64(insert, 2, total);
            raw.run(insert);
        }
        raw.exec("COMMIT");
        state.PauseTiming();
        raw.exec("DELETE FROM \"ZEVRA.GIRO\"");
        state.ResumeTiming();
    }
}

BENCHMARK(EnginePlsqlLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(RawLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
