// Menu items form a tree apart from ownership, as controls do; a pop-up menu is drawn with a
// QMenu built from the tree each time it opens.
#include "ui/menus.h"

#include <QAction>

#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include "qt/glyph_icon.h"

#include <algorithm>

#include <rtl/exceptions.h>

#include "handler_scope.h"
#include "qt/guarded.h"
#include "qt/menu_builder.h"
#include "qt/peer.h"

namespace ui {

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

// The tree's links do not own: the children are cut loose, not deleted, and the parent forgets
// this item, so no pointer to it is left on either side.
TMenuItem::~TMenuItem() {
    for (TMenuItem* item : items_) {
        item->parent_ = nullptr;
    }
    if (parent_ != nullptr) {
        parent_->Remove(this);
    }
}

// An item has one parent at most, so it leaves the old one first. Adding it again to the same
// parent moves it to the end.
void TMenuItem::Add(TMenuItem* item) {
    if (item->parent_ != nullptr) {
        item->parent_->Remove(item);
    }
    items_.push_back(item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    std::erase(items_, item);
    item->parent_ = nullptr;
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return items_[static_cast<std::size_t>(index)];
}

// Searches depth first, each item before its own children, and the first match wins. A shortcut of
// 0 means none and finds nothing, though many items may have it.
TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) const {
    for (TMenuItem* item : items_) {
        if (item->shortCut_ == shortCut && shortCut != 0) {
            return item;
        }
        if (TMenuItem* inner = item->FindShortCut(shortCut)) {
            return inner;
        }
    }
    return nullptr;
}

void TMenuItem::Click() {
    if (Enabled && OnClick) {
        RunHandler(this, [&] { OnClick(this); });
    }
}

// Copies what the item shows and does, but neither its children nor its place in a tree.
void TMenuItem::Assign(const TComponent& source) {
    TComponent::Assign(source);
    const auto& other = dynamic_cast<const TMenuItem&>(source);
    caption_ = other.caption_;
    shortCut_ = other.shortCut_;
    Enabled = other.Enabled;
    Visible = other.Visible;
    Checked = other.Checked;
    Hint = other.Hint;
    glyph_ = other.glyph_;
    OnClick = other.OnClick;
}

// The root item has no owner and belongs to the menu through items_. When it goes, its destructor
// only detaches the items below it.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)) {}

TMenu::~TMenu() = default;

// True tells the caller that the key is used up, even if the item has no OnClick. A disabled or
// hidden item leaves the key unused.
bool TMenu::IsShortCut(TShortCut shortCut) {
    TMenuItem* item = items_->FindShortCut(shortCut);
    if (item == nullptr || !item->Enabled || !item->Visible) {
        return false;
    }
    item->Click();
    return true;
}

void BuildMenu(QMenu& menu, const TMenuItem& branch) {
    for (int i = 0; i < branch.Count(); ++i) {
        TMenuItem* item = branch.Items(i);
        if (!item->Visible) {
            continue;
        }
        if (item->Caption() == "-") {
            menu.addSeparator();
            continue;
        }
        if (item->Count() > 0) {
            // An item with children becomes a submenu and gets no click of its own.
            BuildMenu(*menu.addMenu(ToQString(item->Caption())), *item);
            continue;
        }
        QAction* action = menu.addAction(ToQString(item->Caption()));
        action->setIcon(GlyphIcon(item->Glyph()));
        action->setEnabled(item->Enabled);
        // Must come before setChecked, which has no effect on an action that is not checkable.
        action->setCheckable(item->Checked);
        action->setChecked(item->Checked);
        action->setShortcut(QKeySequence(ToQString(ShortCutToText(item->ShortCut()))));
        // The shortcut is thus shown in the menu, but Qt reacts to it only while the menu itself
        // has the focus. Elsewhere IsShortCut is the way a key finds its item.
        action->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(action, &QAction::triggered, Guarded(item, [item] { item->Click(); }));
    }
}

void BuildMenuBar(QMenuBar& bar, const TMenuItem& root) {
    // The bar is filled anew from the tree, so its old entries must go first or they would appear
    // twice.
    bar.clear();
    for (int i = 0; i < root.Count(); ++i) {
        TMenuItem* item = root.Items(i);
        if (!item->Visible) {
            continue;
        }
        // A top item with children opens a menu; one without acts as a button on the bar.
        if (item->Count() > 0) {
            QMenu* menu = bar.addMenu(ToQString(item->Caption()));
            menu->setEnabled(item->Enabled);
            BuildMenu(*menu, *item);
            continue;
        }
        QAction* action = bar.addAction(ToQString(item->Caption()));
        action->setEnabled(item->Enabled);
        QObject::connect(action, &QAction::triggered, Guarded(item, [item] { item->Click(); }));
    }
}

void TPopupMenu::Popup(int x, int y) {
    // OnPopup runs before the tree is read, so what it changes in the items already shows. If
    // RunHandler answers false, the menu does not open.
    if (OnPopup && !RunHandler(this, [&] { OnPopup(this); })) {
        return;
    }
    QMenu menu;
    BuildMenu(menu, Items());
    // exec() runs an event loop of its own until the menu closes, so the scope must stand before
    // it. Opened any earlier, it would also cover OnPopup, which belongs to the caller's depth.
    EventLoopScope scope;
    menu.exec(QPoint(x, y));
}

}  // namespace ui
