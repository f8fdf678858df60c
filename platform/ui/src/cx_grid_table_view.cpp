// The pack's table views: columns, styles, filters and footers over the dataset's rows.
// Summaries are worked out over every shown record when asked (a sum in Currency, so that
// amounts add exactly).
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include <rtl/currency.h>
#include <rtl/exceptions.h>
#include <rtl/number_format.h>
#include <rtl/strings.h>

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

#include "column_width.h"
#include "dataset_rows.h"
#include "field_caption.h"
#include "grid_groups.h"
#include "qt/peer.h"
#include "ui/cx_grid.h"

namespace ui {

namespace {

// The list rows of a lookup column: each key's text and the text shown for it.
std::vector<std::pair<std::string, std::string>> LookupItems(const TcxGridColumn& column) {
    // Reads the whole list on each call, so a lookup cell costs a walk over the list. A missing or
    // closed list gives no items. The list's records count from 1 here, while the view's rows
    // count from 0.
    std::vector<std::pair<std::string, std::string>> items;
    data::TDataSet* list = column.ListSource ? column.ListSource->DataSet() : nullptr;
    if (list == nullptr || !list->Active()) {
        return items;
    }
    data::TField& key = list->FieldByName(column.KeyFieldNames);
    data::TField& shown = list->FieldByName(column.ListFieldNames);
    for (int record = 1; record <= list->RecordCount(); ++record) {
        list->ForRecord(record, [&] { items.emplace_back(key.Text(), shown.DisplayText()); });
    }
    return items;
}

// The text a cell of the column shows, with the dataset on the cell's record; `field` is the
// column's field, found once by the caller.
std::string CellText(const TcxGridColumn& column, const data::TField* field) {
    // A check-box column has no text; PaintRow reports its state apart from the texts.
    if (field == nullptr || column.Editor == TcxColumnEditor::ceCheckBox) {
        return {};
    }
    if (column.Editor != TcxColumnEditor::ceLookupComboBox) {
        return field->DisplayText();
    }
    // The key is compared as stored text and the first match wins. A key the list lacks shows as
    // an empty cell.
    const std::string key = field->Text();
    for (const auto& [itemKey, itemText] : LookupItems(column)) {
        if (itemKey == key) {
            return itemText;
        }
    }
    return {};
}

std::string CellText(const TcxGridColumn& column) {
    return CellText(column, column.Field());
}

// A text's width as the sum of its characters' advances, each measured once: best fit reads
// every cell, and shaping each text would cost more than reading the rows.
class TextWidths {
  public:
    // Keeps the advances of one font, so an object serves one font and one measuring pass. For
    // "AAB" the metrics are asked twice, once for A and once for B. Kerning is not counted, which
    // makes the sum an estimate.
    explicit TextWidths(const QFont& font) : metrics_(font) {}
    int Width(const std::string& text) {
        int width = 0;
        for (const QChar c : ToQString(text)) {
            auto [it, added] = advances_.try_emplace(c.unicode(), 0);
            if (added) {
                it->second = metrics_.horizontalAdvance(c);
            }
            width += it->second;
        }
        return width;
    }
    // Measures the text as a whole; it is used for titles, which are few enough for that.
    int ShapedWidth(const std::string& text) const {
        return metrics_.horizontalAdvance(ToQString(text));
    }

  private:
    QFontMetrics metrics_;
    std::unordered_map<char16_t, int> advances_;
};

// Tells which columns list their filter choices by value. As text "10" would come before "9", and
// dates would follow their first characters.
bool SortsByNumber(const data::TField& field) {
    return NaturalAlignment(&field) == TAlignment::taRightJustify ||
           field.DataType() == data::TFieldType::ftDate ||
           field.DataType() == data::TFieldType::ftDateTime;
}

// Room beside a text in a cell or a title, and the check box of a check-box column.
constexpr int kCellMargin = 12;
constexpr int kTitleMargin = 24;
constexpr int kCheckBoxWidth = 22;

// For these editors the user picks from a list: CellEditStarts offers no text to type in, and
// CellEdited goes through WriteChosen.
bool IsChoice(TcxColumnEditor editor) {
    return editor == TcxColumnEditor::ceComboBox || editor == TcxColumnEditor::ceLookupComboBox;
}

constexpr TColor kGroupRowColor = 0xE8E8E8;

}  // namespace

TcxGridColumn::TcxGridColumn(TComponent* owner, TcxGridTableView& view)
    : TComponent(owner), view_(view) {}

TcxGridColumn::~TcxGridColumn() {
    std::erase(view_.columns_, this);
    std::erase(view_.shown_, this);
}

// The place among all the view's columns, hidden ones included, so it is no index for
// VisibleColumn.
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

// Looked up by name on each call, so it follows a change of dataset. It is null without a dataset
// or without such a field, and callers have to test for that.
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
    ListSource = other.ListSource;
    KeyFieldNames = other.KeyFieldNames;
    ListFieldNames = other.ListFieldNames;
    OnButtonClick = other.OnButtonClick;
    OnValidate = other.OnValidate;
    Filtering = other.Filtering;
    // The filter is copied straight, without SetFilterValues, so the rows are not worked out again
    // here.
    filter_ = other.filter_;
    GroupIndex = other.GroupIndex;
    FooterKind = other.FooterKind;
    FooterFormat = other.FooterFormat;
    BandIndex = other.BandIndex;
}

void TcxGridColumn::SetFilterValues(std::optional<std::vector<std::string>> values) {
    // No value takes the filter off. An empty list is still a filter, and one that no text
    // matches, so it hides the records.
    filter_ = std::move(values);
    view_.FilterChanged();
}

// The rows get two callbacks: the first lays the view out again, the second just has the grid
// renew its footer.
TcxGridTableView::TcxGridTableView(TComponent* owner)
    : TcxCustomGridTableView(owner),
      rows_(std::make_unique<DataSetRows>([this] { Layout(); },
                                          [this] {
                                              if (grid_ != nullptr) {
                                                  grid_->ViewDataChanged();
                                              }
                                          })),
      groups_(std::make_unique<GridGroups>()) {
    // Maps a record to its row in the view. The two are the same number unless the view is
    // indexed; then Groups() answers. This is set in the body, after groups_ exists, because the
    // lambdas use it.
    rows_->SetRowMap(
        [this](int record) { return Indexed() ? Groups().RowOfRecord(record) : record; },
        [this] { groups_->Invalidate(); });
}

TcxGridTableView::~TcxGridTableView() {
    // The grid lets go first, since SetActiveView still uses rows_. Once rows_ is gone DataSet()
    // returns null, so a column freed below finds no field through it.
    if (grid_ != nullptr) {
        grid_->SetActiveView(nullptr);
    }
    rows_.reset();
    // The loop runs over a copy because a column's destructor erases it from columns_.
    for (TcxGridColumn* column : std::vector<TcxGridColumn*>(columns_)) {
        column->Free();
    }
}

data::TDataSource* TcxGridTableView::DataSource() const {
    return rows_->DataSource();
}

void TcxGridTableView::SetDataSource(data::TDataSource* source) {
    rows_->SetDataSource(source);
    // The columns find their fields through the dataset, so captions, widths and groups have to be
    // worked out again.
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
    // The new column is missing from the visible ones until this runs.
    Layout();
    return *column;
}

TcxGridColumn& TcxGridTableView::Columns(int index) const {
    if (index < 0 || index >= ColumnCount()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return *columns_[static_cast<std::size_t>(index)];
}

// The index counts the columns in the order they are shown, as the table's sections do, and
// differs from the index of Columns() once a column is hidden or bands reorder them.
TcxGridColumn& TcxGridTableView::VisibleColumn(int index) const {
    if (index < 0 || index >= VisibleColumnCount()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return *shown_[static_cast<std::size_t>(index)];
}

void TcxGridTableView::Changed() {
    // A column's properties are plain fields that tell nobody when they are set; code that sets
    // them calls this afterwards to have them take effect.
    Layout();
}

void TcxGridTableView::RefreshData() {
    rows_->Reset();
    if (grid_ != nullptr) {
        grid_->ViewDataChanged();
    }
}

void TcxGridTableView::SetFocusedColumnIndex(int index) {
    // With five visible columns 9 becomes 4 and -1 becomes 0. The inner max keeps the upper bound
    // at 0 when no column is visible, since clamp needs bounds in order.
    focusedColumn_ = std::clamp(index, 0, std::max(VisibleColumnCount() - 1, 0));
    rows_->FollowCursor(focusedColumn_);
}

// Rebuilds the lists of visible and grouping columns from columns_, the one list that lasts. Code
// that holds an index into the visible columns must not carry it across this call.
void TcxGridTableView::Layout() {
    shown_.clear();
    grouping_.clear();
    for (TcxGridColumn* column : columns_) {
        NameFieldByCaption(column->Field(), column->Caption);
        if (ColumnShown(*column)) {
            shown_.push_back(column);
        }
        if (column->GroupIndex >= 0) {
            grouping_.push_back(column);
        }
    }
    OrderShown(shown_);
    // Groups nest by rising GroupIndex, and equal indexes keep the order of the columns. Indexes
    // 1, 0, -1 give the second column as the outer group, the first as the inner one, and no
    // grouping by the third.
    std::stable_sort(grouping_.begin(), grouping_.end(),
                     [](const TcxGridColumn* a, const TcxGridColumn* b) {
                         return a->GroupIndex < b->GroupIndex;
                     });
    // Groups built from the former columns would no longer fit grouping_, which PaintRow indexes
    // by level.
    groups_->Invalidate();
    focusedColumn_ = std::clamp(focusedColumn_, 0, std::max(VisibleColumnCount() - 1, 0));
    if (grid_ != nullptr) {
        // The grid comes last because it reads the visible columns and the focused column settled
        // above.
        grid_->ViewLaidOut();
    }
}

void TcxGridTableView::ShowIn(TcxGrid* grid) {
    grid_ = grid;
}

GridGroups& TcxGridTableView::Groups() const {
    // Built when first asked for and kept until invalidated, so several changes in a row cost one
    // build. Const members may therefore start a walk over the records.
    if (!groups_->Built()) {
        groups_->Build(
            rows_->RowCount(), GroupingColumnCount(),
            [this](int record) {
                std::vector<std::string> values;
                // One text for each grouping column, outermost first, read with the dataset on the
                // record. A column without a field adds an empty text, so the positions still
                // match the levels.
                rows_->ForRow(record, [&] {
                    for (const TcxGridColumn* column : grouping_) {
                        const data::TField* field = column->Field();
                        values.push_back(field ? field->DisplayText() : std::string());
                    }
                });
                return values;
            },
            [this](int record) { return PassesFilter(record); });
    }
    return *groups_;
}

bool TcxGridTableView::Filtered() const {
    // A column with an empty list of values counts too, as it hides records.
    return std::any_of(columns_.begin(), columns_.end(),
                       [](const TcxGridColumn* c) { return c->FilterValues().has_value(); });
}

bool TcxGridTableView::PassesFilter(int record) const {
    const data::TDataSet* dataSet = DataSet();
    if (dataSet == nullptr) {
        return false;
    }
    const bool editing = dataSet->State() == data::TDataSetState::dsEdit ||
                         dataSet->State() == data::TDataSetState::dsInsert;
    // The record being edited passes whatever it holds; otherwise typing a value outside the
    // filter would make the row vanish under the editor.
    if (editing && record == rows_->CurrentRow()) {
        return true;
    }
    bool passes = true;
    rows_->ForRow(record, [&] {
        for (const TcxGridColumn* column : columns_) {
            const auto& values = column->FilterValues();
            // The filter compares the text the cell shows, so a lookup column is filtered by the
            // list's text and not by the key. One value of a column is enough, but each filtered
            // column has to match: with {Red, Blue} and {Open}, a Red and Open record passes and a
            // Red and Closed one does not.
            if (values &&
                std::find(values->begin(), values->end(), CellText(*column)) == values->end()) {
                passes = false;
                return;
            }
        }
    });
    return passes;
}

int TcxGridTableView::FilteredRecordCount() const {
    return Filtered() ? static_cast<int>(Groups().Records().size()) : rows_->RowCount();
}

// Turns a position among the filtered records into a record number. If records 2, 5 and 7 pass,
// index 1 gives 5 and index 3 throws.
int TcxGridTableView::FilteredRecordIndex(int index) const {
    if (index < 0 || index >= FilteredRecordCount()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return Filtered() ? Groups().Records()[static_cast<std::size_t>(index)] : index;
}

void TcxGridTableView::ClearFilter() {
    for (TcxGridColumn* column : columns_) {
        // The filters are reset directly, so that FilterChanged runs once and not for each column.
        column->filter_.reset();
    }
    FilterChanged();
}

// The rows are worked out again; a cursor the filter hides goes to the first record shown.
void TcxGridTableView::FilterChanged() {
    // Comes first, or the tests below would be answered from the rows of the former filter.
    groups_->Invalidate();
    // With no record left there is nowhere to move to, and FilteredRecordIndex(0) would throw.
    if (DataSet() != nullptr && Indexed() && FilteredRecordCount() > 0 &&
        Groups().RowOfRecord(rows_->CurrentRow()) < 0) {
        RunHandler(this, [&] { rows_->MoveTo(FilteredRecordIndex(0)); });
    }
    RefreshData();
}

int TcxGridTableView::RowCount() const {
    return Indexed() ? Groups().RowCount() : rows_->RowCount();
}

// Negative for a group row, which has no record; callers test for that before they touch the
// dataset.
int TcxGridTableView::RecordOfRow(int row) const {
    return Indexed() ? Groups().RecordOfRow(row) : row;
}

// The nesting depth of a group row, from 0, or -1 for a row in a view that is not indexed.
int TcxGridTableView::RowGroupLevel(int row) const {
    return Indexed() ? Groups().LevelOfRow(row) : -1;
}

bool TcxGridTableView::RowExpanded(int row) const {
    return !grouping_.empty() && Groups().Expanded(row);
}

void TcxGridTableView::FullExpand() {
    Groups().ExpandAll();
    rows_->Reshow();
}

void TcxGridTableView::FullCollapse() {
    Groups().CollapseAll();
    rows_->Reshow();
}

// The row numbers hold for the groups as they are open now; opening or closing one shifts the rows
// under it.
std::vector<int> TcxGridTableView::GroupRows() {
    std::vector<int> rows;
    if (grouping_.empty()) {
        return rows;
    }
    const GridGroups& groups = Groups();
    for (int row = 0; row < groups.RowCount(); ++row) {
        if (groups.LevelOfRow(row) >= 0) {
            rows.push_back(row);
        }
    }
    return rows;
}

void TcxGridTableView::GroupClicked(int row) {
    // Rows that head no group are ignored, so the caller may pass a click on whichever row it got.
    if (RowGroupLevel(row) < 0) {
        return;
    }
    Groups().Toggle(row);
    rows_->Reshow();
}

bool TcxGridTableView::ColumnChecked(const TcxGridColumn& column) const {
    const data::TField* field = column.Field();
    // A missing field or a null counts as unchecked, and so does a value that matches neither
    // text.
    return field != nullptr && !field->IsNull() &&
           rtl::SameText(field->Text(), column.ValueChecked);
}

// Gives one text, check mark and style for each visible column, whether the row is a group or a
// record, so the three lists can be read by the same index. A check of -1 means no box, 0 an empty
// box and 1 a ticked one.
TGridPaintedRow TcxGridTableView::PaintRow(int row) {
    TGridPaintedRow painted;
    const int record = RecordOfRow(row);
    if (record < 0) {
        const GridGroups& groups = Groups();
        painted.group = groups.LevelOfRow(row);
        const std::size_t level = static_cast<std::size_t>(painted.group);
        const std::string caption =
            level < grouping_.size() ? grouping_[level]->ShownCaption() : std::string();
        painted.texts.assign(shown_.size(), std::string());
        painted.checks.assign(shown_.size(), -1);
        TGridCellStyle style;
        style.Color = kGroupRowColor;
        painted.styles.assign(shown_.size(), style);
        if (!painted.texts.empty()) {
            // The group's title goes into the first cell, indented four spaces a level. A closed
            // group at level 1 with caption City and value Paris reads as four spaces, the boxed
            // plus, then "City : Paris".
            painted.texts[0] = std::string(level * 4, ' ') +
                               (groups.Expanded(row) ? "\u229F " : "\u229E ") + caption + " : " +
                               groups.ValueOfRow(row);
        }
        return painted;
    }
    rows_->ForRow(record, [&] {
        // The view's own ContentStyle goes before the style sheet's; with neither, the cell keeps
        // the default colours and font.
        TcxStyle* base = ContentStyle ? ContentStyle : StyleSheet ? StyleSheet->Content : nullptr;
        for (TcxGridColumn* column : shown_) {
            const bool check = column->Editor == TcxColumnEditor::ceCheckBox;
            painted.texts.push_back(CellText(*column));
            painted.checks.push_back(check ? ColumnChecked(*column) : -1);
            // Each cell starts from the base style again, so a style picked for one column does
            // not carry over to the next. The handler is given the view's row, not the record.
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
    if (shown.Editor == TcxColumnEditor::ceLookupComboBox) {
        // The field under a lookup holds the key, so its natural alignment would suit the key and
        // not the text shown.
        return shown.Alignment.value_or(TAlignment::taLeftJustify);  // it shows the list's text
    }
    return shown.Alignment.value_or(NaturalAlignment(shown.Field()));
}

bool TcxGridTableView::CellReadOnly(int column) const {
    // A column past the last visible one is reported as read-only, where VisibleColumn would
    // throw.
    if (column >= VisibleColumnCount()) {
        return true;
    }
    const TcxGridColumn& c = VisibleColumn(column);
    const data::TField* field = c.Field();
    if (!Editing) {
        return true;
    }
    // A source that does not edit by itself leaves a browsing dataset to the window's buttons.
    const bool browsing = DataSet()->State() == data::TDataSetState::dsBrowse;
    // AutoEdit matters just while the dataset is browsing; once it is in edit or insert state, the
    // cell may be changed with AutoEdit off.
    return !c.Editing || field == nullptr || field->ReadOnly() || !DataSet()->CanModify() ||
           (browsing && !DataSource()->AutoEdit());
}

bool TcxGridTableView::CellEdited(int row, int column, const std::string& text) {
    const int record = RecordOfRow(row);
    // The row becomes current before the check: a field's read-only state may follow the row.
    if (record < 0 || !RunHandler(this, [&] { rows_->MoveTo(record); }) || CellReadOnly(column)) {
        return false;
    }
    TcxGridColumn& c = VisibleColumn(column);
    if (c.Field() == nullptr) {
        return false;
    }
    if (IsChoice(c.Editor)) {
        return RunHandler(this, [&] { WriteChosen(record, c, text); });
    }
    return RunHandler(this, [&] { rows_->WriteCell(record, *c.Field(), text); });
}

// Moves to the row, puts the dataset into edit state and returns the text to type over. Nothing is
// returned for a group row, a column with a pick list or a read-only cell.
std::optional<std::string> TcxGridTableView::CellEditStarts(int row, int column) {
    const int record = RecordOfRow(row);
    if (record < 0 || column >= VisibleColumnCount() || IsChoice(VisibleColumn(column).Editor)) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    RunHandler(this, [&] {
        rows_->MoveTo(record);
        data::TField* field = VisibleColumn(column).Field();
        if (field == nullptr || CellReadOnly(column)) {
            return;
        }
        if (DataSet()->State() == data::TDataSetState::dsBrowse) {
            DataSet()->Edit();
        }
        // The stored text and not the formatted one, since what is typed goes back into the field.
        // It is set last, so a failure in MoveTo or Edit leaves the result empty.
        text = field->Text();
    });
    return text;
}

void TcxGridTableView::WriteChosen(int record, TcxGridColumn& column, const std::string& text) {
    std::string stored = text;
    if (column.Editor == TcxColumnEditor::ceLookupComboBox) {
        const auto items = LookupItems(column);
        // Goes back from the text shown to its key. If two list rows show the same text, the first
        // one's key is taken.
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&](const auto& item) { return item.second == text; });
        // A text that is not in the list writes nothing and raises no error.
        if (it == items.end()) {
            return;
        }
        stored = it->first;
    }
    rows_->WriteCell(record, *column.Field(), stored);
    if (column.ImmediatePost) {
        DataSet()->Post();
    }
}

bool TcxGridTableView::CellToggled(int row, int column) {
    const int record = RecordOfRow(row);
    if (record < 0 || CellReadOnly(column)) {
        return false;
    }
    TcxGridColumn& c = VisibleColumn(column);
    return RunHandler(this, [&] {
        rows_->MoveTo(record);
        // Read after MoveTo, because ColumnChecked looks at the current record. With "Y" for
        // checked and "N" for unchecked, "Y" becomes "N", while "N", a null or another value
        // becomes "Y".
        const std::string stored = ColumnChecked(c) ? c.ValueUnchecked : c.ValueChecked;
        if (c.OnValidate) {
            data::Variant value = stored;
            std::string errorText;
            bool error = false;
            c.OnValidate(&c, value, errorText, error);
            if (error) {
                // Raised before WriteCell, so a refused value does not reach the field and nothing
                // is posted.
                throw rtl::Exception(errorText);
            }
        }
        rows_->WriteCell(record, *c.Field(), stored);
        if (c.ImmediatePost) {
            DataSet()->Post();
        }
    });
}

// The button works whether or not the cell's text may be typed in: a read-only column's
// picker is the way to change it. A view that does not edit still offers the button of a
// column bound to no field, which writes nothing itself.
bool TcxGridTableView::CellHasButton(int column) const {
    if (column < 0 || column >= VisibleColumnCount()) {
        return false;
    }
    const TcxGridColumn& c = VisibleColumn(column);
    return c.Editor == TcxColumnEditor::ceButtonEdit && (Editing || c.Field() == nullptr);
}

void TcxGridTableView::CellButtonClicked(int row, int column) {
    const int record = RecordOfRow(row);
    if (record < 0 || !CellHasButton(column)) {
        return;
    }
    TcxGridColumn& c = VisibleColumn(column);
    RunHandler(this, [&] {
        // The clicked record becomes current before the handler runs, so the handler reads and
        // writes that row. If the move fails, the handler is not called.
        rows_->MoveTo(record);
        focusedColumn_ = column;
        if (c.OnButtonClick) {
            c.OnButtonClick(&c, 0);
        }
    });
}

void TcxGridTableView::RowPicked(int row, int column) {
    // Remembered even for a group row, although the cursor stays where it was.
    focusedColumn_ = column;
    const int record = RecordOfRow(row);
    if (record < 0) {
        return;  // a group row holds no record: the cursor stays
    }
    RunHandler(this, [&] { rows_->MoveTo(record); });
    // Runs whether or not the move succeeded, so a refused move is followed by the table as well.
    rows_->FollowCursor(focusedColumn_);
}

Word TcxGridTableView::CellEditKeyDown(int column, Word key, TShiftState shift) {
    if (OnEditKeyDown && column < VisibleColumnCount()) {
        TcxGridColumn* item = &VisibleColumn(column);
        // A handler that fails uses the key up: 0 goes back to the editor.
        if (!RunHandler(this, [&] { OnEditKeyDown(this, item, key, shift); })) {
            return 0;
        }
    }
    return key;
}

Char TcxGridTableView::CellEditKeyPress(int column, Char key) {
    // A cell takes only what its field can hold, as a data edit does.
    const data::TField* field =
        column < VisibleColumnCount() ? VisibleColumn(column).Field() : nullptr;
    // Characters below 0x20, such as Backspace (0x08), skip the field's test, or a field that
    // takes just digits could refuse them. The handler sees a character only after it has passed.
    if (key >= 0x20 && field != nullptr && !field->IsValidChar(key)) {
        return 0;
    }
    if (OnEditKeyPress && column < VisibleColumnCount()) {
        TcxGridColumn* item = &VisibleColumn(column);
        if (!RunHandler(this, [&] { OnEditKeyPress(this, item, key); })) {
            return 0;
        }
    }
    return key;
}

void TcxGridTableView::CellTabbed(int column) {
    // Takes the same step as Enter does in the grid's KeyDown, but starts from the given column.
    RunHandler(this, [&] { SetFocusedColumnIndex(rows_->NextCell(column, VisibleColumnCount())); });
}

// A grouped view's rows are its group rows and the records of its open groups.
int TcxGridTableView::TopRecordIndex() const {
    // A view in no grid gives 0, and so does a group row at the top, whose negative record is
    // raised to 0.
    return grid_ != nullptr ? std::max(RecordOfRow(grid_->TopRow()), 0) : 0;
}

void TcxGridTableView::SetTopRecordIndex(int record) {
    if (grid_ != nullptr) {
        const int row = Indexed() ? Groups().RowOfRecord(record) : record;
        // A record that has no row, such as one the filter hides, leaves the scroll position
        // alone.
        if (row >= 0) {
            grid_->ScrollToRow(row);
        }
    }
}

// Takes the coordinates the view's mouse events carry. A group row, blank space or a point outside
// the cells leaves the default result, so IsCell has to be tested before Item is used.
TcxGridHitTest TcxGridTableView::GetHitTest(int x, int y) const {
    TcxGridHitTest hit;
    const auto cell = grid_ != nullptr ? grid_->CellAt(x, y) : std::nullopt;
    const int record = cell ? RecordOfRow(cell->first) : -1;
    if (record >= 0 && cell->second < VisibleColumnCount()) {
        hit.IsCell = true;
        hit.RecordIndex = record;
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
    // Counts records and not values, so records with a null in this column are included.
    if (column.FooterKind == TcxSummaryKind::skCount) {
        return rtl::FormatFloat(column.FooterFormat.empty() ? "0" : column.FooterFormat,
                                FilteredRecordCount());
    }
    rtl::Currency sum;
    const data::TField* field = column.Field();
    // The field pointer is found once; ForRow puts the dataset on each record, and the same
    // pointer then reads that record's value. Nulls add nothing, and without a field the loop does
    // not start.
    for (int index = 0; field != nullptr && index < FilteredRecordCount(); ++index) {
        rows_->ForRow(FilteredRecordIndex(index), [&] {
            if (!field->IsNull()) {
                sum = sum + field->AsCurrency();
            }
        });
    }
    return rtl::FormatCurr(column.FooterFormat.empty() ? "0.00" : column.FooterFormat, sum);
}

std::vector<std::string> TcxGridTableView::CellPickList(int column) const {
    const TcxGridColumn& c = VisibleColumn(column);
    if (c.Editor == TcxColumnEditor::ceLookupComboBox) {
        // The list's texts without their keys; WriteChosen looks the key up again from the text
        // picked.
        std::vector<std::string> texts;
        for (const auto& item : LookupItems(c)) {
            texts.push_back(item.second);
        }
        return texts;
    }
    return c.Editor == TcxColumnEditor::ceComboBox ? c.Items : std::vector<std::string>();
}

std::vector<std::string> TcxGridTableView::ColumnFilterChoices(int column) const {
    const TcxGridColumn& c = VisibleColumn(column);
    const data::TField* field = c.Field();
    if (!c.Filtering || field == nullptr || c.Editor == TcxColumnEditor::ceCheckBox) {
        return {};
    }
    std::vector<std::pair<double, std::string>> values;
    std::unordered_set<std::string> seen;
    const bool byNumber = SortsByNumber(*field);
    // Walks the dataset's rows and not the filtered ones, so the values the present filter hides
    // can still be chosen.
    for (int record = 0; record < rows_->RowCount(); ++record) {
        rows_->ForRow(record, [&] {
            std::string text = CellText(c);
            // Empty texts are not offered. The set keeps its own copy of the text, which is why it
            // can be moved into the list afterwards.
            if (!text.empty() && seen.insert(text).second) {
                values.emplace_back(byNumber && !field->IsNull() ? field->AsFloat() : 0.0,
                                    std::move(text));
            }
        });
    }
    // Pairs compare by number first and then by text. Values 10, 9 and 9 give (9, "9") and (10,
    // "10"), so 9 comes first. A text column has 0 for each number, which leaves the order to the
    // text.
    std::sort(values.begin(), values.end());
    std::vector<std::string> texts;
    for (auto& value : values) {
        texts.push_back(std::move(value.second));
    }
    return texts;
}

bool TcxGridTableView::ColumnFiltered(int column) const {
    return VisibleColumn(column).FilterValues().has_value();
}

void TcxGridTableView::ColumnFilterChosen(int column, const std::optional<std::string>& value) {
    TcxGridColumn& c = VisibleColumn(column);
    RunHandler(this, [&] {
        // One value becomes a list of one; no value takes the column's filter off.
        c.SetFilterValues(value ? std::optional<std::vector<std::string>>({*value}) : std::nullopt);
    });
}

// One walk over the records, every shown column's cell measured on it.
void TcxGridTableView::ApplyBestFit() {
    // The grid's own font is used while the view is shown, as it may differ from the
    // application's.
    TextWidths widths(grid_ != nullptr ? grid_->GetPeer().Widget()->font() : QApplication::font());
    struct Measure {
        TcxGridColumn* column;
        const data::TField* field;
        int widest;
    };
    std::vector<Measure> measures;
    for (TcxGridColumn* column : shown_) {
        const bool check = column->Editor == TcxColumnEditor::ceCheckBox;
        // A check-box column gets a null field and a fixed width, so the walk below skips it.
        measures.push_back({column, check ? nullptr : column->Field(), check ? kCheckBoxWidth : 0});
    }
    // Records the filter hides are not measured and do not widen a column.
    for (int index = 0; index < FilteredRecordCount(); ++index) {
        rows_->ForRow(FilteredRecordIndex(index), [&] {
            for (Measure& m : measures) {
                if (m.field != nullptr) {
                    m.widest = std::max(m.widest,
                                        widths.Width(CellText(*m.column, m.field)) + kCellMargin);
                }
            }
        });
    }
    for (Measure& m : measures) {
        const std::string caption = m.column->ShownCaption();
        const int title = caption.empty() ? 0 : widths.ShapedWidth(caption) + kTitleMargin;
        // The wider of cells and title wins: a widest text of 50 gives 62 with its margin, a
        // caption of 45 gives 69, and the column becomes 69 wide.
        m.column->Width = std::max(m.widest, title);
    }
    Layout();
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
    ColumnAutoWidth = other.ColumnAutoWidth;
    ContentStyle = other.ContentStyle;
    StyleSheet = other.StyleSheet;
    OnGetContentStyle = other.OnGetContentStyle;
    OnMouseMove = other.OnMouseMove;
    OnMouseUp = other.OnMouseUp;
    OnEditKeyDown = other.OnEditKeyDown;
    OnEditKeyPress = other.OnEditKeyPress;
    OnTopRecordIndexChanged = other.OnTopRecordIndexChanged;
    // Comes last because it lays the view out, which reads the options copied above.
    SetDataSource(other.DataSource());
}

void TcxGridTableView::Notification(TComponent* component) {
    // PaintRow reads through these two pointers for each row, so they are cleared when the style
    // they point to is announced here.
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
    // The inherited Assign has laid the view out before the bands were copied, so it is done again
    // with the new bands.
    Changed();
}

bool TcxGridBandedTableView::ColumnShown(const TcxGridColumn& column) const {
    // A negative index turns into a huge number, so a column in no band passes the size test and
    // is shown by its own setting. With two bands, -1 and 5 both count as no band, while 1 follows
    // the second band's Visible.
    const auto band = static_cast<std::size_t>(column.BandIndex);
    return TcxGridTableView::ColumnShown(column) && (band >= Bands.size() || Bands[band].Visible);
}

// Brings the columns of a band together, which LayoutBands needs to draw one caption over them.
// Columns A, B and C in bands 1, 0 and 1 are shown as B, A, C; the stable sort keeps A before C.
void TcxGridBandedTableView::OrderShown(std::vector<TcxGridColumn*>& shown) const {
    std::stable_sort(
        shown.begin(), shown.end(),
        [](const TcxGridColumn* a, const TcxGridColumn* b) { return a->BandIndex < b->BandIndex; });
}

// One entry for each visible column, so a band repeats for as many columns as it has. LayoutBands
// uses the positions as the header's section numbers.
std::vector<int> TcxGridBandedTableView::ShownBands() const {
    std::vector<int> bands;
    for (int i = 0; i < VisibleColumnCount(); ++i) {
        bands.push_back(VisibleColumn(i).BandIndex);
    }
    return bands;
}

}  // namespace ui
