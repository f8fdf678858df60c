#include "host/host_database.h"

#include <iostream>

#include "database/database.h"
#include "db/session.h"
#include "host/settings.h"
#include "rtl/exceptions.h"
#include "rtl/settings_file.h"

namespace host {

std::filesystem::path defaultDemoDatabase() {
    return rtl::DataFolderPath() / "demo.db";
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
