// Imitates the user for tests and for developers: each call sends Qt the events a real key
// press, click or focus change makes, so they run through the same dispatch as the user's.
#pragma once

#include <optional>
#include <string>

#include "ui/types.h"

namespace ui {

class TControl;
class TWinControl;
class TTabControl;
class TTabSheet;
class TCustomRadioGroup;
class TcxGrid;

// A key pressed and released in the control (Enter, Esc, F3, Ctrl+S, a letter).
void PressKey(TWinControl& control, Word key, TShiftState shift = {});
// Each character typed in turn into the control.
void TypeText(TWinControl& control, const std::string& text);
// A left click in the middle of the control.
void ClickControl(TControl& control);
void DoubleClickControl(TControl& control);
// The mouse moved to, or its left button released at, a point of the control's client area;
// the event goes to the widget under the point, as the window system sends it.
void MoveMouse(TControl& control, int x, int y);
void ReleaseMouse(TControl& control, int x, int y);
// A left click in the middle of the tab; of a page control, the sheet's tab.
void ClickTab(TTabControl& tabs, int index);
void ClickTab(TTabSheet& sheet);
// The user picks the group's item (0-based), as a click on it does.
void ClickRadioItem(TCustomRadioGroup& group, int index);
// The user moves the focus into the control (by mouse or by the window system).
void FocusByUser(TWinControl& control);
// A left click into a cell of the grid's view (its row and shown column, 0-based): on the
// box of a check-box cell, else in the cell's middle; and a double click in the middle.
void ClickGridCell(TcxGrid& grid, int row, int column);
void DoubleClickGridCell(TcxGrid& grid, int row, int column);
// The user opens the menu of a column's title with the right button and picks the value to
// filter by, or "(Todos)" for none; false when the menu does not offer it (the menu closes).
bool ChooseGridFilter(TcxGrid& grid, int column, const std::optional<std::string>& value);

}  // namespace ui
