// TF_Parametros_Materiais_Detalhe, the editor of one company's parameter row, which the list
// window creates with itself. Until its tabs exist it is the editor base with its caption:
// new and change open it on the list's row, and it saves and deletes through the base.
#pragma once

#include "framework/detail_grid2.h"

namespace materials {

class TF_Parametros_Materiais_Detalhe : public framework::TF_DetailGrid2 {
    UI_CLASS(TF_Parametros_Materiais_Detalhe, framework::TF_DetailGrid2)
  public:
    explicit TF_Parametros_Materiais_Detalhe(ui::TComponent* owner);
};

// The editor of the list window made last; null once that window is gone.
extern TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe;

}  // namespace materials
