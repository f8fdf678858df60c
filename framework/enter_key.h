// Enter as Tab for the window bases: Enter moves to the next control in tab order and is
// swallowed, but in a data grid it moves to the next column (after the last back to the
// first), and each base chooses whether a memo or a grid of the pack keeps its Enter.
#pragma once

#include "ui/form.h"
#include "ui/types.h"

namespace framework {

struct EnterKeyRules {
    bool memoKeepsEnter = false;
    bool packGridKeepsEnter = false;
};

// The OnKeyPress of a key-previewing form.
void HandleEnterKey(ui::TCustomForm& form, ui::Char& key, const EnterKeyRules& rules);

}  // namespace framework
