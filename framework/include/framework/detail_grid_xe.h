// Quintoral_3's record-editor base: the record editor of every generation over the module's
// global base (its white frame, SetFlagField and SetFlagKey), with the menus Detail_PopupMenu
// and Child_PopupMenu and no translation table, so its questions stay Portuguese. Enter moves
// on except in a memo and in a grid of the pack; callers of Grava run the active edit's exit
// check first. Its queries name their update table and the data layer writes their rows from
// the fields' provider flags. Without the update right the window is locked, a save is
// refused, and closing with changed data still asks, so typed data is never dropped unasked.
#pragma once

#include "framework/record_editor.h"
#include "ui/db_grid.h"

namespace framework {

class TCF_DetailGridXE : public RecordEditor<TCF_Global_FormXE> {
    UI_CLASS(TCF_DetailGridXE, TCF_Global_FormXE)
  public:
    explicit TCF_DetailGridXE(ui::TComponent* owner);

    ui::TPopupMenu* const Detail_PopupMenu;
    // For the descendants' detail grids.
    ui::TPopupMenu* const Child_PopupMenu;

    // Deletes the current row without showing the window: after the user confirms when
    // Pergunta is True, else when Retorno is the Yes result (mrYes).
    void ExcluiRegistro(data::TQuery& Query, bool Pergunta, int Retorno);

    // Sorts a data grid of the editor by the column, always ascending.
    void CliqueTitulo(ui::TColumn* Column);
};

}  // namespace framework
