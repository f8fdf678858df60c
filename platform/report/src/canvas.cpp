// Text measuring happens on a reference image of 720 dpi, ten device pixels to the point, so
// that the layout does not depend on the device the pages go to.
#include "canvas.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>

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

// How far a character's ink stops short of its advance (0 for half a surrogate pair).
double RightBearing(const QFontMetricsF& metrics, QChar c) {
    return c.isSurrogate() ? 0 : metrics.rightBearing(c);
}
double LeftBearing(const QFontMetricsF& metrics, QChar c) {
    return c.isSurrogate() ? 0 : metrics.leftBearing(c);
}

// The whole characters of a line that does not wrap whose ink lies inside the box's width where
// the alignment places the line: what the page shows of it, so that the page's text holds
// nothing that runs under the next element's.
QString Clipped(FontCache& fonts, const FontStyle& style, const QString& line, double width,
                HAlign align) {
    constexpr double kTolerance = 5;  // device pixels: half a point of ink is no overrun
    const double room = width * kMeasureScale;
    // Most texts fit by far: the sum of their characters' advances says so without laying the
    // line out (kerning moves a line by far less than the hundredth kept aside).
    if (const std::optional<double> sum = fonts.CharactersWidth(style, line);
        sum && *sum * 1.01 + kTolerance <= room) {
        return line;
    }
    const QFontMetricsF& metrics = fonts.Metrics(style);
    const double needed = metrics.horizontalAdvance(line);
    if (line.isEmpty() || needed <= room + kTolerance) {
        return line;
    }
    const double start = align == HAlign::Right    ? room - needed
                         : align == HAlign::Center ? (room - needed) / 2
                                                   : 0;
    if (start + LeftBearing(metrics, line.front()) >= -kTolerance &&
        start + needed - RightBearing(metrics, line.back()) <= room + kTolerance) {
        return line;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    qsizetype first = -1, last = -1;
    for (qsizetype at = 0; at >= 0; at = characters.toNextBoundary()) {
        const double x = start + metrics.horizontalAdvance(line.left(at));
        if (first < 0 && at < line.size() && x + LeftBearing(metrics, line[at]) >= -kTolerance) {
            first = at;
        }
        if (at > 0 && x - RightBearing(metrics, line[at - 1]) <= room + kTolerance) {
            last = at;
        }
    }
    return first < 0 || last <= first ? QString() : line.mid(first, last - first);
}

QString ClippedLines(FontCache& fonts, const FontStyle& style, const QString& text, double width,
                     HAlign align) {
    if (!text.contains(QLatin1Char('\n'))) {
        return Clipped(fonts, style, text, width, align);
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = Clipped(fonts, style, line, width, align);
    }
    return lines.join(QLatin1Char('\n'));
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
        metrics_.reset();
        advances_.fill(0);
    }
    return *font_;
}

const QFontMetricsF& FontCache::Metrics(const FontStyle& style) {
    const QFont& font = For(style);
    if (!metrics_) {
        metrics_.emplace(font, &MeasuringDevice());
    }
    return *metrics_;
}

std::optional<double> FontCache::CharactersWidth(const FontStyle& style, const QString& text) {
    const QFontMetricsF& metrics = Metrics(style);
    double width = 0;
    for (const QChar c : text) {
        if (c.unicode() >= advances_.size()) {
            return std::nullopt;
        }
        double& advance = advances_[c.unicode()];
        if (advance == 0) {
            advance = std::max(metrics.horizontalAdvance(c), 1e-9);
        }
        width += advance;
    }
    return width;
}

double Canvas::TextHeight(const Element& element, double width, const std::string& text) const {
    if (text.empty()) {
        return 0;
    }
    const QRectF needed = fonts_.Metrics(element.Font())
                              .boundingRect(QRectF(0, 0, width * kMeasureScale, 1e7),
                                            TextFlags(element), QString::fromStdString(text));
    return needed.height() / kMeasureScale;
}

void Canvas::Text(const Element& element, const Rect& at, const std::string& text, bool pageText) {
    TextOp op;
    op.box = ToQt(at);
    op.font = fonts_.For(element.Font());
    op.text = QString::fromStdString(text);
    // A page text still holds its placeholders, not the numbers it will show.
    if (!element.WordWrap() && !pageText) {
        op.text = ClippedLines(fonts_, element.Font(), op.text, at.width, element.Alignment());
    }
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
