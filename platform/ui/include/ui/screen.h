// The module's screen: the cursor shown over all its windows and the active form. The
// hourglass is a scoped object, so the cursor comes back also when the work raises.
#pragma once

#include "ui/types.h"

namespace ui {

class TCustomForm;

class TScreen {
  public:
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TCustomForm* ActiveForm() const { return activeForm_; }
    void SetActiveForm(TCustomForm* form) { activeForm_ = form; }

  private:
    TCursor cursor_ = crDefault;
    TCustomForm* activeForm_ = nullptr;
};

TScreen& Screen();

class HourGlass {
  public:
    HourGlass();
    ~HourGlass();
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;

  private:
    TCursor saved_;
};

}  // namespace ui
