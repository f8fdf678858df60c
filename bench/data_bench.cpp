// The dataset layer's cost over raw SQLite: opening a 100,000-row query and walking it while
// reading every field, and editing, posting and applying 1,000 rows through the update-table
// form inside one transaction; each beside the same work on raw SQLite prepared statements.
// The walk reports the heap bytes that the open dataset holds per row.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "data/database.h"
#include "data/query.h"
#include "db/session.h"

namespace {

constexpr int kRows = 100000;
constexpr int kEdits = 1000;

std::unique_ptr<db::Session> prepareDatabase(const std::string& path) {
    auto session = db::Session::create(path);
    session->execute(
        "CREATE TABLE ZEVRA.ITEM (ID NUMBER(10) NOT NULL, NOME VARCHAR2(40), "
        "VALOR NUMBER(15,2), DATA DATE, CONSTRAINT PK_ITEM PRIMARY KEY (ID))");
    session->startTransaction();
    auto insert =
        session->prepare("INSERT INTO ZEVRA.ITEM (ID, NOME, VALOR, DATA) VALUES (:1, :2, :3, :4)");
    for (int i = 1; i <= kRows; ++i) {
        insert->bind(0, db::Value(i));
        insert->bind(1, db::Value("item number " + std::to_string(i)));
        insert->bind(2, db::Value(i * 1.25));
        insert->bind(3, db::Value::date(46000 + i % 365));
        insert->execute();
    }
    session->commit();
    return session;
}

void DataSetWalk(benchmark::State& state) {
    auto session = prepareDatabase(freshBenchFile("zv-bench-data-walk.db"));
    data::TDatabase database("BENCH");
    database.Attach(*session);
    data::TQuery query;
    query.SetDatabase(&database);
    query.SQL().SetText("SELECT ID, NOME, VALOR, DATA FROM ZEVRA.ITEM");
    double bytesPerRow = 0;
    for (auto _ : state) {
        std::size_t before = heapInUse();
        query.Open();
        bytesPerRow = static_cast<double>(heapInUse() - before) / kRows;
        data::TField& id = query.Fields()[0];
        data::TField& nome = query.Fields()[1];
        data::TField& valor = query.Fields()[2];
        data::TField& dia = query.Fields()[3];
        double sum = 0;
        for (; !query.Eof(); query.Next()) {
            sum += id.AsFloat() + valor.AsFloat() + dia.AsDateTime();
            benchmark::DoNotOptimize(nome.AsString());
        }
        benchmark::DoNotOptimize(sum);
        query.Close();
    }
    state.counters["bytes_per_row"] = bytesPerRow;
}

void RawWalk(benchmark::State& state) {
    std::string path = freshBenchFile("zv-bench-data-walk-raw.db");
    prepareDatabase(path).reset();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT \"ID\", \"NOME\", \"VALOR\", \"DATA\" FROM \"ZEVRA.ITEM\"", -1,
                       &st, nullptr);
    for (auto _ : state) {
        sqlite3_reset(st);
        double sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            sum += sqlite3_column_double(st, 0) + sqlite3_column_double(st, 2) +
                   sqlite3_column_double(st, 3);
            benchmark::DoNotOptimize(
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                            sqlite3_column_bytes(st, 1)));
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void DataSetEditApply(benchmark::State& state) {
    auto session = prepareDatabase(freshBenchFile("zv-bench-data-edit.db"));
    data::TDatabase database("BENCH");
    database.Attach(*session);
    data::TQuery query;
    query.SetDatabase(&database);
    query.SQL().SetText("SELECT ID, NOME, VALOR FROM ZEVRA.ITEM WHERE ID <= :LAST");
    query.ParamByName("LAST").SetAsInteger(kEdits);
    query.SetCachedUpdates(true);
    query.SetUpdateTableName("ZEVRA.ITEM");
    int round = 0;
    for (auto _ : state) {
        query.Open();
        query.FieldByName("ID").SetProviderFlags(data::pfInKey | data::pfInWhere);
        ++round;
        for (; !query.Eof(); query.Next()) {
            query.Edit();
            query.FieldByName("VALOR").SetAsFloat(round + query.RecNo());
            query.Post();
        }
        database.StartTransaction();
        query.ApplyUpdates();
        database.Commit();
        query.CommitUpdates();
        query.Close();
    }
}

void RawEditApply(benchmark::State& state) {
    std::string path = freshBenchFile("zv-bench-data-edit-raw.db");
    prepareDatabase(path).reset();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT \"ID\", \"NOME\", \"VALOR\" FROM \"ZEVRA.ITEM\" WHERE \"ID\" <= ?1",
                       -1, &select, nullptr);
    sqlite3_prepare_v2(db, "UPDATE \"ZEVRA.ITEM\" SET \"VALOR\" = ?1 WHERE \"ID\" = ?2", -1,
                       &update, nullptr);
    int round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_reset(select);
        sqlite3_bind_int64(select, 1, kEdits);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        int row = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            sqlite3_reset(update);
            sqlite3_bind_double(update, 1, round + ++row);
            sqlite3_bind_int64(update, 2, sqlite3_column_int64(select, 0));
            sqlite3_step(update);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(select);
    sqlite3_finalize(update);
    sqlite3_close(db);
}

BENCHMARK(DataSetWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(RawWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(DataSetEditApply)->Unit(benchmark::kMillisecond);
BENCHMARK(RawEditApply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
