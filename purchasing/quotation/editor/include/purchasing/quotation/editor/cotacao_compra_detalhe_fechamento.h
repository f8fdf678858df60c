// TF_CotacaoCompraDetalheFechamento ("Fechamento Cotação de Compra"), the purchase orders of a
// closed purchase, one tab each ("2026/41"), which the quotation editor owns and fills before
// showing it modally: the order shown with its items, totals and instalments; the instalments'
// due dates and payment forms adjusted; all orders released for approval, or the closing
// undone. The process and its situation are the list's row, the options the editor's.
#pragma once

#include "framework/single_form.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe_fechamento_form.h"
#include "purchasing/quotation/editor/editor_fechamento.h"
#include "purchasing/quotation/fechamento_ordens.h"
#include "rtl/datetime.h"

namespace purchasing {

class TF_CotacaoCompraDetalheFechamentoCondicao;

class TF_CotacaoCompraDetalheFechamento : public framework::TF_Single_Form5,
                                          public TF_CotacaoCompraDetalheFechamentoComponents {
    UI_CLASS(TF_CotacaoCompraDetalheFechamento, framework::TF_Single_Form5)
  public:
    // Owned by the quotation editor that hands itself over.
    TF_CotacaoCompraDetalheFechamento(ui::TComponent* owner, EditorFechamento& editor);

    // The due date of the instalment being edited as it was when its editor opened.
    rtl::TDateTime vDataOld = 0;
    TF_CotacaoCompraDetalheFechamentoCondicao* F_Condicao = nullptr;

    EditorFechamento& Editor() const { return editor_; }
    // Shows the order of the tab.
    void atualizaDados(int indice);
    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender);
    void tabOCChange(ui::TObject* Sender);
    void B_AlteraServicoClick(ui::TObject* Sender);
    void btnEnviarParaAprovacaoClick(ui::TObject* Sender);
    void btnDesfazerFechamentoClick(ui::TObject* Sender);

  private:
    void BuildComponents();
    void Q_CondicaoPagamentoBeforePost(data::TDataSet& DataSet);
    void Q_CondicaoPagamentoAfterPost(data::TDataSet& DataSet);
    // The list row's situation, set whatever state the row was in and left in edit.
    void DefineSituacao(const std::string& situacao);
    rtl::TDateTime VencimentoProrrogado(const data::Variant& empresa, rtl::TDateTime data);
    // Inside a write's transaction: stops with the message when the process's orders are no
    // longer those the window read as it opened.
    void ConfereOrdens();
    void LeOrdens();
    void ConfereParcelas();

    EditorFechamento& editor_;
    OrdensFechamento ordens_;
};

}  // namespace purchasing
