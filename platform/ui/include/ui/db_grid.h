// The plain data grid: one row per record of its data source's dataset, drawn on demand
// from the dataset (a grid over 100,000 rows holds no widget and no copy per row). Columns
// name a field with title, alignment, width, visibility and read-only; a grid without
// columns shows every visible field. The grid follows the dataset's cursor and moves it when
// the user picks a row. Enter moves to the next column, and from the last column to the
// first one of the next row. With dgMultiSelect, Ctrl+click marks rows (kept as bookmarks in
// SelectedRows) and a plain click clears the marks.
//
// Colours: OnGetRowStyle and OnGetCellStyle run for each row as it is drawn, with the dataset
// showing that row (its fields read the painted record, the cursor stays), and may change the
// colour and font the cell is drawn with.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <data/data_source.h>

#include "ui/custom_control.h"
#include "ui/grid_rows.h"

namespace ui {

class TCustomDBGrid;
class GridView;
class DataSetRows;

class TColumnTitle {
  public:
    std::string Caption;
    TAlignment Alignment = TAlignment::taLeftJustify;
};

class TColumn {
  public:
    explicit TColumn(TCustomDBGrid& grid) : grid_(grid) {}
    std::string FieldName;
    TColumnTitle Title;
    // Unset: numbers right-aligned, everything else left.
    std::optional<TAlignment> Alignment;
    // Unset: as wide as the field's values or the title, whichever is wider.
    std::optional<int> Width;
    bool Visible = true;
    bool ReadOnly = false;
    int Index() const;
    // The title's caption, else the field's display label, else the field name.
    std::string ShownCaption() const;
    int ShownWidth() const;
    // Alignment when set, else the field's own: numbers right, everything else left.
    TAlignment ShownAlignment() const;
    // The field of the grid's dataset this column shows, or none.
    data::TField* Field() const;
    TCustomDBGrid& Grid() const { return grid_; }

  private:
    TCustomDBGrid& grid_;
};

// A column as a form file writes it: Columns={{"CODIGO_EMPRESA", "Empresa", taCenter, 80}}.
struct TDBGridColumnDef {
    std::string FieldName;
    std::string Caption;
    TAlignment TitleAlignment = TAlignment::taLeftJustify;
    // 0: as wide as the values or the title.
    int Width = 0;
};

class TDBGridColumns {
  public:
    explicit TDBGridColumns(TCustomDBGrid& grid) : grid_(grid) {}
    TColumn& Add();
    int Count() const { return static_cast<int>(columns_.size()); }
    TColumn& operator[](int index) const;
    void Clear();
    // Columns were added or changed: the grid lays itself out again.
    void Changed();

  private:
    friend class TCustomDBGrid;
    TCustomDBGrid& grid_;
    std::vector<std::unique_ptr<TColumn>> columns_;
};

// The marked rows of a multi-select grid, in the order they were marked.
class TBookmarkList {
  public:
    explicit TBookmarkList(TCustomDBGrid& grid) : grid_(grid) {}
    int Count() const { return static_cast<int>(bookmarks_.size()); }
    const data::TBookmark& Items(int index) const { return bookmarks_.at(index); }
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool selected);
    bool Contains(const data::TBookmark& bookmark) const;
    void Clear();

  private:
    TCustomDBGrid& grid_;
    std::vector<data::TBookmark> bookmarks_;
};

enum TDBGridOption : unsigned {
    dgEditing = 1,
    dgTitles = 2,
    dgRowSelect = 4,
    dgMultiSelect = 8,
    dgAlwaysShowSelection = 16,
};

using TDBGridClickEvent = std::function<void(TObject* Sender, TColumn* Column)>;
using TDBGridRowStyleEvent = std::function<void(TObject* Sender, TGridCellStyle& Style)>;
using TDBGridCellStyleEvent =
    std::function<void(TObject* Sender, TColumn* Column, TGridCellStyle& Style)>;

class TCustomGrid : public TCustomControl {
    UI_CLASS(TCustomGrid, TCustomControl)
  protected:
    using TCustomControl::TCustomControl;
};

class TCustomDBGrid : public TCustomGrid, public GridRows {
    UI_CLASS(TCustomDBGrid, TCustomGrid)
  public:
    ~TCustomDBGrid() override;

    data::TDataSource* DataSource() const;
    void SetDataSource(data::TDataSource* source);
    data::TDataSet* DataSet() const;
    TDBGridColumns& Columns() { return columns_; }
    // Replaces the columns by these, in order.
    void SetColumns(const std::vector<TDBGridColumnDef>& columns);
    unsigned Options() const { return options_; }
    void SetOptions(unsigned options);
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly);
    TBookmarkList& SelectedRows() { return selectedRows_; }

    // The shown columns, in order: the visible ones of Columns, or one per visible field.
    int VisibleColumnCount() const { return static_cast<int>(shown_.size()); }
    TColumn& VisibleColumn(int index) const;
    // The current column, as an index among the shown columns.
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    data::TField* SelectedField() const;

    TDBGridClickEvent OnTitleClick;
    TDBGridClickEvent OnCellClick;
    TDBGridRowStyleEvent OnGetRowStyle;
    TDBGridCellStyleEvent OnGetCellStyle;

    bool KeyDown(Word& key, TShiftState shift) override;
    bool TakesKeyFirst(Word key, TShiftState shift) const override;
    // Leaving the grid writes the text of a cell's open editor first, so the exit's handlers
    // (which post the row) see it.
    bool DoExit() override;

    // Rows are 0-based in dataset order; the Qt side draws from these.
    int RowCount() const override;
    int ShownColumnCount() const override { return VisibleColumnCount(); }
    TGridPaintedRow PaintRow(int row) override;
    std::string ColumnCaption(int column) const override;
    TAlignment ColumnAlignment(int column) const override;
    int ColumnWidth(int column) const override;
    void ColumnResized(int column, int width) override { VisibleColumn(column).Width = width; }
    bool CellReadOnly(int column) const override;
    bool CellEdited(int row, int column, const std::string& text) override;
    void RowPicked(int row, int column) override;
    // With dgMultiSelect, Ctrl marks or unmarks the current row and a plain click clears
    // the marks.
    void RowClicked(bool ctrl) override;
    void TitleClicked(int column) override;

  protected:
    explicit TCustomDBGrid(TComponent* owner);

  private:
    friend class TDBGridColumns;
    friend class TBookmarkList;
    void LayoutColumns();

    std::unique_ptr<DataSetRows> rows_;
    std::unique_ptr<GridView> view_;
    TDBGridColumns columns_;
    std::vector<std::unique_ptr<TColumn>> defaultColumns_;
    std::vector<TColumn*> shown_;
    TBookmarkList selectedRows_;
    unsigned options_ = dgEditing | dgTitles;
    bool readOnly_ = false;
    int selectedIndex_ = 0;
};

class TDBGrid : public TCustomDBGrid {
    UI_CLASS(TDBGrid, TCustomDBGrid)
  public:
    explicit TDBGrid(TComponent* owner) : TCustomDBGrid(owner) {}
};

}  // namespace ui
