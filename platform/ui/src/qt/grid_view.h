// The Qt side of the grids: a QTableView over a table model that asks the grid (GridRows)
// for each row as the view draws it. Only the rows drawn lately are kept (a few hundred at
// most), so memory does not grow with rows the view never shows. A column that filters shows
// a funnel in its title, and the title's menu (right button) offers its values to filter by.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/grid_rows.h"

namespace ui {

class GridModel : public QAbstractTableModel {
  public:
    explicit GridModel(GridRows& rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void Reset();
    // The same rows with other values: what is drawn is read again and nothing is reset, so
    // an editor open in a cell (its text being written) stays.
    void Refresh();
    void RowChanged(int row);
    bool IsGroupRow(int row) const;

  private:
    TGridPaintedRow PaintedOrBlank(int row) const;
    const TGridPaintedRow& Row(int row) const;
    GridRows& rows_;
    mutable std::unordered_map<int, TGridPaintedRow> cache_;
    mutable std::uint64_t cachedFormats_ = 0;
};

class PickListDelegate;

class GridView {
  public:
    GridView(GridRows& rows, QTableView* table);
    ~GridView();
    GridView(const GridView&) = delete;
    GridView& operator=(const GridView&) = delete;
    QTableView* Table() const { return table_; }
    GridModel& Model() { return model_; }
    // Makes `row` (0-based, -1 for none) the view's current row without telling the grid.
    void ShowCurrent(int row, int column);
    // Columns changed: reads them again with their widths.
    void ApplyLayout();
    // The columns' widths fitted to the view's width (column_fit.h) by what their texts took
    // when last measured.
    void ApplyWidths();
    // Values changed: the rows are read again, and reset only when they are other rows (one
    // more or less, or other group rows).
    void Refresh();
    void ApplyOptions(bool titles, bool rowSelect);

  private:
    // A group row is drawn across every column.
    void ApplySpans();
    // What each column's texts and title take on the rows in sight, measured once the event
    // loop is idle (the rows are read as they are drawn, outside the data's own events), and
    // the widths fitted to it when it changed.
    void MeasureSoon();
    void Measure();
    // The menu of a column's title: "(Todos)" and the values to filter by.
    void ShowFilterMenu(const QPoint& at);
    class ViewportEvents;
    GridRows& rows_;
    QTableView* table_;
    GridModel model_;
    std::unique_ptr<PickListDelegate> pickList_;
    QAbstractItemDelegate* tableDelegate_;  // the table's own, back when the view goes
    bool following_ = false;
    std::unique_ptr<ViewportEvents> viewportEvents_;
    std::vector<int> spannedRows_;  // the group rows drawn across the columns
    std::vector<int> needed_;       // by column, as last measured
    bool measurePending_ = false;
    std::vector<QMetaObject::Connection> connections_;
};

QColor ToQColor(TColor color);

// The first entry of a title's filter menu: every row again.
inline constexpr const char* kFilterEveryRow = "(Todos)";

}  // namespace ui
