// The engine's cost over raw SQLite on cached statements: key lookups of the shape
// "SELECT field FROM table WHERE key = :1", single-row inserts into the session-private
// IN-list table, and the exact SUM of a NUMBER(15,2) column against SQLite's sum of doubles,
// each through db::Session and through raw SQLite prepared statements on the same file. And
// the rights query of the browse windows, "SELECT NVL(function, 0) FROM DUAL" with a function
// that looks a key up, once registered as reading only and once as writing (which takes the
// write lock and commits).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "db/routines.h"
#include "db/session.h"

namespace {

constexpr int kRows = 10000;

std::unique_ptr<db::Session> prepareDatabase(const std::string& path) {
    auto session = db::Session::create(path);
    session->execute(
        "CREATE TABLE ZEVRA.ITEM (ID NUMBER(10) NOT NULL, NOME VARCHAR2(60), "
        "CONSTRAINT PK_ITEM PRIMARY KEY (ID))");
    session->execute(
        "CREATE GLOBAL TEMPORARY TABLE ZEVRA.CLAUSULA_IN (CHAVE NUMBER(5), NUMERO NUMBER, "
        "DATA DATE, CARACTER VARCHAR2(100)) ON COMMIT PRESERVE ROWS");
    session->startTransaction();
    for (int i = 1; i <= kRows; ++i) {
        session->execute("INSERT INTO ZEVRA.ITEM (ID, NOME) VALUES (:1, :2)",
                         {db::Value(i), db::Value("item " + std::to_string(i))});
    }
    session->commit();
    return session;
}

void EngineLookup(benchmark::State& state) {
    auto session = prepareDatabase(freshBenchFile("zv-bench-lookup.db"));
    for (auto _ : state) {
        for (int i = 1; i <= kRows; ++i) {
            auto st = session->prepare("SELECT NOME FROM ZEVRA.ITEM WHERE ID = :1");
            st->bind(0, db::Value(i));
            st->execute();
            st->next();
            benchmark::DoNotOptimize(st->value(0));
        }
    }
}

void RawLookup(benchmark::State& state) {
    std::string path = freshBenchFile("zv-bench-lookup-raw.db");
    prepareDatabase(path).reset();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT \"NOME\" FROM \"ZEVRA.ITEM\" WHERE \"ID\" = ?1", -1, &st,
                       nullptr);
    for (auto _ : state) {
        for (int i = 1; i <= kRows; ++i) {
            sqlite3_reset(st);
            sqlite3_bind_int64(st, 1, i);
            sqlite3_step(st);
            benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void EngineInsertInList(benchmark::State& state) {
    auto session = prepareDatabase(freshBenchFile("zv-bench-insert.db"));
    for (auto _ : state) {
        for (int i = 1; i <= kRows; ++i) {
            auto st = session->prepare(
                "INSERT INTO ZEVRA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )");
            st->bind(0, db::Value(99));
            st->bind(1, db::Value(i));
            st->execute();
        }
        state.PauseTiming();
        session->execute("DELETE ZEVRA.CLAUSULA_IN WHERE CHAVE = 99");
        state.ResumeTiming();
    }
}

void RawInsertInList(benchmark::State& state) {
    std::string path = freshBenchFile("zv-bench-insert-raw.db");
    prepareDatabase(path).reset();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(
        db,
        "PRAGMA journal_mode = WAL; CREATE TEMP TABLE \"ZEVRA.CLAUSULA_IN\" (CHAVE NUMERIC, "
        "NUMERO NUMERIC, DATA REAL, CARACTER TEXT)",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO \"ZEVRA.CLAUSULA_IN\" (CHAVE, NUMERO) VALUES (?1, ?2)", -1,
                       &st, nullptr);
    for (auto _ : state) {
        for (int i = 1; i <= kRows; ++i) {
            sqlite3_reset(st);
            sqlite3_bind_int64(st, 1, 99);
            sqlite3_bind_int64(st, 2, i);
            sqlite3_step(st);
        }
        state.PauseTiming();
        sqlite3_exec(db, "DELETE FROM \"ZEVRA.CLAUSULA_IN\"", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

constexpr int kAmounts = 100000;

// Amounts in cents from 0,01 to 1.000,00, as a column of money holds them.
std::unique_ptr<db::Session> prepareAmounts(const std::string& path) {
    auto session = db::Session::create(path);
    session->execute("CREATE TABLE ZEVRA.LANCAMENTO (ID NUMBER(10), VALOR NUMBER(15,2))");
    session->startTransaction();
    for (int i = 1; i <= kAmounts; ++i) {
        session->execute("INSERT INTO ZEVRA.LANCAMENTO (ID, VALOR) VALUES (:1, :2)",
                         {db::Value(i), db::Value((i * 7919 % 100000 + 1) / 100.0)});
    }
    session->commit();
    return session;
}

void EngineSumOfAmounts(benchmark::State& state) {
    auto session = prepareAmounts(freshBenchFile("zv-bench-sum.db"));
    for (auto _ : state) {
        auto st = session->prepare("SELECT SUM(VALOR) FROM ZEVRA.LANCAMENTO");
        st->execute();
        st->next();
        benchmark::DoNotOptimize(st->value(0));
    }
}

void RawSumOfAmounts(benchmark::State& state) {
    const std::string path = freshBenchFile("zv-bench-sum-raw.db");
    prepareAmounts(path).reset();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT SUM(\"VALOR\") FROM \"ZEVRA.LANCAMENTO\"", -1, &st, nullptr);
    for (auto _ : state) {
        sqlite3_reset(st);
        sqlite3_step(st);
        benchmark::DoNotOptimize(sqlite3_column_double(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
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
    auto session = prepareDatabase(freshBenchFile("zv-bench-function.db"));
    const std::string query = std::string("SELECT NVL(") + function + ", 'x') FROM DUAL";
    for (auto _ : state) {
        for (int i = 1; i <= kRows; ++i)
            benchmark::DoNotOptimize(session->queryValue(query));
    }
}

BENCHMARK(EngineLookup)->Unit(benchmark::kMillisecond);
BENCHMARK(RawLookup)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineInsertInList)->Unit(benchmark::kMillisecond);
BENCHMARK(RawInsertInList)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineSumOfAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSumOfAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FunctionQuery, ReadingFunction, "ZEVRA.BENCH.LE_NOME",
                  db::RoutineAccess::ReadsOnly)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FunctionQuery, WritingFunction, "ZEVRA.BENCH.GRAVA_NOME",
                  db::RoutineAccess::Writes)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
