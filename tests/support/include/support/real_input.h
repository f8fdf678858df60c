// The user's hands for the road tests: Qt's own test events (QTest) into the toolkit's real
// widgets, so that clicks move the focus and the current cell as the window system's would,
// keys go through the focused widget's editors and the close button sends its close event.
#pragma once

#include <string>

namespace ui {
class TControl;
class TCustomForm;
class TWinControl;
}  // namespace ui

namespace support {

// A left click (or a double click) in the middle of the control.
void Click(ui::TControl& control);
void DoubleClick(ui::TControl& control);
// A left click on the button inside a box (a date box's calendar button).
void ClickBoxButton(ui::TControl& box);
// A click into a cell of a grid (the pack's or the data grid): row and column as the grid shows
// them (0-based), Ctrl held to mark a row of a multi-select grid.
void ClickCell(ui::TWinControl& grid, int row, int column, bool ctrl = false);
void DoubleClickCell(ui::TWinControl& grid, int row, int column);
// A click on the index-th button (0-based, in their order) of a radio group.
void ClickRadioItem(ui::TWinControl& group, int index);
// A click on the button beside the text of the grid's open cell editor (a button column's);
// none shown fails.
void ClickCellButton(ui::TWinControl& grid);
// Typing into whatever has the keyboard focus, each character a key of its own.
void Type(const std::string& text);
// A key (Qt's key code, Qt::Key_Return...) pressed and released in the focused widget.
void Press(int qtKey, bool shift = false);
// The close button of the window's title bar.
void CloseByTitleBar(ui::TCustomForm& window);
// The text the focused widget shows (a line edit's text), empty for other widgets.
std::string FocusedText();

}  // namespace support
