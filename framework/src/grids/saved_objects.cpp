/*
 * Freezes a form's interactive components and later puts them back as they were. TravaJanela
 * records each affected component with its class name and former state while disabling it, and
 * LiberaJanela walks that list, using the class name to choose the cast and the property to
 * restore. Entry 0 stands for the form itself and carries its OnShow handler. The entries hold raw
 * pointers, so the form and the listed components must still exist when the list is played back.
 */
#include "framework/saved_objects.h"

#include <utility>

#include "ui/cx_grid.h"
#include "ui/db_grid.h"
#include "ui/menus.h"
#include "ui/speed_button.h"

namespace framework {

namespace {

constexpr const char* kSpeedButton = "TSpeedButton";
constexpr const char* kMenuItem = "TMenuItem";
constexpr const char* kDBGrid = "TDBGrid";
// A pack grid view's check-box columns post at once, so its editing is locked too.
constexpr const char* kGridView = "TcxGridDBTableView";

}  // namespace

std::vector<TSavedObject> TravaJanela(ui::TCustomForm& window, const ui::TComponent* botaoSair,
                                      const ui::TComponent* itemSair) {
    std::vector<TSavedObject> saved(1);
    saved[0].SavedObject = &window;
    saved[0].SavedClass = window.ClassName();
    // Moving the handler out leaves the form without one, so showing it while locked runs no
    // OnShow code.
    saved[0].OnShow = std::exchange(window.OnShow, nullptr);
    for (int i = 0; i < window.ComponentCount(); ++i) {
        ui::TComponent* component = window.Components(i);
        TSavedObject entry;
        entry.SavedObject = component;
        entry.SavedClass = component->ClassName();
        // The exit button matches no later branch either, so it reaches the continue: it stays
        // enabled and gets no entry.
        if (entry.SavedClass == kSpeedButton && component != botaoSair) {
            auto* button = static_cast<ui::TSpeedButton*>(component);
            entry.Enabled = button->Enabled();
            button->SetEnabled(false);
        } else if (entry.SavedClass == kMenuItem && component != itemSair) {
            auto* item = static_cast<ui::TMenuItem*>(component);
            entry.Enabled = item->Enabled;
            item->Enabled = false;
        } else if (entry.SavedClass == kDBGrid) {
            auto* grid = static_cast<ui::TDBGrid*>(component);
            entry.ReadOnly = grid->ReadOnly();
            grid->SetReadOnly(true);
        } else if (entry.SavedClass == kGridView) {
            auto* view = static_cast<ui::TcxGridDBTableView*>(component);
            // ReadOnly holds the inverse of Editing so that both grid kinds share one field:
            // Editing true is saved as ReadOnly false and comes back as true.
            entry.ReadOnly = !view->Editing;
            view->Editing = false;
        } else {
            continue;
        }
        saved.push_back(std::move(entry));
    }
    return saved;
}

void LiberaJanela(ui::TCustomForm& window, std::vector<TSavedObject>& saved) {
    for (std::size_t i = 0; i < saved.size(); ++i) {
        TSavedObject& entry = saved[i];
        if (i == 0)
            window.OnShow = std::move(entry.OnShow);
        else if (entry.SavedClass == kSpeedButton)
            static_cast<ui::TSpeedButton*>(entry.SavedObject)->SetEnabled(entry.Enabled);
        else if (entry.SavedClass == kMenuItem)
            static_cast<ui::TMenuItem*>(entry.SavedObject)->Enabled = entry.Enabled;
        else if (entry.SavedClass == kDBGrid)
            static_cast<ui::TDBGrid*>(entry.SavedObject)->SetReadOnly(entry.ReadOnly);
        else if (entry.SavedClass == kGridView)
            static_cast<ui::TcxGridDBTableView*>(entry.SavedObject)->Editing = !entry.ReadOnly;
    }
    // With the list emptied, a second release does nothing.
    saved.clear();
}

}  // namespace framework
