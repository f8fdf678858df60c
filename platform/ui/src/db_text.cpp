/*
 * Shows the field's display text in a label that never writes back, or nothing without a field.
 */
#include "ui/db_text.h"

namespace ui {

TDBText::TDBText(TComponent* owner) : TCustomLabel(owner) {
    DataLink().OnDataChange = [this] { SetText(Field() ? Field()->DisplayText() : ""); };
}

void TDBText::Assign(const TComponent& source) {
    TCustomLabel::Assign(source);
    AssignBinding(dynamic_cast<const TDBText&>(source));
}

}  // namespace ui
