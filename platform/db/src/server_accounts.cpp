/*
 * Carries the engine's accounts and grants over to the server: each call builds SQL text and runs
 * it at once on the store's own connection, keeping nothing between calls. Names go through
 * quoteIdentifier, apart from the grantee that stands for everybody. A schema has to exist before
 * rights in it can be granted, so both createServerLogin and grantSchemaOnServer go through
 * createOwnerSchema first. setServerRole differs from the rest in that it changes the session's
 * current role, not what the server stores.
 */
#include "server_accounts.h"

#include "server_ddl.h"
#include "server_store.h"
#include "translate_internal.h"

namespace db::server {
namespace {

// PUBLIC is a word of the GRANT syntax and not a role, so it is written bare, while a role's name
// is quoted and keeps its case.
std::string granteeSql(const std::string& grantee) {
    return grantee == kPublic ? "PUBLIC" : quoteIdentifier(grantee);
}

bool roleExists(ServerConnection& connection, const std::string& role) {
    return connection.execute("SELECT 1 FROM pg_roles WHERE rolname = $1", {role}).rowCount() > 0;
}

}  // namespace

void createOwnerSchema(ServerStore& store, const std::string& owner) {
    ServerConnection& connection = store.connection();
    if (connection.execute("SELECT 1 FROM pg_namespace WHERE nspname = $1", {owner}).rowCount())
        return;
    // USAGE lets a login look names up in the schema; it gives no right to read or change the
    // objects found there.
    connection.executeScript(createSchemaSql(owner) + "; GRANT USAGE ON SCHEMA " +
                             quoteIdentifier(owner) + " TO PUBLIC");
}

void createServerLogin(ServerStore& store, const std::string& user, const std::string& password) {
    ServerConnection& connection = store.connection();
    const std::string role = quoteIdentifier(user);
    // The verifier, not the password, goes into the statement: the server's log of
    // statements never holds it.
    const std::string verifier = connection.passwordVerifier(user, password);
    // On a role already there, ALTER sets the attributes as well as the password, so one made
    // earlier as NOLOGIN can connect from then on.
    connection.executeScript((roleExists(connection, user) ? "ALTER ROLE " : "CREATE ROLE ") +
                             role + " LOGIN NOINHERIT PASSWORD '" + verifier + "'");
    createOwnerSchema(store, user);
    // The schema may be older than the login, with nothing but USAGE for PUBLIC; this adds the
    // right to create in it.
    connection.executeScript("GRANT ALL ON SCHEMA " + role + " TO " + role);
}

void createServerRole(ServerStore& store, const std::string& role) {
    ServerConnection& connection = store.connection();
    if (!roleExists(connection, role))
        connection.executeScript("CREATE ROLE " + quoteIdentifier(role) + " NOLOGIN");
}

void grantServerRole(ServerStore& store, const std::string& role, const std::string& user) {
    store.connection().executeScript("GRANT " + quoteIdentifier(role) + " TO " +
                                     quoteIdentifier(user));
}

void grantOnServer(ServerStore& store, const std::string& grantee, ObjectKind kind,
                   const ObjectGrant& grant) {
    const std::string object = quoteIdentifier(grant.owner) + "." + quoteIdentifier(grant.name);
    switch (kind) {
        case ObjectKind::Table:
            store.connection().executeScript("GRANT " + grant.privilege + " ON " + object + " TO " +
                                             granteeSql(grantee));
            return;
        // The sequence rights are fixed, whatever grant.privilege says: USAGE allows nextval,
        // SELECT allows reading the sequence.
        case ObjectKind::Sequence:
            store.connection().executeScript("GRANT USAGE, SELECT ON SEQUENCE " + object + " TO " +
                                             granteeSql(grantee));
            return;
        case ObjectKind::Routine:
            return;
    }
}

void grantSchemaOnServer(ServerStore& store, const std::string& grantee,
                         const SchemaPrivilege& privilege, const std::string& schema) {
    if (privilege.kind == ObjectKind::Routine)
        return;
    createOwnerSchema(store, schema);
    const bool table = privilege.kind == ObjectKind::Table;
    const std::string rights =
        table ? std::string(objectPrivilegeName(privilege.privilege)) : "USAGE, SELECT";
    const std::string objects = table ? "TABLES" : "SEQUENCES";
    const std::string to = " TO " + granteeSql(grantee);
    const std::string in = " IN SCHEMA " + quoteIdentifier(schema);
    // Two statements are needed, since ON ALL reaches just the objects there now. The default
    // privileges serve later ones, and on the server they apply to objects made by the role that
    // runs this statement.
    store.connection().executeScript("GRANT " + rights + " ON ALL " + objects + in + to +
                                     "; ALTER DEFAULT PRIVILEGES" + in + " GRANT " + rights +
                                     " ON " + objects + to);
}

void setServerRole(ServerStore& store, const std::string& role) {
    // RESET ROLE goes back to the role the session started with. Like other settings, a role set
    // inside a transaction is undone if that transaction rolls back.
    store.connection().executeScript(role.empty() ? "RESET ROLE"
                                                  : "SET ROLE " + quoteIdentifier(role));
}

}  // namespace db::server
