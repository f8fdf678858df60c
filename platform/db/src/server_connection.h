// One connection of the server store: a PostgreSQL session opened with the client library
// from a connection URI, which runs one statement at a time with its parameters bound
// (`$1`, `$2`, ...) and hands its rows back whole; the translated statements it keeps
// prepared (server_prepared.h). The design decision: every failure leaves as the engine's
// OraError, the server's through the SQLSTATE table (server_errors.h), so what stands above
// a store never learns which one it runs on:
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
#include "server_prepared.h"
#include "server_values.h"

struct pg_conn;
struct pg_result;
struct pg_cancel;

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
    // Without a password it comes from the URI's environment or password file; a login's is
    // handed to the client library as a keyword, never put in the URI. A server that cannot
    // be reached is ORA-12154 naming the database, host and port; a password the server
    // refuses is ORA-01017.
    explicit ServerConnection(const std::string& uri, const std::string& user = {},
                              const std::string& password = {});
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    ServerRows execute(std::string_view sql, const std::vector<Value>& parameters = {},
                       const StatementWrites& writes = {});
    // A statement kept prepared, in one round trip (server_pipeline.cpp): inside a
    // transaction it runs under a savepoint of its own, and a failure undoes the statement
    // alone, since the server's transaction could otherwise only roll back. The savepoints of
    // a run of statements stay open, nested, until the next command of another kind or the
    // run's length ends them with one RELEASE.
    ServerRows executeStatement(const std::string& sql, const std::vector<Value>& parameters,
                                const StatementWrites& writes);
    // Statements without parameters, several separated by ';'.
    void executeScript(const std::string& sql);
    // A transaction is open (or failed and not yet ended). One open when the connection went
    // stays so: the server undid it, and only an error may end it, never a commit that finds
    // nothing to do.
    bool inTransaction() const;
    bool isConnected() const { return connection_ != nullptr; }
    // From any thread: asks the server to cancel the statement running (57014, ORA-01013).
    void cancel();
    // The SCRAM verifier of a password for a role, made here so that the password itself
    // never travels in a statement.
    std::string passwordVerifier(const std::string& role, const std::string& password);
    // The server's number of this session, which another session may cancel or end.
    int backendPid() const;
    void close();

  private:
    using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

    pg_conn* connection_ = nullptr;
    pg_cancel* cancel_ = nullptr;
    PreparedStatements prepared_;
    ServerParameters bound_;  // the statement's, kept for their room
    // The statements' savepoints open in the transaction, the first named zv_statements.
    int savepoints_ = 0;
    static constexpr int kMostSavepoints = 16;

    ServerRows checked(pg_result* result, std::string_view sql, const StatementWrites& writes);
    // A script as it is, the statements' savepoints left open.
    void script(const std::string& sql);
    // What ends the statements' savepoints ahead of a command of another kind, which must
    // not find itself nested in them: "RELEASE zv_statements; ", or nothing.
    std::string endSavepoints();
    // After a call that reached the server.
    void noteTransaction();
    // A failed result as the engine's error.
    [[noreturn]] void raise(const pg_result* result, std::string_view sql,
                            const StatementWrites& writes);
    // The connection gone: ORA-03113 now, ORA-03114 for every call after.
    [[noreturn]] void lost();
    // The results of the commands sent in pipeline mode, each and then the sync's.
    std::vector<Result> pipelineResults(std::size_t commands);
    // Why the connection is no longer there, for the calls after it went.
    std::string gone_;
    // Whether a transaction was open after the last call that reached the server.
    bool transactionOpen_ = false;
};

}  // namespace db::server
