// TF_CondicaoPagamentoCompra ("Condições Pagamento"), the purchase payment terms by group:
// the global ones or those of one supplier, with the term editor for new, change and delete.
// A term that quotations or contracts use is not deleted.
#pragma once

#include "framework/entry_grid5.h"
#include "purchasing/payment_terms/condicao_pagamento_compra_detalhe.h"
#include "purchasing/payment_terms/condicao_pagamento_compra_form.h"

namespace purchasing {

class TF_CondicaoPagamentoCompra : public framework::TF_EntryGrid5,
                                   public TF_CondicaoPagamentoCompraComponents {
    UI_CLASS(TF_CondicaoPagamentoCompra, framework::TF_EntryGrid5)
  public:
    explicit TF_CondicaoPagamentoCompra(ui::TComponent* owner);

    TF_CondicaoPagamentoCompraDetalhe* F_CondicaoPagamentoCompraDetalhe = nullptr;

    void FormShow(ui::TObject* Sender) override;
    void B_LocalizaClick(ui::TObject* Sender) override;
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void MainTableAfterOpen(data::TDataSet& DataSet) override;

  private:
    void BuildComponents();
    void B_NovoClick(ui::TObject* Sender);
    void DBLookupComboBox1CloseUp(ui::TObject* Sender);
    void DBGrid1DblClick(ui::TObject* Sender);
    void MainTableAfterInsert(data::TDataSet& DataSet);
    void MainTableBeforePost(data::TDataSet& DataSet);
    // Reopens the terms of the group.
    void AbreGrupo(double codigoGrupo);
};

// The quotation editor's "Cadastrar Condições de Pagamento": the terms list, modal.
void MostraCondicoesPagamentoCompra(ui::TComponent* owner);

}  // namespace purchasing
