#include "shell/module_settings.h"

#include "rtl/settings_file.h"

namespace shell {
namespace {

constexpr const char* kUserRole = "ZEVRA_USER";

constexpr rtl::SettingSpec kSettings[] = {
    {"role_password", "zevra", "password of the database role ZEVRA_USER"},
    {"processo_web_usuario", "", "user of the supplier web link's service (HTTP Basic)"},
    {"processo_web_senha", "", "password of the supplier web link's service (HTTP Basic)"},
};

}  // namespace

ModuleSettings LoadModuleSettings(const std::string& moduleName) {
    auto values = rtl::LoadSettingsFile(rtl::SettingsFilePath(moduleName),
                                        "Settings of the module " + moduleName + ".", kSettings);
    return {.rolePassword = values.at("role_password"),
            .processoWebUsuario = values.at("processo_web_usuario"),
            .processoWebSenha = values.at("processo_web_senha")};
}

void EnableUserRole(db::Session& session, const std::string& moduleName) {
    session.setRole(kUserRole, LoadModuleSettings(moduleName).rolePassword);
}

}  // namespace shell
