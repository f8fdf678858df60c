// The observation window: the participant's memos on the caller's source, and the change
// history whose observations are written one row at a time.
#include "purchasing/quotation/cotacao_compra_observacao.h"

#include "data/fields.h"
#include "purchasing/common/consulta.h"
#include "purchasing/common/edicao.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/quotation/cotacao_compra_observacao_relatorio.h"
#include "purchasing/quotation/statements.h"
#include "shell/zevra_query.h"
#include "shell/zevra_record.h"

namespace purchasing {

namespace sql = quotation::statements;

TF_CotacaoCompraObservacao::TF_CotacaoCompraObservacao(ui::TComponent* owner)
    : framework::TF_DetailGrid2(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    // The button and the menu entry for a new record both go, as this window only changes existing
    // rows; Q_HistoricoAfterInsert closes the grid's own way of adding one.
    B_Novo->SetVisible(false);
    Novo1->Visible = false;
    FirstTabField = cxGrid1;
}

// The window keeps no pointer of its own: the participant is the dataset behind DBMemo1, so
// AlterarObservacao has to bind the memo before this is called.
data::TDataSet& TF_CotacaoCompraObservacao::Participante() const {
    return *DBMemo1->DataSource()->DataSet();
}

void TF_CotacaoCompraObservacao::FormShow(ui::TObject* Sender) {
    framework::TF_DetailGrid2::FormShow(Sender);
    const data::TDataSet& participante = Participante();
    SetCaption("Observações e Histórico - " +
               participante.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString());
    // Saving depends on this flag alone, the grid and the memo on the user's rights as well. With
    // ENCERRADA at 0 and NO_Update set, B_Grava is enabled here while the history and DBMemo1 stay
    // locked.
    const bool aberta = participante.FieldByName("ENCERRADA").AsInteger() == 0;
    B_Grava->SetEnabled(aberta);
    Grava1->Enabled = aberta;
    // The history writes each row at once: the lock of a user who may only look covers it.
    const bool editavel = aberta && !NO_Update;
    cxGrid1DBTableView1->Editing = editavel;
    // The cell style depends on Editing, so the view is told to refresh after the switch.
    cxGrid1DBTableView1->Changed();
    DBMemo1->SetReadOnly(!editavel);
    DBMemo1->SetColor(editavel ? ui::clWindow : ui::clBtnFace);
}

// Shared by leaving the grid, closing and printing. The post fires Q_HistoricoAfterPost, which
// sends the row to the database.
void TF_CotacaoCompraObservacao::PostaHistorico() {
    if (Q_Historico->Active() && Editando(*Q_Historico))
        Q_Historico->Post();
}

void TF_CotacaoCompraObservacao::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    // The base decides first whether the window may close; with caNone it stays open and the
    // history row keeps its edit.
    framework::TF_DetailGrid2::FormClose(Sender, Action);
    if (Action != ui::TCloseAction::caNone)
        PostaHistorico();
}

void TF_CotacaoCompraObservacao::cxGrid1Exit(ui::TObject*) {
    PostaHistorico();
}

// The grid holds the first 250 characters; the edit starts from the whole stored text, so
// that saving keeps its tail.
void TF_CotacaoCompraObservacao::Q_HistoricoAfterEdit(data::TDataSet& DataSet) {
    // For a stored text of 400 characters the grid holds 250, and posting that copy would lose the
    // other 150.
    std::unique_ptr<data::TQuery> log =
        Consulta(sql::ObservacaoInteiraDoHistorico,
                 {{"ID", DataSet.FieldByName("ID_COTACAO_COMPRA_MATERIAL_LOG").Value()}});
    if (!log->IsEmpty())
        DataSet.FieldByName("OBSERVACAO").SetValue(log->FieldByName("OBSERVACAO").Value());
}

// An insert started from the grid is undone at once, so no blank history row can be posted.
void TF_CotacaoCompraObservacao::Q_HistoricoAfterInsert(data::TDataSet& DataSet) {
    DataSet.Cancel();
}

void TF_CotacaoCompraObservacao::Q_HistoricoAfterPost(data::TDataSet& DataSet) {
    // Applying sends the row; committing then clears it from the cache, so the next post sends
    // only its own change.
    DataSet.ApplyUpdates();
    DataSet.CommitUpdates();
}

void TF_CotacaoCompraObservacao::cxGrid1DBTableView1GetContentStyle(ui::TObject*, int,
                                                                    ui::TcxGridColumn* Item,
                                                                    ui::TcxStyle*& Style) {
    // Marks the cells that accept typing; for the others Style is left as it came.
    if (Item == colObservacao && cxGrid1DBTableView1->Editing)
        Style = cxStyleEditavel;
}

// The report reads the database and not the screen, so open edits are posted before it is built.
void TF_CotacaoCompraObservacao::B_ImprimeClick(ui::TObject*) {
    data::TDataSet& participante = Participante();
    // An untouched row is not posted, so that closing asks nothing about it afterwards.
    if (Editando(participante) && shell::RegistroAlterado(&participante))
        participante.Post();
    PostaHistorico();
    MostraRelatorioObservacao(*this,
                              participante.FieldByName("ID_COTACAO_COMPRA_FORNECEDOR").AsFloat(),
                              participante.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString());
}

void AlterarObservacao(TF_CotacaoCompraObservacao& janela, data::TDataSource& participante) {
    janela.DBMemo1->SetDataSource(&participante);
    janela.DBMemo2->SetDataSource(&participante);
    data::TDataSet& dados = *participante.DataSet();
    // The query is closed while its parameter changes, so that the history of an earlier
    // participant is not kept.
    janela.Q_Historico->Close();
    janela.Q_Historico->ParamByName("ID_COTACAO_COMPRA_FORNECEDOR")
        .SetValue(dados.FieldByName("ID_COTACAO_COMPRA_FORNECEDOR").Value());
    janela.Q_Historico->Open();
    // Comes last because showing the window runs FormShow, which reads the participant through the
    // memo. The cast throws std::bad_cast when the source's dataset is not a TQuery.
    janela.AlteraRegistro(dynamic_cast<data::TQuery&>(dados));
}

// For callers that hold only the id: the window's own query supplies the participant, opened
// before it is bound.
void MostraObservacaoParticipante(ui::TComponent* owner, double idCotacaoCompraFornecedor) {
    JanelaDeUso<TF_CotacaoCompraObservacao> janela =
        CriaJanelaDeUso<TF_CotacaoCompraObservacao>(owner);
    janela->Q_Participante->ParamByName("ID_COTACAO_COMPRA_FORNECEDOR")
        .SetAsFloat(idCotacaoCompraFornecedor);
    janela->Q_Participante->Open();
    AlterarObservacao(*janela, *janela->DS_Participante);
}

}  // namespace purchasing
