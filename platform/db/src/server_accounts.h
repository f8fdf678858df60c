// The accounts on the server: a login is a role of the server with a SCRAM password, which
// the server checks as the session connects. The engine keeps its rights on its objects as
// on the file; the role reaches the engine's schemas, through which every session goes.
#pragma once

#include <string>

namespace db::server {

class ServerStore;

// Makes the role, or gives the one there (roles are the whole server's) the new password.
void createServerLogin(ServerStore& store, const std::string& user, const std::string& password);
// An owner's schema made now reaches every login, as the ones there when a login is made do.
void grantSchemaToLogins(ServerStore& store, const std::string& owner);

}  // namespace db::server
