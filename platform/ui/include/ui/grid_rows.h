// What a grid control tells the view that draws it: rows and columns, what each row shows
// (asked as the row is drawn, never for rows out of sight), and the user's actions. The data
// grid and the pack's table views each answer it over their dataset.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/types.h"

namespace ui {

struct TGridCellStyle {
    TColor Color = clWindow;
    TFont Font;
};

// One row as drawn: a text and a style per column; a check-box column has its state in
// `checks` (-1 in every other column); marked rows draw highlighted. A group row has its
// level in `group` and its caption in the first text, drawn across every column.
struct TGridPaintedRow {
    std::vector<std::string> texts;
    std::vector<TGridCellStyle> styles;
    std::vector<int> checks;
    bool marked = false;
    int group = -1;
};

class GridRows {
  public:
    virtual ~GridRows() = default;
    virtual int RowCount() const = 0;
    // The columns the view shows.
    virtual int ShownColumnCount() const = 0;
    virtual TGridPaintedRow PaintRow(int row) = 0;
    virtual std::string ColumnCaption(int column) const = 0;
    virtual std::string ColumnHint(int) const { return {}; }
    virtual TAlignment ColumnAlignment(int column) const = 0;
    virtual int ColumnWidth(int column) const = 0;
    virtual void ColumnResized(int column, int width) = 0;
    virtual bool CellReadOnly(int column) const = 0;
    // The user's actions: a new text in a cell, a check box toggled, a row made current, a
    // click on the current row (Ctrl held or not), a click on a column title.
    virtual bool CellEdited(int row, int column, const std::string& text) = 0;
    // A typed editor opens on the cell: the grid may start the row's edit (whose handlers may
    // load what the cell shows only in part) and answer the text the editor starts from;
    // none: the text the cell shows.
    virtual std::optional<std::string> CellEditStarts(int, int) { return std::nullopt; }
    virtual bool CellToggled(int, int) { return false; }
    // The texts a drop-down offers for the column's cells; none: the cell is typed in.
    virtual std::vector<std::string> CellPickList(int) const { return {}; }
    // A column whose cells carry a button beside the text, which works also where the text
    // is read-only (its editor opens on a click, a double click and F2), and a click on it.
    virtual bool CellHasButton(int) const { return false; }
    virtual void CellButtonClicked(int, int) {}
    virtual void RowPicked(int row, int column) = 0;
    // The group rows, and a click on one (which expands or collapses it).
    virtual std::vector<int> GroupRows() { return {}; }
    virtual void GroupClicked(int) {}
    // A key pressed in a cell's editor, before the editor sees it: the key the editor gets in
    // its place (0: none); then the character it types, 0 to swallow it.
    virtual Word CellEditKeyDown(int, Word key, TShiftState) { return key; }
    virtual Char CellEditKeyPress(int, Char key) { return key; }
    // Grids that move to the next cell themselves on Tab in a cell's editor, once the cell
    // is written; the others leave Tab to the view.
    virtual bool TabsThroughCells() const { return false; }
    virtual void CellTabbed(int) {}
    virtual void RowClicked(bool) {}
    virtual void TitleClicked(int) {}
    // The values the user may filter a column by (none: it does not filter), whether it
    // filters now, and the user's pick from them (none: every row).
    virtual std::vector<std::string> ColumnFilterChoices(int) const { return {}; }
    virtual bool ColumnFiltered(int) const { return false; }
    virtual void ColumnFilterChosen(int, const std::optional<std::string>&) {}
    // The columns share out the view's width beyond their own.
    virtual bool ColumnsFillWidth() const { return false; }
};

}  // namespace ui
