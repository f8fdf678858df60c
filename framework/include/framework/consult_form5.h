// The consultation window of the second generation: a maximisable single window with search,
// details, print and (hidden) chart buttons for its descendants to bind.
#pragma once

#include "framework/single_form.h"
#include "ui/db_grid.h"

namespace framework {

class TF_Consult_Form5 : public TF_Single_Form5 {
    UI_CLASS(TF_Consult_Form5, TF_Single_Form5)
  public:
    explicit TF_Consult_Form5(ui::TComponent* owner);

    ui::TSpeedButton* B_Localiza;
    ui::TSpeedButton* b_detalhe;
    ui::TSpeedButton* b_imprime;
    ui::TSpeedButton* b_grafico;

    // Takes the focus away from the active control, so that a pending edit reaches its
    // field; descendants add their search.
    virtual void B_LocalizaClick(ui::TObject* Sender);
    // The ascending title-click sort of a data grid over a query.
    void CliqueTitulo(ui::TColumn* Column);
};

}  // namespace framework
