/*
 * Builds the history window and connects it to the module; the caller binds and opens Q_Historico.
 */
#include "purchasing/quotation/cotacao_compra_historico.h"

#include "shell/zevra_query.h"

namespace purchasing {

TF_CotacaoCompraHistorico::TF_CotacaoCompraHistorico(ui::TComponent* owner)
    : framework::TF_Single_Form5(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
}

}  // namespace purchasing
