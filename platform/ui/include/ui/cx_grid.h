// The pack's grid: a TcxGrid control shows one view (its level's), a table view or a banded
// table view over a data source. A view is a component with columns (components too, named
// like the window names them); each column shows a field with a caption, width, visibility, an
// editor kind (text, check box storing ValueChecked/ValueUnchecked, memo, drop-down list
// of Items, drop-down over a lookup list, text with a button) and may be read-only. Columns
// with a GroupIndex group the rows (outermost first) under group rows that expand and
// collapse; a banded view draws its bands' captions above their columns. Footer summaries count the
// rows or sum a column, shown with a display format
// ("Total:,0"). Styles: the view's content style, then the style sheet's, and last the
// OnGetContentStyle callback, asked per cell with the dataset showing the cell's row. Header
// hints show over the column titles when the view's ColumnHeaderHints option is on. Rows
// follow the dataset's cursor as in the data grid, and are read only as they are drawn.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <data/data_source.h>

#include "ui/cx_edit.h"
#include "ui/cx_styles.h"
#include "ui/grid_rows.h"

namespace ui {

class TcxGridTableView;
class TcxGrid;
class DataSetRows;
class GridGroups;

enum class TcxColumnEditor {
    ceText,
    ceCheckBox,
    ceMemo,
    ceComboBox,
    ceLookupComboBox,
    ceButtonEdit
};
enum class TcxSummaryKind { skNone, skCount, skSum };

class TcxGridColumn : public TComponent {
    UI_CLASS(TcxGridColumn, TComponent)
  public:
    TcxGridColumn(TComponent* owner, TcxGridTableView& view);
    ~TcxGridColumn() override;
    TcxGridTableView& GridView() const { return view_; }
    int Index() const;

    std::string Caption;
    std::string FieldName;
    // Unset: as wide as the field's values or the caption, whichever is wider.
    std::optional<int> Width;
    bool Visible = true;
    // Options.Editing: off makes the column read-only.
    bool Editing = true;
    std::string HeaderHint;
    TAlignment HeaderAlignment = TAlignment::taLeftJustify;
    // Properties.Alignment.Horz of the cells; unset: numbers right, the rest left.
    std::optional<TAlignment> Alignment;
    TcxColumnEditor Editor = TcxColumnEditor::ceText;
    // Check-box editor: the texts stored for the two states; ImmediatePost posts the row at
    // once when the user toggles the box.
    std::string ValueChecked = "True";
    std::string ValueUnchecked = "False";
    bool ImmediatePost = false;
    // Properties.OnValidate of a check box: asked before the user's tick or clear is written,
    // with the value the box is to store. Error refuses it: nothing is written, the box keeps
    // its state and the grid reports ErrorText as an error reaching the application.
    std::function<void(TObject* Sender, data::Variant& DisplayValue, std::string& ErrorText,
                       bool& Error)>
        OnValidate;
    // Combo-box editor: the texts its drop-down list offers; no other can be typed.
    // ImmediatePost posts the row once one is chosen, as for the check box.
    std::vector<std::string> Items;
    // Lookup combo-box editor: the cell shows ListFieldNames of the ListSource row whose
    // KeyFieldNames holds the field's value; the drop-down offers those texts and choosing one
    // writes its key.
    data::TDataSource* ListSource = nullptr;
    std::string KeyFieldNames;
    std::string ListFieldNames;
    // Button editor: the text is typed in, and the button beside it runs this (button 0).
    std::function<void(TObject* Sender, int AButtonIndex)> OnButtonClick;
    // The level this column groups the rows at (0 outermost); -1 does not group. A grouping
    // column is not shown as a column.
    int GroupIndex = -1;
    TcxSummaryKind FooterKind = TcxSummaryKind::skNone;
    std::string FooterFormat;
    // Banded views: the band the column shows under.
    int BandIndex = 0;
    // Options.Filtering: the user may filter the view by the column's values.
    bool Filtering = true;
    // The column's filter (DataController.Filter): none, or the texts a shown record has in
    // the column. Setting it shows the view's rows anew; a cursor left on a record the filter
    // hides goes to the first one shown.
    const std::optional<std::vector<std::string>>& FilterValues() const { return filter_; }
    void SetFilterValues(std::optional<std::vector<std::string>> values);
    data::TField* Field() const;
    // The caption, else the field's display label, else the field name.
    std::string ShownCaption() const;
    int ShownWidth() const;
    void Assign(const TComponent& source) override;

  private:
    friend class TcxGridTableView;
    TcxGridTableView& view_;
    std::optional<std::vector<std::string>> filter_;
};

class TcxGridDBColumn : public TcxGridColumn {
    UI_CLASS(TcxGridDBColumn, TcxGridColumn)
  public:
    using TcxGridColumn::TcxGridColumn;
};

// The record being styled and the column; the callback may set Style (null: no change).
using TcxGridGetContentStyleEvent =
    std::function<void(TObject* Sender, int RecordIndex, TcxGridColumn* Item, TcxStyle*& Style)>;
// A key in the editor of a cell of the column: 0 swallows it, another key reaches the editor
// in its place (Enter made Tab moves to the next cell).
using TcxGridEditKeyEvent =
    std::function<void(TObject* Sender, TcxGridColumn* AItem, Word& Key, TShiftState Shift)>;
using TcxGridEditKeyPressEvent =
    std::function<void(TObject* Sender, TcxGridColumn* AItem, Char& Key)>;

// What lies under a point of the grid control: a data cell (its record and column) or not.
struct TcxGridHitTest {
    bool IsCell = false;
    int RecordIndex = -1;
    TcxGridColumn* Item = nullptr;
};

class TcxCustomGridView : public TComponent {
    UI_CLASS(TcxCustomGridView, TComponent)
  protected:
    using TComponent::TComponent;
};

class TcxCustomGridTableView : public TcxCustomGridView {
    UI_CLASS(TcxCustomGridTableView, TcxCustomGridView)
  protected:
    using TcxCustomGridView::TcxCustomGridView;
};

class TcxGridTableView : public TcxCustomGridTableView, public GridRows {
    UI_CLASS(TcxGridTableView, TcxCustomGridTableView)
  public:
    explicit TcxGridTableView(TComponent* owner);
    ~TcxGridTableView() override;

    data::TDataSource* DataSource() const;
    void SetDataSource(data::TDataSource* source);
    data::TDataSet* DataSet() const;
    // A new column owned by the view's owner, as the pack's CreateColumn makes it.
    TcxGridDBColumn& CreateColumn(const std::string& name = "");
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TcxGridColumn& Columns(int index) const;
    // The columns the grid shows, in order.
    int VisibleColumnCount() const { return static_cast<int>(shown_.size()); }
    TcxGridColumn& VisibleColumn(int index) const;
    // Columns or their properties changed: the grid lays itself out again.
    void Changed();
    // The data controller reads the dataset again.
    void RefreshData();

    // OptionsView, OptionsData and OptionsBehavior.
    bool ShowFooter = false;
    bool ShowHeader = true;
    bool Editing = true;
    bool Inserting = true;
    bool Deleting = true;
    bool GoToNextCellOnEnter = false;
    bool ColumnHeaderHints = true;
    // OptionsView.ColumnAutoWidth: the columns share out the width the grid has beyond their
    // own, in proportion to them; columns wider than the grid keep their widths and scroll.
    bool ColumnAutoWidth = false;
    // Styles.
    TcxStyle* ContentStyle = nullptr;
    TcxGridTableViewStyleSheet* StyleSheet = nullptr;
    TcxGridGetContentStyleEvent OnGetContentStyle;
    // The mouse over the grid, in the grid control's coordinates; the sender is the grid.
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    // Keys in a cell's editor; the sender is the view.
    TcxGridEditKeyEvent OnEditKeyDown;
    TcxGridEditKeyPressEvent OnEditKeyPress;
    // The first record in sight changed (the user scrolled, or code set it).
    TNotifyEvent OnTopRecordIndexChanged;

    // The first record in sight; setting it scrolls the grid as far as it goes (none shown: 0).
    int TopRecordIndex() const;
    void SetTopRecordIndex(int record);
    TcxGridHitTest GetHitTest(int x, int y) const;
    // Runs `read` with the dataset showing the record; the cursor stays where it is.
    void ForRecord(int record, const std::function<void()>& read) const;

    // The footer text under a column: its summary in its format, empty without one.
    std::string FooterText(int visibleColumn);
    // The focused column, among the shown ones.
    int FocusedColumnIndex() const { return focusedColumn_; }
    void SetFocusedColumnIndex(int index);

    // Each shown column as wide as its widest text among the records, or its caption
    // (ApplyBestFit).
    void ApplyBestFit();

    // The records the view shows under its columns' filters, in the dataset's order
    // (DataController.FilteredRecordCount, FilteredRecordIndex); every record without one.
    // The record being edited always shows.
    bool Filtered() const;
    int FilteredRecordCount() const;
    int FilteredRecordIndex(int index) const;
    // Every column's filter off (DataController.Filter.Clear).
    void ClearFilter();

    // Grouping (DataController.Groups): every group row expanded, or every one collapsed. A
    // new group shows collapsed; a group keeps its state while the rows are read again.
    void FullExpand();
    void FullCollapse();
    // The grouping columns, outermost first.
    int GroupingColumnCount() const { return static_cast<int>(grouping_.size()); }
    // The row's group level (0 outermost), -1 for a record's row; its expansion.
    int RowGroupLevel(int row) const;
    bool RowExpanded(int row) const;

    // The options, the styles, the data source and the content-style event; the columns are
    // components of their own and are copied one by one.
    void Assign(const TComponent& source) override;
    void Loaded() override { Changed(); }

    // What the Qt side asks (GridRows).
    int RowCount() const override;
    int ShownColumnCount() const override { return VisibleColumnCount(); }
    TGridPaintedRow PaintRow(int row) override;
    std::string ColumnCaption(int column) const override;
    std::string ColumnHint(int column) const override;
    TAlignment ColumnAlignment(int column) const override;
    int ColumnWidth(int column) const override { return VisibleColumn(column).ShownWidth(); }
    void ColumnResized(int column, int width) override { VisibleColumn(column).Width = width; }
    bool CellReadOnly(int column) const override;
    bool CellEdited(int row, int column, const std::string& text) override;
    // The row's edit starts as its cell's editor opens, so the editor starts from the field's
    // whole text (a row's edit may load more than a list query showed).
    std::optional<std::string> CellEditStarts(int row, int column) override;
    bool CellToggled(int row, int column) override;
    std::vector<std::string> CellPickList(int column) const override;
    bool CellHasButton(int column) const override;
    void CellButtonClicked(int row, int column) override;
    void RowPicked(int row, int column) override;
    std::vector<int> GroupRows() override;
    void GroupClicked(int row) override;
    Word CellEditKeyDown(int column, Word key, TShiftState shift) override;
    Char CellEditKeyPress(int column, Char key) override;
    bool TabsThroughCells() const override { return true; }
    void CellTabbed(int column) override;
    std::vector<std::string> ColumnFilterChoices(int column) const override;
    bool ColumnFiltered(int column) const override;
    void ColumnFilterChosen(int column, const std::optional<std::string>& value) override;
    bool ColumnsFillWidth() const override { return ColumnAutoWidth; }

  protected:
    // The columns shown: every visible one that groups nothing here; a banded view also hides
    // those of hidden bands.
    virtual bool ColumnShown(const TcxGridColumn& column) const {
        return column.Visible && column.GroupIndex < 0;
    }
    // The order the shown columns take: their own here, by band in a banded view.
    virtual void OrderShown(std::vector<TcxGridColumn*>&) const {}
    void Notification(TComponent* component) override;

  private:
    friend class TcxGrid;
    friend class TcxGridColumn;
    void ShowIn(TcxGrid* grid);
    void Layout();
    bool ColumnChecked(const TcxGridColumn& column) const;
    // The record a row shows (the row itself without grouping), -1 for a group row.
    int RecordOfRow(int row) const;
    // Rows are worked out over the records (GridGroups) when the view groups or filters.
    bool Indexed() const { return !grouping_.empty() || Filtered(); }
    bool PassesFilter(int record) const;
    void FilterChanged();
    GridGroups& Groups() const;
    // Writes a chosen text (a lookup column's key for its list text) and posts it when the
    // column says so.
    void WriteChosen(int record, TcxGridColumn& column, const std::string& text);

    std::unique_ptr<DataSetRows> rows_;
    std::unique_ptr<GridGroups> groups_;
    std::vector<TcxGridColumn*> columns_;
    std::vector<TcxGridColumn*> shown_;
    std::vector<TcxGridColumn*> grouping_;
    TcxGrid* grid_ = nullptr;
    int focusedColumn_ = 0;
};

class TcxGridDBTableView : public TcxGridTableView {
    UI_CLASS(TcxGridDBTableView, TcxGridTableView)
  public:
    using TcxGridTableView::TcxGridTableView;
};

struct TcxGridBand {
    std::string Caption;
    int Width = 0;
    bool Visible = true;
};

class TcxGridBandedTableView : public TcxGridTableView {
    UI_CLASS(TcxGridBandedTableView, TcxGridTableView)
  public:
    using TcxGridTableView::TcxGridTableView;
    std::vector<TcxGridBand> Bands;
    void Assign(const TComponent& source) override;

    // The band of each shown column, in their order.
    std::vector<int> ShownBands() const;

  protected:
    bool ColumnShown(const TcxGridColumn& column) const override;
    void OrderShown(std::vector<TcxGridColumn*>& shown) const override;
};

class TcxGridDBBandedTableView : public TcxGridBandedTableView {
    UI_CLASS(TcxGridDBBandedTableView, TcxGridBandedTableView)
  public:
    using TcxGridBandedTableView::TcxGridBandedTableView;
};

class TcxCustomGrid : public TcxControl {
    UI_CLASS(TcxCustomGrid, TcxControl)
  protected:
    using TcxControl::TcxControl;
};

class TcxGrid : public TcxCustomGrid {
    UI_CLASS(TcxGrid, TcxCustomGrid)
  public:
    explicit TcxGrid(TComponent* owner);
    ~TcxGrid() override;
    // The view of the grid's level; none shows an empty grid.
    TcxGridTableView* ActiveView() const { return view_; }
    void SetActiveView(TcxGridTableView* view);
    bool KeyDown(Word& key, TShiftState shift) override;
    bool TakesKeyFirst(Word key, TShiftState shift) const override;
    // Leaving the grid writes the text of a cell's open editor first, so the exit's handlers
    // (which post the row) see it.
    bool DoExit() override;
    // While locked (BeginUpdate until the matching EndUpdate) the grid shows
    // LockedStateText over its rows (LockedStateImageOptions.Text).
    void BeginUpdate();
    void EndUpdate();
    bool Locked() const { return lockCount_ > 0; }
    std::string LockedStateText;

  protected:
    void Notification(TComponent* component) override;

  private:
    friend class TcxGridTableView;
    class Widgets;
    class Mouse;
    // The row and shown column of the cell under a point of the control, or nothing.
    std::optional<std::pair<int, int>> CellAt(int x, int y) const;
    int TopRow() const;
    void ScrollToRow(int row);
    // The view changed its columns or rows; the footer follows.
    void ViewLaidOut();
    void ViewDataChanged();
    void LayoutBands();
    std::unique_ptr<Widgets> widgets_;
    std::unique_ptr<Mouse> mouse_;
    TcxGridTableView* view_ = nullptr;
    int lockCount_ = 0;
};

// A level of a grid: the view the grid shows. Setting the view once the grid is set makes
// the grid show it, so a template copy's level, relinked grid first, puts the copied view in
// the copied grid.
class TcxGridLevel : public TComponent {
    UI_CLASS(TcxGridLevel, TComponent)
  public:
    explicit TcxGridLevel(TComponent* owner) : TComponent(owner) {}
    TcxGrid* Grid() const { return grid_; }
    void SetGrid(TcxGrid* grid);
    TcxGridTableView* GridView() const { return view_; }
    void SetGridView(TcxGridTableView* view);
    void Assign(const TComponent& source) override;

  private:
    TcxGrid* grid_ = nullptr;
    TcxGridTableView* view_ = nullptr;
};

}  // namespace ui
