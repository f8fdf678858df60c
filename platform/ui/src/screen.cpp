// The screen cursor is Qt's override cursor, set at most once for this module.
#include "ui/screen.h"

#include <QGuiApplication>

namespace ui {

// Keeps the chosen cursor in one TScreen, made on the first call, and mirrors it in Qt's override
// cursor. HourGlass saves the current cursor and puts it back at the end of its scope, so nested
// ones unwind in order.
TScreen& Screen() {
    static TScreen screen;
    return screen;
}

void TScreen::SetCursor(TCursor cursor) {
    if (cursor == cursor_) {
        return;
    }
    const bool hadOverride = cursor_ != crDefault;
    cursor_ = cursor;
    if (QGuiApplication::instance() == nullptr) {
        return;
    }
    // Qt stacks override cursors, so the old one is popped before another is pushed.
    if (hadOverride) {
        QGuiApplication::restoreOverrideCursor();
    }
    if (cursor != crDefault) {
        QGuiApplication::setOverrideCursor(cursor == crHourGlass ? Qt::WaitCursor
                                                                 : Qt::ArrowCursor);
    }
}

HourGlass::HourGlass() : saved_(Screen().Cursor()) {
    Screen().SetCursor(crHourGlass);
}

HourGlass::~HourGlass() {
    Screen().SetCursor(saved_);
}

}  // namespace ui
