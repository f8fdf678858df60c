// TF_Parametros_Materiais, the materials parameters list that ex_F_Parametros_Materiais
// shows. Until it is built it is a plain form with the window's name and caption.
#pragma once

#include "ui/form.h"

namespace materials {

class TF_Parametros_Materiais : public ui::TForm {
    UI_CLASS(TF_Parametros_Materiais, ui::TForm)
  public:
    explicit TF_Parametros_Materiais(ui::TComponent* owner);
};

// The instance made by the latest call of the export; never set back to null.
extern TF_Parametros_Materiais* F_Parametros_Materiais;

}  // namespace materials
