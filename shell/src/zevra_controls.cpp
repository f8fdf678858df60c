/*
 * Enables or disables the input controls inside a container, going through nested containers as
 * well.
 */
#include "shell/zevra_controls.h"

#include <algorithm>
#include <iterator>

#include "ui/edit.h"
#include "ui/win_control.h"

namespace shell {
namespace {

// These stay enabled and become read-only, so their text can still be selected and copied.
const char* const kReadOnlyClasses[] = {"TEdit", "TDBEdit"};

const char* const kEnabledClasses[] = {
    "TCustomEdit",       "TButton",       "TSpeedButton",    "TCustomRadioGroup", "TCheckBox",
    "TDBCheckBox",       "TcxRadioGroup", "TcxDBRadioGroup", "TcxDateEdit",       "TcxDBDateEdit",
    "TDBLookupComboBox", "TcxGrid",       "TcxDBSpinEdit",
};

// InheritsFrom also accepts descendants, so naming a base class covers the classes derived from
// it.
template <std::size_t N>
bool InheritsFromAny(const ui::TControl& control, const char* const (&classes)[N]) {
    return std::any_of(std::begin(classes), std::end(classes),
                       [&](const char* name) { return control.InheritsFrom(name); });
}

}  // namespace

void HabilitaControles(ui::TWinControl& container, bool enable) {
    for (int i = 0; i < container.ControlCount(); ++i) {
        ui::TControl* child = container.Controls(i);
        auto* windowed = dynamic_cast<ui::TWinControl*>(child);
        // Recursion does not replace the handling below: a container that is itself listed, such
        // as a radio group, is switched too.
        if (windowed && windowed->ControlCount() > 0)
            HabilitaControles(*windowed, enable);
        auto* edit = dynamic_cast<ui::TCustomEdit*>(child);
        // This test must come first: TEdit also descends from TCustomEdit, and the second list
        // would disable it instead.
        if (edit && InheritsFromAny(*child, kReadOnlyClasses))
            edit->SetReadOnly(!enable);
        else if (InheritsFromAny(*child, kEnabledClasses))
            child->SetEnabled(enable);
    }
}

}  // namespace shell
