// A text label; clickable (OnClick), with the "&" accelerator shown underlined.
#pragma once

#include "ui/control.h"

namespace ui {

class TCustomLabel : public TGraphicControl {
    UI_CLASS(TCustomLabel, TGraphicControl)
  public:
    bool AutoSize = true;
    bool Transparent = false;
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    void Assign(const TComponent& source) override;

  protected:
    explicit TCustomLabel(TComponent* owner);

  private:
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

class TLabel : public TCustomLabel {
    UI_CLASS(TLabel, TCustomLabel)
  public:
    explicit TLabel(TComponent* owner) : TCustomLabel(owner) {}
    // The control the label names: a data-aware one's field is called by the label's caption
    // in its messages, unless the field has a label of its own.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);
    void Assign(const TComponent& source) override;
    void Notification(TComponent* component) override;

  private:
    TWinControl* focusControl_ = nullptr;
};

}  // namespace ui
