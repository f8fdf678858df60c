// The host's main window driven as a user would: it lists the installed modules with their
// windows, and opening one with a language and a company chosen runs the whole road in the
// host's own process with the real libQuintoral_2.so, libQuintoral_3.so and libQuintoral.so;
// each window shown is captured and closed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "database/database.h"
#include "db/session.h"
#include "host/host_database.h"
#include "host/login_dialog.h"
#include "host/main_window.h"
#include "host/module_host.h"
#include "host/module_profile.h"
#include "host/qt_application.h"
#include "host/window_capture.h"
#include "support/demo_database.h"

namespace host {
namespace {

TEST(MainWindow, OpensTheChosenWindowInTheChosenLanguage) {
    std::unique_ptr<QApplication> application = makeApplication();
    support::TempDir dir;
    Login login{"ANA", support::demoPassword()};
    // The host enables the role with the password of its settings: the tests' own.
    setenv("XDG_CONFIG_HOME", support::testConfigHome().c_str(), 1);
    auto session = openHostSession(support::freshDemoDatabase(dir), login);
    std::ostringstream steps;
    ModuleHost modules(*session, login, moduleFolder(), &steps);
    MainWindow window(*session, modules);
    window.show();

    auto* tree = window.findChild<QTreeWidget*>();
    ASSERT_EQ(tree->topLevelItemCount(), 3);  // the modules built
    QTreeWidgetItem* module = tree->topLevelItem(0);
    QTreeWidgetItem* directOrders = tree->topLevelItem(1);
    QTreeWidgetItem* status = tree->topLevelItem(2);
    EXPECT_EQ(status->text(0).toStdString(), "Quintoral");
    ASSERT_EQ(status->childCount(), 1);
    EXPECT_EQ(status->child(0)->text(0).toStdString(), "Consulta Ordem de Compra");
    EXPECT_EQ(directOrders->text(0).toStdString(), "Quintoral_3");
    ASSERT_EQ(directOrders->childCount(), 1);
    EXPECT_EQ(directOrders->child(0)->text(0).toStdString(), "Compra Direta");
    EXPECT_EQ(module->text(0).toStdString(), "Quintoral_2");
    ASSERT_EQ(module->childCount(), 2);
    EXPECT_EQ(module->child(0)->text(0).toStdString(), "Compra de Suprimentos");
    EXPECT_EQ(module->child(1)->text(0).toStdString(), "Parâmetros do Módulo Suprimentos");
    EXPECT_EQ(module->child(1)->toolTip(0).toStdString(), "ex_F_Parametros_Materiais");

    auto combos = window.findChildren<QComboBox*>();
    ASSERT_EQ(combos.size(), 2);
    combos[0]->setCurrentIndex(1);  // Español
    combos[1]->setCurrentIndex(1);  // the branch, company 2
    tree->setCurrentItem(module->child(0));
    std::string shown;
    WindowCapture capture(dir.file("shown.png"), [&](const std::string& line) { shown = line; });
    window.findChild<QPushButton*>()->click();  // "Abrir", with "Modal" ticked

    EXPECT_EQ(shown.substr(0, shown.find(" saved")), "window \"Compra de Suministros\"");
    EXPECT_EQ(session->queryValue("SELECT ZEVRA.PKG_ZEVRA.GET_EMPRESA FROM DUAL"), db::Value(2));

    // The direct orders module opens its own session with the company chosen.
    tree->setCurrentItem(directOrders->child(0));
    WindowCapture direct(dir.file("direct.png"), [&](const std::string& line) { shown = line; });
    window.findChild<QPushButton*>()->click();
    EXPECT_EQ(shown.substr(0, shown.find(" saved")), "window \"Compra Direta\"");
    EXPECT_NE(steps.str().find("DBSyncXE company 2\n"), std::string::npos) << steps.str();

    // The status module joins the host's session, as the purchasing module does.
    tree->setCurrentItem(status->child(0));
    WindowCapture query(dir.file("status.png"), [&](const std::string& line) { shown = line; });
    window.findChild<QPushButton*>()->click();
    EXPECT_EQ(shown.substr(0, shown.find(" saved")), "window \"Consulta Ordem de Compra\"");
    modules.finishAll();
    EXPECT_NE(steps.str().find("DBSync language 2, session rows left 0\n"), std::string::npos)
        << steps.str();
    EXPECT_NE(steps.str().find("LibExit Quintoral_2\n"), std::string::npos) << steps.str();
    EXPECT_NE(steps.str().find("LibExit Quintoral_3\n"), std::string::npos) << steps.str();
    EXPECT_NE(steps.str().find("LibExit Quintoral\n"), std::string::npos) << steps.str();
}

// The demo password is proposed for the demo's file, not for a company's server.
TEST(LoginWindow, ProposesTheDemoPasswordOnAFileOnly) {
    std::unique_ptr<QApplication> application = makeApplication();
    const HostSettings settings{
        .demoPassword = "Pw-Demo", .rolePassword = "", .demoUser = "ANA", .database = ""};
    for (const DatabaseLocation& database :
         {DatabaseLocation{"/data/demo.db", false},
          DatabaseLocation{"postgresql://db.example/zevra", true}}) {
        std::string user, password;
        QTimer::singleShot(0, [&] {
            auto* login = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(login, nullptr);
            for (auto* field : login->findChildren<QLineEdit*>()) {
                const bool hidden = field->echoMode() == QLineEdit::Password;
                (hidden ? password : user) = field->text().toStdString();
            }
            login->reject();
        });
        EXPECT_FALSE(askLogin(database.text, proposedLogin(database, settings)).has_value());
        EXPECT_EQ(user, "ANA") << database.text;
        EXPECT_EQ(password, database.server ? "" : "Pw-Demo") << database.text;
    }
}

struct RefusedLoginCase {
    const char* name;
    const char* user;
    const char* password;  // nullptr: the demo password
    const char* shown;
};

void PrintTo(const RefusedLoginCase& c, std::ostream* os) {
    *os << c.name;
}

class LoginDialog : public ::testing::TestWithParam<RefusedLoginCase> {};

// A refused login reads as the module's error window reads it, in Portuguese, and the dialog
// asks again until the user cancels. VISITA is an account made without the modules' role.
TEST_P(LoginDialog, ARefusalIsShownInPortugueseAndAskedAgain) {
    const RefusedLoginCase& c = GetParam();
    std::unique_ptr<QApplication> application = makeApplication();
    support::TempDir dir;
    database::registerRoutines();
    setenv("XDG_CONFIG_HOME", support::testConfigHome().c_str(), 1);
    const std::string path = support::freshDemoDatabase(dir);
    // Made only where it logs in: a server's accounts are the cluster's, which the cases'
    // databases share, and two cases making one account at once collide there.
    if (std::string_view(c.user) == "VISITA")
        db::Session::openAsOwner(path)->createUser("VISITA", support::demoPassword());
    std::string title, text, cancel;
    QTimer::singleShot(0, [&] {
        auto* login = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(login, nullptr);
        cancel = login->findChild<QDialogButtonBox*>()
                     ->button(QDialogButtonBox::Cancel)
                     ->text()
                     .toStdString();
        QTimer::singleShot(0, [&, login] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle().toStdString();
            text = box->text().toStdString();
            box->accept();
            QTimer::singleShot(0, login, &QDialog::reject);
        });
        login->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const Login proposed{c.user, c.password ? c.password : support::demoPassword()};
    EXPECT_FALSE(askLogin(path, proposed).has_value());
    EXPECT_EQ(cancel, "Cancelar");
    EXPECT_EQ(title, "Erro");
    EXPECT_EQ(text, c.shown);
}

// clang-format off
const RefusedLoginCase kRefusedLogins[] = {
    {"WrongPassword",        "ANA",     "not-the-password", "Usuário ou senha inválidos."},
    {"UnknownUser",          "NINGUEM", nullptr,            "Usuário ou senha inválidos."},
    {"WithoutTheModulesRole", "VISITA", nullptr,            "ORA-01924: role 'ZEVRA_USER' not granted or does not exist"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Refusals, LoginDialog, ::testing::ValuesIn(kRefusedLogins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host
