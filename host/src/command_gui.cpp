// erp-host [DB]: the program a user starts. Without DB it opens the settings' server, or the
// demo database at its default place, creating it on first use; then the login, then the main
// window. Quitting (closing the main window) calls LibExit for every loaded module and unloads
// them before the QApplication goes.
#include <QApplication>

#include "db/session.h"
#include "host/arguments.h"
#include "host/commands.h"
#include "host/host_database.h"
#include "host/login_dialog.h"
#include "host/main_window.h"
#include "host/module_profile.h"
#include "host/qt_application.h"
#include "host/settings.h"

namespace host {

int runGui(const std::vector<std::string>& args) {
    if (args.size() > 1)
        throw UsageError("expected at most one database file");
    const DatabaseLocation database =
        args.empty() ? defaultDatabase() : databaseLocation(args.front());
    prepareDatabase(database, args.empty());
    std::unique_ptr<QApplication> application = makeApplication();

    std::optional<LoggedIn> loggedIn =
        askLogin(database.text, proposedLogin(database, loadHostSettings()));
    if (!loggedIn)
        return 0;
    ModuleHost modules(*loggedIn->session, loggedIn->login, moduleFolder());
    MainWindow window(*loggedIn->session, modules);
    // Only the main window ends the program, not the last of the modules' windows.
    application->setQuitOnLastWindowClosed(false);
    window.show();
    int status = application->exec();
    modules.finishAll();
    return status;
}

}  // namespace host
