/*
 * Replays a page's drawing operations on a painter in list order, so later ones cover earlier
 * ones. Positions, sizes and line widths go from points to device units through one scale, while
 * fonts are handed over unscaled. A small cache tracks the painter's font and text colour, so code
 * that changes the pen must go through it or restore the painter's state afterwards.
 */
#include "painter.h"

#include <QPaintDevice>

#include <optional>

namespace report::detail {

namespace {

class Mapper {
  public:
    explicit Mapper(double scale) : scale_(scale) {}
    double operator()(double v) const { return v * scale_; }
    QPointF operator()(const QPointF& p) const { return p * scale_; }
    QRectF operator()(const QRectF& r) const {
        return QRectF(r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_);
    }

  private:
    double scale_;
};

// Expects the width in device units already, so callers map it first. Flat caps make a line end
// exactly at its end points instead of half a pen width beyond.
QPen Pen(const QColor& color, double width, PenStyle style) {
    QPen pen(color);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(style == PenStyle::Dotted   ? Qt::DotLine
                 : style == PenStyle::Dashed ? Qt::DashLine
                                             : Qt::SolidLine);
    return pen;
}

// Gives the painter a font or a text pen only when it differs from the one it has: a listing's
// texts share one font and colour, and setting a font makes the painter resolve it for its
// device again (500 times a page for 10 columns of 50 rows).
class PenAndFont {
  public:
    explicit PenAndFont(QPainter& painter) : painter_(painter) {}

    void SetFont(const QFont& font) {
        // An empty optional differs from every font, so the first text of a page sets its font
        // whatever the painter held before.
        if (font_ != font) {
            painter_.setFont(font);
            font_ = font;
        }
    }
    void SetTextPen(const QColor& color) {
        if (textColor_ != color) {
            painter_.setPen(color);
            textColor_ = color;
        }
    }
    void SetPen(const QPen& pen) {
        painter_.setPen(pen);
        // Forgets the text colour because the pen now belongs to a line or shape. Without this, a
        // following text in the remembered colour would skip its setPen and be drawn with that
        // other pen.
        textColor_.reset();
    }

  private:
    QPainter& painter_;
    std::optional<QFont> font_;
    std::optional<QColor> textColor_;  // when the pen is the plain one of a text's colour
};

}  // namespace

void PaintPage(QPainter& painter, const PageContent& page) {
    // At 720 dpi a point becomes 10 units, at 144 dpi 2. The horizontal resolution serves both
    // axes.
    const Mapper map(painter.device()->logicalDpiX() / 72.0);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    PenAndFont pens(painter);
    for (const PageOp& op : page.ops) {
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, TextOp>) {
                    const QRectF box = map(o.box);
                    if (o.background) {
                        painter.fillRect(box, *o.background);
                    }
                    pens.SetFont(o.font);
                    pens.SetTextPen(o.color);
                    painter.drawText(box, o.flags, o.text);
                } else if constexpr (std::is_same_v<T, LineOp>) {
                    pens.SetPen(Pen(o.color, map(o.width), o.style));
                    painter.drawLine(map(o.from), map(o.to));
                } else if constexpr (std::is_same_v<T, ShapeOp>) {
                    pens.SetPen(Pen(o.color, map(o.width), o.style));
                    painter.setBrush(o.fill ? QBrush(*o.fill) : QBrush(Qt::NoBrush));
                    const QRectF box = map(o.box);
                    switch (o.kind) {
                        case Shape::Kind::Rectangle:
                            painter.drawRect(box);
                            break;
                        case Shape::Kind::RoundedRectangle:
                            painter.drawRoundedRect(box, map(4.0), map(4.0));
                            break;
                        case Shape::Kind::Ellipse:
                            painter.drawEllipse(box);
                            break;
                    }
                    // The brush isn't tracked by the cache, so it is put back here and a shape's
                    // fill can't reach later operations.
                    painter.setBrush(Qt::NoBrush);
                } else if constexpr (std::is_same_v<T, ImageOp>) {
                    // Save and restore confine the clip to this picture; otherwise everything
                    // after it would be clipped too.
                    painter.save();
                    painter.setClipRect(map(o.clip));
                    painter.drawImage(map(o.box), o.image);
                    painter.restore();
                } else if constexpr (std::is_same_v<T, BarsOp>) {
                    // The pen is changed behind the cache's back here, which works because restore
                    // brings back the pen the cache remembers, along with the antialiasing hint.
                    painter.save();
                    painter.setRenderHint(QPainter::Antialiasing, false);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(o.color);
                    for (const QRectF& bar : o.bars) {
                        painter.drawRect(map(bar));
                    }
                    painter.restore();
                }
            },
            op);
    }
}

}  // namespace report::detail
