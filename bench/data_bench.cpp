// The dataset layer's cost over raw SQLite. Anchor: raw SQLite prepared statements on the same
// file through a connection opened as the engine opens its own (raw_sqlite.h), doing the same
// work: opening a 100,000-row and a 1,000,000-row query and walking it while reading every
// field (the anchor steps the rows, reads each number as a double and copies the name);
// 10,000 one-row lookups each on a fresh query, as the routine library makes them (the anchor
// binds, steps and copies the name); editing, posting and applying 1,000 rows through the
// update-table form inside one transaction (the anchor reads the keys first, as the dataset
// has its rows before it applies them, then updates each row). The walk notes the heap bytes
// that the open dataset holds per row beside the bytes of the row's own data (8 for each
// number and date, the name's length).
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "data/database.h"
#include "data/query.h"
#include "db/session.h"
#include "item_table.h"
#include "paired.h"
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
    : path(bench::PrivateFile("data-" + std::to_string(rows) + ".db")),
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

// Every row read: a dataset or raw walk that came short would be a fast nothing.
void RequireRows(int read, int rows, const char* side) {
    if (read != rows)
        throw std::runtime_error(std::string(side) + " walked fewer rows than the table holds");
}

bench::Side DataSetWalk(int rows) {
    return {[rows] {
        Items& items = SharedItems(rows);
        auto database = std::make_shared<data::TDatabase>("BENCH");
        database->Attach(*items.session);
        auto query = std::make_shared<data::TQuery>();
        query->SetDatabase(database.get());
        query->SQL().SetText("SELECT ID, NOME, VALOR, DATA FROM ZEVRA.ITEM");
        return bench::Work{[database, query, rows, &items] {
            std::size_t before = heapInUse();
            query->Open();
            bench::Note("heap bytes per row", static_cast<double>(heapInUse() - before) / rows);
            bench::Note("data bytes per row", items.dataBytesPerRow);
            data::TField& id = query->Fields()[0];
            data::TField& nome = query->Fields()[1];
            data::TField& valor = query->Fields()[2];
            data::TField& dia = query->Fields()[3];
            double sum = 0;
            int read = 0;
            for (; !query->Eof(); query->Next(), ++read) {
                sum += id.AsFloat() + valor.AsFloat() + dia.AsDateTime();
                bench::Keep(nome.AsString());
            }
            bench::Keep(sum);
            query->Close();
            RequireRows(read, rows, "the dataset");
        }};
    }};
}

bench::Side RawWalk(int rows) {
    return {[rows] {
        auto raw = std::make_shared<RawConnection>(SharedItems(rows).path);
        sqlite3_stmt* st =
            raw->prepare("SELECT \"ID\", \"NOME\", \"VALOR\", \"DATA\" FROM \"ZEVRA.ITEM\"");
        return bench::Work{[raw, st, rows] {
            double sum = 0;
            int read = 0;
            for (; sqlite3_step(st) == SQLITE_ROW; ++read) {
                sum += sqlite3_column_double(st, 0) + sqlite3_column_double(st, 2) +
                       sqlite3_column_double(st, 3);
                bench::Keep(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                        sqlite3_column_bytes(st, 1)));
            }
            sqlite3_reset(st);
            bench::Keep(sum);
            RequireRows(read, rows, "raw SQLite");
        }};
    }};
}

// What the routine library's one-value lookups do: a new query for each, opened on one row.
bench::Side DataSetFreshQueryLookups() {
    return {[] {
        Items& items = SharedItems(kEdits);
        auto database = std::make_shared<data::TDatabase>("BENCH");
        database->Attach(*items.session);
        return bench::Work{[database] {
            for (int i = 1; i <= kLookups; ++i) {
                data::TQuery query;
                query.SetDatabase(database.get());
                query.SQL().SetText("SELECT NOME FROM ZEVRA.ITEM WHERE ID = :ID");
                query.Params()[0].SetAsInteger(i % kEdits + 1);
                query.Open();
                bench::Keep(query.Fields()[0].AsString());
            }
        }};
    }};
}

bench::Side RawLookups() {
    return {[] {
        auto raw = std::make_shared<RawConnection>(SharedItems(kEdits).path);
        sqlite3_stmt* st = raw->prepare("SELECT \"NOME\" FROM \"ZEVRA.ITEM\" WHERE \"ID\" = ?1");
        return bench::Work{[raw, st] {
            for (int i = 1; i <= kLookups; ++i) {
                sqlite3_bind_int64(st, 1, i % kEdits + 1);
                sqlite3_step(st);
                bench::Keep(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                        sqlite3_column_bytes(st, 0)));
                sqlite3_reset(st);
            }
        }};
    }};
}

// Every pass writes new amounts: a value equal to the one read is not written.
int NextRound() {
    static int round = 0;
    return ++round;
}

bench::Side DataSetEditApply() {
    return {[] {
        Items& items = SharedItems(kEdits);
        auto database = std::make_shared<data::TDatabase>("BENCH");
        database->Attach(*items.session);
        auto query = std::make_shared<data::TQuery>();
        query->SetDatabase(database.get());
        query->SQL().SetText("SELECT ID, NOME, VALOR FROM ZEVRA.ITEM WHERE ID <= :LAST");
        query->ParamByName("LAST").SetAsInteger(kEdits);
        query->SetCachedUpdates(true);
        query->SetUpdateTableName("ZEVRA.ITEM");
        return bench::Work{[=] {
            query->Open();
            query->FieldByName("ID").SetProviderFlags(data::pfInKey | data::pfInWhere);
            const int round = NextRound();
            for (; !query->Eof(); query->Next()) {
                query->Edit();
                query->FieldByName("VALOR").SetAsFloat(round + query->RecNo());
                query->Post();
            }
            database->StartTransaction();
            query->ApplyUpdates();
            database->Commit();
            query->CommitUpdates();
            query->Close();
        }};
    }};
}

bench::Side RawEditApply() {
    return {[] {
        auto raw = std::make_shared<RawConnection>(SharedItems(kEdits).path);
        sqlite3_stmt* select = raw->prepare(
            "SELECT \"ID\", \"NOME\", \"VALOR\" FROM \"ZEVRA.ITEM\" WHERE \"ID\" <= ?1");
        sqlite3_stmt* update =
            raw->prepare("UPDATE \"ZEVRA.ITEM\" SET \"VALOR\" = ?1 WHERE \"ID\" = ?2");
        return bench::Work{[=] {
            const int round = NextRound();
            std::vector<std::int64_t> keys;
            sqlite3_bind_int64(select, 1, kEdits);
            while (sqlite3_step(select) == SQLITE_ROW)
                keys.push_back(sqlite3_column_int64(select, 0));
            sqlite3_reset(select);
            raw->exec("BEGIN");
            int row = 0;
            for (std::int64_t key : keys) {
                sqlite3_bind_double(update, 1, round + ++row);
                sqlite3_bind_int64(update, 2, key);
                raw->run(update);
            }
            raw->exec("COMMIT");
        }};
    }};
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Run(argc, argv,
                      {{"open a 100,000-row query (4 columns) and walk it reading every field",
                        RawWalk(100000), DataSetWalk(100000), 100000, 1.5},
                       {"open a 1,000,000-row query (4 columns) and walk it reading every field",
                        RawWalk(1000000), DataSetWalk(1000000), 1000000},
                       {"10,000 one-row lookups, each on a fresh query", RawLookups(),
                        DataSetFreshQueryLookups(), kLookups},
                       {"edit, post and apply 1,000 rows (update table) in a transaction",
                        RawEditApply(), DataSetEditApply(), kEdits}});
}
