#include "server_store.h"

#include <algorithm>
#include <cctype>

#include "error_internal.h"
#include "server_functions.h"

namespace db::server {
namespace {

constexpr const char* kSearchPath = "SET search_path = zevra_data, zevra_dictionary, zevra_engine";

// The functions that the file's session answers itself: the user, set by the session with
// SET; a value stored into a column, which the server's own column types check and convert.
constexpr const char* kSessionFunctions =
    "CREATE FUNCTION zevra_engine.ora_user() RETURNS text LANGUAGE sql STABLE "
    "AS $$ SELECT current_setting('zevra.user', true) $$; "
    "CREATE FUNCTION zevra_engine.ora_uid() RETURNS bigint LANGUAGE sql STABLE "
    "AS $$ SELECT current_setting('zevra.uid', true)::bigint $$; "
    // The statement's time, as the session's clock has it: fixed, or moved by an offset.
    "CREATE FUNCTION zevra_engine.ora_sysdate() RETURNS timestamp(0) LANGUAGE sql STABLE "
    "AS $$ SELECT coalesce(nullif(current_setting('zevra.clock_fixed', true), '')::timestamp(0), "
    "(statement_timestamp()::timestamp + coalesce(nullif(current_setting('zevra.clock_offset', "
    "true), ''), '0')::float8 * interval '1 day')::timestamp(0)) $$; "
    "CREATE FUNCTION zevra_engine.ora_store(v anyelement, column_id integer) "
    "RETURNS anyelement LANGUAGE sql IMMUTABLE AS $$ SELECT v $$; "
    "CREATE FUNCTION zevra_engine.ora_store(v text, column_id integer) "
    "RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT v $$; "
    // The server's sequences, one number at each place of a row.
    "CREATE FUNCTION zevra_engine.ora_nextval(name text, statement bigint, place integer, "
    "row_number bigint) RETURNS bigint LANGUAGE sql VOLATILE "
    "AS $$ SELECT nextval(('zevra_data.' || quote_ident(name))::regclass) $$; "
    "CREATE FUNCTION zevra_engine.ora_currval(name text, row_number bigint) RETURNS bigint "
    "LANGUAGE sql VOLATILE AS $$ SELECT currval(('zevra_data.' || quote_ident(name))::regclass) $$";

}  // namespace

std::string withServerParameters(const std::string& sql, std::size_t& highest) {
    std::string out;
    out.reserve(sql.size());
    highest = 0;
    char quote = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?' && i + 1 < sql.size() &&
                   std::isdigit(static_cast<unsigned char>(sql[i + 1]))) {
            std::size_t number = 0;
            std::size_t j = i + 1;
            while (j < sql.size() && std::isdigit(static_cast<unsigned char>(sql[j])))
                number = number * 10 + static_cast<std::size_t>(sql[j++] - '0');
            highest = std::max(highest, number);
            out += '$';
            out.append(sql, i + 1, j - i - 1);
            i = j - 1;
            continue;
        }
        out += c;
    }
    return out;
}

ServerStore::ServerStore(const std::string& uri, const std::string& user,
                         const std::string& password)
    : connection_(uri, user, password) {
    connection_.executeScript(kSearchPath);
}

void ServerStore::createSchemas(const std::function<void()>& createDictionary) {
    connection_.executeScript(
        "CREATE SCHEMA zevra_dictionary; CREATE SCHEMA zevra_data; CREATE SCHEMA zevra_engine");
    installServerFunctions(connection_);
    connection_.executeScript(kSessionFunctions);
    connection_.executeScript("SET search_path = zevra_dictionary, zevra_engine");
    createDictionary();
    connection_.executeScript(
        "CREATE TABLE \"SYS.SCHEMA_VERSION\" (VERSION bigint NOT NULL); "
        "INSERT INTO \"SYS.SCHEMA_VERSION\" VALUES (0)");
    connection_.executeScript(kSearchPath);
}

void ServerStore::requireEngine() {
    if (connection_.execute("SELECT 1 FROM pg_namespace WHERE nspname = 'zevra_dictionary'")
            .rowCount() == 0) {
        throw errors::oraError<1565>("the server's database", ": not a database of this engine");
    }
}

StoreRows ServerStore::run(const std::string& sql, const std::vector<Value>& values) {
    const ServerRows rows = runStatement(sql, values, {});
    StoreRows out;
    out.affected = rows.affectedRows();
    for (int r = 0; r < rows.rowCount(); ++r) {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(rows.columnCount()));
        for (int c = 0; c < rows.columnCount(); ++c)
            row.push_back(rows.value(r, c));
        out.rows.push_back(std::move(row));
    }
    return out;
}

ServerRows ServerStore::runStatement(const std::string& sql, const std::vector<Value>& values,
                                     const StatementWrites& writes) {
    std::size_t highest = 0;
    const std::string text = withServerParameters(sql, highest);
    // The server infers no type of a parameter the text does not use.
    const std::vector<Value> used(
        values.begin(),
        values.begin() + static_cast<std::ptrdiff_t>(std::min(highest, values.size())));
    if (!connection_.inTransaction())
        return connection_.execute(text, used, writes);
    connection_.executeScript("SAVEPOINT zv_statement");
    try {
        ServerRows rows = connection_.execute(text, used, writes);
        connection_.executeScript("RELEASE zv_statement");
        return rows;
    } catch (const OraError&) {
        if (connection_.isConnected() && connection_.inTransaction())
            connection_.executeScript("ROLLBACK TO zv_statement; RELEASE zv_statement");
        throw;
    }
}

bool ServerStore::rollbackTo(const std::string& savepoint) {
    // A ROLLBACK TO a savepoint the server does not know fails the transaction: the probe
    // before it gives the transaction back.
    connection_.executeScript("SAVEPOINT zv_probe");
    try {
        connection_.executeScript("ROLLBACK TO " + savepoint);
        return true;
    } catch (const OraError&) {
        connection_.executeScript("ROLLBACK TO zv_probe; RELEASE zv_probe");
        return false;
    }
}

void ServerStore::setLockTimeout(std::chrono::milliseconds timeout) {
    // At least a millisecond: 0 is no timeout at all on the server.
    const auto ms = std::max<std::chrono::milliseconds::rep>(timeout.count(), 1);
    connection_.executeScript("SET lock_timeout = " + std::to_string(ms));
}

}  // namespace db::server
