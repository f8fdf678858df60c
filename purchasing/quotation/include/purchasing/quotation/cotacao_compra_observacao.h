// TF_CotacaoCompraObservacao ("Observações e Histórico"), a quotation participant's
// observations and the history of its changed item values, whose observations are written
// row by row; a closed participant's are only shown. "&Imprime" prints them by section.
#pragma once

#include "data/data_source.h"
#include "framework/detail_grid2.h"
#include "purchasing/quotation/cotacao_compra_observacao_form.h"

namespace purchasing {

class TF_CotacaoCompraObservacao : public framework::TF_DetailGrid2,
                                   public TF_CotacaoCompraObservacaoComponents {
    UI_CLASS(TF_CotacaoCompraObservacao, framework::TF_DetailGrid2)
  public:
    explicit TF_CotacaoCompraObservacao(ui::TComponent* owner);

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;

  private:
    void BuildComponents();
    void B_ImprimeClick(ui::TObject* Sender);
    void cxGrid1Exit(ui::TObject* Sender);
    void cxGrid1DBTableView1GetContentStyle(ui::TObject* Sender, int RecordIndex,
                                            ui::TcxGridColumn* Item, ui::TcxStyle*& Style);
    void Q_HistoricoAfterEdit(data::TDataSet& DataSet);
    void Q_HistoricoAfterInsert(data::TDataSet& DataSet);
    void Q_HistoricoAfterPost(data::TDataSet& DataSet);
    void PostaHistorico();
    data::TDataSet& Participante() const;
};

// The participant panel's observation button: the window shows the observations of the
// participant behind the source (ID_COTACAO_COMPRA_FORNECEDOR, OBSERVACAO,
// OBSERVACAO_FORNECEDOR, RAZAO_SOCIAL_FORNECEDOR, ENCERRADA) and saves them through it.
void AlterarObservacao(TF_CotacaoCompraObservacao& janela, data::TDataSource& participante);

// The same for a participant read by the window itself, which saves only the proposal's
// observation.
void MostraObservacaoParticipante(ui::TComponent* owner, double idCotacaoCompraFornecedor);

}  // namespace purchasing
