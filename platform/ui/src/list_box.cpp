// The list is a QListWidget; what code sets fires no click.
#include "ui/list_box.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <rtl/exceptions.h>

#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

namespace {

QListWidget* ListOf(const TControl& control) {
    return static_cast<QListWidget*>(control.GetPeer().Widget());
}

}  // namespace

TCustomListBox::TCustomListBox(TComponent* owner)
    : TCustomMultiSelectListControl(owner, std::make_unique<Peer>(new QListWidget)) {
    // Qt emits itemClicked for a mouse click on an item, so moving the current row by keyboard
    // does not call Click.
    QObject::connect(ListOf(*this), &QListWidget::itemClicked, Guarded(this, [this] { Click(); }));
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
}

std::vector<std::string> TCustomListBox::Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < Count(); ++i) {
        items.push_back(FromQString(ListOf(*this)->item(i)->text()));
    }
    return items;
}

// Clearing first also drops the current row and the selection; a caller that wants them back must
// set them afterwards, as Assign does with the current row.
void TCustomListBox::SetItems(const std::vector<std::string>& items) {
    Clear();
    for (const std::string& item : items) {
        AddItem(item);
    }
}

void TCustomListBox::AddItem(const std::string& item) {
    const QSignalBlocker blocker(ListOf(*this));
    ListOf(*this)->addItem(ToQString(item));
}

int TCustomListBox::Count() const {
    return ListOf(*this)->count();
}

// -1 when no row is current.
int TCustomListBox::ItemIndex() const {
    return ListOf(*this)->currentRow();
}

void TCustomListBox::SetItemIndex(int index) {
    const QSignalBlocker blocker(ListOf(*this));
    // An index outside the list clears the current row and does not throw, unlike Selected: with 3
    // items, index 3 becomes -1.
    ListOf(*this)->setCurrentRow(index >= 0 && index < Count() ? index : -1);
}

void TCustomListBox::SetMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    // Extended selection lets the user add rows with Ctrl and ranges with Shift; single selection
    // keeps one row at most.
    ListOf(*this)->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
}

bool TCustomListBox::Selected(int index) const {
    if (index < 0 || index >= Count()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return ListOf(*this)->item(index)->isSelected();
}

void TCustomListBox::SetSelected(int index, bool selected) {
    // Called only for its range check, which throws before item() could return a null pointer for
    // a bad index.
    Selected(index);
    const QSignalBlocker blocker(ListOf(*this));
    ListOf(*this)->item(index)->setSelected(selected);
}

void TCustomListBox::Clear() {
    const QSignalBlocker blocker(ListOf(*this));
    ListOf(*this)->clear();
}

void TCustomListBox::Assign(const TComponent& source) {
    TCustomMultiSelectListControl::Assign(source);
    const auto& other = dynamic_cast<const TCustomListBox&>(source);
    SetMultiSelect(other.multiSelect_);
    // The items must be in place before the index is set, because SetItemIndex checks it against
    // the present count and would turn it into -1 on an empty list. Items() returns a new vector,
    // so SetItems can clear this list without touching what it is about to add.
    SetItems(other.Items());
    SetItemIndex(other.ItemIndex());
}

}  // namespace ui
