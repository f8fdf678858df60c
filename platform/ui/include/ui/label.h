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
};

}  // namespace ui
