/*
 * Saves a picture of the first window shown, closes that window and reports the outcome through
 * done_. The event filter notices the show and queues saveShownWindow, which runs once the event
 * loop is reached again.
 */
#include "host/window_capture.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPixmap>

#include "ui/window_picture.h"

namespace host {

WindowCapture::WindowCapture(std::string pngPath, std::function<void(const std::string&)> done)
    : pngPath_(std::move(pngPath)), done_(std::move(done)) {
    QApplication::instance()->installEventFilter(this);
}

WindowCapture::~WindowCapture() {
    QApplication::instance()->removeEventFilter(this);
}

QWidget* WindowCapture::shownWindow() {
    // A modal window comes first, as it is the one waiting for the user.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow())
            return widget;
    }
    return nullptr;
}

bool WindowCapture::eventFilter(QObject* watched, QEvent* event) {
    // pending_ keeps several shows in a row from queuing more than one picture; finished_ ends the
    // watch after the first.
    if (event->type() == QEvent::Show && !finished_ && !pending_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        pending_ = true;
        // Queued behind what the show posted (the layout requests), so it runs after them.
        QMetaObject::invokeMethod(this, &WindowCapture::saveShownWindow, Qt::QueuedConnection);
    }
    // The event is only observed and goes on to its receiver.
    return false;
}

void WindowCapture::saveShownWindow() {
    pending_ = false;
    QCoreApplication::sendPostedEvents();  // what the layout posted in its turn
    QWidget* window = shownWindow();
    if (!window)
        return;  // shown and hidden again: the next window shown is the one
    // Set before the window is closed, so a window shown as a result is not captured too.
    finished_ = true;
    std::string title = window->windowTitle().toStdString();
    std::string line = "window \"" + title + "\"";
    if (auto* box = qobject_cast<QMessageBox*>(window))
        line += " message \"" + box->text().toStdString() + "\"";
    saved_ = ui::WindowPicture(*window).save(QString::fromStdString(pngPath_), "PNG");
    if (saved_) {
        line += " saved to " + pngPath_;
    } else {
        line = "cannot write the screenshot " + pngPath_ + " of " + line;
    }
    // Closed even when saving failed, so a modal call waiting on the window can return.
    window->close();
    done_(line);
}

}  // namespace host
