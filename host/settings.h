// The host's settings file: $XDG_CONFIG_HOME/zevra/erp-host.ini, or ~/.config/zevra/erp-host.ini
// when XDG_CONFIG_HOME is not set. Lines "name=value"; lines starting with "#" or ";" and
// unknown names are skipped; a name the file lacks keeps its default. A missing file is
// created with the defaults, readable and writable by its owner only, because it holds
// passwords. Nothing here ever prints a value.
#pragma once

#include <filesystem>
#include <string>

namespace host {

struct HostSettings {
    std::string demoPassword;  // demo_password: given to the demo accounts of a new database
    std::string rolePassword;  // role_password: of the database role ZEVRA_USER
};

std::filesystem::path hostSettingsPath();
HostSettings loadHostSettings();

}  // namespace host
