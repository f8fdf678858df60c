/*
 * Locates the host's settings file, creates it when it is missing and parses it into HostSettings.
 * One table ties each name to its default, its explanation and the field it fills, and both the
 * writer of a new file and the reader walk that table. A newly created file is read back through
 * the same parser as an edited one.
 */
#include "settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "rtl/exceptions.h"

namespace host {
namespace {

struct Setting {
    const char* name;
    const char* defaultValue;
    const char* comment;
    // The pointer to member lets one loop fill any field, so a further text setting needs only its
    // field and a row in the table.
    std::string HostSettings::*field;
};

// clang-format off
const Setting kSettings[] = {
    {"demo_password", "demo",  "password of the demo accounts of a new database", &HostSettings::demoPassword},
    {"role_password", "zevra", "password of the database role ZEVRA_USER",         &HostSettings::rolePassword},
};
// clang-format on

std::string defaultFileText() {
    std::string text = "# Settings of erp-host. Change the passwords before creating a database.\n";
    for (const Setting& setting : kSettings) {
        text += std::string("\n# ") + setting.comment + "\n" + setting.name + "=" +
                setting.defaultValue + "\n";
    }
    return text;
}

// Inner blanks stay: "  a b\r" gives first 2 and last 4, so 3 characters, "a b". Stripping the
// carriage return lets a file with Windows line ends parse the same.
std::string trim(const std::string& text) {
    const char* blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

[[noreturn]] void failOn(const std::filesystem::path& path, const std::string& what) {
    throw rtl::Exception("cannot " + what + " the settings file " + path.string() + ": " +
                         std::strerror(errno));
}

void createWithDefaults(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    // O_EXCL makes the existence check and the creation one step, so a file another process has
    // just written is not overwritten. Mode 0600 applies from creation, leaving no moment with
    // wider access.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return;  // written meanwhile by another process
        failOn(path, "create");
    }
    std::string text = defaultFileText();
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    if (!written)
        failOn(path, "write");
}

}  // namespace

std::filesystem::path hostSettingsPath() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        throw rtl::Exception(
            "cannot find the settings folder: neither XDG_CONFIG_HOME nor HOME is set");
    }
    return base / "zevra" / "erp-host.ini";
}

HostSettings loadHostSettings() {
    std::filesystem::path path = hostSettingsPath();
    if (!std::filesystem::exists(path))
        createWithDefaults(path);

    HostSettings settings;
    // Defaults go in before the file is read, so a name it lacks keeps one, while "role_password="
    // with nothing after it replaces the default with an empty string.
    for (const Setting& setting : kSettings)
        settings.*setting.field = setting.defaultValue;
    std::ifstream in(path);
    if (!in)
        failOn(path, "read");
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        std::size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || line[0] == ';' || equals == std::string::npos) {
            continue;
        }
        // Only the first equals sign splits the line, so "demo_password = a=b" gives the value
        // "a=b". When a name is repeated, the last line wins.
        std::string name = trim(line.substr(0, equals));
        for (const Setting& setting : kSettings) {
            if (name == setting.name)
                settings.*setting.field = trim(line.substr(equals + 1));
        }
    }
    return settings;
}

}  // namespace host
