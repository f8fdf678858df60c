// The host's main window: the installed modules with their windows (a module is installed
// when its library is in the module folder), the language and the company of the next
// window opened, and whether it opens modally. Opening goes through the ModuleHost; an
// error of any step is shown with the message that names the module or the export.
#pragma once

#include <QWidget>

#include "host/module_host.h"

class QCheckBox;
class QComboBox;
class QTreeWidget;

namespace host {

class MainWindow : public QWidget {
  public:
    MainWindow(db::Session& session, ModuleHost& modules);

  protected:
    // Closing the main window ends the program.
    void closeEvent(QCloseEvent* event) override;

  private:
    void openSelected();
    void fillCompanies(db::Session& session);

    ModuleHost& modules_;
    QTreeWidget* windows_;
    QComboBox* language_;
    QComboBox* company_;
    QCheckBox* modal_;
};

}  // namespace host
