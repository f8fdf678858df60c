/*
 * Translates between a dataset's records and a grid's zero-based rows, and turns dataset
 * notifications into updates of the view. Link receives the notifications and calls back into
 * DataSetRows, which resets, refreshes or repaints rows and then places the view's current cell.
 * Row numbers are record positions until ViewRow converts them just before the view or its model
 * is called. Without an active dataset there are 0 rows and the current row is -1.
 */
#include "dataset_rows.h"

#include "qt/grid_view.h"

namespace ui {

// Holds a plain reference to the DataSetRows that owns it through link_, so it must not be kept
// beyond that object.
class DataSetRows::Link : public data::TDataLink {
  public:
    Link(DataSetRows& rows, std::function<void()> layoutChanged)
        : rows_(rows), layoutChanged_(std::move(layoutChanged)) {}

  protected:
    void ActiveChanged() override { layoutChanged_(); }
    void LayoutChanged() override { layoutChanged_(); }
    void DataSetChanged() override {
        rows_.Reset();
        rows_.ValuesChanged();
    }
    void DataSetScrolled() override {
        // Both the row left and the row reached are redrawn. lastRow_ is updated in between
        // because the dataset has already moved and no longer tells the old row.
        rows_.RowChanged(lastRow_);
        lastRow_ = rows_.CurrentRow();
        rows_.RowChanged(lastRow_);
        rows_.FollowCursor(rows_.column_);
    }
    void RecordChanged(data::TField*) override {
        rows_.RowChanged(rows_.CurrentRow());
        rows_.ValuesChanged();
    }
    void EditingChanged() override {
        rows_.Refresh();
        rows_.ValuesChanged();
    }

  private:
    DataSetRows& rows_;
    std::function<void()> layoutChanged_;
    int lastRow_ = -1;
};

DataSetRows::DataSetRows(std::function<void()> layoutChanged, std::function<void()> valuesChanged)
    : link_(std::make_unique<Link>(*this, std::move(layoutChanged))),
      valuesChanged_(std::move(valuesChanged)) {}

void DataSetRows::ValuesChanged() {
    if (valuesChanged_) {
        valuesChanged_();
    }
}

DataSetRows::~DataSetRows() = default;

data::TDataSource* DataSetRows::DataSource() const {
    return link_->DataSource();
}

void DataSetRows::SetDataSource(data::TDataSource* source) {
    link_->SetDataSource(source);
}

data::TDataSet* DataSetRows::DataSet() const {
    return link_->Active() ? link_->DataSet() : nullptr;
}

void DataSetRows::SetView(GridView* view) {
    view_ = view;
}

void DataSetRows::SetRowMap(std::function<int(int)> rowOfRecord, std::function<void()> invalidate) {
    rowOfRecord_ = std::move(rowOfRecord);
    invalidate_ = std::move(invalidate);
}

int DataSetRows::ViewRow(int record) const {
    // A negative record means no current row and skips the map, as does a view without a map.
    return rowOfRecord_ && record >= 0 ? rowOfRecord_(record) : record;
}

int DataSetRows::RowCount() const {
    const data::TDataSet* dataSet = DataSet();
    if (dataSet == nullptr) {
        return 0;
    }
    // The row being inserted is not in RecordCount: 3 records during an insert give 4 rows.
    return dataSet->RecordCount() + (dataSet->State() == data::TDataSetState::dsInsert ? 1 : 0);
}

int DataSetRows::CurrentRow() const {
    const data::TDataSet* dataSet = DataSet();
    if (dataSet == nullptr || RowCount() == 0) {
        return -1;
    }
    // RecNo counts from 1 and rows from 0, so RecNo 2 is row 1. During an insert the last row is
    // current: row 3 when there are 3 records.
    return dataSet->State() == data::TDataSetState::dsInsert ? RowCount() - 1
                                                             : dataSet->RecNo() - 1;
}

void DataSetRows::ForRow(int row, const std::function<void()>& read) const {
    data::TDataSet* dataSet = DataSet();
    if (dataSet == nullptr || row < 0 || row >= RowCount()) {
        return;
    }
    // The current row is read directly from the fields; other rows go through ForRecord, which
    // takes numbers from 1. A row out of range runs nothing, so the caller's result must have a
    // default.
    if (row == CurrentRow()) {
        read();
    } else if (row < dataSet->RecordCount()) {
        dataSet->ForRecord(row + 1, read);
    }
}

void DataSetRows::MoveTo(int row) {
    data::TDataSet* dataSet = DataSet();
    // Setting the same position again is skipped, so a row being edited or inserted is not
    // disturbed.
    if (dataSet != nullptr && row != CurrentRow()) {
        dataSet->SetRecNo(row + 1);
    }
}

void DataSetRows::WriteCell(int row, data::TField& field, const std::string& text) {
    // The move comes first because Edit works on the dataset's current record.
    MoveTo(row);
    DataSet()->Edit();
    field.SetText(text);
}

int DataSetRows::NextCell(int column, int columnCount) {
    // With 3 columns, column 0 leads to 1, while column 2 moves the dataset on and returns 0.
    if (column + 1 < columnCount) {
        return column + 1;
    }
    if (data::TDataSet* dataSet = DataSet()) {
        dataSet->Next();
    }
    return 0;
}

void DataSetRows::FollowCursor(int column) {
    // The column is remembered even without a view, because Reset, Refresh and scrolling come back
    // to it later.
    column_ = column;
    if (view_ != nullptr) {
        view_->ShowCurrent(ViewRow(CurrentRow()), column);
    }
}

void DataSetRows::Reset() {
    // What was worked out from the old rows is dropped first, since the redraw and ViewRow may use
    // the row map.
    if (invalidate_) {
        invalidate_();
    }
    Reshow();
}

void DataSetRows::Refresh() {
    if (invalidate_) {
        invalidate_();
    }
    if (view_ != nullptr) {
        view_->Refresh();
    }
    FollowCursor(column_);
}

void DataSetRows::Reshow() {
    if (view_ != nullptr) {
        view_->Model().Reset();
    }
    // Placed after the model reset, so that the current cell is set in the new arrangement.
    FollowCursor(column_);
}

void DataSetRows::RowChanged(int row) {
    if (view_ != nullptr) {
        view_->Model().RowChanged(ViewRow(row));
    }
}

TAlignment NaturalAlignment(const data::TField* field) {
    using data::TFieldType;
    // A missing field counts as ftUnknown and so is aligned left.
    switch (field ? field->DataType() : TFieldType::ftUnknown) {
        case TFieldType::ftShortint:
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
        case TFieldType::ftBCD:
        case TFieldType::ftFMTBcd:
            return TAlignment::taRightJustify;
        default:
            return TAlignment::taLeftJustify;
    }
}

bool DataSetRows::CancelsEdit(const data::TDataSet* dataSet, Word key, TShiftState shift) {
    // Esc together with Shift, Ctrl or Alt does not count, nor does Esc while the dataset is only
    // browsing or there is none.
    return key == VK_ESCAPE && !shift.shift && !shift.ctrl && !shift.alt && dataSet != nullptr &&
           (dataSet->State() == data::TDataSetState::dsEdit ||
            dataSet->State() == data::TDataSetState::dsInsert);
}

}  // namespace ui
