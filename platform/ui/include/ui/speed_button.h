// A flat tool button that never takes the focus: clicking it leaves the focus (and any exit
// check) where it was.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/control.h"
#include "ui/glyphs.h"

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
    // A standard picture: above the caption on a tall button (a tool bar's), beside it on a
    // low one, alone on a narrow one (the preview's page buttons).
    void SetGlyph(TStandardGlyph glyph);
    TStandardGlyph Glyph() const { return glyph_; }
    // A picture of the window's own (PNG bytes), beside the caption; it replaces a standard one.
    void SetGlyphPicture(const std::vector<std::uint8_t>& png);
    const std::vector<std::uint8_t>& GlyphPicture() const { return glyphPicture_; }
    void Assign(const TComponent& source) override;

  private:
    bool down_ = false;
    std::string glyphFile_;
    TStandardGlyph glyph_ = TStandardGlyph::sgNone;
    std::vector<std::uint8_t> glyphPicture_;
};

}  // namespace ui
