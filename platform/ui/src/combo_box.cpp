// A combo box is a QComboBox; in the drop-down style its line edit takes the keyboard.
#include "ui/combo_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

namespace {

// The cast holds because the constructor always builds the peer around a QComboBox.
QComboBox* BoxOf(const TControl& control) {
    return static_cast<QComboBox*>(control.GetPeer().Widget());
}

QComboBox* MakeBox() {
    auto* box = new QComboBox;
    // Editable in both styles, because Qt gives only an editable box a line edit, and the
    // constructor and SetStyle rely on having one.
    box->setEditable(true);
    // Otherwise Enter would add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

}  // namespace

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TCustomListControl(owner, [] {
          QComboBox* box = MakeBox();
          return std::make_unique<Peer>(box, box->lineEdit());
      }()) {
    QComboBox* box = BoxOf(*this);
    // Qt emits activated only for a choice by the user, even of the item already chosen, so
    // setting the index from code does not run Change or Click.
    QObject::connect(box, QOverload<int>::of(&QComboBox::activated), Guarded(this, [this] {
                         Change();
                         Click();
                     }));
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, Guarded(this, [this] { Change(); }));
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
}

std::vector<std::string> TCustomComboBox::Items() const {
    std::vector<std::string> items;
    QComboBox* box = BoxOf(*this);
    for (int i = 0; i < box->count(); ++i) {
        items.push_back(FromQString(box->itemText(i)));
    }
    return items;
}

void TCustomComboBox::SetItems(const std::vector<std::string>& items) {
    QComboBox* box = BoxOf(*this);
    const QSignalBlocker blocker(box);
    // Taken before clear(), which empties the text along with the list.
    const QString text = box->currentText();
    box->clear();
    for (const std::string& item : items) {
        box->addItem(ToQString(item));
    }
    // Qt makes the first item added to an empty box the current one; this takes that choice back.
    box->setCurrentIndex(-1);
    box->setEditText(style_ == TComboBoxStyle::csDropDown ? text : QString());
    ItemsChanged();
}

int TCustomComboBox::ItemIndex() const {
    QComboBox* box = BoxOf(*this);
    const int index = box->currentIndex();
    // Typing can part the text from the chosen item while Qt keeps the index. With "Red" chosen
    // and "Re" typed, the answer is -1.
    return index >= 0 && box->itemText(index) == box->currentText() ? index : -1;
}

void TCustomComboBox::SetItemIndex(int index) {
    QComboBox* box = BoxOf(*this);
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
    if (index < 0) {
        box->setEditText(QString());
    }
}

std::string TCustomComboBox::Text() const {
    return FromQString(BoxOf(*this)->currentText());
}

void TCustomComboBox::SetText(const std::string& text) {
    QComboBox* box = BoxOf(*this);
    const QSignalBlocker blocker(box);
    const int index = box->findText(ToQString(text));
    // In the list style only an item can be shown: a text that is not in the list gives index -1
    // and so clears the choice.
    if (style_ == TComboBoxStyle::csDropDownList) {
        box->setCurrentIndex(index);
        return;
    }
    // The index goes first, since setting it replaces the edit text.
    box->setCurrentIndex(index);
    box->setEditText(ToQString(text));
}

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
    style_ = style;
    // Read-only stops the typing, but the list can still be opened and chosen from.
    BoxOf(*this)->lineEdit()->setReadOnly(style == TComboBoxStyle::csDropDownList);
}

void TCustomComboBox::Change() {
    if (OnChange) {
        RunHandler(this, [&] { OnChange(this); });
    }
}

void TCustomComboBox::Assign(const TComponent& source) {
    const auto& other = dynamic_cast<const TCustomComboBox&>(source);
    // The style comes before the items because SetItems reads it to decide whether the text stays,
    // and the items before the index, which points into them.
    SetStyle(other.style_);
    SetItems(other.Items());
    TCustomListControl::Assign(source);
    SetItemIndex(other.ItemIndex());
    OnChange = other.OnChange;
}

}  // namespace ui
