// A page control with tab sheets. Changing the page asks OnChanging (which may refuse) and
// then fires OnChange.
#pragma once

#include "ui/win_control.h"

namespace ui {

// Ties tab sheets to the page control that shows them: a sheet knows its control through
// PageControl, the control finds its sheets through Pages, and the active page can be set by sheet
// or by index.
class TPageControl;

class TTabSheet : public TWinControl {
    UI_CLASS(TTabSheet, TWinControl)
  public:
    explicit TTabSheet(TComponent* owner);
    TPageControl* PageControl() const;
    void SetPageControl(TPageControl* pageControl);
    // A form's generated code places a sheet through this call, as it does any control, so the
    // override also runs for sheets that never had SetPageControl called.
    void SetParent(TWinControl* parent) override;
    int PageIndex() const;
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);

  private:
    bool tabVisible_ = true;
};

class TCustomTabControl : public TWinControl {
    UI_CLASS(TCustomTabControl, TWinControl)
  protected:
    using TWinControl::TWinControl;
};

class TPageControl : public TCustomTabControl {
    UI_CLASS(TPageControl, TCustomTabControl)
  public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;
    int PageCount() const;
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

  private:
    // Gives the sheets access to the two private fields below.
    friend class TTabSheet;
    bool changingByCode_ = false;
    int shownIndex_ = -1;
};

}  // namespace ui
