#include "server_accounts.h"

#include "server_store.h"
#include "translate_internal.h"

namespace db::server {

void createServerLogin(ServerStore& store, const std::string& user, const std::string& password) {
    ServerConnection& connection = store.connection();
    const std::string role = quoteIdentifier(user);
    // The verifier, not the password, goes into the statement: the server's log of
    // statements never holds it.
    const std::string verifier = connection.passwordVerifier(user, password);
    const bool exists =
        connection.execute("SELECT 1 FROM pg_roles WHERE rolname = $1", {user}).rowCount() > 0;
    connection.executeScript((exists ? "ALTER ROLE " : "CREATE ROLE ") + role +
                             " LOGIN PASSWORD '" + verifier + "'");
    connection.executeScript(
        "GRANT USAGE, CREATE ON SCHEMA zevra_data TO " + role +
        "; GRANT USAGE ON SCHEMA zevra_dictionary, zevra_engine TO " + role +
        "; GRANT ALL ON ALL TABLES IN SCHEMA zevra_data, zevra_dictionary TO " + role +
        "; GRANT ALL ON ALL SEQUENCES IN SCHEMA zevra_data TO " + role +
        "; ALTER DEFAULT PRIVILEGES IN SCHEMA zevra_data GRANT ALL ON TABLES TO " + role +
        "; ALTER DEFAULT PRIVILEGES IN SCHEMA zevra_data GRANT ALL ON SEQUENCES TO " + role);
}

}  // namespace db::server
