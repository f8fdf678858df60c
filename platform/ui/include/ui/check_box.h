// A check box. As in the class library, changing Checked, by the user or by code, fires
// OnClick.
#pragma once

#include "ui/button.h"

namespace ui {

class TCustomCheckBox : public TButtonControl {
    UI_CLASS(TCustomCheckBox, TButtonControl)
  public:
    bool Checked() const { return checked_; }
    virtual void SetChecked(bool checked);
    void Assign(const TComponent& source) override;

  protected:
    explicit TCustomCheckBox(TComponent* owner);
    // Asked before the user's toggle takes effect; a refusal leaves the box as it was.
    virtual bool CanToggle() { return true; }
    // Runs when the user toggles the box, before OnClick.
    virtual void Toggled() {}

  private:
    bool checked_ = false;
};

class TCheckBox : public TCustomCheckBox {
    UI_CLASS(TCheckBox, TCustomCheckBox)
  public:
    explicit TCheckBox(TComponent* owner) : TCustomCheckBox(owner) {}
};

}  // namespace ui
