// The record-editor base of the quotation, purchase-request, credit, observation,
// supplier-data and parameter editors. Its questions stay Portuguese and its Grava runs the
// active edit's exit check itself.
#pragma once

#include "framework/record_editor.h"

namespace framework {

class TF_DetailGrid2 : public RecordEditor<FramedWindow> {
    UI_CLASS(TF_DetailGrid2, ui::TForm)
  public:
    explicit TF_DetailGrid2(ui::TComponent* owner);

    ui::TPopupMenu* const PopupMenu1;
    // For the descendants' detail grids.
    ui::TPopupMenu* const PopupMenu2;
    lang::TsiLang* const siLang_F_DetailGrid2;

    // Deletes the current row after the user confirms, without showing the window.
    void ExcluiRegistro(data::TQuery& Query);
};

}  // namespace framework
