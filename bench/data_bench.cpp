// The dataset layer's cost over raw SQLite: opening a 100,000-row and a 1,000,000-row query and
// walking it while reading every field; 10,000 one-row lookups each on a fresh query, as the
// routine library makes them; editing, posting and applying 1,000 rows through the update-table
// form inside one transaction. Each beside the same work on raw SQLite prepared statements, on
// the same file through a connection opened as the engine opens its own (raw_sqlite.h). The
// walk reports the heap bytes that the open dataset holds per row beside the bytes of the row's
// own data (8 for each number and date, the name's length).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "data/database.h"
#include "data/query.h"
#include "db/session.h"
#include "item_table.h"
#include "raw_sqlite.h"

namespace {

constexpr int kLookups = 10000;
constexpr int kEdits = 1000;

// A table of rows rows, built once per size before the first case on it is timed.
struct Items {
    explicit Items(int rows);
    std::string path;
    std::unique_ptr<db::Session> session;
    double dataBytesPerRow = 0;
};

Items::Items(int rows)
    : path(freshBenchFile("zv-bench-data-" + std::to_string(rows) + ".db")),
      session(db::Session::create(path)) {
    CreateItems(*session, rows, true);
    double dataBytes = 0;
    for (int i = 1; i <= rows; ++i) {
        dataBytes += 3 * 8 + ItemName(i).size();
    }
    dataBytesPerRow = dataBytes / rows;
}

Items& SharedItems(int rows) {
    static std::map<int, std::unique_ptr<Items>> items;
    auto& found = items[rows];
    if (!found) {
        found = std::make_unique<Items>(rows);
    }
    return *found;
}

void DataSetWalk(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Items& items = SharedItems(rows);
    data::TDatabase database("BENCH");
    database.Attach(*items.session);
    data::TQuery query;
    query.SetDatabase(&database);
    query.SQL().SetText("SELECT ID, NOME, VALOR, DATA FROM ZEVRA.ITEM");
    double bytesPerRow = 0;
    for (auto _ : state) {
        std::size_t before = heapInUse();
        query.Open();
        bytesPerRow = static_cast<double>(heapInUse() - before) / rows;
        data::TField& id = query.Fields()[0];
        data::TField& nome = query.Fields()[1];
        data::TField& valor = query.Fields()[2];
        data::TField& dia = query.Fields()[3];
        double sum = 0;
        int read = 0;
        for (; !query.Eof(); query.Next(), ++read) {
            sum += id.AsFloat() + valor.AsFloat() + dia.AsDateTime();
            benchmark::DoNotOptimize(nome.AsString());
        }
        benchmark::DoNotOptimize(sum);
        query.Close();
        if (read != rows) {
            state.SkipWithError("the dataset walked fewer rows than the table holds");
            break;
        }
    }
    state.counters["bytes_per_row"] = bytesPerRow;
    state.counters["data_bytes_per_row"] = items.dataBytesPerRow;
}

void RawWalk(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    RawConnection raw(SharedItems(rows).path);
    sqlite3_stmt* st =
        raw.prepare("SELECT \"ID\", \"NOME\", \"VALOR\", \"DATA\" FROM \"ZEVRA.ITEM\"");
    for (auto _ : state) {
        double sum = 0;
        int read = 0;
        for (; sqlite3_step(st) == SQLITE_ROW; ++read) {
            sum += sqlite3_column_double(st, 0) + sqlite3_column_double(st, 2) +
                   sqlite3_column_double(st, 3);
            benchmark::DoNotOptimize(
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                            sqlite3_column_bytes(st, 1)));
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(sum);
        // A step that fails ends the loop as the last row does: a fast nothing otherwise.
        if (read != rows) {
            state.SkipWithError("raw SQLite walked fewer rows than the table holds");
            break;
        }
    }
}

// What the routine library's one-value lookups do: a new query for each, opened on one row.
void DataSetFreshQueryLookup(benchmark::State& state) {
    Items& items = SharedItems(kEdits);
    data::TDatabase database("BENCH");
    database.Attach(*items.session);
    for (auto _ : state) {
        for (int i = 1; i <= kLookups; ++i) {
            data::TQuery query;
            query.SetDatabase(&database);
            query.SQL().SetText("SELECT NOME FROM ZEVRA.ITEM WHERE ID = :ID");
            query.Params()[0].SetAsInteger(i % kEdits + 1);
            query.Open();
            benchmark::DoNotOptimize(query.Fields()[0].AsString());
        }
    }
}

void RawLookup(benchmark::State& state) {
    RawConnection raw(SharedItems(kEdits).path);
    sqlite3_stmt* st = raw.prepare("SELECT \"NOME\" FROM \"ZEVRA.ITEM\" WHERE \"ID\" = ?1");
    for (auto _ : state) {
        for (int i = 1; i <= kLookups; ++i) {
            sqlite3_bind_int64(st, 1, i % kEdits + 1);
            sqlite3_step(st);
            benchmark::DoNotOptimize(
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                            sqlite3_column_bytes(st, 0)));
            sqlite3_reset(st);
        }
    }
}

void DataSetEditApply(benchmark::State& state) {
    Items& items = SharedItems(kEdits);
    data::TDatabase database("BENCH");
    database.Attach(*items.session);
    data::TQuery query;
    query.SetDatabase(&database);
    query.SQL().SetText("SELECT ID, NOME, VALOR FROM ZEVRA.ITEM WHERE ID <= :LAST");
    query.ParamByName("LAST").SetAsInteger(kEdits);
    query.SetCachedUpdates(true);
    query.SetUpdateTableName("ZEVRA.ITEM");
    // Every pass of every run writes new amounts: a value equal to the one read is not
    // written, and the library runs this function more than once.
    static int round = 0;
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

// The dataset reads its rows whole when it opens and writes them back afterwards: the raw side
// reads the keys first too, so that no update moves under a running read.
void RawEditApply(benchmark::State& state) {
    RawConnection raw(SharedItems(kEdits).path);
    sqlite3_stmt* select =
        raw.prepare("SELECT \"ID\", \"NOME\", \"VALOR\" FROM \"ZEVRA.ITEM\" WHERE \"ID\" <= ?1");
    sqlite3_stmt* update =
        raw.prepare("UPDATE \"ZEVRA.ITEM\" SET \"VALOR\" = ?1 WHERE \"ID\" = ?2");
    static int round = 0;
    std::vector<std::int64_t> keys;
    for (auto _ : state) {
        ++round;
        keys.clear();
        sqlite3_bind_int64(select, 1, kEdits);
        while (sqlite3_step(select) == SQLITE_ROW) {
            keys.push_back(sqlite3_column_int64(select, 0));
        }
        sqlite3_reset(select);
        raw.exec("BEGIN");
        int row = 0;
        for (std::int64_t key : keys) {
            sqlite3_bind_double(update, 1, round + ++row);
            sqlite3_bind_int64(update, 2, key);
            raw.run(update);
        }
        raw.exec("COMMIT");
    }
}

BENCHMARK(DataSetWalk)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RawWalk)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(DataSetFreshQueryLookup)->Unit(benchmark::kMillisecond);
BENCHMARK(RawLookup)->Unit(benchmark::kMillisecond);
BENCHMARK(DataSetEditApply)->Unit(benchmark::kMillisecond);
BENCHMARK(RawEditApply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
