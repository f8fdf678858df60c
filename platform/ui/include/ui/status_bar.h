// A status bar: panels side by side, each with a text and a width (the last one takes the
// rest), or with SimplePanel one text across the whole bar.
#pragma once

#include <string>
#include <vector>

#include "ui/win_control.h"

namespace ui {

struct TStatusPanel {
    std::string Text;
    int Width = 50;
};

class TStatusBar : public TWinControl {
    UI_CLASS(TStatusBar, TWinControl)
  public:
    explicit TStatusBar(TComponent* owner);
    const std::vector<TStatusPanel>& Panels() const { return panels_; }
    void SetPanels(const std::vector<TStatusPanel>& panels);
    void SetPanelText(int index, const std::string& text);
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool simple);
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& text);
    void Assign(const TComponent& source) override;

  private:
    void Redraw();
    std::vector<TStatusPanel> panels_;
    bool simplePanel_ = false;
    std::string simpleText_;
};

}  // namespace ui
