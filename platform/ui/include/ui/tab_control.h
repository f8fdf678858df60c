// A tab control: a row of tabs named by text, without pages; the window shows what the chosen
// tab stands for. Tabs set by code fire nothing; a tab the user picks fires OnChange.
#pragma once

#include <string>

#include "ui/page_control.h"

namespace ui {

class TTabControl : public TCustomTabControl {
    UI_CLASS(TTabControl, TCustomTabControl)
  public:
    explicit TTabControl(TComponent* owner);
    int TabCount() const;
    void AddTab(const std::string& text);
    void ClearTabs();
    std::string TabText(int index) const;
    // -1 when there is no tab.
    int TabIndex() const;
    void SetTabIndex(int index);
    // Tabs drawn as flat buttons.
    bool FlatButtons() const { return flatButtons_; }
    void SetFlatButtons(bool flat);

    TNotifyEvent OnChange;

  private:
    bool changingByCode_ = false;
    bool flatButtons_ = false;
};

}  // namespace ui
