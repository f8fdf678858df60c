/*
 * Reads a module's settings file and enables the database role with the password found there. The
 * module name selects the list of settings handed to the loader, and the loaded map is then turned
 * into one structure with the same fields for every module.
 */
#include "shell/module_settings.h"

#include <span>

#include "rtl/settings_file.h"

namespace shell {
namespace {

constexpr const char* kUserRole = "ZEVRA_USER";

constexpr rtl::SettingSpec kRolePassword = {"role_password", "zevra",
                                            "password of the database role ZEVRA_USER"};

// clang-format off
constexpr rtl::SettingSpec kQuintoral2[] = {
    kRolePassword,
    {"processo_web_usuario", "", "user of the supplier web link's service (HTTP Basic)"},
    {"processo_web_senha",   "", "password of the supplier web link's service (HTTP Basic)"},
};
constexpr rtl::SettingSpec kQuintoral3[] = {
    kRolePassword,
    {"pdv_offline_password", "", "password of the offline account ZEVRA$PDV"},
};
// Modules without settings of their own still need the role password, which all three lists share.
constexpr rtl::SettingSpec kOtherModule[] = {kRolePassword};
// clang-format on

std::span<const rtl::SettingSpec> SettingsOf(const std::string& moduleName) {
    // The match is exact and case-sensitive. The returned span points at static arrays, so it
    // stays valid after the call.
    if (moduleName == "Quintoral_2")
        return kQuintoral2;
    if (moduleName == "Quintoral_3")
        return kQuintoral3;
    return kOtherModule;
}

// Gives an empty string for a setting that the module's list does not declare, such as the offline
// password of Quintoral_2.
std::string ValueOr(const std::map<std::string, std::string, std::less<>>& values,
                    const std::string& name) {
    auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

}  // namespace

ModuleSettings LoadModuleSettings(const std::string& moduleName) {
    auto values =
        rtl::LoadSettingsFile(rtl::SettingsFilePath(moduleName),
                              "Settings of the module " + moduleName + ".", SettingsOf(moduleName));
    // The role password is required: at() throws if the map lacks it, while the other three may be
    // absent.
    return {.rolePassword = values.at("role_password"),
            .processoWebUsuario = ValueOr(values, "processo_web_usuario"),
            .processoWebSenha = ValueOr(values, "processo_web_senha"),
            .pdvOfflinePassword = ValueOr(values, "pdv_offline_password")};
}

// Loads the settings again on each call, so an edited file takes effect at the next session.
void EnableUserRole(db::Session& session, const std::string& moduleName) {
    session.setRole(kUserRole, LoadModuleSettings(moduleName).rolePassword);
}

}  // namespace shell
