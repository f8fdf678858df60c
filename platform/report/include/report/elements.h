// The kinds of printed elements. Texts that come from data read the row of the band that prints
// them; a display format, when set, replaces the source's own text: numbers take FormatFloat
// formats ("#,0.00;-#,0.00"), dates FormatDateTime formats ("dd/mm/yyyy").
#pragma once

#include <string>
#include <vector>

#include "data/variant.h"
#include "report/element.h"
#include "report/picture.h"

namespace report {

class DataBand;
class Group;
class RowReader;

class Label : public Element {
  public:
    using Element::Element;
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    void Draw(detail::Canvas& canvas, const Rect& at) const override;

  private:
    std::string text_;
};

// Formats a field value for printing: the format when there is one, else the source's text.
std::string FormatForPrint(const data::Variant& value, const std::string& displayFormat,
                           const std::string& sourceText);

class DataText : public Element {
  public:
    using Element::Element;
    const std::string& Field() const { return field_; }
    void SetField(std::string field) { field_ = std::move(field); }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(std::string format) { displayFormat_ = std::move(format); }
    // Reads another source than the band's (a second query, a parameter row); null: the band's.
    void SetSource(const RowReader* source) { source_ = source; }
    const RowReader* Source() const { return source_; }

    std::string TextFor(const RowReader& row) const;
    void Draw(detail::Canvas& canvas, const Rect& at) const override;

  private:
    std::string field_;
    std::string displayFormat_;
    const RowReader* source_ = nullptr;
};

// Several lines of text, its own or a field's. A stretching memo makes its band as tall as the
// text needs; one that does not stretch clips the text to its box.
class Memo : public DataText {
  public:
    explicit Memo(std::string name);
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    void AddLine(const std::string& line);
    void Clear() { text_.clear(); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) { stretch_ = stretch; }

    double PrintHeight(const detail::Canvas& canvas) const override;
    void Draw(detail::Canvas& canvas, const Rect& at) const override;

  private:
    std::string Content(const detail::Canvas& canvas) const;

    std::string text_;
    bool stretch_ = false;
};

enum class ImageFit { Stretch, Center, Proportional };

class Image : public Element {
  public:
    using Element::Element;
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(Picture picture) { picture_ = std::move(picture); }
    void LoadFromFile(const std::string& path) { picture_ = Picture::FromFile(path); }
    void LoadFromBlob(const std::string& bytes) { picture_ = Picture::FromBytes(bytes); }
    void Clear() { picture_ = Picture(); }
    ImageFit Fit() const { return fit_; }
    void SetFit(ImageFit fit) { fit_ = fit; }
    void Draw(detail::Canvas& canvas, const Rect& at) const override;

  private:
    Picture picture_;
    ImageFit fit_ = ImageFit::Stretch;
};

enum class PenStyle { Solid, Dotted, Dashed };

// Lines run along the top edge (horizontal) or the left edge (vertical) of their box, so a
// rule declared at y 36 is drawn at y 36.
class Line : public Element {
  public:
    enum class Direction { Horizontal, Vertical };
    using Element::Element;
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }
    double PenWidth() const { return penWidth_; }
    void SetPenWidth(double points) { penWidth_ = points; }
    PenStyle Style() const { return style_; }
    void SetStyle(PenStyle style) { style_ = style; }
    void Draw(detail::Canvas& canvas, const Rect& at) const override;

  private:
    Direction direction_ = Direction::Horizontal;
    double penWidth_ = 0.75;
    PenStyle style_ = PenStyle::Solid;
};

// A frame: its inside is filled with the back colour unless the shape is transparent.
class Shape : public Element {
  public:
    enum class Kind { Rectangle, RoundedRectangle, Ellipse };
    using Element::Element;
    Kind GetKind() const { return kind_; }
    void SetKind(Kind kind) { kind_ = kind; }
    double PenWidth() const { return penWidth_; }
    void SetPenWidth(double points) { penWidth_ = points; }
    PenStyle Style() const { return style_; }
    void SetStyle(PenStyle style) { style_ = style; }
    void Draw(detail::Canvas& canvas, const Rect& at) const override;

  private:
    Kind kind_ = Kind::Rectangle;
    double penWidth_ = 0.75;
    PenStyle style_ = PenStyle::Solid;
};

enum class SystemKind { Date, Time, DateTime, PageNumber, PageCount, PageNumberOfCount };

// Values the engine knows while printing. Dates and times are the report's print moment
// written with the format (default "dd/mm/yyyy", "hh:nn:ss", "dd/mm/yyyy hh:nn"); page texts
// replace "{page}" and "{pages}" in the format (default "Página {page} de {pages}").
class SystemValue : public Element {
  public:
    explicit SystemValue(std::string name);
    SystemKind Kind() const { return kind_; }
    void SetKind(SystemKind kind) { kind_ = kind; }
    const std::string& Format() const { return format_; }
    void SetFormat(std::string format) { format_ = std::move(format); }
    bool NeedsPageCount() const;
    void Draw(detail::Canvas& canvas, const Rect& at) const override;

  private:
    SystemKind kind_ = SystemKind::Date;
    std::string format_;
};

// A sum or a count over the printed rows of a data band. On the data band itself it counts the
// current row too (a running number); elsewhere (a group footer, a summary) it shows the rows
// since that band last printed and starts again after it prints. ResetAt makes a running
// number start again at every header of the group.
class AggregateText : public Element {
  public:
    enum class Kind { Sum, Count };
    using Element::Element;
    void SumOf(DataBand& over, std::string field);
    void CountOf(DataBand& over);
    void ResetAt(Group* group) { resetAt_ = group; }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(std::string format) { displayFormat_ = std::move(format); }

    DataBand* Over() const { return over_; }
    Group* ResetGroup() const { return resetAt_; }
    void Accumulate(const RowReader& row);
    void Reset();
    data::Variant Value() const;
    void Draw(detail::Canvas& canvas, const Rect& at) const override;

  private:
    Kind kind_ = Kind::Count;
    DataBand* over_ = nullptr;
    Group* resetAt_ = nullptr;
    std::string field_;
    std::string displayFormat_;
    rtl::Currency sum_;
    std::int64_t count_ = 0;
};

// Interleaved 2 of 5 (the bar code of bank slips), drawn as vector bars that fill the box: the
// narrow bar is as wide as the box allows for the digits and the ratio, the bars as tall as
// the box. The text needs an even number of digits.
class Barcode2of5 : public Element {
  public:
    using Element::Element;
    const std::string& Digits() const { return digits_; }
    void SetDigits(std::string digits) { digits_ = std::move(digits); }
    double WideRatio() const { return ratio_; }  // wide bar : narrow bar
    void SetWideRatio(double ratio) { ratio_ = ratio; }
    // The bars as (left, width) in units of the narrow bar, and the total width in those units.
    static std::vector<std::pair<double, double>> Bars(const std::string& digits, double ratio,
                                                       double& totalUnits);
    void Draw(detail::Canvas& canvas, const Rect& at) const override;

  private:
    std::string digits_;
    double ratio_ = 3.0;
};

// A QR code of the text, square modules centred in the box with a quiet zone around them.
class QrCode : public Element {
  public:
    enum class Level { L, M, Q, H };
    using Element::Element;
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int QuietZone() const { return quietZone_; }  // in modules
    void SetQuietZone(int modules) { quietZone_ = modules; }
    Level ErrorLevel() const { return level_; }
    void SetErrorLevel(Level level) { level_ = level; }
    void Draw(detail::Canvas& canvas, const Rect& at) const override;

  private:
    std::string text_;
    int quietZone_ = 4;
    Level level_ = Level::M;
};

}  // namespace report
