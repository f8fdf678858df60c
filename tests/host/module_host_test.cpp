// The host's side of the protocol for a module with a session of its own, with the real
// libQuintoral_3.so in the host's process: its session is opened once, by DBSyncXE at the
// first window request, and later requests switch its company with SetEmpresa instead of
// opening it again under the windows still open.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <sstream>
#include <string>

#include "db/session.h"
#include "host/host_database.h"
#include "host/module_host.h"
#include "host/module_profile.h"
#include "host/qt_application.h"
#include "support/demo_database.h"

namespace host {
namespace {

TEST(ModuleHost, AModuleWithItsOwnSessionOpensItOnceThenSwitchesItsCompany) {
    std::unique_ptr<QApplication> application = makeApplication();
    support::TempDir dir;
    setenv("XDG_CONFIG_HOME", support::testConfigHome().c_str(), 1);
    Login login{"ANA", support::demoPassword()};
    auto session = openHostSession(support::freshDemoDatabase(dir), login);
    std::ostringstream steps;
    ModuleHost modules(*session, login, moduleFolder(), &steps);
    modules.openWindow("Quintoral_3", "Ex_F_OrdemCompraDireta", false);
    modules.setCompany(2);
    modules.openWindow("Quintoral_3", "Ex_F_OrdemCompraDireta", false);
    modules.finishAll();
    const std::string window = "Ex_F_OrdemCompraDireta modeless\nEx_F_OrdemCompraDireta returned\n";
    EXPECT_EQ(steps.str(), "loaded " + (moduleFolder() / "libQuintoral_3.so").string() +
                               "\nDBSyncXE company 1\n" + window + "SetEmpresa 2\n" + window +
                               "LibExit Quintoral_3\n");
}

}  // namespace
}  // namespace host
