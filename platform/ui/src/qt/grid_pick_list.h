// The grids' in-cell editors: a cell whose column offers a list of texts is edited with a
// combo box of those texts alone, choosing one writes it at once; a cell with a button is a
// line edit with the button beside it. Other cells keep Qt's editors. Every editor's keys go
// to the grid first, which may swallow or replace them.
#pragma once

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "ui/grid_rows.h"

namespace ui {

class PickListDelegate : public QStyledItemDelegate {
  public:
    PickListDelegate(GridRows& rows, QObject* parent) : QStyledItemDelegate(parent), rows_(rows) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // Where a check-box cell of the view draws its box, as a click on it finds it.
    QRect CheckBoxRect(const QAbstractItemView& view, const QModelIndex& index) const;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    static QLineEdit* ButtonEditText(QWidget* editor);
    GridRows& rows_;
    bool replacing_ = false;
};

}  // namespace ui
