/*
 * Builds the quotation detail form on the framework's detail grid and gives it its name and
 * caption.
 */
#include "purchasing/cotacao_compra_detalhe.h"

namespace purchasing {

TF_CotacaoCompraDetalhe* F_CotacaoCompraDetalhe = nullptr;

TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(ui::TComponent* owner)
    : framework::TF_DetailGrid2(owner) {
    ui::SetFormName(*this, "F_CotacaoCompraDetalhe");
    SetCaption("Detalhes Compra de Suprimentos");
}

}  // namespace purchasing
