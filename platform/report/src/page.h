// A laid-out page as a list of drawing operations in points from the page's top-left corner.
// Everything an element showed is resolved when its band prints, except page numbers and page
// counts, which are filled in when the page is finished (a group header that moves to the
// next page with its first row must show that page's number).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "report/elements.h"

namespace report::detail {

struct TextOp {
    QRectF box;
    QString text;
    QFont font;
    int flags = 0;  // Qt alignment and wrap flags
    QColor color;
    std::optional<QColor> background;
    bool pageText = false;  // text still holds "{page}" and "{pages}"
};

struct LineOp {
    QPointF from, to;
    double width = 0;
    PenStyle style = PenStyle::Solid;
    QColor color;
};

struct ShapeOp {
    QRectF box;
    Shape::Kind kind = Shape::Kind::Rectangle;
    double width = 0;
    PenStyle style = PenStyle::Solid;
    QColor color;
    std::optional<QColor> fill;
};

struct ImageOp {
    QRectF box;  // where the picture's pixels go, already fitted
    QImage image;
    QRectF clip;
};

// Filled rectangles drawn without smoothing: bar-code bars and QR modules.
struct BarsOp {
    std::vector<QRectF> bars;
    QColor color;
};

using PageOp = std::variant<TextOp, LineOp, ShapeOp, ImageOp, BarsOp>;

struct PageContent {
    double width = 0, height = 0;  // points
    std::vector<PageOp> ops;
};

void ShiftVertically(PageOp& op, double dy);

}  // namespace report::detail
