// A timer: fires OnTimer every Interval milliseconds while Enabled.
#pragma once

#include <memory>

#include "ui/component.h"
#include "ui/events.h"

namespace ui {

// Declares a periodic timer whose ticking mechanism sits behind the private Clock class, so code
// including this header depends on none of its details.
class TTimer : public TComponent {
    UI_CLASS(TTimer, TComponent)
  public:
    explicit TTimer(TComponent* owner);
    // Needs a body where Clock is complete, since unique_ptr cannot delete a type that is only
    // declared.
    ~TTimer() override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    TNotifyEvent OnTimer;
    void Assign(const TComponent& source) override;

  protected:
    void Timer();

  private:
    class Clock;
    void Restart();
    std::unique_ptr<Clock> clock_;
    bool enabled_ = true;
    int interval_ = 1000;
};

}  // namespace ui
