// The grid keeps no rows of its own: the row count is the dataset's, and each row is read
// when the view draws it (the current row from the fields, so an edit shows as it is typed;
// any other through ForRecord, which leaves the cursor where it is).
#include "ui/db_grid.h"

#include <algorithm>

#include <QApplication>

#include <rtl/exceptions.h>

#include <QApplication>
#include "column_width.h"
#include "dataset_rows.h"
#include "field_caption.h"

#include "qt/cell_editor.h"
#include "qt/grid_view.h"
#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

// Finds the column by address. A column made by LayoutColumns from the dataset's fields is not in
// Columns(), so it gets -1.
int TColumn::Index() const {
    for (int i = 0; i < grid_.Columns().Count(); ++i) {
        if (&grid_.Columns()[i] == this) {
            return i;
        }
    }
    return -1;
}

// An alignment set on the column wins; otherwise it follows from the field, which may be null
// here.
TAlignment TColumn::ShownAlignment() const {
    if (Alignment) {
        return *Alignment;
    }
    return NaturalAlignment(Field());
}

// The column's own title comes first, then the field's display label. FieldName is the last
// resort, used while no field can be found, for instance with a closed dataset.
std::string TColumn::ShownCaption() const {
    if (!Title.Caption.empty()) {
        return Title.Caption;
    }
    const data::TField* field = Field();
    return field ? field->DisplayLabel() : FieldName;
}

int TColumn::ShownWidth() const {
    return DeclaredOrFieldWidth(Width, Field(), ShownCaption(), grid_.GetPeer().Widget()->font());
}

// Looked up by name on each call and never cached, so a column keeps no pointer to a field of a
// dataset that was closed or replaced. Callers must expect null.
data::TField* TColumn::Field() const {
    data::TDataSet* dataSet = grid_.DataSet();
    return dataSet && dataSet->Active() ? dataSet->FindField(FieldName) : nullptr;
}

// The list holds pointers, so the returned reference survives later calls to Add. Clear and
// SetColumns destroy the column behind it.
TColumn& TDBGridColumns::Add() {
    columns_.push_back(std::make_unique<TColumn>(grid_));
    Changed();
    return *columns_.back();
}

TColumn& TDBGridColumns::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return *columns_[static_cast<std::size_t>(index)];
}

// shown_ holds raw pointers into this list until LayoutColumns rebuilds it, so Changed has to
// follow the clearing directly.
void TDBGridColumns::Clear() {
    columns_.clear();
    Changed();
}

void TDBGridColumns::Changed() {
    grid_.LayoutColumns();
}

bool TBookmarkList::Contains(const data::TBookmark& bookmark) const {
    return std::find(bookmarks_.begin(), bookmarks_.end(), bookmark) != bookmarks_.end();
}

// A row is marked when its bookmark is in the list. The state and emptiness tests come before
// GetBookmark, so a missing, closed or empty dataset just answers false.
bool TBookmarkList::CurrentRowSelected() const {
    const data::TDataSet* dataSet = grid_.DataSet();
    return dataSet && dataSet->Active() && !dataSet->IsEmpty() && Contains(dataSet->GetBookmark());
}

void TBookmarkList::SetCurrentRowSelected(bool selected) {
    const data::TDataSet* dataSet = grid_.DataSet();
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) {
        return;
    }
    const data::TBookmark bookmark = dataSet->GetBookmark();
    if (selected && !Contains(bookmark)) {
        bookmarks_.push_back(bookmark);
    } else if (!selected) {
        std::erase(bookmarks_, bookmark);
    }
    // Only the current row can have changed its mark, so only that row is announced to the view.
    grid_.rows_->RowChanged(grid_.rows_->CurrentRow());
}

void TBookmarkList::Clear() {
    // Plain clicks end up here each time in a multi-select grid; the test spares the view a full
    // reset when nothing was marked.
    if (!bookmarks_.empty()) {
        bookmarks_.clear();
        grid_.rows_->Reset();
    }
}

// The row source gets a callback into LayoutColumns, which uses view_ without a null test. The
// view is therefore created before it is handed to rows_, and no data source can be set until the
// constructor is done.
TCustomDBGrid::TCustomDBGrid(TComponent* owner)
    : TCustomGrid(owner, std::make_unique<Peer>(new QTableView)),
      rows_(std::make_unique<DataSetRows>([this] { LayoutColumns(); })),
      columns_(*this),
      selectedRows_(*this) {
    view_ = std::make_unique<GridView>(*this, static_cast<QTableView*>(GetPeer().Widget()));
    view_->ApplyOptions(options_ & dgTitles, options_ & dgRowSelect);
    rows_->SetView(view_.get());
    // A double click on a cell lands on the table's viewport, which the peer does not watch.
    QObject::connect(static_cast<QTableView*>(GetPeer().Widget()),
                     &QAbstractItemView::doubleClicked, Guarded(this, [this] { DblClick(); }));
    SetColor(clWindow);
    SetBounds(0, 0, 320, 120);
}

TCustomDBGrid::~TCustomDBGrid() {
    // The row source goes first, while the view and the columns its callback refers to still
    // exist. DataSet() tests rows_ and answers null from then on.
    rows_.reset();
}

data::TDataSource* TCustomDBGrid::DataSource() const {
    return rows_->DataSource();
}

void TCustomDBGrid::SetDataSource(data::TDataSource* source) {
    rows_->SetDataSource(source);
    LayoutColumns();
}

data::TDataSet* TCustomDBGrid::DataSet() const {
    return rows_ ? rows_->DataSet() : nullptr;
}

// Replaces the whole list and lays out once at the end; going through Add would lay out again for
// each column. A width of 0 or less leaves the column's Width unset, so ShownWidth works it out.
void TCustomDBGrid::SetColumns(const std::vector<TDBGridColumnDef>& columns) {
    columns_.columns_.clear();
    for (const TDBGridColumnDef& def : columns) {
        auto column = std::make_unique<TColumn>(*this);
        column->FieldName = def.FieldName;
        column->Title.Caption = def.Caption;
        column->Title.Alignment = def.TitleAlignment;
        if (def.Width > 0)
            column->Width = def.Width;
        columns_.columns_.push_back(std::move(column));
    }
    columns_.Changed();
}

void TCustomDBGrid::SetOptions(unsigned options) {
    options_ = options;
    view_->ApplyOptions(options & dgTitles, options & dgRowSelect);
    // Marks have no meaning without multi-select, so they are dropped instead of reappearing when
    // the option comes back.
    if (!(options & dgMultiSelect)) {
        selectedRows_.Clear();
    }
}

void TCustomDBGrid::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
}

TColumn& TCustomDBGrid::VisibleColumn(int index) const {
    if (index < 0 || index >= VisibleColumnCount()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return *shown_[static_cast<std::size_t>(index)];
}

// Out-of-range values are clamped: with three visible columns, 5 becomes 2 and -1 becomes 0. With
// no columns the inner max turns -1 into 0, so the index is 0 although no column has it.
void TCustomDBGrid::SetSelectedIndex(int index) {
    selectedIndex_ = std::clamp(index, 0, std::max(VisibleColumnCount() - 1, 0));
    rows_->FollowCursor(selectedIndex_);
}

data::TField* TCustomDBGrid::SelectedField() const {
    // The comparison covers the grid without columns, where the index 0 would make VisibleColumn
    // throw.
    return selectedIndex_ < VisibleColumnCount() ? VisibleColumn(selectedIndex_).Field() : nullptr;
}

int TCustomDBGrid::RowCount() const {
    return rows_->RowCount();
}

// ForRow gives the callback access to the wanted row, so the fields and the bookmark read inside
// it belong to that row. One text, style and check is added per entry of shown_, which keeps the
// three lists in step with the visible column indexes. If the callback is not run, the result
// stays empty.
TGridPaintedRow TCustomDBGrid::PaintRow(int row) {
    TGridPaintedRow painted;
    data::TDataSet* dataSet = DataSet();
    rows_->ForRow(row, [&] {
        TGridCellStyle rowStyle;
        rowStyle.Font = Font();
        if (OnGetRowStyle) {
            RunHandler(this, [&] { OnGetRowStyle(this, rowStyle); });
        }
        for (TColumn* column : shown_) {
            const data::TField* field = column->Field();
            painted.texts.push_back(field ? field->DisplayText() : std::string());
            // Each cell starts from a fresh copy of the row's style, so what OnGetCellStyle
            // changes for one column does not carry over to the next.
            TGridCellStyle style = rowStyle;
            if (OnGetCellStyle) {
                RunHandler(this, [&] { OnGetCellStyle(this, column, style); });
            }
            painted.styles.push_back(style);
            painted.checks.push_back(-1);
        }
        painted.marked = (options_ & dgMultiSelect) && !dataSet->IsEmpty() &&
                         selectedRows_.Contains(dataSet->GetBookmark());
    });
    return painted;
}

std::string TCustomDBGrid::ColumnCaption(int column) const {
    return VisibleColumn(column).ShownCaption();
}

int TCustomDBGrid::ColumnWidth(int column) const {
    return VisibleColumn(column).ShownWidth();
}

TAlignment TCustomDBGrid::ColumnAlignment(int column) const {
    return VisibleColumn(column).ShownAlignment();
}

// Rebuilds shown_, the list behind all visible column indexes. Declared columns win as soon as
// there is one, even if all are hidden; otherwise a column is made for each visible field and
// owned by defaultColumns_. Pointers and references to earlier default columns are invalid
// afterwards.
void TCustomDBGrid::LayoutColumns() {
    shown_.clear();
    defaultColumns_.clear();
    if (columns_.Count() > 0) {
        for (const auto& column : columns_.columns_) {
            NameFieldByCaption(column->Field(), column->Title.Caption);
            if (column->Visible) {
                shown_.push_back(column.get());
            }
        }
    } else if (data::TDataSet* dataSet = DataSet()) {
        for (int i = 0; i < dataSet->FieldCount(); ++i) {
            const data::TField& field = dataSet->Fields()[i];
            if (field.Visible()) {
                auto column = std::make_unique<TColumn>(*this);
                column->FieldName = field.FieldName();
                shown_.push_back(column.get());
                defaultColumns_.push_back(std::move(column));
            }
        }
    }
    // The new layout may have fewer columns, so the index is clamped before the view is told to
    // follow it: index 4 with two columns left becomes 1.
    selectedIndex_ = std::clamp(selectedIndex_, 0, std::max(VisibleColumnCount() - 1, 0));
    view_->ApplyLayout();
    rows_->FollowCursor(selectedIndex_);
}

// The column is stored before the move, so handlers that run during it already see the new
// SelectedField. FollowCursor runs even when the move fails, which puts the view back on the row
// the dataset is really on.
void TCustomDBGrid::RowPicked(int row, int column) {
    selectedIndex_ = column;
    RunHandler(this, [&] { rows_->MoveTo(row); });
    rows_->FollowCursor(selectedIndex_);
}

void TCustomDBGrid::RowClicked(bool ctrl) {
    if (!(options_ & dgMultiSelect)) {
        return;
    }
    if (ctrl) {
        // Ctrl toggles the dataset's current row, so the clicked row must have become current
        // before this call.
        selectedRows_.SetCurrentRowSelected(!selectedRows_.CurrentRowSelected());
    } else {
        selectedRows_.Clear();
    }
    if (OnCellClick && selectedIndex_ < VisibleColumnCount()) {
        RunHandler(this, [&] { OnCellClick(this, &VisibleColumn(selectedIndex_)); });
    }
}

void TCustomDBGrid::TitleClicked(int column) {
    if (OnTitleClick && column >= 0 && column < VisibleColumnCount()) {
        RunHandler(this, [&] { OnTitleClick(this, &VisibleColumn(column)); });
    }
}

bool TCustomDBGrid::CellReadOnly(int column) const {
    // The column bound is tested here because VisibleColumn throws on an index past the end.
    if (readOnly_ || !(options_ & dgEditing) || column >= VisibleColumnCount()) {
        return true;
    }
    const TColumn& c = VisibleColumn(column);
    const data::TField* field = c.Field();
    const bool browsing = DataSet()->State() == data::TDataSetState::dsBrowse;
    return c.ReadOnly || field == nullptr || field->ReadOnly() || !DataSet()->CanModify() ||
           (browsing && !DataSource()->AutoEdit());
}

bool TCustomDBGrid::CellEdited(int row, int column, const std::string& text) {
    // Checked again at the time of writing, so the field used below is known not to be null.
    if (CellReadOnly(column)) {
        return false;
    }
    return RunHandler(this, [&] { rows_->WriteCell(row, *VisibleColumn(column).Field(), text); });
}

bool TCustomDBGrid::TakesKeyFirst(Word key, TShiftState shift) const {
    return DataSetRows::CancelsEdit(DataSet(), key, shift);
}

// Handlers see the key first and can stop it. A key that cancels the edit comes next, then Enter,
// which moves to the next cell. Both are zeroed before their action runs, so they count as used
// even if it fails.
bool TCustomDBGrid::KeyDown(Word& key, TShiftState shift) {
    if (!TCustomGrid::KeyDown(key, shift)) {
        return false;
    }
    if (TakesKeyFirst(key, shift)) {
        key = 0;
        return RunHandler(this, [&] { DataSet()->Cancel(); });
    }
    if (key != VK_RETURN || VisibleColumnCount() == 0) {
        return true;
    }
    key = 0;
    return RunHandler(
        this, [&] { SetSelectedIndex(rows_->NextCell(selectedIndex_, VisibleColumnCount())); });
}

// An open cell editor still holds text the dataset has not seen, so it is committed before the
// base exit, which is skipped if the commit fails.
bool TCustomDBGrid::DoExit() {
    return RunHandler(this,
                      [&] { CommitCellEditor(QApplication::focusWidget(), GetPeer().Widget()); }) &&
           TCustomGrid::DoExit();
}

}  // namespace ui
