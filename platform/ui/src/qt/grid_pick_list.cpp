#include "qt/grid_pick_list.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QToolButton>

#include "qt/peer.h"

namespace ui {

QLineEdit* PickListDelegate::ButtonEditText(QWidget* editor) {
    return editor->objectName() == QStringLiteral("buttonEdit") ? editor->findChild<QLineEdit*>()
                                                                : nullptr;
}

QWidget* PickListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    if (rows_.CellHasButton(index.column())) {
        auto* frame = new QWidget(parent);
        frame->setObjectName(QStringLiteral("buttonEdit"));
        auto* layout = new QHBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* edit = new QLineEdit(frame);
        auto* button = new QToolButton(frame);
        button->setText(QStringLiteral("…"));
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(edit);
        layout->addWidget(button);
        frame->setFocusProxy(edit);
        const QPersistentModelIndex cell(index);
        GridRows& rows = rows_;
        QObject::connect(button, &QToolButton::clicked, frame, [&rows, cell] {
            if (cell.isValid()) {
                rows.CellButtonClicked(cell.row(), cell.column());
            }
        });
        return frame;
    }
    const std::vector<std::string> items = rows_.CellPickList(index.column());
    if (items.empty()) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("pickList"));
    for (const std::string& item : items) {
        combo->addItem(ToQString(item));
    }
    auto* self = const_cast<PickListDelegate*>(this);
    QObject::connect(combo, &QComboBox::activated, self, [self, combo] {
        emit self->commitData(combo);
        emit self->closeEditor(combo);
    });
    return combo;
}

void PickListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* edit = ButtonEditText(editor)) {
        edit->setText(index.data(Qt::EditRole).toString());
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(
            combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchFixedString));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void PickListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* edit = ButtonEditText(editor)) {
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

}  // namespace ui
