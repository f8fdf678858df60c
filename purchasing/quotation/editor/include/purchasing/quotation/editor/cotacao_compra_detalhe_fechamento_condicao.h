// TF_CotacaoCompraDetalheFechamentoCondicao ("Condição de Pagamento"), the editor of the closing
// window's current instalment: its controls edit the closing window's instalment row, and the
// payment form shows only where the company validates payments of its orders.
#pragma once

#include "framework/detail_grid5.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe_fechamento_condicao_form.h"
#include "purchasing/quotation/fechamento_regras.h"

namespace purchasing {

class TF_CotacaoCompraDetalheFechamento;

class TF_CotacaoCompraDetalheFechamentoCondicao
    : public framework::TF_DetailGrid5,
      public TF_CotacaoCompraDetalheFechamentoCondicaoComponents {
    UI_CLASS(TF_CotacaoCompraDetalheFechamentoCondicao, framework::TF_DetailGrid5)
  public:
    // Owned by the closing window whose instalments it edits, handed over by it.
    TF_CotacaoCompraDetalheFechamentoCondicao(ui::TComponent* owner,
                                              TF_CotacaoCompraDetalheFechamento& fechamento);

    void FormShow(ui::TObject* Sender) override;
    void SpB_FormaPagamentoClick(ui::TObject* Sender);

  private:
    void BuildComponents();
    void MostraFormaPagamento(bool visivel);

    TF_CotacaoCompraDetalheFechamento& fechamento_;
};

}  // namespace purchasing
