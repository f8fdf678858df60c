/*
 * Wraps one libpq connection that opens in the constructor and closes in the destructor.
 * Statements and queries both go through run, which throws with the SQL and the server's message
 * on failure and otherwise hands over a result that frees itself.
 */
#include "server_admin.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace support {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Result run(PGconn* connection, const std::string& sql) {
    Result result(PQexec(connection, sql.c_str()), &PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(sql + ": " + PQerrorMessage(connection));
    return result;
}

}  // namespace

ServerAdmin::ServerAdmin(const std::string& uri) : connection_(PQconnectdb(uri.c_str())) {
    if (PQstatus(connection_) != CONNECTION_OK) {
        // The message is copied before PQfinish frees it, and the connection is finished here
        // because the destructor does not run when a constructor throws.
        const std::string message = PQerrorMessage(connection_);
        PQfinish(connection_);
        throw std::runtime_error("cannot reach the test server (" + uri + "): " + message);
    }
}

ServerAdmin::~ServerAdmin() {
    PQfinish(connection_);
}

void ServerAdmin::execute(const std::string& sql) {
    run(connection_, sql);
}

std::vector<std::string> ServerAdmin::column(const std::string& sql) {
    Result result = run(connection_, sql);
    std::vector<std::string> values;
    // The texts are copied, as libpq's belong to the result; a NULL comes back as an empty string.
    for (int row = 0; row < PQntuples(result.get()); ++row)
        values.emplace_back(PQgetvalue(result.get(), row, 0));
    return values;
}

}  // namespace support
