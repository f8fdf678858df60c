// A change the field cannot take (read-only field or dataset) is undone at once by showing the
// field again; one it can take survives the dataset entering edit state.
#include "ui/db_combo_box.h"

namespace ui {

TDBComboBox::TDBComboBox(TComponent* owner) : TCustomComboBox(owner) {
    DataLink().OnDataChange = [this] { ShowField(); };
    DataLink().OnUpdateData = [this] { Field()->SetText(Text()); };
}

void TDBComboBox::ShowField() {
    showing_ = true;
    SetText(Field() ? Field()->Text() : "");
    showing_ = false;
}

bool TDBComboBox::KeyPress(Char& key) {
    if (!TCustomComboBox::KeyPress(key)) {
        return false;
    }
    if ((key == VK_BACK || key >= 0x20) && (readOnly_ || !DataLink().Edit())) {
        key = 0;
    }
    return true;
}

void TDBComboBox::Change() {
    if (!showing_) {
        const std::string typed = Text();
        if (readOnly_ || !DataLink().Edit()) {
            ShowField();
            return;
        }
        showing_ = true;  // entering edit state showed the field again; put the choice back
        SetText(typed);
        showing_ = false;
        DataLink().SetModified();
    }
    TCustomComboBox::Change();
}

bool TDBComboBox::DoExit() {
    return RunHandler(this, [&] { DataLink().UpdateRecord(); }) && TCustomComboBox::DoExit();
}

void TDBComboBox::Assign(const TComponent& source) {
    TCustomComboBox::Assign(source);
    const auto& other = dynamic_cast<const TDBComboBox&>(source);
    readOnly_ = other.readOnly_;
    AssignBinding(other);
}

}  // namespace ui
