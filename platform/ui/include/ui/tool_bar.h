// A tool bar: a container whose buttons the windows place themselves.
#pragma once

#include "ui/custom_control.h"

namespace ui {

class TToolWindow : public TCustomControl {
    UI_CLASS(TToolWindow, TCustomControl)
  protected:
    using TCustomControl::TCustomControl;
};

class TToolBar : public TToolWindow {
    UI_CLASS(TToolBar, TToolWindow)
  public:
    explicit TToolBar(TComponent* owner);
};

}  // namespace ui
