// A module's settings file, NAME.ini in the settings folder (settings_file.h). Every module's
// holds role_password, the password of the database role ZEVRA_USER that the module enables
// when it opens a connection of its own; its default is the host's default for the same role,
// so that a demo database made with untouched settings works. Besides, each module's file holds
// what its own windows need:
//     Quintoral_2.ini   processo_web_usuario, processo_web_senha (the supplier web link's HTTP
//                       service; empty by default)
//     Quintoral_3.ini   pdv_offline_password (the offline account ZEVRA$PDV of the data
//                       module's second connection; empty by default, as nothing opens it)
#pragma once

#include <string>

#include "db/session.h"

namespace shell {

struct ModuleSettings {
    std::string rolePassword;
    std::string processoWebUsuario;
    std::string processoWebSenha;
    std::string pdvOfflinePassword;
};

// The settings of the module's file; those another module's file holds are empty.
ModuleSettings LoadModuleSettings(const std::string& moduleName);

// Enables the role ZEVRA_USER on a connection that the module opened itself, with the role
// password of the module's settings, through the session's own call so that the password
// stands in no statement text that a trace could show.
void EnableUserRole(db::Session& session, const std::string& moduleName);

}  // namespace shell
