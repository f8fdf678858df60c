/*
 * Asks for user and password in a dialog until a session opens or the user cancels. The session
 * opened to check the login is the one handed back, so no second login is needed.
 */
#include "host/login_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "db/session.h"
#include "host/host_database.h"
#include "host/host_messages.h"

namespace host {

// The demo password from the settings is proposed for a file database; for a server the field
// starts empty.
Login proposedLogin(const DatabaseLocation& database, const HostSettings& settings) {
    return {settings.demoUser, database.server ? "" : settings.demoPassword};
}

std::optional<LoggedIn> askLogin(const std::string& database, const Login& proposed) {
    QDialog dialog;
    dialog.setWindowTitle("Zevra - Login");
    // The dialog owns its layout and, through it, the widgets added below, so none is deleted by
    // hand.
    auto* layout = new QFormLayout(&dialog);
    layout->addRow(new QLabel(QString::fromStdString(database)));
    auto* user = new QLineEdit(QString::fromStdString(proposed.user));
    auto* password = new QLineEdit(QString::fromStdString(proposed.password));
    password->setEchoMode(QLineEdit::Password);
    layout->addRow("Usuário", user);
    layout->addRow("Senha", password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText("Cancelar");
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // After a failure the same dialog is shown again with its fields as the user left them, ready
    // to be corrected.
    while (dialog.exec() == QDialog::Accepted) {
        Login login{user->text().toStdString(), password->text().toStdString()};
        try {
            return LoggedIn{login, openHostSession(database, login)};
        } catch (const std::exception& e) {
            showError(&dialog, e.what());
        }
    }
    return std::nullopt;
}

}  // namespace host
