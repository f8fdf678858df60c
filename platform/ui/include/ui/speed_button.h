// A flat tool button that never takes the focus: clicking it leaves the focus (and any exit
// check) where it was.
#pragma once

#include "ui/control.h"

namespace ui {

class TSpeedButton : public TGraphicControl {
    UI_CLASS(TSpeedButton, TGraphicControl)
  public:
    explicit TSpeedButton(TComponent* owner);
    using TGraphicControl::Click;
    bool Flat = false;
    int GroupIndex = 0;
    bool Down() const { return down_; }
    void SetDown(bool down);
    void SetGlyphFile(const std::string& path);
    const std::string& GlyphFile() const { return glyphFile_; }
    void Assign(const TComponent& source) override;

  private:
    bool down_ = false;
    std::string glyphFile_;
};

}  // namespace ui
