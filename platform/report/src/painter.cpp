#include "painter.h"

#include <QPaintDevice>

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

QPen Pen(const QColor& color, double width, PenStyle style) {
    QPen pen(color);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(style == PenStyle::Dotted   ? Qt::DotLine
                 : style == PenStyle::Dashed ? Qt::DashLine
                                             : Qt::SolidLine);
    return pen;
}

}  // namespace

void PaintPage(QPainter& painter, const PageContent& page) {
    const Mapper map(painter.device()->logicalDpiX() / 72.0);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (const PageOp& op : page.ops) {
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, TextOp>) {
                    const QRectF box = map(o.box);
                    if (o.background) {
                        painter.fillRect(box, *o.background);
                    }
                    painter.setFont(o.font);
                    painter.setPen(o.color);
                    painter.drawText(box, o.flags, o.text);
                } else if constexpr (std::is_same_v<T, LineOp>) {
                    painter.setPen(Pen(o.color, map(o.width), o.style));
                    painter.drawLine(map(o.from), map(o.to));
                } else if constexpr (std::is_same_v<T, ShapeOp>) {
                    painter.setPen(Pen(o.color, map(o.width), o.style));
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
                    painter.setBrush(Qt::NoBrush);
                } else if constexpr (std::is_same_v<T, ImageOp>) {
                    painter.save();
                    painter.setClipRect(map(o.clip));
                    painter.drawImage(map(o.box), o.image);
                    painter.restore();
                } else if constexpr (std::is_same_v<T, BarsOp>) {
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
