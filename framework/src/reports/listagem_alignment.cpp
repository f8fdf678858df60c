/*
 * Maps grid alignments and field types to the report's horizontal alignment, with left as the
 * fallback.
 */
#include "framework/listagem_alignment.h"

namespace framework {

report::HAlign ToReportAlignment(ui::TAlignment alignment) {
    switch (alignment) {
        case ui::TAlignment::taRightJustify:
            return report::HAlign::Right;
        case ui::TAlignment::taCenter:
            return report::HAlign::Center;
        case ui::TAlignment::taLeftJustify:
            break;
    }
    return report::HAlign::Left;
}

// Numeric types go right in both grid kinds. packView matters for ftString and ftDateTime alone:
// right when true, left when false. A column without a field, or with a type not named here, goes
// left.
report::HAlign ListingAlignment(const data::TField* field, bool packView) {
    if (field == nullptr) {
        return report::HAlign::Left;
    }
    switch (field->DataType()) {
        case data::TFieldType::ftSmallint:
        case data::TFieldType::ftInteger:
        case data::TFieldType::ftFloat:
        case data::TFieldType::ftCurrency:
        case data::TFieldType::ftBCD:
        case data::TFieldType::ftLargeint:
            return report::HAlign::Right;
        case data::TFieldType::ftString:
        case data::TFieldType::ftDateTime:
            return packView ? report::HAlign::Right : report::HAlign::Left;
        default:
            return report::HAlign::Left;
    }
}

}  // namespace framework
