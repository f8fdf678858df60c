// A tool bar lays out its buttons itself: left to right in the order they were placed, each
// ButtonHeight high (a speed button ButtonWidth wide too; other controls keep their width).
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
    int ButtonWidth = 23;
    int ButtonHeight = 22;
    void Realigned() override;
    void Assign(const TComponent& source) override;

  private:
    bool arranging_ = false;
};

}  // namespace ui
