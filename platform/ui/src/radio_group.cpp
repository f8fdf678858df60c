// The items are Qt radio buttons inside the group box (not components of their own), laid out
// in Columns columns; a read-only group ignores the user's picks.
#include "ui/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>

#include "qt/peer.h"

namespace ui {

class TCustomRadioGroup::Buttons {
  public:
    QButtonGroup group;
    QGridLayout* layout = nullptr;
};

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner)
    : TCustomGroupBox(owner), buttons_(std::make_unique<Buttons>()) {
    buttons_->layout = new QGridLayout(GetPeer().Widget());
    SetTabStop(true);
    QObject::connect(&buttons_->group, &QButtonGroup::idClicked, [this](int id) {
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
}

TCustomRadioGroup::~TCustomRadioGroup() = default;

void TCustomRadioGroup::SetItems(const std::vector<std::string>& items) {
    items_ = items;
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
    for (QAbstractButton* button : buttons_->group.buttons()) {
        buttons_->group.removeButton(button);
        delete button;
    }
    const int count = static_cast<int>(items_.size());
    const int rows = (count + columns_ - 1) / columns_;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(ToQString(items_[static_cast<std::size_t>(i)]));
        buttons_->group.addButton(button, i);
        buttons_->layout->addWidget(button, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
        const QSignalBlocker blocker(button);
        button->setChecked(i == itemIndex_);
    }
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
