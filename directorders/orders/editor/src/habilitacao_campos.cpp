/*
 * Switches one control of the order between editable and locked, choosing the means by the
 * control's actual class. Buttons are enabled or disabled and grids have editing turned on or off,
 * and both return at once; the other kinds become read-only and change colour.
 */
#include "directorders/orders/editor/habilitacao_campos.h"

#include "rtl/exceptions.h"
#include "ui/cx_edit.h"
#include "ui/cx_grid.h"
#include "ui/db_check_box.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/db_radio_group.h"
#include "ui/edit.h"
#include "ui/speed_button.h"

namespace directorders {

void HabilitaCampo(ui::TControl& controle, bool editavel) {
    if (auto* botao = dynamic_cast<ui::TSpeedButton*>(&controle)) {
        botao->SetEnabled(editavel);
        return;
    }
    if (auto* grade = dynamic_cast<ui::TcxGrid*>(&controle)) {
        grade->ActiveView()->Editing = editavel;
        return;
    }
    // The radio group is disabled as well as made read-only, unlike the other fields.
    if (auto* grupo = dynamic_cast<ui::TDBRadioGroup*>(&controle)) {
        grupo->SetReadOnly(!editavel);
        grupo->SetEnabled(editavel);
    } else if (auto* edit = dynamic_cast<ui::TCustomEdit*>(&controle)) {
        edit->SetReadOnly(!editavel);
    } else if (auto* editor = dynamic_cast<ui::TcxCustomEdit*>(&controle)) {
        editor->SetReadOnly(!editavel);
    } else if (auto* lista = dynamic_cast<ui::TDBLookupControl*>(&controle)) {
        lista->SetReadOnly(!editavel);
    } else if (auto* caixa = dynamic_cast<ui::TDBCheckBox*>(&controle)) {
        caixa->SetReadOnly(!editavel);
    } else {
        // An unknown kind stops with its name and class, so a control added to a caller's list
        // cannot stay editable unnoticed.
        throw rtl::Exception("HabilitaCampo: " + controle.Name() + " (" + controle.ClassName() +
                             ") não é um campo da ordem");
    }
    controle.SetColor(editavel ? ui::clWindow : ui::clBtnFace);
}

}  // namespace directorders
