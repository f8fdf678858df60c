#include "shell/module_settings.h"

#include "rtl/settings_file.h"

namespace shell {
namespace {

constexpr rtl::SettingSpec kSettings[] = {
    {"role_password", "zevra", "password of the database role ZEVRA_USER"},
};

}  // namespace

ModuleSettings LoadModuleSettings(const std::string& moduleName) {
    auto values = rtl::LoadSettingsFile(rtl::SettingsFilePath(moduleName),
                                        "Settings of the module " + moduleName + ".", kSettings);
    return {.rolePassword = values.at("role_password")};
}

}  // namespace shell
