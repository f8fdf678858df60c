// The screenshot of `erp-host run --screenshot`: waits for the first window that a module
// shows (a modal one inside the export's own loop, a modeless one after the export has
// returned), saves it as a PNG once it has been laid out and painted, tells what it saved
// and closes it through its own close protocol.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace host {

class WindowCapture : public QObject {
  public:
    // done receives the line that names what was saved, or the error.
    WindowCapture(std::string pngPath, std::function<void(const std::string&)> done);

    bool finished() const { return finished_; }
    bool saved() const { return saved_; }

  private:
    void poll();
    static QWidget* shownWindow();

    std::string pngPath_;
    std::function<void(const std::string&)> done_;
    QTimer timer_;
    QPointer<QWidget> seen_;
    bool finished_ = false;
    bool saved_ = false;
};

}  // namespace host
