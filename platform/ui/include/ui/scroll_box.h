// A scrolled container; its scrolled area grows to hold every child.
#pragma once

#include "ui/form.h"

namespace ui {

class TScrollBox : public TScrollingWinControl {
    UI_CLASS(TScrollBox, TScrollingWinControl)
  public:
    explicit TScrollBox(TComponent* owner);
    void Realigned() override;
    // HorzScrollBar.Position: how far the children are scrolled to the left, from 0 to
    // HorzScrollMax (the children's extent less the visible width); a value out of that
    // range is brought into it.
    int HorzScrollPosition() const;
    void SetHorzScrollPosition(int position);
    int HorzScrollMax() const;
};

}  // namespace ui
