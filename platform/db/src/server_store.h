// The server store: the session's connection to a PostgreSQL server. The engine's tables live
// in schemas of their own on the server's search path: the dictionary in zevra_dictionary,
// each owner's objects in a schema of its name, the engine's functions in zevra_engine. A
// translated statement is kept prepared on the connection and runs in one round trip, inside
// a transaction under a savepoint of its own, since a failed one would otherwise leave the
// server's transaction able only to roll back, where the engine undoes the one statement.
//   ServerStore store("postgresql:///zevra?host=/run/zv", "ANA", password);
//   store.runStatement("SELECT ...", values, writes)
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "server_connection.h"
#include "store_connection.h"

namespace db::server {

// The server's largest field is a gigabyte.
inline constexpr std::int64_t kLargestValue = (INT64_C(1) << 30) - 1;

class ServerStore final : public StoreConnection {
  public:
    // A login connects as its role with its password; an empty user connects as the URI
    // says, which is the owner's way in.
    ServerStore(const std::string& uri, const std::string& user, const std::string& password);

    // Makes the engine's schemas and functions in a new database; the dictionary's tables go
    // into zevra_dictionary while the action runs. ORA-01501 when the database holds them
    // already: replacing it is its administrator's work.
    void createSchemas(const std::function<void()>& createDictionary);
    // ORA-01565 when the database holds no engine.
    void requireEngine();

    bool isServer() const override { return true; }
    StoreRows run(const std::string& sql, const std::vector<Value>& values = {}) override;
    // A translated statement, whose writes name the constraint a failure broke.
    ServerRows runStatement(const std::string& sql, const std::vector<Value>& values,
                            const StatementWrites& writes);
    void execute(const std::string& sql) override { connection_.executeScript(sql); }
    bool inTransaction() const override { return connection_.inTransaction(); }
    void begin() override { connection_.executeScript("BEGIN"); }
    bool rollbackTo(const std::string& savepoint) override;
    void setLockTimeout(std::chrono::milliseconds timeout) override;
    void interrupt() override { connection_.cancel(); }

    ServerConnection& connection() { return connection_; }

    // The largest text or blob a statement may be given, which a session may lower for itself
    // (the server's own stays): a larger one is refused before it is sent.
    std::int64_t largestValue() const { return largestValue_; }
    void setLargestValue(std::int64_t bytes) { largestValue_ = bytes; }

  private:
    bool holdsEngine();
    ServerConnection connection_;
    std::int64_t largestValue_ = kLargestValue;
};

}  // namespace db::server
