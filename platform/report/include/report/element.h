// Element: one printed thing on a band (a label, a field, a line, a picture, a code). Every
// property can change at run time, also from a band's before-print hook; a band prints its
// elements as they stand at that moment, so a hook that hides an element for one row must show
// it again for the next.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "report/units.h"

namespace report {

namespace detail {
class Canvas;
}

// Families are the layouts' names ("Arial"); the engine maps them to the installed
// metric-compatible fonts (fonts.h).
struct FontStyle {
    std::string family = "Arial";
    double size = 8;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontStyle&) const = default;
};

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

using Rgb = std::uint32_t;  // 0xRRGGBB
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;

class Element {
  public:
    explicit Element(std::string name);
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element();

    const std::string& Name() const { return name_; }

    const Rect& Bounds() const { return bounds_; }
    void SetBounds(double x, double y, double width, double height) {
        bounds_ = {x, y, width, height};
    }
    void SetLeft(double x) { bounds_.x = x; }
    void SetTop(double y) { bounds_.y = y; }
    void SetWidth(double width) { bounds_.width = width; }
    void SetHeight(double height) { bounds_.height = height; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Higher values print over lower ones; equal values print in the order they were added.
    int ZOrder() const { return zOrder_; }
    void SetZOrder(int z) { zOrder_ = z; }

    const FontStyle& Font() const { return font_; }
    FontStyle& Font() { return font_; }
    void SetFont(FontStyle font) { font_ = std::move(font); }
    HAlign Alignment() const { return hAlign_; }
    void SetAlignment(HAlign align) { hAlign_ = align; }
    VAlign VerticalAlignment() const { return vAlign_; }
    void SetVerticalAlignment(VAlign align) { vAlign_ = align; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { wordWrap_ = wrap; }
    // A transparent element lets what lies below show; an opaque one fills its box first.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    Rgb Color() const { return color_; }  // text and pen
    void SetColor(Rgb color) { color_ = color; }
    Rgb BackColor() const { return backColor_; }
    void SetBackColor(Rgb color) { backColor_ = color; }

    // Free for the code that owns the layout (for example "logo already loaded").
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // The height the element needs on this row: its own height unless it stretches.
    virtual double PrintHeight(const detail::Canvas& canvas) const { return bounds_.height; }
    // Draws the element into the box `at` (page coordinates, height as PrintHeight gave).
    virtual void Draw(detail::Canvas& canvas, const Rect& at) const = 0;

  private:
    std::string name_;
    Rect bounds_;
    bool visible_ = true;
    int zOrder_ = 0;
    FontStyle font_;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    bool wordWrap_ = false;
    bool transparent_ = true;
    Rgb color_ = kBlack;
    Rgb backColor_ = kWhite;
    int tag_ = 0;
};

}  // namespace report
