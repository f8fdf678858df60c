// Printing of the element kinds: each resolves what it shows for the current row and adds the
// drawing operations to the page.
#include "report/elements.h"

#include <algorithm>

#include "canvas.h"
#include "picture_data.h"
#include "report/band.h"
#include "report/report_error.h"
#include "rtl/date_format.h"
#include "rtl/number_format.h"

namespace report {

using detail::Canvas;
using detail::ToQt;

namespace {

// The element's own source wins over the row of the band being printed, so one element can show
// data from elsewhere. With neither, printing stops with the element's name in the message.
const RowReader& RequireRow(const Canvas& canvas, const RowReader* own, const Element& element) {
    const RowReader* row = own != nullptr ? own : canvas.Row();
    if (row == nullptr) {
        throw EReportError("element '" + element.Name() +
                           "' shows a field but its band prints no data");
    }
    return *row;
}

bool IsDateKind(data::VarType type) {
    return type == data::VarType::Date;
}

}  // namespace

std::string FormatForPrint(const data::Variant& value, const std::string& displayFormat,
                           const std::string& sourceText) {
    // A cleared value skips the format, so it prints as its source text and not as a formatted
    // zero or date.
    if (displayFormat.empty() || data::VarIsClear(value)) {
        return sourceText;
    }
    if (IsDateKind(value.Type())) {
        return rtl::FormatDateTime(displayFormat, value.ToDateTime());
    }
    if (value.IsNumeric()) {
        return rtl::FormatFloat(displayFormat, value.ToDouble());
    }
    // The format applies to dates and numbers only; other kinds, such as strings, print as they
    // are.
    return sourceText;
}

void Label::Draw(Canvas& canvas, const Rect& at) const {
    canvas.Text(*this, at, text_);
}

// Without a format of its own the element leaves the text to the row's display text. With one it
// starts from the raw value, and the value's plain string is what remains when the format does not
// apply.
std::string DataText::TextFor(const RowReader& row) const {
    if (displayFormat_.empty()) {
        return row.DisplayText(field_);
    }
    const data::Variant value = row.Value(field_);
    return FormatForPrint(value, displayFormat_, value.ToString());
}

void DataText::Draw(Canvas& canvas, const Rect& at) const {
    canvas.Text(*this, at, TextFor(RequireRow(canvas, Source(), *this)));
}

Memo::Memo(std::string name) : DataText(std::move(name)) {
    SetWordWrap(true);
}

void Memo::AddLine(const std::string& line) {
    if (!text_.empty()) {
        text_ += '\n';
    }
    text_ += line;
}

// A field takes precedence over lines added with AddLine. PrintHeight and Draw both take their
// text from here, so the measured height belongs to the text that is drawn.
std::string Memo::Content(const Canvas& canvas) const {
    if (Field().empty()) {
        return text_;
    }
    return TextFor(RequireRow(canvas, Source(), *this));
}

double Memo::PrintHeight(const Canvas& canvas) const {
    if (!stretch_) {
        return Bounds().height;
    }
    // The design height is the minimum: a memo 12 high whose text needs 36 returns 36, one whose
    // text needs 8 returns 12.
    return std::max(Bounds().height, canvas.TextHeight(*this, Bounds().width, Content(canvas)));
}

void Memo::Draw(Canvas& canvas, const Rect& at) const {
    canvas.Text(*this, at, Content(canvas));
}

void Image::Draw(Canvas& canvas, const Rect& at) const {
    const QImage& image = detail::PictureData::Of(picture_);
    if (image.isNull()) {
        return;
    }
    const QRectF box = ToQt(at);
    // The first box is where the picture goes and may be replaced below; the last stays the
    // element's box, so a picture larger than the element can be cut off there.
    detail::ImageOp op{box, image, box};
    if (fit_ != ImageFit::Stretch) {
        QSizeF size;
        if (fit_ == ImageFit::Center) {
            // The picture's own size: its resolution when it has one, else 96 dpi.
            const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96;
            const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96;
            // Pixels become points, 72 to the inch: 192 pixels at 96 dpi are 144 points. The two
            // directions are converted apart, as their resolutions may differ.
            size = QSizeF(image.width() * 72 / dpiX, image.height() * 72 / dpiY);
        } else {
            // The largest size of the same proportions that fits: 200 by 100 pixels in a box of 50
            // by 50 gives 50 by 25.
            size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        }
        op.box = QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    canvas.Add(std::move(op));
}

void Line::Draw(Canvas& canvas, const Rect& at) const {
    const QPointF from(at.x, at.y);
    // The line follows the top or the left edge of the box; the other dimension has no effect on
    // it.
    const QPointF to = direction_ == Direction::Horizontal ? QPointF(at.Right(), at.y)
                                                           : QPointF(at.x, at.Bottom());
    canvas.Add(detail::LineOp{from, to, penWidth_, style_, ToQt(Color())});
}

void Shape::Draw(Canvas& canvas, const Rect& at) const {
    detail::ShapeOp op{ToQt(at), kind_, penWidth_, style_, ToQt(Color()), std::nullopt};
    if (!Transparent()) {
        op.fill = ToQt(BackColor());
    }
    canvas.Add(std::move(op));
}

SystemValue::SystemValue(std::string name) : Element(std::move(name)) {}

// Tells LayoutReport whether a counting pass is needed. A plain page number needs one as soon as
// its own format mentions the total.
bool SystemValue::NeedsPageCount() const {
    if (kind_ == SystemKind::PageCount || kind_ == SystemKind::PageNumberOfCount) {
        return true;
    }
    return kind_ == SystemKind::PageNumber && format_.find("{pages}") != std::string::npos;
}

void SystemValue::Draw(Canvas& canvas, const Rect& at) const {
    auto formatOr = [&](const char* fallback) {
        return format_.empty() ? std::string(fallback) : format_;
    };
    switch (kind_) {
        case SystemKind::Date:
            canvas.Text(*this, at,
                        rtl::FormatDateTime(formatOr("dd/mm/yyyy"), canvas.PrintMoment()));
            return;
        case SystemKind::Time:
            canvas.Text(*this, at, rtl::FormatDateTime(formatOr("hh:nn:ss"), canvas.PrintMoment()));
            return;
        case SystemKind::DateTime:
            canvas.Text(*this, at,
                        rtl::FormatDateTime(formatOr("dd/mm/yyyy hh:nn"), canvas.PrintMoment()));
            return;
        case SystemKind::PageNumber:
            // The last argument marks a text whose placeholders are still open;
            // LayoutRun::ClosePage fills them in when the page is finished.
            canvas.Text(*this, at, formatOr("{page}"), true);
            return;
        case SystemKind::PageCount:
            canvas.Text(*this, at, formatOr("{pages}"), true);
            return;
        case SystemKind::PageNumberOfCount:
            canvas.Text(*this, at, formatOr("Página {page} de {pages}"), true);
            return;
    }
}

// Only the band's address is kept, so the band must outlive its use here. The layout compares this
// address to find the rows to accumulate.
void AggregateText::SumOf(DataBand& over, std::string field) {
    kind_ = Kind::Sum;
    over_ = &over;
    field_ = std::move(field);
}

void AggregateText::CountOf(DataBand& over) {
    kind_ = Kind::Count;
    over_ = &over;
    field_.clear();
}

void AggregateText::Accumulate(const RowReader& row) {
    // Each row counts, also one whose field is cleared; such a row only adds nothing to the sum.
    ++count_;
    if (kind_ == Kind::Sum) {
        const data::Variant value = row.Value(field_);
        if (!data::VarIsClear(value)) {
            sum_ += value.ToCurrency();
        }
    }
}

void AggregateText::Reset() {
    count_ = 0;
    sum_ = rtl::Currency();
}

data::Variant AggregateText::Value() const {
    return kind_ == Kind::Sum ? data::Variant(sum_) : data::Variant(count_);
}

void AggregateText::Draw(Canvas& canvas, const Rect& at) const {
    if (over_ == nullptr) {
        throw EReportError("aggregate '" + Name() + "' has no data band to count or sum");
    }
    const data::Variant value = Value();
    // The sum or count goes through the same formatting as a data field; without a format it
    // prints as its plain string.
    canvas.Text(*this, at, FormatForPrint(value, displayFormat_, value.ToString()));
}

}  // namespace report
