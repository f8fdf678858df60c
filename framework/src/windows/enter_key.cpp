/*
 * Makes Enter move through a form much as Tab does. Both handlers work on the active control, do
 * nothing without one, and set key to 0 once they have acted, so the control does not process
 * Enter as well.
 */
#include "framework/enter_key.h"

#include "ui/db_grid.h"

namespace framework {

namespace {

constexpr ui::Char kEnter = u'\r';

// Climbs the parents because the focused control may be an editor inside the grid.
bool InsidePackGrid(const ui::TControl* control) {
    for (; control != nullptr; control = control->Parent()) {
        if (control->InheritsFrom("TcxCustomGrid"))
            return true;
    }
    return false;
}

}  // namespace

void HandleEnterKey(ui::TCustomForm& form, ui::Char& key, const EnterKeyRules& rules) {
    if (key != kEnter)
        return;
    ui::TWinControl* active = form.ActiveControl();
    if (active == nullptr)
        return;
    if (active->InheritsFrom("TCustomMemo") && rules.memoKeepsEnter)
        return;
    if (InsidePackGrid(active) && rules.packGridKeepsEnter)
        return;
    auto* grid = dynamic_cast<ui::TCustomDBGrid*>(active);
    if (grid != nullptr && rules.dataGridMovesColumn) {
        int columns = grid->VisibleColumnCount();
        // Guards the modulo against zero columns. The last column wraps to the first: with 3
        // columns, index 2 goes to (2 + 1) % 3 = 0.
        if (columns > 0)
            grid->SetSelectedIndex((grid->SelectedIndex() + 1) % columns);
    } else {
        form.SelectNext(active, true, true);
    }
    key = 0;
}

void HandleEnterKeyDown(ui::TCustomForm& form, ui::Word& key, const EnterKeyRules& rules) {
    ui::TWinControl* active = form.ActiveControl();
    // Acts on data grids alone, and just where Enter should leave the grid. A null active control
    // fails the cast and returns here too.
    if (key != ui::VK_RETURN || rules.dataGridMovesColumn ||
        dynamic_cast<ui::TCustomDBGrid*>(active) == nullptr)
        return;
    form.SelectNext(active, true, true);
    key = 0;
}

}  // namespace framework
