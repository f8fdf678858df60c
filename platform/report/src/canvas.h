// Canvas: what an element sees while its band prints: the row, the print moment, text
// measuring, and the operations it adds to the page.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <optional>
#include <string>

#include "page.h"
#include "report/elements.h"
#include "report/row_source.h"
#include "rtl/datetime.h"

namespace report::detail {

// The fonts of one report run. Most texts of a report share a font, which is made once; the
// texts drawn with that one QFont then compare equal at once when the painter sets it.
class FontCache {
  public:
    const QFont& For(const FontStyle& style);
    // The font's measures on the reference device of 720 dpi (ten device pixels a point).
    const QFontMetricsF& Metrics(const FontStyle& style);
    // At least the width the text needs there, from each character's own advance, known once
    // for the characters of Latin-1; nothing when the text has others.
    std::optional<double> CharactersWidth(const FontStyle& style, const QString& text);

  private:
    FontStyle style_;
    std::optional<QFont> font_;
    std::optional<QFontMetricsF> metrics_;
    std::array<double, 256> advances_{};  // 0: not measured yet
};

class Canvas {
  public:
    Canvas(PageContent& page, const RowReader* row, rtl::TDateTime printMoment, FontCache& fonts)
        : page_(page), row_(row), printMoment_(printMoment), fonts_(fonts) {}

    const RowReader* Row() const { return row_; }
    rtl::TDateTime PrintMoment() const { return printMoment_; }

    // The height the text needs in the element's font, wrapped to the width.
    double TextHeight(const Element& element, double width, const std::string& text) const;

    void Text(const Element& element, const Rect& at, const std::string& text,
              bool pageText = false);
    void Add(PageOp op) { page_.ops.push_back(std::move(op)); }

  private:
    PageContent& page_;
    const RowReader* row_;
    rtl::TDateTime printMoment_;
    FontCache& fonts_;
};

QRectF ToQt(const Rect& r);
QColor ToQt(Rgb color);

}  // namespace report::detail
