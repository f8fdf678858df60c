/*
 * Draws visible windows by grabbing them after pending events, and runs benchmark pairs inside one
 * QApplication's lifetime.
 */
#include "offscreen_widgets.h"

#include <stdlib.h>

#include <QApplication>
#include <QWidget>

void DrawWindows() {
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->grab();
        }
    }
}

int RunOffscreen(int argc, char** argv, std::vector<bench::Pair> (*pairs)(), void (*freeShared)()) {
    setenv("XDG_CONFIG_HOME", bench::PrivateFile("config").c_str(), 1);
    // QApplication reads this when constructed; the 0 keeps a platform already set in the
    // environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const int status = bench::Run(argc, argv, pairs());
    if (freeShared)
        freeShared();
    return status;
}
