// Where the host's database is: a file's path, or a server's libpq URI
// ("postgresql:///zevra?host=/run/zevra&user=ana", "postgresql://db.example/zevra"). A URI
// names no password: a command line and a settings file are readable by others, so the
// login's password comes from its own sources (login_arguments.h, the login dialog).
#pragma once

#include <string>

namespace host {

struct DatabaseLocation {
    std::string text;
    bool server = false;
};

// Throws UsageError for a URI that carries a password (user:password@ or password=).
DatabaseLocation databaseLocation(const std::string& argument);

}  // namespace host
