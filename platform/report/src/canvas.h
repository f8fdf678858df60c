// Canvas: what an element sees while its band prints: the row, the print moment, text
// measuring, and the operations it adds to the page.
#pragma once

#include <string>

#include "page.h"
#include "report/elements.h"
#include "report/row_source.h"
#include "rtl/datetime.h"

namespace report::detail {

class Canvas {
  public:
    Canvas(PageContent& page, const RowReader* row, rtl::TDateTime printMoment)
        : page_(page), row_(row), printMoment_(printMoment) {}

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
};

QRectF ToQt(const Rect& r);
QColor ToQt(Rgb color);

}  // namespace report::detail
