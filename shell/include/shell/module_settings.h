// A module's settings file, NAME.ini in the settings folder (settings_file.h): role_password,
// the password of the database role ZEVRA_USER that the module enables when it opens a
// connection of its own, and the user and password of the supplier web link's HTTP service.
// The role's default is the host's default for the same role, so that a demo database made
// with untouched settings works; the web service's are empty.
#pragma once

#include <string>

#include "db/session.h"

namespace shell {

struct ModuleSettings {
    std::string rolePassword;
    std::string processoWebUsuario;
    std::string processoWebSenha;
};

ModuleSettings LoadModuleSettings(const std::string& moduleName);

// Enables the role ZEVRA_USER on a connection that the module opened itself, with the role
// password of the module's settings, through the session's own call so that the password
// stands in no statement text that a trace could show.
void EnableUserRole(db::Session& session, const std::string& moduleName);

}  // namespace shell
