#include "qt/cell_editor.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

namespace ui {

bool CommitCellEditor(QWidget* focused, const QWidget* within) {
    if (focused == nullptr || (within != nullptr && !within->isAncestorOf(focused))) {
        return false;
    }
    for (QWidget* editor = focused; editor->parentWidget() != nullptr;
         editor = editor->parentWidget()) {
        QWidget* viewport = editor->parentWidget();
        auto* view = qobject_cast<QAbstractItemView*>(viewport->parentWidget());
        if (view != nullptr && viewport == view->viewport()) {
            // Closed once written: an editor left open would write its text again when its
            // focus goes, over what was stored meanwhile.
            QMetaObject::invokeMethod(view, "commitData", Qt::DirectConnection,
                                      Q_ARG(QWidget*, editor));
            QMetaObject::invokeMethod(
                view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
            return true;
        }
    }
    return false;
}

}  // namespace ui
