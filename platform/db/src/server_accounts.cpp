#include "server_accounts.h"

#include "server_ddl.h"
#include "server_store.h"
#include "translate_internal.h"

namespace db::server {
namespace {

void grantSchema(ServerConnection& connection, const std::string& owner, const std::string& role) {
    const std::string schema = quoteIdentifier(owner);
    connection.executeScript(
        createSchemaSql(owner) + "; GRANT USAGE, CREATE ON SCHEMA " + schema + " TO " + role +
        "; GRANT ALL ON ALL TABLES IN SCHEMA " + schema + " TO " + role +
        "; GRANT ALL ON ALL SEQUENCES IN SCHEMA " + schema + " TO " + role +
        "; ALTER DEFAULT PRIVILEGES IN SCHEMA " + schema + " GRANT ALL ON TABLES TO " + role +
        "; ALTER DEFAULT PRIVILEGES IN SCHEMA " + schema + " GRANT ALL ON SEQUENCES TO " + role);
}

}  // namespace

void grantSchemaToLogins(ServerStore& store, const std::string& owner) {
    ServerConnection& connection = store.connection();
    if (connection.execute("SELECT 1 FROM pg_namespace WHERE nspname = $1", {owner}).rowCount())
        return;
    connection.executeScript(createSchemaSql(owner));
    const ServerRows logins =
        connection.execute("SELECT USERNAME FROM \"SYS.USERS\" WHERE USERNAME <> 'SYS'");
    for (int r = 0; r < logins.rowCount(); ++r)
        grantSchema(connection, owner, quoteIdentifier(std::string(logins.text(r, 0))));
}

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
    connection.executeScript("GRANT USAGE ON SCHEMA zevra_dictionary, zevra_engine TO " + role +
                             "; GRANT ALL ON ALL TABLES IN SCHEMA zevra_dictionary TO " + role);
    // Every owner's schema: the engine's rights on the objects are the engine's to check.
    const ServerRows owners = connection.execute(
        "SELECT nspname FROM pg_namespace WHERE nspname NOT LIKE 'pg\\_%' AND nspname NOT IN "
        "('information_schema', 'public', 'zevra_dictionary', 'zevra_engine')");
    for (int r = 0; r < owners.rowCount(); ++r)
        grantSchema(connection, std::string(owners.text(r, 0)), role);
    grantSchema(connection, user, role);
}

}  // namespace db::server
