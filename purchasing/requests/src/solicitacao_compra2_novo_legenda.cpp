// The request list's legend: a window of its form's components only.
#include "purchasing/requests/solicitacao_compra2_novo_legenda.h"

namespace purchasing {

TF_Solicitacao_Compra2_Novo_Legenda::TF_Solicitacao_Compra2_Novo_Legenda(ui::TComponent* owner)
    : framework::TF_Single_Form(owner) {
    BuildComponents();
}

}  // namespace purchasing
