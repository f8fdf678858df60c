// The host's Qt texts: Portuguese from the start, as its own windows are, then the language the
// session is given for the next module window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <memory>
#include <string>

#include "db/session.h"
#include "host/host_database.h"
#include "host/module_host.h"
#include "host/module_profile.h"
#include "host/qt_application.h"
#include "support/demo_database.h"

namespace host {
namespace {

std::string ButtonTexts() {
    const QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Yes)->text().toStdString() + " " +
           box.button(QDialogButtonBox::Cancel)->text().toStdString();
}

TEST(HostQtTexts, FollowTheSessionsLanguage) {
    std::unique_ptr<QApplication> application = makeApplication();
    EXPECT_EQ(ButtonTexts(), "&Sim Cancelar");
    support::TempDir dir;
    setenv("XDG_CONFIG_HOME", support::testConfigHome().c_str(), 1);
    Login login{"ANA", support::demoPassword()};
    auto session = openHostSession(support::freshDemoDatabase(dir), login);
    ModuleHost modules(*session, login, moduleFolder());
    modules.setLanguage(2);
    EXPECT_EQ(ButtonTexts(), "&Sí Cancelar");
    modules.setLanguage(3);
    EXPECT_EQ(ButtonTexts(), "&Yes Cancel");
}

}  // namespace
}  // namespace host
