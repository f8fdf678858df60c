#include "host/qt_application.h"

#include <QFont>

#include "ui/qt_translations.h"
#include "ui/types.h"

namespace host {

std::unique_ptr<QApplication> makeApplication() {
    // QApplication keeps references to both for its whole life.
    static int argc = 1;
    static char name[] = "erp-host";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<QApplication>(argc, argv);
    // The host's own windows and boxes in the modules' one font.
    const ui::TFont font;
    QFont shown(QString::fromStdString(font.Name));
    shown.setPointSize(font.Size);
    QApplication::setFont(shown);
    // The host's own windows are Portuguese, and so is the session until a language is chosen.
    ui::LoadQtTranslations(1);
    return application;
}

}  // namespace host
