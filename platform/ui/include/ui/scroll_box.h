// A scrolled container; its scrolled area grows to hold every child.
#pragma once

#include "ui/form.h"

namespace ui {

class TScrollBox : public TScrollingWinControl {
    UI_CLASS(TScrollBox, TScrollingWinControl)
  public:
    explicit TScrollBox(TComponent* owner);
    void Realigned() override;
};

}  // namespace ui
