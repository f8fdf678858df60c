/*
 * Presents a list of items as radio buttons whose choice is held as the edit value, not as an
 * index. A click passes the chosen item's value to UserChanged, and the selected index is found
 * again by searching the items for the current edit value. Each change of items or columns
 * therefore redraws the buttons through ShowValue, which works from items_, columns_ and ItemIndex
 * together.
 */
#include "ui/cx_radio_group.h"

#include <algorithm>

#include "qt/group_box_peer.h"
#include "qt/radio_buttons.h"

namespace ui {

namespace {

// Values of different types can still be equal, but never when one of them is null. A comparison
// that throws counts as not equal.
bool SameValue(const data::Variant& a, const data::Variant& b) {
    try {
        return a.Type() == b.Type() ? a == b : !a.IsNull() && !b.IsNull() && a == b;
    } catch (const std::exception&) {
        return false;  // "S" against a number is simply another value
    }
}

}  // namespace

class TcxCustomRadioGroup::Buttons : public RadioButtons {
  public:
    using RadioButtons::RadioButtons;
};

TcxCustomRadioGroup::TcxCustomRadioGroup(TComponent* owner)
    : TcxCustomEdit(owner, std::make_unique<GroupBoxPeer>()) {
    buttons_ = std::make_unique<Buttons>(GetPeer(), [this](int index) {
        // The value is copied before the change, so Click runs only when the edit value really
        // became another one. Choosing the same value again raises no Click.
        const data::Variant before = EditValue();
        UserChanged(items_[static_cast<std::size_t>(index)].Value);
        if (!SameValue(before, EditValue())) {
            Click();
        }
    });
    SetColor(clBtnFace);
    SetBounds(0, 0, 185, 105);
}

TcxCustomRadioGroup::~TcxCustomRadioGroup() = default;

void TcxCustomRadioGroup::SetItems(const std::vector<TcxRadioGroupItem>& items) {
    items_ = items;
    ShowValue(EditValue());
}

void TcxCustomRadioGroup::SetColumns(int columns) {
    // At least one column is kept: 0 or -3 becomes 1.
    columns_ = std::max(columns, 1);
    ShowValue(EditValue());
}

int TcxCustomRadioGroup::ItemIndex() const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // With duplicate values the first matching item wins; a value that no item has gives -1.
        if (SameValue(items_[i].Value, EditValue())) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TcxCustomRadioGroup::SetItemIndex(int index) {
    // An index out of range, such as -1, sets the value to null instead of failing.
    const bool valid = index >= 0 && index < static_cast<int>(items_.size());
    SetEditValue(valid ? items_[static_cast<std::size_t>(index)].Value : data::Variant::Null());
}

// The argument is ignored because ItemIndex reads EditValue(), so the new value must already be
// stored when this runs.
void TcxCustomRadioGroup::ShowValue(const data::Variant&) {
    std::vector<std::string> captions;
    for (const TcxRadioGroupItem& item : items_) {
        captions.push_back(item.Caption);
    }
    buttons_->Show(captions, columns_, ItemIndex());
}

void TcxCustomRadioGroup::Assign(const TComponent& source) {
    const auto& other = dynamic_cast<const TcxCustomRadioGroup&>(source);
    // Items and columns come before the value, so that the value is looked up among the copied
    // items when it is shown.
    items_ = other.items_;
    columns_ = other.columns_;
    TcxCustomEdit::Assign(source);
    SetEditValue(other.EditValue());
}

}  // namespace ui
