/*
 * Shorthands that create an element on a band at a given left, top and width, fill in its usual
 * settings and return it by reference, so the caller can go on adjusting it.
 */
#include "report/placement.h"

namespace report {

// The text is fixed here, unlike the other helpers, which name a field to read.
Label& Placement::Caption(Band& band, std::string name, double left, double top, double width,
                          std::string text, bool bold) const {
    auto& label = Add<Label>(band, std::move(name), left, top, width);
    label.SetText(std::move(text));
    label.Font().bold = bold;
    return label;
}

DataText& Placement::Field(Band& band, std::string name, std::string field, double left, double top,
                           double width, std::string format, HAlign align) const {
    auto& text = Add<DataText>(band, std::move(name), left, top, width);
    text.SetField(std::move(field));
    text.SetDisplayFormat(std::move(format));
    text.SetAlignment(align);
    return text;
}

Memo& Placement::Paragraph(Band& band, std::string name, std::string field, double left, double top,
                           double width) const {
    auto& memo = Add<Memo>(band, std::move(name), left, top, width);
    memo.SetField(std::move(field));
    memo.SetStretch(true);
    return memo;
}

// Two bands take part: the total is placed on the first, while the rows it adds up belong to the
// data band passed as over. Alignment is fixed to the right and can be changed on the returned
// element.
AggregateText& Placement::Sum(Band& band, std::string name, DataBand& over, std::string field,
                              double left, double top, double width, std::string format) const {
    auto& sum = Add<AggregateText>(band, std::move(name), left, top, width);
    sum.SumOf(over, std::move(field));
    sum.SetDisplayFormat(std::move(format));
    sum.SetAlignment(HAlign::Right);
    return sum;
}

}  // namespace report
