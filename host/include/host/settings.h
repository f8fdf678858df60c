// The host's settings file erp-host.ini, read as every settings file of the project is
// (rtl/settings_file.h): created with the defaults when missing, owner-only, never printed.
#pragma once

#include <filesystem>
#include <string>

namespace host {

struct HostSettings {
    std::string demoPassword;  // demo_password: given to the demo accounts of a new database
    std::string rolePassword;  // role_password: of the database role ZEVRA_USER
    std::string demoUser;      // demo_user: proposed by the login, on a file with demo_password
    std::string database;      // database: a server's URI that erp-host opens without DB
};

std::filesystem::path hostSettingsPath();
HostSettings loadHostSettings();

}  // namespace host
