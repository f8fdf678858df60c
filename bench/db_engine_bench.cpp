// The engine's cost over raw SQLite on cached statements: key lookups of the shape
// "SELECT field FROM table WHERE key = :1", single-row inserts into the session-private
// IN-list table, and the exact SUM of a NUMBER(15,2) column against SQLite's sum of doubles.
// Every engine case runs in autocommit and inside one transaction, each with the statement
// prepared again for every operation (the session's statement cache finds it) and kept
// prepared; every raw case runs on the same file through a connection opened as the engine
// opens its own (raw_sqlite.h), in autocommit and inside one transaction. In autocommit both
// sides pay SQLite's locking and journal per statement, which hides the engine's own cost;
// inside a transaction that cost shows. And the rights query of the browse windows,
// "SELECT NVL(function, 0) FROM DUAL" with a function that looks a key up, once registered as
// reading only and once as writing (which takes the write lock and commits).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "db/routines.h"
#include "db/session.h"
#include "raw_sqlite.h"

namespace {

constexpr int kRows = 10000;
constexpr int kAmounts = 100000;

std::unique_ptr<db::Session> prepareItems(const std::string& path) {
    auto session = db::Session::create(path);
    session->execute(
        "CREATE TABLE ZEVRA.ITEM (ID NUMBER(10) NOT NULL, NOME VARCHAR2(60), "
        "CONSTRAINT PK_ITEM PRIMARY KEY (ID))");
    session->execute(
        "CREATE GLOBAL TEMPORARY TABLE ZEVRA.CLAUSULA_IN (CHAVE NUMBER(5), NUMERO NUMBER, "
        "DATA DATE, CARACTER VARCHAR2(100)) ON COMMIT PRESERVE ROWS");
    session->execute("CREATE TABLE ZEVRA.LANCAMENTO (ID NUMBER(10), VALOR NUMBER(15,2))");
    session->startTransaction();
    for (int i = 1; i <= kRows; ++i) {
        session->execute("INSERT INTO ZEVRA.ITEM (ID, NOME) VALUES (:1, :2)",
                         {db::Value(i), db::Value("item " + std::to_string(i))});
    }
    // Amounts in cents from 0,01 to 1.000,00, as a column of money holds them.
    for (int i = 1; i <= kAmounts; ++i) {
        session->execute("INSERT INTO ZEVRA.LANCAMENTO (ID, VALOR) VALUES (:1, :2)",
                         {db::Value(i), db::Value((i * 7919 % 100000 + 1) / 100.0)});
    }
    session->commit();
    return session;
}

// One database for every case, built once before the first is timed.
struct Items {
    std::string path = freshBenchFile("zv-bench-engine.db");
    std::unique_ptr<db::Session> session = prepareItems(path);
};

Items& SharedItems() {
    static Items items;
    return items;
}

// The statement of each operation of an engine case: the one kept prepared, or a new one
// that the session's statement cache answers (the one before it is given back first).
class EngineStatements {
  public:
    EngineStatements(db::Session& session, std::string sql, bool keep)
        : session_(session), sql_(std::move(sql)), kept_(keep ? session.prepare(sql_) : nullptr) {}

    db::Statement& next() {
        if (kept_) {
            return *kept_;
        }
        fresh_.reset();
        fresh_ = session_.prepare(sql_);
        return *fresh_;
    }

  private:
    db::Session& session_;
    std::string sql_;
    std::unique_ptr<db::Statement> kept_;
    std::unique_ptr<db::Statement> fresh_;
};

void BeginPass(db::Session& session, bool inTransaction) {
    if (inTransaction) {
        session.startTransaction();
    }
}

void EndPass(db::Session& session, bool inTransaction) {
    if (inTransaction) {
        session.commit();
    }
}

void BeginPass(RawConnection& raw, bool inTransaction) {
    if (inTransaction) {
        raw.exec("BEGIN");
    }
}

void EndPass(RawConnection& raw, bool inTransaction) {
    if (inTransaction) {
        raw.exec("COMMIT");
    }
}

void EngineLookup(benchmark::State& state) {
    db::Session& session = *SharedItems().session;
    const bool inTransaction = state.range(0) != 0;
    EngineStatements statements(session, "SELECT NOME FROM ZEVRA.ITEM WHERE ID = :1",
                                state.range(1) != 0);
    for (auto _ : state) {
        BeginPass(session, inTransaction);
        for (int i = 1; i <= kRows; ++i) {
            db::Statement& st = statements.next();
            st.bind(0, db::Value(i));
            st.execute();
            st.next();
            benchmark::DoNotOptimize(st.value(0));
        }
        EndPass(session, inTransaction);
    }
}

void RawLookup(benchmark::State& state) {
    RawConnection raw(SharedItems().path);
    const bool inTransaction = state.range(0) != 0;
    sqlite3_stmt* st = raw.prepare("SELECT \"NOME\" FROM \"ZEVRA.ITEM\" WHERE \"ID\" = ?1");
    for (auto _ : state) {
        BeginPass(raw, inTransaction);
        for (int i = 1; i <= kRows; ++i) {
            sqlite3_bind_int64(st, 1, i);
            sqlite3_step(st);
            // A copy of the name, as the engine's value(0) hands the caller one.
            benchmark::DoNotOptimize(
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                            sqlite3_column_bytes(st, 0)));
            sqlite3_reset(st);
        }
        EndPass(raw, inTransaction);
    }
}

void EngineInsertInList(benchmark::State& state) {
    db::Session& session = *SharedItems().session;
    const bool inTransaction = state.range(0) != 0;
    EngineStatements statements(
        session, "INSERT INTO ZEVRA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )",
        state.range(1) != 0);
    for (auto _ : state) {
        BeginPass(session, inTransaction);
        for (int i = 1; i <= kRows; ++i) {
            db::Statement& st = statements.next();
            st.bind(0, db::Value(99));
            st.bind(1, db::Value(i));
            st.execute();
        }
        EndPass(session, inTransaction);
        state.PauseTiming();
        session.execute("DELETE ZEVRA.CLAUSULA_IN WHERE CHAVE = 99");
        state.ResumeTiming();
    }
}

void RawInsertInList(benchmark::State& state) {
    RawConnection raw(SharedItems().path);
    const bool inTransaction = state.range(0) != 0;
    raw.exec(
        "CREATE TEMP TABLE \"ZEVRA.CLAUSULA_IN\" (CHAVE NUMERIC, NUMERO NUMERIC, DATA REAL, "
        "CARACTER TEXT)");
    sqlite3_stmt* st =
        raw.prepare("INSERT INTO \"ZEVRA.CLAUSULA_IN\" (CHAVE, NUMERO) VALUES (?1, ?2)");
    for (auto _ : state) {
        BeginPass(raw, inTransaction);
        for (int i = 1; i <= kRows; ++i) {
            sqlite3_bind_int64(st, 1, 99);
            sqlite3_bind_int64(st, 2, i);
            raw.run(st);
        }
        EndPass(raw, inTransaction);
        state.PauseTiming();
        raw.exec("DELETE FROM \"ZEVRA.CLAUSULA_IN\" WHERE CHAVE = 99");
        state.ResumeTiming();
    }
}

void EngineSumOfAmounts(benchmark::State& state) {
    db::Session& session = *SharedItems().session;
    const bool inTransaction = state.range(0) != 0;
    EngineStatements statements(session, "SELECT SUM(VALOR) FROM ZEVRA.LANCAMENTO",
                                state.range(1) != 0);
    for (auto _ : state) {
        BeginPass(session, inTransaction);
        db::Statement& st = statements.next();
        st.execute();
        st.next();
        benchmark::DoNotOptimize(st.value(0));
        EndPass(session, inTransaction);
    }
}

void RawSumOfAmounts(benchmark::State& state) {
    RawConnection raw(SharedItems().path);
    const bool inTransaction = state.range(0) != 0;
    sqlite3_stmt* st = raw.prepare("SELECT SUM(\"VALOR\") FROM \"ZEVRA.LANCAMENTO\"");
    for (auto _ : state) {
        BeginPass(raw, inTransaction);
        sqlite3_step(st);
        benchmark::DoNotOptimize(sqlite3_column_double(st, 0));
        sqlite3_reset(st);
        EndPass(raw, inTransaction);
    }
}

void registerLookupFunction(const char* name, db::RoutineAccess access) {
    db::registerRoutine({name,
                         {},
                         true,
                         db::OraType::Varchar2,
                         [](db::Session& session, std::vector<db::Value>&) {
                             return session.queryValue("SELECT NOME FROM ZEVRA.ITEM WHERE ID = :1",
                                                       {db::Value(7)});
                         },
                         access});
}

void FunctionQuery(benchmark::State& state, const char* function, db::RoutineAccess access) {
    registerLookupFunction(function, access);
    db::Session& session = *SharedItems().session;
    const std::string query = std::string("SELECT NVL(") + function + ", 'x') FROM DUAL";
    for (auto _ : state) {
        for (int i = 1; i <= kRows; ++i)
            benchmark::DoNotOptimize(session.queryValue(query));
    }
}

void EngineCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"in_txn", "kept"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
}

void RawCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"in_txn"})->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(EngineLookup)->Apply(EngineCases);
BENCHMARK(RawLookup)->Apply(RawCases);
BENCHMARK(EngineInsertInList)->Apply(EngineCases);
BENCHMARK(RawInsertInList)->Apply(RawCases);
BENCHMARK(EngineSumOfAmounts)->Apply(EngineCases);
BENCHMARK(RawSumOfAmounts)->Apply(RawCases);
BENCHMARK_CAPTURE(FunctionQuery, ReadingFunction, "ZEVRA.BENCH.LE_NOME",
                  db::RoutineAccess::ReadsOnly)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FunctionQuery, WritingFunction, "ZEVRA.BENCH.GRAVA_NOME",
                  db::RoutineAccess::Writes)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
