// The accounts on the server: a login is a role of the server with a SCRAM password, which
// the server checks as the session connects. A login reaches through the client library no
// more than the engine lets it: the dictionary to read, its own schema, and what the engine's
// grants give it, which are the server's grants too. A role of the engine is a role of the
// server that its logins are members of without inheriting it, so that its rights hold only
// once the engine, having checked the role's password, sets it.
#pragma once

#include <string>

#include "accounts.h"
#include "privileges.h"

namespace db::server {

class ServerStore;

// Makes the role, or gives the one there (roles are the whole server's) the new password.
void createServerLogin(ServerStore& store, const std::string& user, const std::string& password);
// An owner's schema, made when its first object is: every login finds names in it.
void createOwnerSchema(ServerStore& store, const std::string& owner);
void createServerRole(ServerStore& store, const std::string& role);
void grantServerRole(ServerStore& store, const std::string& role, const std::string& user);
// The server's GRANT of an object privilege (nothing for a routine, which runs in the client)
// or of a schema privilege on every object of its kind there, those made later too.
void grantOnServer(ServerStore& store, const std::string& grantee, ObjectKind kind,
                   const ObjectGrant& grant);
void grantSchemaOnServer(ServerStore& store, const std::string& grantee,
                         const SchemaPrivilege& privilege, const std::string& schema);
// The role the engine enabled, or none.
void setServerRole(ServerStore& store, const std::string& role);

}  // namespace db::server
