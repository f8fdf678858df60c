// A radio button; the checked one of a parent's radio buttons unchecks its siblings.
#pragma once

#include "ui/button.h"

namespace ui {

class TRadioButton : public TButtonControl {
    UI_CLASS(TRadioButton, TButtonControl)
  public:
    explicit TRadioButton(TComponent* owner);
    bool Checked() const;
    void SetChecked(bool checked);
    void Assign(const TComponent& source) override;
};

}  // namespace ui
