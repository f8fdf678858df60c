// Opening the session that the host hands to the modules: the database file (the demo
// database at its default place, created on first use, when none is named) and the login.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/module_host.h"

namespace db {
class Session;
}

namespace host {

// ${XDG_DATA_HOME:-~/.local/share}/zevra/demo.db
std::filesystem::path defaultDemoDatabase();
// Creates the demo database at path when there is no file yet; raises for a missing file
// that is not the default one.
void prepareDatabase(const std::filesystem::path& path, bool createIfMissing);

// Logs in with the routines registered and enables the role ZEVRA_USER with the password of
// the host's settings, so that the modules' windows reach their tables on the session the
// host hands them; a wrong password is the server's ORA-01017.
std::unique_ptr<db::Session> openHostSession(const std::filesystem::path& path, const Login& login);

}  // namespace host
