// The open-requests view over 100,000 purchase requests of the purchasing benchmarks' database
// (purchasing_data.h, with 10,000 processes), read whole through the engine. Anchor: the same
// view's rows read in raw SQLite on the same file, through a connection opened as the engine
// opens its own (raw_sqlite.h), each value read by its type.
#include <memory>
#include <string>

#include "db/session.h"
#include "engine_fetch.h"
#include "paired.h"
#include "purchasing_data.h"
#include "raw_dialect.h"
#include "raw_sqlite.h"

namespace {

constexpr int kProcesses = 10000;
constexpr const char* kOpenRequests = "SELECT * FROM ZEVRA_MAT.V_SOLICITACAO_COMPRA_ABERTO";

bench::Side Engine() {
    return {[] {
        std::shared_ptr<db::Session> s =
            db::Session::openAsOwner(purchasingDatabase(kProcesses).path);
        std::shared_ptr<db::Statement> st = s->prepare(kOpenRequests);
        return bench::Work{[s, st] { ExecuteAndReadAll(*st); }};
    }};
}

bench::Side Raw() {
    return {[] {
        auto raw = std::make_shared<RawConnection>(purchasingDatabase(kProcesses).path);
        sqlite3_stmt* st = raw->prepare(inRawSqlite(kOpenRequests).c_str());
        return bench::Work{[raw, st] {
            while (sqlite3_step(st) == SQLITE_ROW)
                ReadTyped(st);
            sqlite3_reset(st);
        }};
    }};
}

}  // namespace

int main(int argc, char** argv) {
    database::registerRoutines();
    return bench::Run(
        argc, argv, {{"the open-requests view over 100,000 requests", Raw(), Engine(), kRequests}});
}
