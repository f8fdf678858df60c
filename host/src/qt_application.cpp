#include "host/qt_application.h"

namespace host {

std::unique_ptr<QApplication> makeApplication() {
    // QApplication keeps references to both for its whole life.
    static int argc = 1;
    static char name[] = "erp-host";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace host
