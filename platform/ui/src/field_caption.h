// What a field is called in its messages ("'abc' não é um valor numérico válido para o campo
// 'Unitário'"): a field without a label of its own takes the caption of the grid column or
// the label (FocusControl) that shows it to the user, never its column name.
#pragma once

#include <string>

namespace data {
class TField;
}

namespace ui {

// The caption without its accelerator ("&") and a closing colon.
void NameFieldByCaption(data::TField* field, const std::string& caption);

}  // namespace ui
