// A button with a picture. It is a TButton, not a TSpeedButton: code that looks for speed
// buttons by exact class name passes it by.
#pragma once

#include "ui/button.h"

namespace ui {

class TBitBtn : public TButton {
    UI_CLASS(TBitBtn, TButton)
  public:
    explicit TBitBtn(TComponent* owner);
    // A picture file drawn beside the caption.
    void SetGlyphFile(const std::string& path);
    const std::string& GlyphFile() const { return glyphFile_; }
    void Assign(const TComponent& source) override;

  private:
    std::string glyphFile_;
};

}  // namespace ui
