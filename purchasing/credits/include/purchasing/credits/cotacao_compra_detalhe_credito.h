// TF_CotacaoCompraDetalheCredito ("Detalhes Créditos"), a supplier's pending credits as the
// quotation editor shows them: "&Detalhes" opens the chosen credit with its payments in the
// credit detail window, read-only.
#pragma once

#include "framework/single_form.h"
#include "purchasing/credits/cotacao_compra_detalhe_credito_form.h"

namespace purchasing {

class TF_CotacaoCompraDetalheCredito : public framework::TF_Single_Form,
                                       public TF_CotacaoCompraDetalheCreditoComponents {
    UI_CLASS(TF_CotacaoCompraDetalheCredito, framework::TF_Single_Form)
  public:
    explicit TF_CotacaoCompraDetalheCredito(ui::TComponent* owner);

  private:
    void BuildComponents();
    void B_DetalhesClick(ui::TObject* Sender);
};

// The quotation editor's road: the supplier's pending credits, shown modally and released.
void MostraCreditosFornecedor(ui::TComponent* owner, double codigoFornecedor);

}  // namespace purchasing
