#include "server_store.h"

#include <algorithm>

#include "error_internal.h"
#include "server_ddl.h"
#include "server_functions.h"
#include "server_parameter_marks.h"
#include "translate_internal.h"

namespace db::server {
namespace {

constexpr const char* kSearchPath = "SET search_path = zevra_dictionary, zevra_engine";

// The user that the session sets with SET, for the dictionary's USER_USERS (every statement
// the session translates has its USER, UID and SYSDATE bound as parameters), and the answers
// of the routines the rows call.
constexpr const char* kSessionFunctions =
    "CREATE FUNCTION zevra_engine.ora_user() RETURNS text LANGUAGE sql STABLE "
    "AS $$ SELECT current_setting('zevra.user', true) $$; "
    // A stored routine called with values of the rows: the session's answer for the arguments,
    // or NULL with the arguments noted for the session to compute (session_server.cpp); told
    // to (zevra.client_strict), it refuses the row instead, since a NULL may fail the statement.
    // The answers and questions are those of the statement at the level zevra.client_level:
    // a routine that answers may run statements of its own calls.
    "CREATE FUNCTION zevra_engine.ora_client(call integer, args text[]) RETURNS text "
    "LANGUAGE plpgsql VOLATILE AS $$ DECLARE answer text; "
    "run_level constant integer := current_setting('zevra.client_level', true)::integer; BEGIN "
    "SELECT r.result INTO answer FROM pg_temp.zv_client_results r WHERE r.level = run_level "
    "AND r.call = ora_client.call AND r.args IS NOT DISTINCT FROM ora_client.args; "
    "IF FOUND THEN RETURN answer; END IF; "
    "IF current_setting('zevra.client_strict', true) = 'on' THEN RAISE EXCEPTION USING "
    "ERRCODE = 'ZV001', MESSAGE = ora_client.call || ':' || ora_client.args::text; END IF; "
    "INSERT INTO pg_temp.zv_client_pending SELECT run_level, ora_client.call, ora_client.args "
    "WHERE NOT EXISTS (SELECT 1 FROM pg_temp.zv_client_pending p WHERE p.level = run_level "
    "AND p.call = ora_client.call AND p.args IS NOT DISTINCT FROM ora_client.args); "
    "RETURN NULL; END $$";

}  // namespace

ServerStore::ServerStore(const std::string& uri, const std::string& user,
                         const std::string& password)
    : connection_(uri, user, password) {
    connection_.executeScript(kSearchPath);
}

void ServerStore::createSchemas(const std::function<void()>& createDictionary) {
    if (holdsEngine()) {
        const std::string database =
            connection_.execute("SELECT current_database()").value(0, 0).text();
        throw errors::oraError<1501>("the engine's dictionary in database " + database);
    }
    connection_.executeScript("CREATE SCHEMA zevra_dictionary; CREATE SCHEMA zevra_engine");
    installServerFunctions(connection_);
    connection_.executeScript(kSessionFunctions);
    connection_.executeScript(kSearchPath);
    createDictionary();
    connection_.executeScript(
        "CREATE TABLE \"SYS.SCHEMA_VERSION\" (VERSION bigint NOT NULL); "
        "INSERT INTO \"SYS.SCHEMA_VERSION\" VALUES (0)");
    // The dictionary's objects that statements name (DUAL, ALL_USERS, ...) go where the
    // server dialect names an owner's objects: "SYS"."DUAL".
    connection_.executeScript(createSchemaSql("SYS"));
    const ServerRows objects =
        connection_.execute("SELECT NAME, KIND FROM \"SYS.OBJECTS\" WHERE OWNER = 'SYS'");
    for (int r = 0; r < objects.rowCount(); ++r) {
        const std::string name = objects.value(r, 0).text();
        const std::string kind = objects.value(r, 1).text() == "VIEW" ? "VIEW " : "TABLE ";
        connection_.executeScript("ALTER " + kind + quoteIdentifier("SYS." + name) +
                                  " SET SCHEMA \"SYS\"; ALTER " + kind + "\"SYS\"." +
                                  quoteIdentifier("SYS." + name) + " RENAME TO " +
                                  quoteIdentifier(name));
    }
    // Every login reads the dictionary, as every session of the engine must; what it holds
    // of the rights is the engine's, and only the owner writes it.
    connection_.executeScript(
        "GRANT USAGE ON SCHEMA zevra_dictionary, \"SYS\" TO PUBLIC; "
        "GRANT SELECT ON ALL TABLES IN SCHEMA zevra_dictionary, \"SYS\" TO PUBLIC");
}

bool ServerStore::holdsEngine() {
    return connection_.execute("SELECT 1 FROM pg_namespace WHERE nspname = 'zevra_dictionary'")
               .rowCount() != 0;
}

void ServerStore::requireEngine() {
    if (!holdsEngine()) {
        throw errors::oraError<1565>("the server's database", ": not a database of this engine");
    }
}

StoreRows ServerStore::run(const std::string& sql, const std::vector<Value>& values) {
    const ServerRows rows = runStatement(withServerParameters(sql), values, {});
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
    for (const Value& value : values) {
        const std::size_t bytes = value.kind() == ValueKind::Blob   ? value.bytes().size()
                                  : value.kind() == ValueKind::Text ? value.text().size()
                                                                    : 0;
        if (static_cast<std::int64_t>(bytes) > largestValue_)
            throw errors::valueTooLarge(bytes, largestValue_);
    }
    return connection_.executeStatement(sql, values, writes);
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
