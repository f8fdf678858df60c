// Opening the session that the host hands to the modules: the database (the demo file at its
// default place, created on first use, when none is named; a server's URI from the settings)
// and the login.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/database_location.h"
#include "host/module_host.h"

namespace db {
class Session;
}

namespace host {

// ${XDG_DATA_HOME:-~/.local/share}/zevra/demo.db
std::filesystem::path defaultDemoDatabase();
// The database of `erp-host` without an argument: the settings' `database` (a server's URI)
// when set, else the demo file.
DatabaseLocation defaultDatabase();
// Creates the demo database at a file's path when there is no file yet; raises for a missing
// file that is not the default one. A server's database is made by `erp-host init URI`.
void prepareDatabase(const DatabaseLocation& database, bool createIfMissing);

// Logs in with the routines registered and enables the role ZEVRA_USER with the password of
// the host's settings, so that the modules' windows reach their tables on the session the
// host hands them; a wrong password is the server's ORA-01017.
std::unique_ptr<db::Session> openHostSession(const std::string& database, const Login& login);

}  // namespace host
