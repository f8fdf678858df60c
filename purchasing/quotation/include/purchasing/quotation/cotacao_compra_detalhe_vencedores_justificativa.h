// TF_CotacaoCompraDetalheVencedoresJustificativa ("Justificativa"): the justifications of the
// winners dialog; it applies the winners left in the IN-list and stores the quantity
// justification of the winning rows.
#pragma once

#include "framework/filter_form.h"
#include "purchasing/quotation/cotacao_compra_detalhe_vencedores_justificativa_form.h"

namespace purchasing {

class TF_CotacaoCompraDetalheVencedores;

class TF_CotacaoCompraDetalheVencedoresJustificativa
    : public framework::TFilter,
      public TF_CotacaoCompraDetalheVencedoresJustificativaComponents {
    UI_CLASS(TF_CotacaoCompraDetalheVencedoresJustificativa, framework::TFilter)
  public:
    // Owned by the winners dialog that hands itself over, whose flags and item it reads and
    // clears.
    TF_CotacaoCompraDetalheVencedoresJustificativa(ui::TComponent* owner,
                                                   TF_CotacaoCompraDetalheVencedores& vencedores);

    void B_OKClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void FormShow(ui::TObject* Sender);
    void GravarJustificativaQuantidadeVencedores();

    TF_CotacaoCompraDetalheVencedores& vencedores_;
};

}  // namespace purchasing
