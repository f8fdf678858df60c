#include "host/host_database.h"

#include <cstdlib>
#include <iostream>

#include "database/database.h"
#include "db/session.h"
#include "host/settings.h"
#include "rtl/exceptions.h"

namespace host {

std::filesystem::path defaultDemoDatabase() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        throw rtl::Exception("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set");
    }
    return base / "zevra" / "demo.db";
}

void prepareDatabase(const std::filesystem::path& path, bool createIfMissing) {
    if (std::filesystem::exists(path))
        return;
    if (!createIfMissing)
        throw rtl::Exception("no database file " + path.string());
    HostSettings settings = loadHostSettings();
    std::filesystem::create_directories(path.parent_path());
    database::createDatabase(path.string(), {.demoData = true,
                                             .rolePassword = settings.rolePassword,
                                             .demoPassword = settings.demoPassword});
    std::cerr << "created the demo database " << path.string() << "\n";
}

std::unique_ptr<db::Session> openHostSession(const std::filesystem::path& path,
                                             const Login& login) {
    database::registerRoutines();
    auto session = db::Session::login(path.string(), login.user, login.password);
    session->setRole(database::kUserRole, loadHostSettings().rolePassword);
    return session;
}

}  // namespace host
