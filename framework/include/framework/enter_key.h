// Enter as Tab for the window bases: Enter moves to the next control in tab order and is
// swallowed, but in a data grid it moves to the next column (after the last back to the
// first) unless the base moves on from grids too, and each base chooses whether a memo or a
// grid of the pack keeps its Enter.
#pragma once

#include "ui/form.h"
#include "ui/types.h"

namespace framework {

struct EnterKeyRules {
    bool memoKeepsEnter = false;
    bool packGridKeepsEnter = false;
    bool dataGridMovesColumn = true;
};

// The OnKeyPress of a key-previewing form.
void HandleEnterKey(ui::TCustomForm& form, ui::Char& key, const EnterKeyRules& rules);

// The OnKeyDown of a key-previewing form. A data grid takes Enter as it goes down, before any
// key press, so a base that moves on from grids does it here.
void HandleEnterKeyDown(ui::TCustomForm& form, ui::Word& key, const EnterKeyRules& rules);

}  // namespace framework
