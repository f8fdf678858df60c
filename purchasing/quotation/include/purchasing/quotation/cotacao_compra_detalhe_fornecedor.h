// TF_CotacaoCompraDetalheFornecedor ("Detalhes Participante"), the contact data of a
// quotation participant's supplier: saving writes them to the entity and its registers in one
// transaction; leaving asks nothing.
#pragma once

#include "framework/detail_grid2.h"
#include "purchasing/quotation/cotacao_compra_detalhe_fornecedor_form.h"

namespace purchasing {

class TF_CotacaoCompraDetalheFornecedor : public framework::TF_DetailGrid2,
                                          public TF_CotacaoCompraDetalheFornecedorComponents {
    UI_CLASS(TF_CotacaoCompraDetalheFornecedor, framework::TF_DetailGrid2)
  public:
    explicit TF_CotacaoCompraDetalheFornecedor(ui::TComponent* owner);

    void FormCreate(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;

  private:
    void BuildComponents();
};

// A click on a participant's name: the supplier's data in edit, modal; the caller reads its
// panel again afterwards.
void MostraDetalheFornecedor(ui::TComponent* owner, double codigoFornecedor);

}  // namespace purchasing
