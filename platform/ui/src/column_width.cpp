/*
 * Gives a grid column its width in pixels: the declared one as it stands, or else the wider of its
 * title and its field's characters, measured in the given font.
 */
#include "column_width.h"

#include <QFontMetrics>

#include <algorithm>

namespace ui {
namespace {

int DisplayChars(const data::TField& field) {
    using data::TFieldType;
    switch (field.DataType()) {
        case TFieldType::ftString:
            // A string field of size 2 counts as 4 characters, one of size 200 as 40.
            return std::clamp(field.Size(), 4, 40);
        case TFieldType::ftDate:
            return 10;
        case TFieldType::ftTime:
            return 8;
        case TFieldType::ftDateTime:
        case TFieldType::ftTimeStamp:
            return 18;
        case TFieldType::ftBoolean:
            return 5;
        default:
            return 10;
    }
}

}  // namespace

int DeclaredOrFieldWidth(const std::optional<int>& declared, const data::TField* field,
                         const std::string& title, const QFont& font) {
    // Asks whether a width was declared, not how large it is: a declared 0 is returned as 0.
    if (declared)
        return *declared;
    const QFontMetrics metrics(font);
    const int titleWidth = metrics.horizontalAdvance(QString::fromStdString(title));
    // Without a field, the title alone sets the width.
    const int values = field ? metrics.averageCharWidth() * DisplayChars(*field) : 0;
    return std::max(values, titleWidth) + 8;
}

}  // namespace ui
