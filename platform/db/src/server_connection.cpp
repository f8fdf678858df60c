/*
 * Opens one PostgreSQL session through libpq, runs statements on it and turns what comes back into
 * rows or exceptions. Both execute and executeScript first end the savepoints left by prepared
 * statements, then pass the raw result to checked, which takes ownership, notes the transaction's
 * state and returns the rows or raises. A lost connection takes another path: lost keeps the
 * client library's message in gone_ and closes, and later calls find connection_ null and throw
 * with that message. The order inside checked matters, because the transaction state noted last
 * must be one the server really reported.
 */
#include "server_connection.h"

#include <libpq-fe.h>

#include <charconv>
#include <memory>

#include "catalog.h"
#include "error_internal.h"
#include "server_startup.h"
#include "server_values.h"

namespace db::server {
namespace {

// libpq answers null for a field the error does not carry; here that becomes an empty string.
std::string field(const PGresult* result, int code) {
    const char* value = PQresultErrorField(result, code);
    return value ? value : "";
}

ServerError serverErrorOf(const PGresult* result) {
    ServerError error;
    error.sqlState = field(result, PG_DIAG_SQLSTATE);
    error.message = field(result, PG_DIAG_MESSAGE_PRIMARY);
    error.schema = field(result, PG_DIAG_SCHEMA_NAME);
    error.table = field(result, PG_DIAG_TABLE_NAME);
    error.column = field(result, PG_DIAG_COLUMN_NAME);
    error.constraint = field(result, PG_DIAG_CONSTRAINT_NAME);
    const std::string position = field(result, PG_DIAG_STATEMENT_POSITION);
    // Without a position the text is empty, from_chars parses nothing and error.position keeps its
    // initial value.
    std::from_chars(position.data(), position.data() + position.size(), error.position);
    // An owner's table is in the owner's schema; a session's copy of a global temporary table
    // is "OWNER.TABLE" in its temporary schema.
    const std::size_t dot = error.table.find('.');
    if (error.schema.starts_with("pg_temp") && dot != std::string::npos) {
        // The schema is cut out before the erase shortens the name: "ANA.ORDERS" in pg_temp_3
        // becomes schema ANA, table ORDERS.
        error.schema = error.table.substr(0, dot);
        error.table.erase(0, dot + 1);
    }
    return error;
}

// The client library's message without its final line break.
std::string clientMessage(const PGconn* connection) {
    std::string message = PQerrorMessage(connection);
    while (!message.empty() && message.back() == '\n')
        message.pop_back();
    return message;
}

}  // namespace

ServerRows::ServerRows(pg_result* result) : result_(result, &PQclear) {}

int ServerRows::rowCount() const {
    return PQntuples(result_.get());
}

int ServerRows::columnCount() const {
    return PQnfields(result_.get());
}

std::string ServerRows::columnName(int column) const {
    return PQfname(result_.get(), column);
}

bool ServerRows::isNull(int row, int column) const {
    return PQgetisnull(result_.get(), row, column) != 0;
}

// The view points into the result, so it must not outlive this ServerRows. A NULL reads as empty
// text here, and isNull tells the two apart.
std::string_view ServerRows::text(int row, int column) const {
    return {PQgetvalue(result_.get(), row, column),
            static_cast<std::size_t>(PQgetlength(result_.get(), row, column))};
}

Value ServerRows::value(int row, int column) const {
    if (isNull(row, column))
        return Value();
    return valueOfServerText(PQftype(result_.get(), column), text(row, column));
}

std::int64_t ServerRows::affectedRows() const {
    // For a command that counts no rows, such as a CREATE, libpq gives an empty string and the
    // answer stays 0.
    const std::string_view count = PQcmdTuples(result_.get());
    std::int64_t rows = 0;
    std::from_chars(count.data(), count.data() + count.size(), rows);
    return rows;
}

ServerConnection::ServerConnection(const std::string& uri, const std::string& user,
                                   const std::string& password) {
    // Later keywords override what the URI says.
    std::vector<const char*> keywords = {"dbname"};
    std::vector<const char*> values = {uri.c_str()};
    if (!user.empty()) {
        keywords.push_back("user");
        values.push_back(user.c_str());
    }
    if (!password.empty()) {
        keywords.push_back("password");
        values.push_back(password.c_str());
    }
    // libpq finds the end of both arrays by a null entry, so they must stay the same length.
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    connection_ = openConnection(keywords.data(), values.data());
    cancel_ = PQgetCancel(connection_);
    // The server's notices (an implicit index, a dropped table that was not there) are no
    // errors and go nowhere.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
    PQsetClientEncoding(connection_, "UTF8");
    // Dates come back as ISO text, whatever the server's or the account's default.
    try {
        execute("SET DateStyle = ISO, YMD");
    } catch (...) {
        // A constructor that throws gets no destructor call, so the session and the cancel handle
        // have to be released here. After lost has already closed them, close finds nothing left
        // to do.
        close();
        throw;
    }
}

ServerConnection::~ServerConnection() {
    close();
}

ServerRows ServerConnection::execute(std::string_view sql, const std::vector<Value>& parameters,
                                     const StatementWrites& writes) {
    if (!connection_)
        throw notConnected(gone_);
    // The RELEASE goes in a round trip of its own, because PQexecParams takes a single command;
    // executeScript can put it in front of its text instead.
    if (const std::string end = endSavepoints(); !end.empty())
        script(end);
    const std::string statement(sql);
    const ServerParameters bound(parameters);
    return checked(PQexecParams(connection_, statement.c_str(), bound.count(), bound.types(),
                                bound.values(), bound.lengths(), bound.formats(), 0),
                   sql, writes);
}

void ServerConnection::executeScript(const std::string& sql) {
    if (!connection_)
        throw notConnected(gone_);
    const std::string end = endSavepoints();
    script(end.empty() ? sql : end + sql);
}

void ServerConnection::script(const std::string& sql) {
    checked(PQexec(connection_, sql.c_str()), sql, {});
}

std::string ServerConnection::endSavepoints() {
    // A transaction that failed keeps them only until its ROLLBACK or ROLLBACK TO, which a
    // RELEASE before would fail.
    const bool open = savepoints_ > 0 && PQtransactionStatus(connection_) == PQTRANS_INTRANS;
    // The count is cleared even when no RELEASE is written, as the rollback that must follow a
    // failure ends the savepoints by itself.
    savepoints_ = 0;
    return open ? PreparedStatements::kReleaseAll + "; " : std::string();
}

void ServerConnection::noteTransaction() {
    const PGTransactionStatusType status = PQtransactionStatus(connection_);
    transactionOpen_ = status != PQTRANS_IDLE;
    if (status == PQTRANS_IDLE)
        savepoints_ = 0;
}

bool ServerConnection::inTransaction() const {
    // Once the connection is gone there is no status to ask for, so the one noted after the last
    // answered call stands: true if the server went in the middle of a transaction.
    return connection_ ? PQtransactionStatus(connection_) != PQTRANS_IDLE : transactionOpen_;
}

void ServerConnection::cancel() {
    char why[256];
    // PQcancel sends its request over a connection of its own, so connection_ is left alone while
    // another thread waits on it.
    if (cancel_)
        PQcancel(cancel_, why, sizeof why);  // one that comes too late finds nothing to cancel
}

std::string ServerConnection::passwordVerifier(const std::string& role,
                                               const std::string& password) {
    if (!connection_)
        throw notConnected(gone_);
    // Naming the algorithm spares libpq a query for the server's password_encryption setting. The
    // text is libpq's memory and must go back through PQfreemem.
    const std::unique_ptr<char, decltype(&PQfreemem)> verifier(
        PQencryptPasswordConn(connection_, password.c_str(), role.c_str(), "scram-sha-256"),
        &PQfreemem);
    if (!verifier)
        throw errors::internalError({"server password", clientMessage(connection_)});
    return verifier.get();
}

ServerRows ServerConnection::checked(pg_result* result, std::string_view sql,
                                     const StatementWrites& writes) {
    ServerRows rows(result);  // frees the result whichever way this call leaves
    // This comes before noteTransaction: a broken connection reports an unknown status, which
    // would overwrite the last real one.
    if (!result || PQstatus(connection_) == CONNECTION_BAD)
        lost();
    noteTransaction();
    switch (PQresultStatus(result)) {
        case PGRES_COMMAND_OK:
        case PGRES_TUPLES_OK:
        case PGRES_EMPTY_QUERY:
            return rows;
        default:
            // raise reads the result that rows owns; it is freed as the exception leaves this
            // function.
            raise(result, sql, writes);
    }
}

void ServerConnection::raise(const pg_result* result, std::string_view sql,
                             const StatementWrites& writes) {
    // Other statuses, such as the start of a COPY, carry no SQLSTATE to translate.
    if (PQresultStatus(result) != PGRES_FATAL_ERROR)
        throw errors::internalError({"server result", PQresStatus(PQresultStatus(result))});
    const ServerError error = serverErrorOf(result);
    if (error.sqlState == kClientAnswerSqlState) {
        // The message is a number, a colon and a text: "3:abc" is thrown as 3 and "abc".
        const std::size_t colon = error.message.find(':');
        throw MissingClientAnswer{std::stoi(error.message.substr(0, colon)),
                                  error.message.substr(colon + 1)};
    }
    throw oraErrorOf(error, sql, writes);
}

void ServerConnection::lost() {
    // The message is copied first, since PQfinish in close frees the connection that holds it.
    gone_ = clientMessage(connection_);
    close();
    throw connectionLost(gone_);
}

int ServerConnection::backendPid() const {
    if (!connection_)
        throw notConnected(gone_);
    return PQbackendPID(connection_);
}

void ServerConnection::close() {
    if (cancel_) {
        PQfreeCancel(cancel_);
        cancel_ = nullptr;
    }
    if (!connection_)
        return;
    PQfinish(connection_);
    connection_ = nullptr;
    // A reason already set by lost is kept; this one is for a plain close.
    if (gone_.empty())
        gone_ = "the connection was closed";
}

}  // namespace db::server
