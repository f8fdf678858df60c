/*
 * Reads a module's settings file through a table of one entry, role_password, whose value becomes
 * rolePassword; the other fields of the result stay empty strings.
 */
#include "module_settings.h"

#include "settings_file.h"

namespace shell {
namespace {

constexpr SettingSpec kSettings[] = {
    {"role_password", "zevra", "password of the database role ZEVRA_USER"},
};

}  // namespace

ModuleSettings LoadModuleSettings(const std::string& moduleName) {
    auto values = LoadSettingsFile(SettingsFilePath(moduleName),
                                   "Settings of the module " + moduleName + ".", kSettings);
    return {.rolePassword = values.at("role_password")};
}

}  // namespace shell
