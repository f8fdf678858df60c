// TF_CondicaoPagamentoCompraDetalhe ("Detalhes Condição Pagamento"), one purchase payment term
// with its instalments: each instalment is written when posted, an advance only on a cash
// kind, and the window closes only when the stored instalments make 100 %.
#pragma once

#include "framework/detail_grid5.h"
#include "purchasing/payment_terms/condicao_pagamento_compra_detalhe_form.h"

namespace purchasing {

class TF_CondicaoPagamentoCompraDetalhe : public framework::TF_DetailGrid5,
                                          public TF_CondicaoPagamentoCompraDetalheComponents {
    UI_CLASS(TF_CondicaoPagamentoCompraDetalhe, framework::TF_DetailGrid5)
  public:
    explicit TF_CondicaoPagamentoCompraDetalhe(ui::TComponent* owner);

    // The term's controls show and edit the rows of this source (the list's DS_MainTable).
    void LigaCondicao(data::TDataSource& condicao);

    // The payment kind's description, type and date rule for the current instalment.
    void CarregaFormaPagamento();

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_GravaClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void B_AdicionaClick(ui::TObject* Sender);
    void B_ExcluiClick(ui::TObject* Sender);
    void FormaPagamentoButtonClick(ui::TObject* Sender);
    void cxGrid1KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void Q_PagamentoItemAfterOpen(data::TDataSet& DataSet);
    void Q_PagamentoItemAfterScroll(data::TDataSet& DataSet);
    void Q_PagamentoItemAfterInsert(data::TDataSet& DataSet);
    void Q_PagamentoItemBeforePost(data::TDataSet& DataSet);
    void Q_PagamentoItemAfterPost(data::TDataSet& DataSet);
    void AbreParcelas();
    double Condicao() const;
    // The date takes a value only for a kind whose instalments have one.
    void MostraColunaData();
    // The supplier field's rules (the field is in the form).
    void FornecedorConfere(ui::TObject* Sender, const data::Variant& codigo);
    void FornecedorDescrito(ui::TObject* Sender, const data::Variant& nome);
    void FornecedorDesconhecido(ui::TObject* Sender);
};

}  // namespace purchasing
