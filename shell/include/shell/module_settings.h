// A module's settings file, NAME.ini in the settings folder (settings_file.h): role_password,
// the password of the database role ZEVRA_USER that the module enables when it opens a
// connection of its own. The default is the host's default for the same role, so that a
// demo database made with untouched settings works.
#pragma once

#include <string>

namespace shell {

struct ModuleSettings {
    std::string rolePassword;
};

ModuleSettings LoadModuleSettings(const std::string& moduleName);

}  // namespace shell
