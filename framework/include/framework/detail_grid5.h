// The record-editor base of the payment-terms and closing-condition editors: a fixed window
// whose questions follow the language and whose callers of Grava run the active edit's exit
// check first.
#pragma once

#include "framework/record_editor.h"
#include "ui/db_grid.h"

namespace framework {

class TF_DetailGrid5 : public RecordEditor<FramedWindow> {
    UI_CLASS(TF_DetailGrid5, ui::TForm)
  public:
    explicit TF_DetailGrid5(ui::TComponent* owner);

    ui::TPopupMenu* const PopupMenu1;
    // For the descendants' detail grids.
    ui::TPopupMenu* const PopupMenu2;
    lang::TsiLang* const siLang_F_DetailGrid5;

    // Deletes the current row without showing the window: after the user confirms when
    // Pergunta is True, else when Retorno is the Yes result (mrYes).
    void ExcluiRegistro(data::TQuery& Query, bool Pergunta, int Retorno);

    // The ascending title-click sort of the browse windows, for a grid of the editor.
    void CliqueTitulo(ui::TColumn* Column);
};

}  // namespace framework
