// A framed container with a caption.
#pragma once

#include "ui/custom_control.h"

namespace ui {

class TCustomGroupBox : public TCustomControl {
    UI_CLASS(TCustomGroupBox, TCustomControl)
  protected:
    explicit TCustomGroupBox(TComponent* owner);
};

class TGroupBox : public TCustomGroupBox {
    UI_CLASS(TGroupBox, TCustomGroupBox)
  public:
    explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
};

}  // namespace ui
