/*
 * Picks the database to open, creates the demo file where that is allowed, and logs in to it. A
 * configured location passes through databaseLocation, so a URI with a password is refused in the
 * settings as well.
 */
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

DatabaseLocation defaultDatabase() {
    const std::string configured = loadHostSettings().database;
    if (!configured.empty())
        return databaseLocation(configured);
    return {defaultDemoDatabase().string(), false};
}

void prepareDatabase(const DatabaseLocation& database, bool createIfMissing) {
    const std::filesystem::path path = database.text;
    if (database.server || std::filesystem::exists(path))
        return;
    if (!createIfMissing)
        throw rtl::Exception("no database file " + path.string());
    // The file is created with the role password that openHostSession later reads from the same
    // setting for setRole.
    HostSettings settings = loadHostSettings();
    std::filesystem::create_directories(path.parent_path());
    database::createDatabase(path.string(), {.demoData = true,
                                             .rolePassword = settings.rolePassword,
                                             .demoPassword = settings.demoPassword});
    std::cerr << "created the demo database " << path.string() << "\n";
}

std::unique_ptr<db::Session> openHostSession(const std::string& database, const Login& login) {
    database::registerRoutines();
    auto session = db::Session::login(database, login.user, login.password);
    // If this throws, the unique_ptr destroys the session, so no caller gets one without the role.
    session->setRole(database::kUserRole, loadHostSettings().rolePassword);
    return session;
}

}  // namespace host
