// The file store: one SQLite connection on the database file, opened read-write without a
// mutex of its own, as a session is used by one thread at a time. Its errors are mapped by
// the session (SessionImpl::raise), which reads the catalog to name a broken constraint; the
// lock wait and the interrupt are the session's SQLite hooks (session_concurrency.cpp).
#pragma once

#include <functional>
#include <string>

#include "store_connection.h"

namespace db {

class SqliteConnection final : public StoreConnection {
  public:
    // Raises the engine's error for a SQLite result code; never returns.
    using Raise = std::function<void(int rc)>;
    // A file that cannot be opened is ORA-12154 with SQLite's reason.
    explicit SqliteConnection(const std::string& path);
    // Rolls back what is still open.
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void raiseWith(Raise raise) { raise_ = std::move(raise); }

    bool isServer() const override { return false; }
    StoreRows run(const std::string& sql, const std::vector<Value>& values = {}) override;
    void execute(const std::string& sql) override;
    bool inTransaction() const override;
    void begin() override { execute("BEGIN IMMEDIATE"); }
    bool rollbackTo(const std::string& savepoint) override;
    // The session's busy handler waits for the timeout and its progress handler looks at the
    // interrupt request between steps: nothing to hand on here.
    void setLockTimeout(std::chrono::milliseconds) override {}
    void interrupt() override {}
    sqlite3* sqlite() const override { return db_; }

  private:
    sqlite3* db_ = nullptr;
    Raise raise_;
    [[noreturn]] void fail(int rc) const;
};

}  // namespace db
