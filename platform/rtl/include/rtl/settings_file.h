// Settings files of the host and of the modules: $XDG_CONFIG_HOME/zevra/NAME.ini, or
// ~/.config/zevra/NAME.ini when XDG_CONFIG_HOME is not set. Lines "name=value"; lines starting
// with "#" or ";" and unknown names are skipped; a name the file lacks keeps its default. A
// missing file is created with the defaults and their comments, readable and writable by its
// owner only, because such files hold passwords. Nothing here ever prints a value.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace rtl {

struct SettingSpec {
    std::string_view name;
    std::string_view defaultValue;
    std::string_view comment;
};

// The path of the settings file NAME.ini; raises when neither variable is set.
std::filesystem::path SettingsFilePath(std::string_view name);

// The user's data folder of the system (its demo database, its logs): $XDG_DATA_HOME/zevra, or
// ~/.local/share/zevra when XDG_DATA_HOME is not set; raises when neither variable is set.
std::filesystem::path DataFolderPath();

// Every setting of specs by name, from the file (created first when missing).
std::map<std::string, std::string, std::less<>> LoadSettingsFile(
    const std::filesystem::path& path, std::string_view heading,
    std::span<const SettingSpec> specs);

}  // namespace rtl
