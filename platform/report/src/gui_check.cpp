/*
 * Stops the report with an error unless an application object exists and is a QGuiApplication; a
 * plain QCoreApplication is refused too.
 */
#include "gui_check.h"

#include <QGuiApplication>

#include "report/report_error.h"

namespace report::detail {

void RequireGuiApplication() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        throw EReportError("the report engine needs the program's QGuiApplication to draw text");
    }
}

}  // namespace report::detail
