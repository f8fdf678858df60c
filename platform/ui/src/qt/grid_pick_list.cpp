/*
 * Creates the editors of grid cells, fills them, writes them back and lets the grid see their
 * keys. createEditor picks the kind of editor from what the rows say of the column and leaves a
 * mark on it, an object name or a column property; the later calls get only the widget and go by
 * that mark or the widget's type. Where an editor finishes by itself, commitData goes out before
 * closeEditor, as the text must be read while the editor still exists.
 */
#include "qt/grid_pick_list.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QToolButton>

#include "qt/guarded.h"
#include "qt/keys.h"
#include "qt/peer.h"

namespace ui {

namespace {

// The property that tells eventFilter an editor's column, as a filter is given no model index.
constexpr const char* kColumn = "gridColumn";

}  // namespace

// Tells a button editor by the object name set in createEditor; the two must stay the same. Null
// for other editors.
QLineEdit* PickListDelegate::ButtonEditText(QWidget* editor) {
    return editor->objectName() == QStringLiteral("buttonEdit") ? editor->findChild<QLineEdit*>()
                                                                : nullptr;
}

QWidget* PickListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    // Asked before the pick list, so a column with both gets the button.
    if (rows_.CellHasButton(index.column())) {
        auto* frame = new QWidget(parent);
        frame->setObjectName(QStringLiteral("buttonEdit"));
        auto* layout = new QHBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* edit = new QLineEdit(frame);
        edit->setReadOnly(rows_.CellReadOnly(index.column()));
        auto* button = new QToolButton(frame);
        button->setText(QStringLiteral("…"));
        // A click on the button leaves the focus in the line edit.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(edit);
        layout->addWidget(button);
        // The view focuses the frame it was given; the proxy passes that on to the text.
        frame->setFocusProxy(edit);
        // Writing the text may change the rows. A persistent index follows its cell or turns
        // invalid, and then the click is not reported.
        const QPersistentModelIndex cell(index);
        GridRows& rows = rows_;
        auto* self = const_cast<PickListDelegate*>(this);
        // The editor hands over its text and closes before the action: an action that reads
        // the rows anew would hide an open editor, whose focus then picked another row.
        QObject::connect(button, &QToolButton::clicked, frame,
                         Guarded(nullptr, [&rows, self, frame, cell] {
                             emit self->commitData(frame);
                             emit self->closeEditor(frame, NoHint);
                             if (cell.isValid()) {
                                 rows.CellButtonClicked(cell.row(), cell.column());
                             }
                         }));
        return frame;
    }
    const std::vector<std::string> items = rows_.CellPickList(index.column());
    if (items.empty()) {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Qt may answer with no editor at all.
        if (editor != nullptr) {
            editor->setProperty(kColumn, index.column());
        }
        return editor;
    }
    auto* combo = new QComboBox(parent);
    combo->setProperty(kColumn, index.column());
    combo->setObjectName(QStringLiteral("pickList"));
    for (const std::string& item : items) {
        combo->addItem(ToQString(item));
    }
    auto* self = const_cast<PickListDelegate*>(this);
    // activated comes from the user's choice only, so setEditorData selecting an item does not
    // write and close.
    QObject::connect(combo, &QComboBox::activated, self, Guarded(nullptr, [self, combo] {
                         emit self->commitData(combo);
                         emit self->closeEditor(combo);
                     }));
    return combo;
}

void PickListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* edit = ButtonEditText(editor)) {
        edit->setText(index.data(Qt::EditRole).toString());
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // The match ignores case: with the items Open and Closed, the text open selects index 0. A
        // text not in the list gives -1, which shows nothing selected, and setModelData then
        // leaves the cell as it was.
        combo->setCurrentIndex(
            combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchFixedString));
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(editor);
    // The rows may supply another text to start editing from; without one Qt fills the editor.
    const std::optional<std::string> text =
        line != nullptr ? rows_.CellEditStarts(index.row(), index.column()) : std::nullopt;
    if (text) {
        line->setText(ToQString(*text));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void PickListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* edit = ButtonEditText(editor)) {
        // setText clears the modified mark, so only a text the user has changed is written.
        if (edit->isModified()) {
            model->setData(index, edit->text(), Qt::EditRole);
        }
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->currentIndex() >= 0) {
            model->setData(index, combo->currentText(), Qt::EditRole);
        }
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

// The view makes the delegate the filter of each editor it opens, so the grid hears a key
// before the editor and before the delegate's own Tab, Enter and Esc handling.
bool PickListDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    // A replaced key sent to the editor below passes this filter again; replacing_ keeps the grid
    // from being asked about it a second time. Editors without the column property get Qt's
    // handling alone.
    if (replacing_ || editor == nullptr || event->type() != QEvent::KeyPress ||
        !editor->property(kColumn).isValid()) {
        return QStyledItemDelegate::eventFilter(object, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const int column = editor->property(kColumn).toInt();
    const Word pressed = VirtualKeyFromQt(key->key());
    if (pressed != 0) {
        // The answer decides: 0 swallows the key, the same key lets it through, another key takes
        // its place.
        const Word wanted = rows_.CellEditKeyDown(column, pressed, ShiftFromQt(key->modifiers()));
        if (wanted == 0) {
            return true;
        }
        if (wanted == VK_TAB && rows_.TabsThroughCells() &&
            !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            // Writing the cell starts the row's edit, which draws the rows again and drops
            // the editors, so the grid moves on itself rather than through the view's editors.
            emit const_cast<PickListDelegate*>(this)->commitData(editor);
            emit const_cast<PickListDelegate*>(this)->closeEditor(editor, NoHint);
            rows_.CellTabbed(column);
            return true;
        }
        if (wanted != pressed) {
            QKeyEvent replaced(QEvent::KeyPress, QtKeyFromVirtualKey(wanted), key->modifiers());
            replacing_ = true;
            // The delegate gets the new key first, as it may be Tab, Enter or Esc; the editor gets
            // it only if the delegate did not use it.
            if (!QStyledItemDelegate::eventFilter(object, &replaced)) {
                QCoreApplication::sendEvent(editor, &replaced);
            }
            replacing_ = false;
            return true;
        }
    }
    // Reached only when the key itself went through unchanged or has no virtual key code.
    const Char typed = CharOfKeyEvent(*key);
    if (typed != 0 && rows_.CellEditKeyPress(column, typed) == 0) {
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QRect PickListDelegate::CheckBoxRect(const QAbstractItemView& view,
                                     const QModelIndex& index) const {
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.rect = view.visualRect(index);
    option.widget = &view;
    // Must run before the style is asked: it records in the option that the cell has a check box,
    // and its text and font. The result is in viewport coordinates, like visualRect.
    initStyleOption(&option, index);
    return view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
}

}  // namespace ui
