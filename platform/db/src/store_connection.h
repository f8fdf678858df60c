// The connection beneath a session: the database file through SQLite, or a PostgreSQL server.
// SessionImpl keeps its statement cache, its transaction flag, its rights and its atomic
// scopes, and asks the store for what differs: running the engine's own statements on the
// dictionary, the transaction and savepoint calls, the lock timeout and the interrupt. The
// design decision: the file's hot path (binding, stepping and reading the columns of the
// translated statements) stays SQLite's own, through sqlite(), so that the seam costs the
// file no call per value; the server runs a statement whole and hands its rows back.
//   store.run("SELECT NAME FROM \"SYS.OBJECTS\" WHERE OWNER = ?1", {Value("ZEVRA")})
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "db/value.h"

struct sqlite3;

namespace db {

struct StoreRows {
    std::vector<std::vector<Value>> rows;
    std::int64_t affected = 0;  // what an INSERT, UPDATE or DELETE changed
};

class StoreConnection {
  public:
    virtual ~StoreConnection() = default;

    virtual bool isServer() const = 0;
    // One statement with ?1, ?2, ... bound to the values, its rows read whole. The engine's
    // statements on its dictionary are written once for both stores.
    virtual StoreRows run(const std::string& sql, const std::vector<Value>& values = {}) = 0;
    // Statements without parameters, separated by ';' on the file, one on the server.
    virtual void execute(const std::string& sql) = 0;

    virtual bool inTransaction() const = 0;
    // A transaction that writes; on the file it takes the write lock at once.
    virtual void begin() = 0;
    // ROLLBACK TO the savepoint; false, with the transaction as it was, when there is none.
    virtual bool rollbackTo(const std::string& savepoint) = 0;

    // How long a statement waits for another session's lock before ORA-00054.
    virtual void setLockTimeout(std::chrono::milliseconds timeout) = 0;
    // From any thread: stops the statement running, which then fails with ORA-01013.
    virtual void interrupt() = 0;

    // The file's connection, for what only the file has; null on the server.
    virtual sqlite3* sqlite() const { return nullptr; }
};

// Whether a database argument names a server rather than a file.
bool isServerUri(const std::string& database);

}  // namespace db
