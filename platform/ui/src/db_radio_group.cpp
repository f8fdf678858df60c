/*
 * Ties a radio group to a field through value strings instead of item indexes. A data change from
 * the link sets value_ and checks the matching item. A pick by the user must first get the link
 * into edit through CanPick; it then updates value_ and marks the link modified, and the field is
 * written when DoExit asks for the update.
 */
#include "ui/db_radio_group.h"

namespace ui {

TDBRadioGroup::TDBRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {
    DataLink().OnDataChange = [this] { SetValue(Field() ? Field()->Text() : ""); };
    DataLink().OnUpdateData = [this] { Field()->SetText(value_); };
}

// Values may be shorter than Items; an item without its own value stands for its caption.
std::string TDBRadioGroup::ItemValue(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return i < Values.size() ? Values[i] : Items()[i];
}

void TDBRadioGroup::SetValue(const std::string& value) {
    int index = -1;
    for (int i = 0; i < static_cast<int>(Items().size()); ++i) {
        if (ItemValue(i) == value) {
            index = i;
            break;
        }
    }
    // A value that matches no item unchecks them all but is still kept in value_.
    ShowItemIndex(index);
    if (value != value_) {
        value_ = value;
        Change();
    }
}

bool TDBRadioGroup::CanPick() {
    return TCustomRadioGroup::CanPick() && DataLink().Edit();
}

void TDBRadioGroup::ItemPicked() {
    value_ = ItemValue(ItemIndex());
    DataLink().SetModified();
    Change();
}

void TDBRadioGroup::Change() {
    if (OnChange) {
        RunHandler(this, [&] { OnChange(this); });
    }
}

bool TDBRadioGroup::DoExit() {
    return RunHandler(this, [&] { DataLink().UpdateRecord(); }) && TCustomRadioGroup::DoExit();
}

void TDBRadioGroup::Assign(const TComponent& source) {
    const auto& other = dynamic_cast<const TDBRadioGroup&>(source);
    Values = other.Values;
    TCustomRadioGroup::Assign(source);
    OnChange = other.OnChange;
    AssignBinding(other);
}

}  // namespace ui
