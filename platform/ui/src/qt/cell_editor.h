// A grid cell's open editor hands its text to its grid and closes, as leaving the cell does:
// before the toolkit's own exit from the grid (which posts the row) and before a window asks
// whether to save. Qt would commit the editor only once its focus had moved, after both.
#pragma once

class QWidget;

namespace ui {

// When `focused` is (inside) an item view's open editor within `within`: commits and closes
// it, answering true.
bool CommitCellEditor(QWidget* focused, const QWidget* within);

}  // namespace ui
