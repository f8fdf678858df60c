// The host's own windows for the picture gallery (support/gallery.h): the login as it opens
// and the main window with the installed module.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <memory>
#include <sstream>

#include "database/database.h"
#include "db/session.h"
#include "host/login_dialog.h"
#include "host/main_window.h"
#include "host/module_host.h"
#include "host/module_profile.h"
#include "host/qt_application.h"
#include "support/demo_database.h"
#include "support/gallery.h"

namespace host {
namespace {

// Takes one picture of the login dialog while askLogin holds it open and one of the main window,
// which gets its session from a direct login with the same account.
TEST(HostGallery, LoginAndMainWindow) {
    std::unique_ptr<QApplication> application = makeApplication();
    support::TempDir dir;
    database::registerRoutines();
    const std::string path = support::freshDemoDatabase(dir);

    // Queued before askLogin starts, so it runs inside the dialog's own event loop; the reject
    // ends that loop and makes askLogin return no login.
    QTimer::singleShot(0, [] {
        auto* login = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(login, nullptr);
        support::Gallery(*login, "host-login");
        login->reject();
    });
    EXPECT_FALSE(askLogin(path, Login{"ANA", support::demoPassword()}).has_value());

    Login login{"ANA", support::demoPassword()};
    auto session = db::Session::login(path, login.user, login.password);
    std::ostringstream steps;
    ModuleHost modules(*session, login, moduleFolder(), &steps);
    MainWindow window(*session, modules);
    window.show();
    // Handles the pending show and paint events, so the window is drawn before its picture is
    // taken.
    QApplication::processEvents();
    support::Gallery(window, "host-main_window");
    modules.finishAll();
}

}  // namespace
}  // namespace host
