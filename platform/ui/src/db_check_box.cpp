// Texts compare without regard to case, as the class library's check box compares them.
#include "ui/db_check_box.h"

#include <rtl/string_list.h>
#include <rtl/strings.h>

namespace ui {

namespace {

// The values are a list split at ';', so "S;Y" matches "y". The strict delimiter keeps spaces
// inside an entry: "Em aberto;S" has two entries, not three.
bool Matches(const std::string& values, const std::string& text) {
    rtl::TStringList list;
    list.SetDelimiter(';');
    list.SetStrictDelimiter(true);
    list.SetDelimitedText(values);
    for (int i = 0; i < list.Count(); ++i) {
        if (rtl::SameText(list[i], text)) {
            return true;
        }
    }
    return false;
}

std::string FirstValue(const std::string& values) {
    // "S;Y" gives "S"; without a ';' find returns npos and the whole text is taken.
    return values.substr(0, values.find(';'));
}

}  // namespace

TDBCheckBox::TDBCheckBox(TComponent* owner) : TCustomCheckBox(owner) {
    DataLink().OnDataChange = [this] { SetChecked(FieldChecked()); };
    DataLink().OnUpdateData = [this] { StoreState(); };
}

bool TDBCheckBox::FieldChecked() const {
    const data::TField* field = Field();
    // No field and a null field both show as unchecked, whatever ValueUnchecked holds.
    if (field == nullptr || field->IsNull()) {
        return false;
    }
    if (field->DataType() == data::TFieldType::ftBoolean) {
        return field->AsBoolean();
    }
    return Matches(ValueChecked, field->Text());
}

void TDBCheckBox::StoreState() {
    data::TField* field = Field();
    if (field->DataType() == data::TFieldType::ftBoolean) {
        field->SetAsBoolean(Checked());
        return;
    }
    // Several texts may count as checked, but only the first is written: with "S;Y" a checked box
    // stores "S".
    field->SetText(FirstValue(Checked() ? ValueChecked : ValueUnchecked));
}

bool TDBCheckBox::CanToggle() {
    // Read-only is tested first, so a read-only box never asks the dataset to enter edit state.
    return !readOnly_ && DataLink().Edit();
}

void TDBCheckBox::Toggled() {
    // Only marks the change; StoreState writes the field later.
    DataLink().SetModified();
}

bool TDBCheckBox::DoExit() {
    // The pending state is written before the base class handles the exit; if RunHandler returns
    // false, the base is not called and the result is false.
    return RunHandler(this, [&] { DataLink().UpdateRecord(); }) && TCustomCheckBox::DoExit();
}

void TDBCheckBox::Assign(const TComponent& source) {
    const auto& other = dynamic_cast<const TDBCheckBox&>(source);
    // The value lists are copied before the binding, so that a field shown by the new binding is
    // compared with the right texts.
    ValueChecked = other.ValueChecked;
    ValueUnchecked = other.ValueUnchecked;
    readOnly_ = other.readOnly_;
    TCustomCheckBox::Assign(source);
    AssignBinding(other);
}

}  // namespace ui
