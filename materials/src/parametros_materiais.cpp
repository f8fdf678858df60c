#include "materials/parametros_materiais.h"

namespace materials {

TF_Parametros_Materiais* F_Parametros_Materiais = nullptr;

TF_Parametros_Materiais::TF_Parametros_Materiais(ui::TComponent* owner) : TForm(owner) {
    ui::SetFormName(*this, "F_Parametros_Materiais");
    SetCaption("Parâmetros do Módulo Suprimentos");
}

}  // namespace materials
