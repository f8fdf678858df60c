// The lock of a record editor that the user may only look at: the states it changes are
// saved so that the next opening can give them back.
#pragma once

#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/events.h"
#include "ui/form.h"

namespace framework {

// Entry 0 keeps the window's show handler; every further entry one locked control with its
// class name and either its enabled state (buttons, menu items) or its read-only state
// (data grids). The other members are not used.
struct TSavedObject {
    ui::TComponent* SavedObject = nullptr;
    std::string SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    ui::TNotifyEvent OnShow;
    ui::TNotifyEvent OnEnter;
    ui::TNotifyEvent OnExit;
    ui::TKeyEvent OnKeyDown;
};

// Takes the window's show handler off it, then, in component order, disables every
// component of exactly the class TSpeedButton or TMenuItem and makes every TDBGrid
// read-only; subclasses and other kinds are left alone, and so are the two exit controls.
std::vector<TSavedObject> TravaJanela(ui::TCustomForm& window, const ui::TComponent* botaoSair,
                                      const ui::TComponent* itemSair);

// Gives back every state that TravaJanela saved and empties the list.
void LiberaJanela(ui::TCustomForm& window, std::vector<TSavedObject>& saved);

}  // namespace framework
