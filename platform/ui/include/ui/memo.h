// A multi-line edit; Enter makes a new line unless a form's key preview takes it.
#pragma once

#include "ui/edit.h"

namespace ui {

class TCustomMemo : public TCustomEdit {
    UI_CLASS(TCustomMemo, TCustomEdit)
  protected:
    explicit TCustomMemo(TComponent* owner);
};

class TMemo : public TCustomMemo {
    UI_CLASS(TMemo, TCustomMemo)
  public:
    explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

}  // namespace ui
