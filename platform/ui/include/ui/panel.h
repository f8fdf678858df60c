// A panel: a container with an optional centred caption and bevels; clickable.
#pragma once

#include "ui/custom_control.h"

namespace ui {

// Keeps a container's caption switch and its two bevels; the base class holds the state, and its
// protected constructor leaves TPanel as the one to create.
enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
    UI_CLASS(TCustomPanel, TCustomControl)
  public:
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool show);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    // Has no setter, so UI_FORM_SET_ENUM assigns it directly, while BevelOuter goes through
    // SetBevelOuter.
    TBevelCut BevelInner = TBevelCut::bvNone;
    void Assign(const TComponent& source) override;

  protected:
    explicit TCustomPanel(TComponent* owner);

  private:
    bool showCaption_ = true;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
};

class TPanel : public TCustomPanel {
    UI_CLASS(TPanel, TCustomPanel)
  public:
    explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

}  // namespace ui
