/*
 * Shows an error in a modal box, with the text ErrorMessageForUser makes of it, and returns once
 * the box is closed.
 */
#include "host/host_messages.h"

#include <QMessageBox>

#include "database/database.h"

namespace host {

void showError(QWidget* parent, const std::string& message) {
    QMessageBox box(QMessageBox::Critical, "Erro",
                    QString::fromStdString(database::ErrorMessageForUser(message)), QMessageBox::Ok,
                    parent);
    box.exec();
}

}  // namespace host
