// The timer runs a QTimer only while it is enabled, has an interval and has a handler.
#include "ui/timer.h"
#include "qt/guarded.h"

#include <QTimer>

namespace ui {

// Drives OnTimer from a QTimer. Changes to the enabled state or the interval go through Restart,
// while the handler is looked up at each tick.
class TTimer::Clock {
  public:
    QTimer timer;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), clock_(std::make_unique<Clock>()) {
    QObject::connect(&clock_->timer, &QTimer::timeout, Guarded(this, [this] { Timer(); }));
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Restart();
}

void TTimer::Restart() {
    // Stopping first means that each change begins a full new interval.
    clock_->timer.stop();
    // A QTimer with interval 0 would fire on every pass of the event loop.
    if (enabled_ && interval_ > 0) {
        clock_->timer.start(interval_);
    }
}

void TTimer::Timer() {
    if (OnTimer) {
        RunHandler(this, [&] { OnTimer(this); });
    }
}

void TTimer::Assign(const TComponent& source) {
    TComponent::Assign(source);
    const auto& other = dynamic_cast<const TTimer&>(source);
    OnTimer = other.OnTimer;
    // Set directly, so that SetEnabled starts the clock once, with both values in place.
    interval_ = other.interval_;
    SetEnabled(other.enabled_);
}

}  // namespace ui
