/*
 * Declares the host's settings with their defaults and reads them into a HostSettings. Nothing is
 * cached here, so each call goes back to LoadSettingsFile.
 */
#include "host/settings.h"

#include "rtl/settings_file.h"

namespace host {
namespace {

// clang-format off
constexpr rtl::SettingSpec kSettings[] = {
    {"demo_password", "demo",  "password of the demo accounts of a new database"},
    {"role_password", "zevra", "password of the database role ZEVRA_USER"},
    {"demo_user",     "ANA",   "user proposed by the login dialog"},
    {"database",      "",      "database that erp-host opens without one named: a server's URI without password (postgresql://host/zevra), or empty for the demo file"},
};
// clang-format on

}  // namespace

std::filesystem::path hostSettingsPath() {
    return rtl::SettingsFilePath("erp-host");
}

// The keys must match those in kSettings: at() throws for a name that is not in the map, so a
// renamed setting has to change in both places.
HostSettings loadHostSettings() {
    auto values = rtl::LoadSettingsFile(
        hostSettingsPath(),
        "Settings of erp-host. Change the passwords before creating a database.", kSettings);
    return {.demoPassword = values.at("demo_password"),
            .rolePassword = values.at("role_password"),
            .demoUser = values.at("demo_user"),
            .database = values.at("database")};
}

}  // namespace host
