// GRANT: object privileges on a table, view, sequence or stored routine, and schema
// privileges on every object of a kind in a schema. The owner grants anything; an account
// grants on its own schema's objects. Each privilege becomes one row of "SYS.OBJECT_GRANTS".
#include "accounts.h"
#include "ddl_internal.h"
#include "error_internal.h"
#include "routine_registry.h"
#include "server_accounts.h"
#include "session_impl.h"

namespace db {
namespace {

struct GrantTarget {
    std::string owner;
    std::string name;
    ObjectKind kind;
};

// A table or view, a sequence, or a package or routine, as the session sees it.
GrantTarget grantTarget(const SessionImpl& session, const sql::Name& object) {
    const Catalog& catalog = session.catalog();
    if (const CatalogTable* table = catalog.resolve(object.parts, session.user()))
        return {table->owner, table->name, ObjectKind::Table};
    if (auto sequence = catalog.resolveSequence(object.parts, session.user())) {
        const std::size_t dot = sequence->find('.');
        return {sequence->substr(0, dot), sequence->substr(dot + 1), ObjectKind::Sequence};
    }
    GrantTarget routine{object.parts.size() == 2 ? object.parts[0] : session.user(),
                        object.parts.back(), ObjectKind::Routine};
    const std::string qualified = routine.owner + "." + routine.name;
    if (object.parts.size() <= 2 && hasRoutineIn(qualified) &&
        catalog.rights().held(routine.owner, routine.name, ObjectKind::Routine)) {
        return routine;
    }
    throw errors::oraError<942>();
}

// The server's refusal of a privilege that the kind of object does not take.
OraError notForKind(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Sequence:
            return errors::oraError<2205>();
        case ObjectKind::Routine:
            return errors::oraError<2225>();
        case ObjectKind::Table:
            break;
    }
    return errors::oraError<2224>();
}

std::vector<ObjectGrant> objectGrants(const SessionImpl& session, const sql::Grant& grant) {
    const GrantTarget target = grantTarget(session, grant.object);
    requireOwnSchema(session, target.owner);
    const unsigned takes = privilegesOf(target.kind);
    unsigned privileges = 0;
    for (const std::string& word : grant.privileges) {
        const unsigned privilege = word == "ALL" ? takes : objectPrivilege(word);
        if (!privilege)
            throw errors::oraError<990>();
        if (privilege & ~takes)
            throw notForKind(target.kind);
        privileges |= privilege;
    }
    std::vector<ObjectGrant> grants;
    for (Privilege privilege : {kSelect, kInsert, kUpdate, kDelete, kExecute}) {
        if (privileges & privilege) {
            grants.push_back(
                {target.owner, target.name, std::string(objectPrivilegeName(privilege))});
        }
    }
    return grants;
}

// A schema is there when it owns an object or a routine, or is an account.
std::vector<ObjectGrant> schemaGrants(const SessionImpl& session, const sql::Grant& grant) {
    if (grant.object.parts.size() != 1)
        throw errors::oraError<1435>();
    const std::string& schema = grant.object.parts[0];
    if (!session.catalog().ownsObjects(schema) && !hasRoutineIn(schema) &&
        !accountExists(session.store(), schema)) {
        throw errors::oraError<1435>();
    }
    requireOwnSchema(session, schema);
    std::vector<ObjectGrant> grants;
    for (const std::string& words : grant.privileges) {
        const SchemaPrivilege* privilege = schemaPrivilege(words);
        if (!privilege)
            throw errors::oraError<990>();
        grants.push_back({schema, {}, std::string(privilege->name)});
    }
    return grants;
}

// The server keeps the same rights as its own grants, so that a login reaches no more around
// the engine than through it.
void grantOnServer(SessionImpl& session, const sql::Grant& grant, const std::string& grantee,
                   const ObjectGrant& row) {
    server::ServerStore& store = *session.serverStore();
    if (grant.onSchema) {
        server::grantSchemaOnServer(store, grantee, *schemaPrivilege(row.privilege), row.owner);
        return;
    }
    // A temporary table is each session's own copy, open to whatever role the session sets.
    const CatalogTable* table = session.catalog().resolve(grant.object.parts, session.user());
    if (table && table->kind == CatalogTable::Kind::Temporary)
        return;
    server::grantOnServer(store, grantee, grantTarget(session, grant.object).kind, row);
}

}  // namespace

void grant(SessionImpl& session, const sql::Grant& grant) {
    const std::vector<ObjectGrant> grants =
        grant.onSchema ? schemaGrants(session, grant) : objectGrants(session, grant);
    for (const std::string& grantee : grant.grantees) {
        if (grantee != kPublic && !accountExists(session.store(), grantee))
            throw errors::oraError<1917>(grantee);
        for (const ObjectGrant& row : grants) {
            storeObjectGrant(session.store(), grantee, row);
            if (session.onServer())
                grantOnServer(session, grant, grantee, row);
        }
    }
}

}  // namespace db
