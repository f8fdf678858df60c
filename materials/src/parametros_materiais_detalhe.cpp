#include "materials/parametros_materiais_detalhe.h"

#include "ui/form.h"

namespace materials {

TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe = nullptr;

TF_Parametros_Materiais_Detalhe::TF_Parametros_Materiais_Detalhe(ui::TComponent* owner)
    : framework::TF_DetailGrid2(owner) {
    ui::SetFormName(*this, "F_Parametros_Materiais_Detalhe");
    SetCaption("Detalhes de Parâmetros do Módulo Suprimentos");
}

}  // namespace materials
