// One connection of the server store: a PostgreSQL session opened with the client library
// from a connection URI, which runs one statement at a time with its parameters bound
// (`$1`, `$2`, ...) and hands its rows back whole. The design decision: every failure leaves
// as the engine's OraError, the server's through the SQLSTATE table (server_errors.h), so
// what stands above a store never learns which one it runs on:
//   ServerConnection c("postgresql:///zevra?host=/run/zv&port=5432&user=ana");
//   c.execute("SELECT $1::int + 1", {Value(41)}).value(0, 0)  -> Integer 42
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/value.h"
#include "server_errors.h"

struct pg_conn;
struct pg_result;

namespace db::server {

// The rows of one statement, read as the server's text or as the engine's values.
class ServerRows {
  public:
    explicit ServerRows(pg_result* result);

    int rowCount() const;
    int columnCount() const;
    std::string columnName(int column) const;
    bool isNull(int row, int column) const;
    std::string_view text(int row, int column) const;
    Value value(int row, int column) const;
    // What an INSERT, UPDATE or DELETE changed.
    std::int64_t affectedRows() const;

  private:
    std::unique_ptr<pg_result, void (*)(pg_result*)> result_;
};

class ServerConnection {
  public:
    // The password comes from the URI's environment or password file, never from the caller.
    // A server that cannot be reached is ORA-12154 naming the database, host and port.
    explicit ServerConnection(const std::string& uri);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    ServerRows execute(std::string_view sql, const std::vector<Value>& parameters = {},
                       const StatementWrites& writes = {});
    // The server's number of this session, which another session may cancel or end.
    int backendPid() const;
    void close();

  private:
    pg_conn* connection_ = nullptr;
    // Why the connection is no longer there, for the calls after it went.
    std::string gone_;
};

}  // namespace db::server
