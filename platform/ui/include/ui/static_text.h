// A text in a frame of its own (a figure beside its caption): a windowed control that takes
// no focus, with the alignment and the sunken or single border of the class library's.
#pragma once

#include "ui/win_control.h"

namespace ui {

enum class TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TCustomStaticText : public TWinControl {
    UI_CLASS(TCustomStaticText, TWinControl)
  public:
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TStaticBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TStaticBorderStyle borderStyle);
    void Assign(const TComponent& source) override;

  protected:
    explicit TCustomStaticText(TComponent* owner);

  private:
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TStaticBorderStyle borderStyle_ = TStaticBorderStyle::sbsNone;
};

class TStaticText : public TCustomStaticText {
    UI_CLASS(TStaticText, TCustomStaticText)
  public:
    explicit TStaticText(TComponent* owner) : TCustomStaticText(owner) {}
};

}  // namespace ui
