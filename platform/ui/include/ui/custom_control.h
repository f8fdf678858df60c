// A windowed control that paints itself: the base of panels and group boxes.
#pragma once

#include "ui/win_control.h"

namespace ui {

class TCustomControl : public TWinControl {
    UI_CLASS(TCustomControl, TWinControl)
  protected:
    using TWinControl::TWinControl;
};

}  // namespace ui
