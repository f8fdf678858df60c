// Switching a window's controls between editing and viewing in one call.
#pragma once

namespace ui {
class TWinControl;
}

namespace shell {

// For each child of the container, in child order: first its own children (a windowed child
// that has any), then the child itself by the first class of the list it belongs to. Plain
// and data edits (TEdit, TDBEdit) become read-only when enable is false but stay enabled, so
// their text can still be selected and copied; the other edits, buttons, radio groups, check
// boxes, date and spin edits, lookup combos and grids are enabled or disabled; anything
// else (panels, labels, other editors) is left as it is.
void HabilitaControles(ui::TWinControl& container, bool enable);

}  // namespace shell
