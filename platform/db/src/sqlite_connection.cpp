/*
 * Runs statements on one SQLite database file and hands back their rows as engine values.
 * Parameters and columns pass through the conversions of sqlite_values, and failed statements go
 * through fail, which prefers the handler set by raiseWith. Whether a transaction is open is asked
 * of SQLite each time, not tracked here.
 */
#include "sqlite_connection.h"

#include <sqlite3.h>

#include "error_internal.h"
#include "sqlite_values.h"

namespace db {

bool isServerUri(const std::string& database) {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

SqliteConnection::SqliteConnection(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. The reason is copied before
        // closing, and the close is needed here because a throwing constructor never runs the
        // destructor.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw errors::oraError<12154>(message);
    }
}

SqliteConnection::~SqliteConnection() {
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
}

// The handler is expected to throw; without one, the result code and SQLite's message become an
// internal error.
void SqliteConnection::fail(int rc) const {
    if (raise_)
        raise_(rc);
    throw errors::internalError({"sqlite " + std::to_string(rc), sqlite3_errmsg(db_)});
}

StoreRows SqliteConnection::run(const std::string& sql, const std::vector<Value>& values) {
    sqlite3_stmt* st = nullptr;
    const int prepared = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
    if (prepared != SQLITE_OK)
        fail(prepared);
    StoreRows out;
    for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i)
        bindValue(st, i, values.at(static_cast<std::size_t>(i - 1)));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<Value> row;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row.push_back(valueOf(sqlite3_column_value(st, c)));
        out.rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        fail(rc);
    // SQLite changes this count only on INSERT, UPDATE and DELETE, so after a query it still holds
    // an earlier statement's number.
    out.affected = sqlite3_changes64(db_);
    return out;
}

void SqliteConnection::execute(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        fail(rc);
}

bool SqliteConnection::inTransaction() const {
    return !sqlite3_get_autocommit(db_);
}

// Reports failure as false instead of raising.
bool SqliteConnection::rollbackTo(const std::string& savepoint) {
    return sqlite3_exec(db_, ("ROLLBACK TO " + savepoint).c_str(), nullptr, nullptr, nullptr) ==
           SQLITE_OK;
}

}  // namespace db
