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
    // `layoutChanged` runs when the dataset opens, closes or changes its fields.
    explicit DataSetRows(std::function<void()> layoutChanged);
    ~DataSetRows();

    data::TDataSource* DataSource() const;
    void SetDataSource(data::TDataSource* source);
    // The open dataset, or none.
    data::TDataSet* DataSet() const;
    // The Qt view to keep in step (none while the grid shows nothing).
    void SetView(GridView* view);

    int RowCount() const;
    int CurrentRow() const;
    // Runs `read` with the dataset showing `row`; the cursor stays.
    void ForRow(int row, const std::function<void()>& read) const;
    void MoveTo(int row);
    // Puts the dataset in edit state on `row` and sets the field's text.
    void WriteCell(int row, data::TField& field, const std::string& text);
    // Shows the dataset's current row as the view's current row, in `column`.
    void FollowCursor(int column);
    // Everything shown may have changed.
    void Reset();
    void RowChanged(int row);

  private:
    class Link;
    std::unique_ptr<Link> link_;
    GridView* view_ = nullptr;
    int column_ = 0;
};

// Numbers right, everything else left: how a column shows a field unless told otherwise.
TAlignment NaturalAlignment(const data::TField* field);

}  // namespace ui
