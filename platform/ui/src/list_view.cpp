// The items live here; the QTreeWidget (flat, one row per item) is rebuilt from them when
// code changes them, and a user's check mark is read back into the item.
#include "ui/list_view.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <rtl/exceptions.h>

#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

namespace {

QTreeWidget* TreeOf(const TControl& control) {
    return static_cast<QTreeWidget*>(control.GetPeer().Widget());
}

// The list is flat, so the space for expand marks is switched off. Equal row heights spare the
// tree from measuring each row.
std::unique_ptr<Peer> MakeTreePeer() {
    auto* tree = new QTreeWidget;
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    return std::make_unique<Peer>(tree);
}

}  // namespace

TCustomListView::TCustomListView(TComponent* owner)
    : TCustomMultiSelectListControl(owner, MakeTreePeer()) {
    QTreeWidget* tree = TreeOf(*this);
    QObject::connect(tree, &QTreeWidget::itemClicked, Guarded(this, [this] { Click(); }));
    QObject::connect(tree, &QTreeWidget::itemChanged,
                     Guarded(this, [this, tree](QTreeWidgetItem* item) {
                         // Row i of the tree stands for items_[i], which is how a changed row
                         // finds its item. The index is -1 for a row that is not at top level,
                         // hence the check. Refresh blocks the tree's signals, so rows being built
                         // do not write back through here.
                         const int index = tree->indexOfTopLevelItem(item);
                         if (index >= 0 && index < Count()) {
                             items_[static_cast<std::size_t>(index)]->Checked =
                                 item->checkState(0) == Qt::Checked;
                         }
                     }));
    SetColor(clWindow);
    SetBounds(0, 0, 250, 150);
}

TCustomListView::~TCustomListView() = default;

void TCustomListView::SetColumns(const std::vector<TListColumn>& columns) {
    columns_ = columns;
    QTreeWidget* tree = TreeOf(*this);
    QStringList titles;
    for (const TListColumn& column : columns_) {
        titles << ToQString(column.Caption);
    }
    // At least one column is kept, because the item's caption is always shown in column 0, even
    // when no columns are defined.
    tree->setColumnCount(std::max<int>(static_cast<int>(columns_.size()), 1));
    tree->setHeaderLabels(titles);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // A section can be given a width only once the column count above has created it.
        tree->header()->resizeSection(static_cast<int>(i), columns_[i].Width);
    }
    Refresh();
}

// The reference is to an object of its own on the heap, so it stays valid when Add makes the
// vector grow. It ends when the item is deleted or the list is cleared or assigned to.
TListItem& TCustomListView::Items(int index) {
    if (index < 0 || index >= Count()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return *items_[static_cast<std::size_t>(index)];
}

TListItem& TCustomListView::Add() {
    items_.push_back(std::make_unique<TListItem>());
    // This builds the row from a new item, before the caller has set anything on the one returned.
    Refresh();
    return *items_.back();
}

void TCustomListView::Delete(int index) {
    // Called for its range check alone: a bad index throws before erase, where it would be
    // undefined behaviour.
    Items(index);
    items_.erase(items_.begin() + index);
    Refresh();
}

void TCustomListView::Clear() {
    items_.clear();
    Refresh();
}

void TCustomListView::Refresh() {
    QTreeWidget* tree = TreeOf(*this);
    const QSignalBlocker blocker(tree);
    // Must be read before clear(), which takes the current item away with the rows.
    const int current = ItemIndex();
    tree->clear();
    for (const auto& item : items_) {
        // Creating the row with the tree as parent appends it and gives the tree ownership.
        auto* row = new QTreeWidgetItem(tree);
        row->setText(0, ToQString(item->Caption));
        for (std::size_t i = 0; i < item->SubItems.size(); ++i) {
            // Column 0 holds the caption, so SubItems[0] goes to column 1 and SubItems[1] to
            // column 2.
            row->setText(static_cast<int>(i) + 1, ToQString(item->SubItems[i]));
        }
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            row->setTextAlignment(static_cast<int>(i), ToQtAlignment(columns_[i].Alignment));
        }
        if (Checkboxes) {
            // Setting a check state is what makes the box appear, even an unchecked one; rows left
            // without a state show none.
            row->setCheckState(0, item->Checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The current row comes back by position, not by item. If row 2 of 3 was current and one item
    // was deleted, index 2 no longer fits and no row becomes current.
    if (current >= 0 && current < Count()) {
        tree->setCurrentItem(tree->topLevelItem(current));
    }
}

int TCustomListView::ItemIndex() const {
    QTreeWidget* tree = TreeOf(*this);
    return tree->currentItem() ? tree->indexOfTopLevelItem(tree->currentItem()) : -1;
}

void TCustomListView::SetItemIndex(int index) {
    QTreeWidget* tree = TreeOf(*this);
    const QSignalBlocker blocker(tree);
    // An index out of range leaves no current item, after which ItemIndex gives -1.
    tree->setCurrentItem(index >= 0 && index < Count() ? tree->topLevelItem(index) : nullptr);
}

// Relies on the tree having its rows in the order of items_, as Refresh builds them. Null means
// that no row is current.
TListItem* TCustomListView::Selected() {
    const int index = ItemIndex();
    return index >= 0 ? items_[static_cast<std::size_t>(index)].get() : nullptr;
}

void TCustomListView::Assign(const TComponent& source) {
    TCustomMultiSelectListControl::Assign(source);
    const auto& other = dynamic_cast<const TCustomListView&>(source);
    Checkboxes = other.Checkboxes;
    items_.clear();
    for (const auto& item : other.items_) {
        // Each item is copied, so the two lists share none and a check mark in one leaves the
        // other alone.
        items_.push_back(std::make_unique<TListItem>(*item));
    }
    // Comes last because it ends in Refresh, which builds the rows from the Checkboxes and items_
    // set above.
    SetColumns(other.columns_);
}

}  // namespace ui
