#include "host/window_capture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>

#include "ui/window_picture.h"

namespace host {

WindowCapture::WindowCapture(std::string pngPath, std::function<void(const std::string&)> done)
    : pngPath_(std::move(pngPath)), done_(std::move(done)) {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
}

QWidget* WindowCapture::shownWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow())
            return widget;
    }
    return nullptr;
}

void WindowCapture::poll() {
    QWidget* window = shownWindow();
    // The first tick that finds a window lets it finish its layout; the next one saves it.
    if (!window || window != seen_) {
        seen_ = window;
        return;
    }
    timer_.stop();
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
    window->close();
    done_(line);
}

}  // namespace host
