// What both kinds of grid do with their dataset: count its rows (a row being inserted shows
// last), read a row without moving the cursor (the current row from the fields, so an edit
// shows as it is typed), move the cursor to a row, write a cell, and keep their Qt view in
// step with the dataset through a data link.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <data/data_source.h>

#include "ui/types.h"

namespace ui {

class GridView;

class DataSetRows {
  public:
    // `layoutChanged` runs when the dataset opens, closes or changes its fields;
    // `valuesChanged` when rows or values changed (not when the cursor only moved).
    explicit DataSetRows(std::function<void()> layoutChanged,
                         std::function<void()> valuesChanged = {});
    ~DataSetRows();

    data::TDataSource* DataSource() const;
    void SetDataSource(data::TDataSource* source);
    // The open dataset, or none.
    data::TDataSet* DataSet() const;
    // The Qt view to keep in step (none while the grid shows nothing).
    void SetView(GridView* view);
    // A grouped view's rows are not its records: `rowOfRecord` gives the view's row of a
    // record, and `invalidate` drops what the view worked out from the rows when they change.
    void SetRowMap(std::function<int(int)> rowOfRecord, std::function<void()> invalidate);

    int RowCount() const;
    int CurrentRow() const;
    // Runs `read` with the dataset showing `row`; the cursor stays.
    void ForRow(int row, const std::function<void()>& read) const;
    void MoveTo(int row);
    // Puts the dataset in edit state on `row` and sets the field's text.
    void WriteCell(int row, data::TField& field, const std::string& text);
    // Enter in a grid: the column after `column`, or from the last one the first column of
    // the next row (the dataset moves on).
    int NextCell(int column, int columnCount);
    // Shows the dataset's current row as the view's current row, in `column`.
    void FollowCursor(int column);
    // Everything shown may have changed.
    void Reset();
    // The dataset went into or out of editing: the values may have changed, and the rows only
    // when one is inserted or dropped. The view keeps an editor open on a cell.
    void Refresh();
    // The same rows shown again in another arrangement (groups expanded or collapsed).
    void Reshow();
    void RowChanged(int row);
    // Esc while the current row is being edited or inserted: the edit is cancelled (its values
    // go back) instead of the window closing, so a row whose post is refused can be left.
    static bool CancelsEdit(const data::TDataSet* dataSet, Word key, TShiftState shift);

  private:
    class Link;
    void ValuesChanged();
    std::unique_ptr<Link> link_;
    std::function<void()> valuesChanged_;
    int ViewRow(int record) const;
    GridView* view_ = nullptr;
    int column_ = 0;
    std::function<int(int)> rowOfRecord_;
    std::function<void()> invalidate_;
};

// Numbers right, everything else left: how a column shows a field unless told otherwise.
TAlignment NaturalAlignment(const data::TField* field);

}  // namespace ui
