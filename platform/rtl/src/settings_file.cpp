/*
 * Finds the user's settings and data folders and reads a file of name=value lines into a map.
 * LoadSettingsFile first writes a missing file from the specs, then fills the map with the same
 * defaults and lets the file's lines override them. The specs thus fix the keys: each is in the
 * map whatever the file holds, and other names in the file are dropped.
 */
#include "rtl/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "rtl/exceptions.h"

namespace rtl {
namespace {

std::string DefaultFileText(std::string_view heading, std::span<const SettingSpec> specs) {
    std::string text = "# " + std::string(heading) + "\n";
    for (const SettingSpec& setting : specs) {
        text += "\n# " + std::string(setting.comment) + "\n" + std::string(setting.name) + "=" +
                std::string(setting.defaultValue) + "\n";
    }
    return text;
}

std::string Trim(const std::string& text) {
    // The '\r' lets files with CRLF line ends read the same, since getline removes only the '\n'.
    const char* blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

[[noreturn]] void FailOn(const std::filesystem::path& path, const std::string& what) {
    throw rtl::Exception("cannot " + what + " the settings file " + path.string() + ": " +
                         std::strerror(errno));
}

void CreateWithDefaults(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // O_EXCL leaves alone a file that another process created after the caller's check; mode 0600
    // keeps the settings to their owner.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return;  // written meanwhile by another process
        FailOn(path, "create");
    }
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    if (!written)
        FailOn(path, "write");
}

}  // namespace

std::filesystem::path SettingsFilePath(std::string_view name) {
    std::filesystem::path base;
    // An empty variable counts as unset. With only HOME=/home/u, the name "app" gives
    // /home/u/.config/zevra/app.ini.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        throw rtl::Exception(
            "cannot find the settings folder: neither XDG_CONFIG_HOME nor HOME is set");
    }
    return base / "zevra" / (std::string(name) + ".ini");
}

std::filesystem::path DataFolderPath() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        throw rtl::Exception("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set");
    }
    // The folder is only named here, not created.
    return base / "zevra";
}

std::map<std::string, std::string, std::less<>> LoadSettingsFile(
    const std::filesystem::path& path, std::string_view heading,
    std::span<const SettingSpec> specs) {
    if (!std::filesystem::exists(path))
        CreateWithDefaults(path, DefaultFileText(heading, specs));

    std::map<std::string, std::string, std::less<>> settings;
    for (const SettingSpec& setting : specs)
        settings[std::string(setting.name)] = setting.defaultValue;
    std::ifstream in(path);
    if (!in)
        FailOn(path, "read");
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        // The first '=' splits the line, so "a = b=c" gives the name "a" and the value "b=c".
        std::size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || line[0] == ';' || equals == std::string::npos)
            continue;
        auto known = settings.find(Trim(line.substr(0, equals)));
        // A repeated name keeps its last value, and "name=" replaces the default with an empty
        // text.
        if (known != settings.end())
            known->second = Trim(line.substr(equals + 1));
    }
    return settings;
}

}  // namespace rtl
