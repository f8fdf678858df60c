// How one control of a direct order's editor follows whether the order may change: editable
// boxes, memos, lists and the check box become read-only (their text can still be read and
// copied), buttons disabled, the radio group both; every one takes the window colour while
// editable and the button-face colour while not. A grid's view stops editing in place.
#pragma once

namespace ui {
class TControl;
}

namespace directorders {

void HabilitaCampo(ui::TControl& controle, bool editavel);

}  // namespace directorders
