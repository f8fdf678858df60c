/*
 * Reads and writes an edit's text as a number and filters typed keys, so that only digits, one
 * minus and one decimal separator get in.
 */
#include "ui/numeric_edit.h"

#include <rtl/format_settings.h>
#include <rtl/number_format.h>

namespace ui {

TNumericEdit::TNumericEdit(TComponent* owner) : TCustomEdit(owner) {}

double TNumericEdit::Value() const {
    double value = 0;
    return rtl::TryStrToFloat(Text(), value) ? value : 0.0;
}

void TNumericEdit::SetValue(double value) {
    // Two decimals give the format "0.00", which always shows both places; none gives "0".
    SetText(rtl::FormatFloat(decimals_ > 0 ? "0." + std::string(decimals_, '0') : "0", value));
}

bool TNumericEdit::KeyPress(Char& key) {
    if (!TCustomEdit::KeyPress(key)) {
        return false;
    }
    const Char separator = static_cast<Char>(rtl::FormatSettings().DecimalSeparator);
    const std::string text = Text();
    const bool digit = key >= '0' && key <= '9';
    const bool decimal = key == separator && decimals_ > 0 &&
                         text.find(static_cast<char>(separator)) == std::string::npos;
    const bool minus = key == '-' && text.find('-') == std::string::npos;
    // Codes below 0x20, such as Backspace, pass. A refused key is set to 0, yet the answer stays
    // true.
    if (key >= 0x20 && !digit && !decimal && !minus) {
        key = 0;
    }
    return true;
}

void TNumericEdit::Assign(const TComponent& source) {
    decimals_ = dynamic_cast<const TNumericEdit&>(source).decimals_;
    TCustomEdit::Assign(source);
}

}  // namespace ui
