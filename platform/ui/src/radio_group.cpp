// The items are Qt radio buttons inside the group box (not components of their own), laid out
// in Columns columns; a read-only group ignores the user's picks.
#include "ui/radio_group.h"

#include <algorithm>

#include "qt/peer.h"
#include "qt/radio_buttons.h"

namespace ui {

// Keeps the items, the column count and the chosen index, and shows them by having the buttons
// rebuilt from these fields. A user's pick arrives through the callback given to the buttons, code
// sets the index through SetItemIndex, and both end in Click when the index changes. An index of
// -1 means that no item is chosen.
class TCustomRadioGroup::Buttons : public RadioButtons {
  public:
    using RadioButtons::RadioButtons;
};

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {
    buttons_ = std::make_unique<Buttons>(GetPeer(), [this](int id) {
        // Qt has already checked the clicked button, so a refused pick is taken back by showing
        // the stored index again.
        if (!CanPick()) {
            Rebuild();
            return;
        }
        if (id == itemIndex_) {
            return;
        }
        itemIndex_ = id;
        ItemPicked();
        Click();
    });
    SetTabStop(true);
}

TCustomRadioGroup::~TCustomRadioGroup() = default;

void TCustomRadioGroup::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    // With index 4 and three new items, 4 >= 3 gives -1, without a Click.
    if (itemIndex_ >= static_cast<int>(items_.size())) {
        itemIndex_ = -1;
    }
    Rebuild();
}

void TCustomRadioGroup::SetColumns(int columns) {
    columns_ = std::max(columns, 1);
    Rebuild();
}

void TCustomRadioGroup::SetItemIndex(int index) {
    const int before = itemIndex_;
    ShowItemIndex(index);
    // Compared after the range check: with -1 stored and three items, asking for 9 changes nothing
    // and does not click.
    if (itemIndex_ != before) {
        Click();
    }
}

void TCustomRadioGroup::ShowItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) {
        index = -1;
    }
    if (index != itemIndex_) {
        itemIndex_ = index;
        Rebuild();
    }
}

void TCustomRadioGroup::Rebuild() {
    buttons_->Show(items_, columns_, itemIndex_);
}

void TCustomRadioGroup::Assign(const TComponent& source) {
    TCustomGroupBox::Assign(source);
    const auto& other = dynamic_cast<const TCustomRadioGroup&>(source);
    items_ = other.items_;
    columns_ = other.columns_;
    itemIndex_ = other.itemIndex_;
    readOnly_ = other.readOnly_;
    Rebuild();
}

}  // namespace ui
