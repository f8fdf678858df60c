/*
 * Shows the windows of the installed modules in a tree and opens the selected one through
 * ModuleHost. The constructor stores in each window's row the names that openSelected later reads
 * back, so the captions are free to change. Language, company and the modal choice are read from
 * the form at each opening.
 */
#include "host/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "db/session.h"
#include "host/host_messages.h"
#include "host/module_profile.h"

namespace host {
namespace {

// Data roles of a window's row: its export symbol and the name of its module. Module rows have
// neither.
constexpr int kExportRole = Qt::UserRole;
constexpr int kModuleRole = Qt::UserRole + 1;

}  // namespace

MainWindow::MainWindow(db::Session& session, ModuleHost& modules)
    : modules_(modules),
      windows_(new QTreeWidget),
      language_(new QComboBox),
      company_(new QComboBox),
      modal_(new QCheckBox("Modal")) {
    setWindowTitle("Zevra - " + QString::fromStdString(session.user()));
    resize(520, 420);
    windows_->setHeaderLabels({"Módulo / janela"});
    windows_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const ModuleProfile& profile : installedModules()) {
        // A module whose library file is absent gets no row. One that is present may still fail to
        // load, which openSelected reports.
        if (!std::filesystem::exists(moduleFolder() / profile.library))
            continue;
        auto* module = new QTreeWidgetItem(windows_, {QString::fromStdString(profile.name)});
        for (const WindowExport& window : profile.windows) {
            auto* item = new QTreeWidgetItem(module, {QString::fromStdString(window.caption)});
            item->setToolTip(0, QString::fromStdString(window.symbol));
            item->setData(0, kExportRole, QString::fromStdString(window.symbol));
            item->setData(0, kModuleRole, QString::fromStdString(profile.name));
        }
    }
    windows_->expandAll();

    // The second argument is the number handed to setLanguage. A combo box selects its first entry
    // by itself, so Portuguese is the starting choice.
    language_->addItem("1 - Português", 1);
    language_->addItem("2 - Español", 2);
    language_->addItem("3 - English", 3);
    fillCompanies(session);
    modal_->setChecked(true);
    auto* open = new QPushButton("Abrir");

    auto* options = new QFormLayout;
    options->addRow("Idioma", language_);
    options->addRow("Empresa", company_);
    options->addRow(modal_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windows_);
    layout->addLayout(options);
    layout->addWidget(open);

    QObject::connect(open, &QPushButton::clicked, this, [this] { openSelected(); });
    QObject::connect(windows_, &QTreeWidget::itemActivated, this, [this] { openSelected(); });
}

// Quits explicitly, since Qt would otherwise keep running while a modeless module window is still
// open.
void MainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    QApplication::quit();
}

void MainWindow::fillCompanies(db::Session& session) {
    for (const auto& row : session.query("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM "
                                         "ZEVRA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA")) {
        int code = static_cast<int>(row[0].asInteger());
        // The code is kept as the entry's data, so it need not be parsed out of the label: code 3
        // with name "Matriz" shows "3 - Matriz" and holds 3.
        company_->addItem(QString::number(code) + " - " + QString::fromStdString(row[1].text()),
                          code);
    }
}

void MainWindow::openSelected() {
    QTreeWidgetItem* item = windows_->currentItem();
    // Nothing is selected, or the row is a module's and has no export to open.
    if (!item || item->data(0, kExportRole).isNull())
        return;
    // Exceptions stop here, because Qt does not support them passing from a slot into its event
    // loop.
    try {
        // Language and company go first: openWindow hands both on when it attaches the module.
        // With no companies listed, the current one stays.
        modules_.setLanguage(language_->currentData().toInt());
        if (company_->count() > 0)
            modules_.setCompany(company_->currentData().toInt());
        modules_.openWindow(item->data(0, kModuleRole).toString().toStdString(),
                            item->data(0, kExportRole).toString().toStdString(),
                            modal_->isChecked());
    } catch (const std::exception& e) {
        showError(this, e.what());
    }
}

}  // namespace host
