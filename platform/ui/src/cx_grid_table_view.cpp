// The pack's table views: columns, styles and footers over the dataset's rows. Summaries are
// worked out over every row when asked (a sum in Currency, so that amounts add exactly).
#include <algorithm>

#include <rtl/currency.h>
#include <rtl/exceptions.h>
#include <rtl/number_format.h>
#include <rtl/strings.h>

#include <QApplication>

#include "column_width.h"
#include "dataset_rows.h"
#include "ui/cx_grid.h"

namespace ui {

TcxGridColumn::TcxGridColumn(TComponent* owner, TcxGridTableView& view)
    : TComponent(owner), view_(view) {}

TcxGridColumn::~TcxGridColumn() {
    std::erase(view_.columns_, this);
    std::erase(view_.shown_, this);
}

int TcxGridColumn::Index() const {
    const auto& columns = view_.columns_;
    return static_cast<int>(std::find(columns.begin(), columns.end(), this) - columns.begin());
}

std::string TcxGridColumn::ShownCaption() const {
    if (!Caption.empty()) {
        return Caption;
    }
    const data::TField* field = Field();
    return field ? field->DisplayLabel() : FieldName;
}

int TcxGridColumn::ShownWidth() const {
    return DeclaredOrFieldWidth(Width, Field(), ShownCaption(), QApplication::font());
}

data::TField* TcxGridColumn::Field() const {
    data::TDataSet* dataSet = view_.DataSet();
    return dataSet ? dataSet->FindField(FieldName) : nullptr;
}

void TcxGridColumn::Assign(const TComponent& source) {
    TComponent::Assign(source);
    const auto& other = dynamic_cast<const TcxGridColumn&>(source);
    Caption = other.Caption;
    FieldName = other.FieldName;
    Width = other.Width;
    Visible = other.Visible;
    Editing = other.Editing;
    HeaderHint = other.HeaderHint;
    HeaderAlignment = other.HeaderAlignment;
    Alignment = other.Alignment;
    Editor = other.Editor;
    ValueChecked = other.ValueChecked;
    ValueUnchecked = other.ValueUnchecked;
    ImmediatePost = other.ImmediatePost;
    Items = other.Items;
    FooterKind = other.FooterKind;
    FooterFormat = other.FooterFormat;
    BandIndex = other.BandIndex;
}

TcxGridTableView::TcxGridTableView(TComponent* owner)
    : TcxCustomGridTableView(owner),
      rows_(std::make_unique<DataSetRows>([this] { Layout(); },
                                          [this] {
                                              if (grid_ != nullptr) {
                                                  grid_->ViewDataChanged();
                                              }
                                          })) {}

TcxGridTableView::~TcxGridTableView() {
    if (grid_ != nullptr) {
        grid_->SetActiveView(nullptr);
    }
    rows_.reset();
    for (TcxGridColumn* column : std::vector<TcxGridColumn*>(columns_)) {
        column->Free();
    }
}

data::TDataSource* TcxGridTableView::DataSource() const {
    return rows_->DataSource();
}

void TcxGridTableView::SetDataSource(data::TDataSource* source) {
    rows_->SetDataSource(source);
    Layout();
}

data::TDataSet* TcxGridTableView::DataSet() const {
    return rows_ ? rows_->DataSet() : nullptr;
}

TcxGridDBColumn& TcxGridTableView::CreateColumn(const std::string& name) {
    auto* column = new TcxGridDBColumn(Owner(), *this);
    columns_.push_back(column);  // a name refused below leaves the column to the view
    if (!name.empty()) {
        column->SetName(name);
    }
    Layout();
    return *column;
}

TcxGridColumn& TcxGridTableView::Columns(int index) const {
    if (index < 0 || index >= ColumnCount()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return *columns_[static_cast<std::size_t>(index)];
}

TcxGridColumn& TcxGridTableView::VisibleColumn(int index) const {
    if (index < 0 || index >= VisibleColumnCount()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return *shown_[static_cast<std::size_t>(index)];
}

void TcxGridTableView::Changed() {
    Layout();
}

void TcxGridTableView::RefreshData() {
    rows_->Reset();
    if (grid_ != nullptr) {
        grid_->ViewDataChanged();
    }
}

void TcxGridTableView::SetFocusedColumnIndex(int index) {
    focusedColumn_ = std::clamp(index, 0, std::max(VisibleColumnCount() - 1, 0));
    rows_->FollowCursor(focusedColumn_);
}

void TcxGridTableView::Layout() {
    shown_.clear();
    for (TcxGridColumn* column : columns_) {
        if (ColumnShown(*column)) {
            shown_.push_back(column);
        }
    }
    focusedColumn_ = std::clamp(focusedColumn_, 0, std::max(VisibleColumnCount() - 1, 0));
    if (grid_ != nullptr) {
        grid_->ViewLaidOut();
    }
}

void TcxGridTableView::ShowIn(TcxGrid* grid) {
    grid_ = grid;
}

int TcxGridTableView::RowCount() const {
    return rows_->RowCount();
}

bool TcxGridTableView::ColumnChecked(const TcxGridColumn& column) const {
    const data::TField* field = column.Field();
    return field != nullptr && !field->IsNull() &&
           rtl::SameText(field->Text(), column.ValueChecked);
}

TGridPaintedRow TcxGridTableView::PaintRow(int row) {
    TGridPaintedRow painted;
    rows_->ForRow(row, [&] {
        TcxStyle* base = ContentStyle ? ContentStyle : StyleSheet ? StyleSheet->Content : nullptr;
        for (TcxGridColumn* column : shown_) {
            const data::TField* field = column->Field();
            const bool check = column->Editor == TcxColumnEditor::ceCheckBox;
            painted.texts.push_back(field && !check ? field->DisplayText() : std::string());
            painted.checks.push_back(check ? ColumnChecked(*column) : -1);
            TcxStyle* style = base;
            if (OnGetContentStyle) {
                RunHandler(this, [&] { OnGetContentStyle(this, row, column, style); });
            }
            TGridCellStyle cell;
            if (style != nullptr) {
                cell.Color = style->Color;
                cell.Font = style->Font;
            }
            painted.styles.push_back(cell);
        }
    });
    return painted;
}

std::string TcxGridTableView::ColumnCaption(int column) const {
    return VisibleColumn(column).ShownCaption();
}

std::string TcxGridTableView::ColumnHint(int column) const {
    return ColumnHeaderHints ? VisibleColumn(column).HeaderHint : std::string();
}

TAlignment TcxGridTableView::ColumnAlignment(int column) const {
    const TcxGridColumn& shown = VisibleColumn(column);
    return shown.Alignment.value_or(NaturalAlignment(shown.Field()));
}

bool TcxGridTableView::CellReadOnly(int column) const {
    if (!Editing || column >= VisibleColumnCount()) {
        return true;
    }
    const TcxGridColumn& c = VisibleColumn(column);
    const data::TField* field = c.Field();
    return !c.Editing || field == nullptr || field->ReadOnly() || !DataSet()->CanModify();
}

bool TcxGridTableView::CellEdited(int row, int column, const std::string& text) {
    // The row becomes current before the check: a field's read-only state may follow the row.
    if (!RunHandler(this, [&] { rows_->MoveTo(row); }) || CellReadOnly(column)) {
        return false;
    }
    return RunHandler(this, [&] { rows_->WriteCell(row, *VisibleColumn(column).Field(), text); });
}

bool TcxGridTableView::CellToggled(int row, int column) {
    if (CellReadOnly(column)) {
        return false;
    }
    TcxGridColumn& c = VisibleColumn(column);
    return RunHandler(this, [&] {
        rows_->MoveTo(row);
        const bool checked = ColumnChecked(c);
        rows_->WriteCell(row, *c.Field(), checked ? c.ValueUnchecked : c.ValueChecked);
        if (c.ImmediatePost) {
            DataSet()->Post();
        }
    });
}

void TcxGridTableView::RowPicked(int row, int column) {
    focusedColumn_ = column;
    RunHandler(this, [&] { rows_->MoveTo(row); });
    rows_->FollowCursor(focusedColumn_);
}

Word TcxGridTableView::CellEditKeyDown(int column, Word key, TShiftState shift) {
    if (OnEditKeyDown && column < VisibleColumnCount()) {
        TcxGridColumn* item = &VisibleColumn(column);
        if (!RunHandler(this, [&] { OnEditKeyDown(this, item, key, shift); })) {
            return 0;
        }
    }
    return key;
}

Char TcxGridTableView::CellEditKeyPress(int column, Char key) {
    if (OnEditKeyPress && column < VisibleColumnCount()) {
        TcxGridColumn* item = &VisibleColumn(column);
        if (!RunHandler(this, [&] { OnEditKeyPress(this, item, key); })) {
            return 0;
        }
    }
    return key;
}

void TcxGridTableView::CellTabbed(int column) {
    RunHandler(this, [&] { SetFocusedColumnIndex(rows_->NextCell(column, VisibleColumnCount())); });
}

int TcxGridTableView::TopRecordIndex() const {
    return grid_ != nullptr ? grid_->TopRow() : 0;
}

void TcxGridTableView::SetTopRecordIndex(int record) {
    if (grid_ != nullptr) {
        grid_->ScrollToRow(record);
    }
}

TcxGridHitTest TcxGridTableView::GetHitTest(int x, int y) const {
    TcxGridHitTest hit;
    const auto cell = grid_ != nullptr ? grid_->CellAt(x, y) : std::nullopt;
    if (cell && cell->second < VisibleColumnCount()) {
        hit.IsCell = true;
        hit.RecordIndex = cell->first;
        hit.Item = &VisibleColumn(cell->second);
    }
    return hit;
}

void TcxGridTableView::ForRecord(int record, const std::function<void()>& read) const {
    rows_->ForRow(record, read);
}

std::string TcxGridTableView::FooterText(int visibleColumn) {
    const TcxGridColumn& column = VisibleColumn(visibleColumn);
    if (column.FooterKind == TcxSummaryKind::skNone) {
        return {};
    }
    if (column.FooterKind == TcxSummaryKind::skCount) {
        return rtl::FormatFloat(column.FooterFormat.empty() ? "0" : column.FooterFormat,
                                RowCount());
    }
    rtl::Currency sum;
    const data::TField* field = column.Field();
    for (int row = 0; field != nullptr && row < RowCount(); ++row) {
        rows_->ForRow(row, [&] {
            if (!field->IsNull()) {
                sum = sum + field->AsCurrency();
            }
        });
    }
    return rtl::FormatCurr(column.FooterFormat.empty() ? "0.00" : column.FooterFormat, sum);
}

std::vector<std::string> TcxGridTableView::CellPickList(int column) const {
    const TcxGridColumn& c = VisibleColumn(column);
    return c.Editor == TcxColumnEditor::ceComboBox ? c.Items : std::vector<std::string>();
}

void TcxGridTableView::Assign(const TComponent& source) {
    TcxCustomGridTableView::Assign(source);
    const auto& other = dynamic_cast<const TcxGridTableView&>(source);
    ShowFooter = other.ShowFooter;
    ShowHeader = other.ShowHeader;
    Editing = other.Editing;
    Inserting = other.Inserting;
    Deleting = other.Deleting;
    GoToNextCellOnEnter = other.GoToNextCellOnEnter;
    ColumnHeaderHints = other.ColumnHeaderHints;
    ContentStyle = other.ContentStyle;
    StyleSheet = other.StyleSheet;
    OnGetContentStyle = other.OnGetContentStyle;
    OnMouseMove = other.OnMouseMove;
    OnMouseUp = other.OnMouseUp;
    OnEditKeyDown = other.OnEditKeyDown;
    OnEditKeyPress = other.OnEditKeyPress;
    OnTopRecordIndexChanged = other.OnTopRecordIndexChanged;
    SetDataSource(other.DataSource());
}

void TcxGridTableView::Notification(TComponent* component) {
    if (component == ContentStyle) {
        ContentStyle = nullptr;
    }
    if (component == StyleSheet) {
        StyleSheet = nullptr;
    }
}

void TcxGridBandedTableView::Assign(const TComponent& source) {
    TcxGridTableView::Assign(source);
    Bands = dynamic_cast<const TcxGridBandedTableView&>(source).Bands;
    Changed();
}

bool TcxGridBandedTableView::ColumnShown(const TcxGridColumn& column) const {
    const auto band = static_cast<std::size_t>(column.BandIndex);
    return column.Visible && (band >= Bands.size() || Bands[band].Visible);
}

}  // namespace ui
