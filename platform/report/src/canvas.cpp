// Text measuring happens on a reference image of 720 dpi, ten device pixels to the point, so
// that the layout does not depend on the device the pages go to.
#include "canvas.h"

#include <QFontMetricsF>

#include "fonts_internal.h"

namespace report::detail {

namespace {

constexpr double kMeasureScale = 10;  // device pixels per point

const QImage& MeasuringDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(72 * kMeasureScale / 0.0254));
        image.setDotsPerMeterY(qRound(72 * kMeasureScale / 0.0254));
        return image;
    }();
    return device;
}

int TextFlags(const Element& element) {
    int flags = 0;
    switch (element.Alignment()) {
        case HAlign::Left:
            flags |= Qt::AlignLeft;
            break;
        case HAlign::Center:
            flags |= Qt::AlignHCenter;
            break;
        case HAlign::Right:
            flags |= Qt::AlignRight;
            break;
        case HAlign::Justify:
            flags |= Qt::AlignJustify;
            break;
    }
    switch (element.VerticalAlignment()) {
        case VAlign::Top:
            flags |= Qt::AlignTop;
            break;
        case VAlign::Center:
            flags |= Qt::AlignVCenter;
            break;
        case VAlign::Bottom:
            flags |= Qt::AlignBottom;
            break;
    }
    if (element.WordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    return flags;
}

}  // namespace

QRectF ToQt(const Rect& r) {
    return QRectF(r.x, r.y, r.width, r.height);
}

QColor ToQt(Rgb color) {
    return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>(color & 0xFF));
}

const QFont& FontCache::For(const FontStyle& style) {
    if (!font_ || !(style == style_)) {
        font_ = MakeFont(style);
        style_ = style;
    }
    return *font_;
}

double Canvas::TextHeight(const Element& element, double width, const std::string& text) const {
    if (text.empty()) {
        return 0;
    }
    QFontMetricsF metrics(fonts_.For(element.Font()), &MeasuringDevice());
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, width * kMeasureScale, 1e7),
                                               TextFlags(element), QString::fromStdString(text));
    return needed.height() / kMeasureScale;
}

void Canvas::Text(const Element& element, const Rect& at, const std::string& text, bool pageText) {
    TextOp op;
    op.box = ToQt(at);
    op.text = QString::fromStdString(text);
    op.font = fonts_.For(element.Font());
    op.flags = TextFlags(element);
    op.color = ToQt(element.Color());
    if (!element.Transparent()) {
        op.background = ToQt(element.BackColor());
    }
    op.pageText = pageText;
    page_.ops.push_back(std::move(op));
}

void ShiftVertically(PageOp& op, double dy) {
    std::visit(
        [dy](auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, LineOp>) {
                o.from.ry() += dy;
                o.to.ry() += dy;
            } else if constexpr (std::is_same_v<T, BarsOp>) {
                for (QRectF& bar : o.bars) {
                    bar.translate(0, dy);
                }
            } else if constexpr (std::is_same_v<T, ImageOp>) {
                o.box.translate(0, dy);
                o.clip.translate(0, dy);
            } else {
                o.box.translate(0, dy);
            }
        },
        op);
}

}  // namespace report::detail
