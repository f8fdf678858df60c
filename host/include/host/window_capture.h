// The screenshot of `erp-host run --screenshot`: waits for the first window that a module
// shows (a modal one inside the export's own loop, a modeless one after the export has
// returned), saves it as a PNG once it has been laid out and painted, tells what it saved
// and closes it through its own close protocol. It watches the application's events for a
// window being shown and saves in the event-loop pass after that show, once the layout the
// show asked for has run: a window shown at 60 ms is saved at about 60 ms, not at the
// second tick of a 50 ms timer.
#pragma once

#include <QObject>
#include <QWidget>

#include <functional>
#include <string>

namespace host {

class WindowCapture : public QObject {
  public:
    // done receives the line that names what was saved, or the error.
    WindowCapture(std::string pngPath, std::function<void(const std::string&)> done);
    ~WindowCapture() override;

    bool finished() const { return finished_; }
    bool saved() const { return saved_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void saveShownWindow();
    static QWidget* shownWindow();

    std::string pngPath_;
    std::function<void(const std::string&)> done_;
    bool pending_ = false;  // a save waits for the next event-loop pass
    bool finished_ = false;
    bool saved_ = false;
};

}  // namespace host
