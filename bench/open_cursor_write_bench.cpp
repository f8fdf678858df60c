// A write while a large query is open: the session reads the query's rest ahead of its reader
// before it takes the write lock (database_engine.md, "Writing with cursors open"). The query
// is 1,000,000 rows of 1 KB, opened, its first row read, one row inserted by the same session,
// and the rest walked reading both fields. Anchor: raw SQLite walking the same rows, copying
// the text read, as the engine hands its reader a copy. The note is the heap the kept rows
// hold just after the write, which the rows past the memory kept on spill to a file keep small.
#include <sqlite3.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "db/session.h"
#include "paired.h"
#include "raw_sqlite.h"

namespace {

constexpr int kRows = 1'000'000;

struct Lines {
    std::string path = bench::PrivateFile("lines.db");
    Lines() {
        auto session = db::Session::create(path);
        session->execute("CREATE TABLE ZEVRA.LINHA (ID NUMBER, TEXTO VARCHAR2(1000))");
        session->execute("CREATE TABLE ZEVRA.NOTA (ID NUMBER)");
        session.reset();
        RawConnection raw(path);
        raw.exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
            "INSERT INTO \"ZEVRA.LINHA\" SELECT i, hex(zeroblob(500)) FROM n");
    }
};

const Lines& SharedLines() {
    static const Lines lines;
    return lines;
}

bench::Side RawWalk() {
    return {[] {
        auto raw = std::make_shared<RawConnection>(SharedLines().path);
        sqlite3_stmt* st = raw->prepare("SELECT \"ID\", \"TEXTO\" FROM \"ZEVRA.LINHA\"");
        // The connection lives as long as its statement.
        return bench::Work{[raw, st] {
            while (sqlite3_step(st) == SQLITE_ROW) {
                bench::Keep(sqlite3_column_int64(st, 0));
                bench::Keep(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                        sqlite3_column_bytes(st, 1)));
            }
            sqlite3_reset(st);
        }};
    }};
}

bench::Side EngineWriteWithTheQueryOpen() {
    return {[] {
        std::shared_ptr<db::Session> session = db::Session::openAsOwner(SharedLines().path);
        return bench::Work{[=] {
            auto query = session->prepare("SELECT ID, TEXTO FROM ZEVRA.LINHA");
            query->execute();
            query->next();
            const std::size_t before = heapInUse();
            session->execute("INSERT INTO ZEVRA.NOTA VALUES (1)");
            bench::Note("heap MB kept after the write",
                        static_cast<double>(heapInUse() - before) / 1e6);
            do {
                bench::Keep(query->value(0));
                bench::Keep(query->value(1));
            } while (query->next());
            session->execute("DELETE FROM ZEVRA.NOTA");
        }};
    }};
}

}  // namespace

int main(int argc, char** argv) {
    bench::Pair pair{"a write with a 1,000,000-row query of 1 KB rows open, then its rest walked",
                     RawWalk(), EngineWriteWithTheQueryOpen(), kRows};
    pair.countsInstructions = false;
    pair.warmUp = false;
    return bench::Run(argc, argv, {pair}, 3);
}
