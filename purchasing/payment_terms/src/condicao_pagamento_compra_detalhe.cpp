// The payment-term editor: the term's fields, its supplier, and the instalments with their
// payment kinds, written one by one, and the 100 % check on closing.
#include "purchasing/payment_terms/condicao_pagamento_compra_detalhe.h"

#include "purchasing/common/consulta.h"
#include "purchasing/common/edicao.h"

#include "data/database.h"
#include "data/fields.h"
#include "database/condicao_pagamento_compra_item_columns.h"
#include "purchasing/payment_terms/condicao_pagamento_compra_regras.h"
#include "purchasing/payment_terms/statements.h"
#include "rtl/exceptions.h"
#include "shell/transacao.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

namespace ci = database::condicao_pagamento_compra_item;

}  // namespace

// The grid query and the update object get their SQL from the same constants namespace, so the
// columns read and the columns written are to be changed together.
TF_CondicaoPagamentoCompraDetalhe::TF_CondicaoPagamentoCompraDetalhe(ui::TComponent* owner)
    : framework::TF_DetailGrid5(owner) {
    BuildComponents();
    Q_PagamentoItem->SQL().SetText(std::string(ci::kSelect));
    Upd_PagamentoItem->InsertSQL().SetText(std::string(ci::kInsert));
    Upd_PagamentoItem->ModifySQL().SetText(std::string(ci::kUpdate));
    Upd_PagamentoItem->DeleteSQL().SetText(std::string(ci::kDelete));
    shell::ConnectToModule(*this);
    FirstTabField = DBEdit1;
    Modifica1->Visible = false;
    // The menu items go through the buttons, so a disabled button disables its menu entry too, and
    // both routes run the same handler.
    Adiciona1->OnClick = [this](ui::TObject*) {
        if (B_Adiciona->Enabled())
            B_Adiciona->Click();
    };
    Exclui1->OnClick = [this](ui::TObject*) {
        if (B_Exclui->Enabled())
            B_Exclui->Click();
    };
}

// Returning means the supplier is accepted. A refusal leaves through the exception raised in
// ExigeFornecedorAtivo, after its message.
void TF_CondicaoPagamentoCompraDetalhe::FornecedorConfere(ui::TObject*,
                                                          const data::Variant& codigo) {
    ExigeFornecedorAtivo(codigo);
}

// The name is copied into the term only while the term is being edited, so showing an existing
// record never changes it.
void TF_CondicaoPagamentoCompraDetalhe::FornecedorDescrito(ui::TObject*,
                                                           const data::Variant& nome) {
    if (MainTable != nullptr && Editando(*MainTable))
        MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(nome);
}

// Code and name are cleared together, so that no name stays beside a code that was not found.
void TF_CondicaoPagamentoCompraDetalhe::FornecedorDesconhecido(ui::TObject*) {
    if (MainTable == nullptr || !Editando(*MainTable))
        return;
    MainTable->FieldByName("CODIGO_FORNECEDOR").Clear();
    MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear();
}

void TF_CondicaoPagamentoCompraDetalhe::LigaCondicao(data::TDataSource& condicao) {
    txtCodigo->SetDataSource(&condicao);
    DBEdit1->SetDataSource(&condicao);
    DBEdit2->SetDataSource(&condicao);
    DBEdit3->SetDataSource(&condicao);
    txtRazaoSocial->SetDataSource(&condicao);
}

// MainTable is used without a null check here, unlike in the supplier handlers, so it must be set
// before anything that needs the term's key runs.
double TF_CondicaoPagamentoCompraDetalhe::Condicao() const {
    return MainTable->FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat();
}

// Closing first makes the query run again with the key the term has now. This serves the first
// opening, the re-read after a new term is saved, and the reload handed to the delete.
void TF_CondicaoPagamentoCompraDetalhe::AbreParcelas() {
    Q_PagamentoItem->Close();
    Q_PagamentoItem->ParamByName("ID_CONDICAO_PAGAMENTO_COMPRA").SetAsFloat(Condicao());
    Q_PagamentoItem->Open();
}

void TF_CondicaoPagamentoCompraDetalhe::FormShow(ui::TObject* Sender) {
    framework::TF_DetailGrid5::FormShow(Sender);
    // Instalments are written as they are posted: a user who may only look edits none.
    cxGrid1DBTableView1->Editing = !NO_Update;
    cxGrid1DBTableView1->Changed();
    AbreParcelas();
}

// Display format and validation are attached to the field objects at each opening. The validation
// fires for a typed code as well as for one set by the search button, so both fill the payment
// kind's fields the same way.
void TF_CondicaoPagamentoCompraDetalhe::Q_PagamentoItemAfterOpen(data::TDataSet& DataSet) {
    DataSet.FieldByName("PERCENTUAL_PAGAMENTO").SetDisplayFormat(",0.00%");
    DataSet.FieldByName("CODIGO_FORMA_PAGAMENTO").OnValidate = [this](data::TField&) {
        if (Editando(*Q_PagamentoItem))
            CarregaFormaPagamento();
    };
}

// Copies description, type and date flag of the chosen payment kind into the instalment. An
// unknown code only warns: nothing is aborted here, and the description and date are emptied.
void TF_CondicaoPagamentoCompraDetalhe::CarregaFormaPagamento() {
    data::TDataSet& parcela = *Q_PagamentoItem;
    std::unique_ptr<data::TQuery> forma =
        Consulta(payment_terms::statements::FormaDePagamento,
                 {{"CODIGO", parcela.FieldByName("CODIGO_FORMA_PAGAMENTO").Value()}});
    if (forma->IsEmpty()) {
        parcela.FieldByName("DESCRICAO_FORMA_PAGAMENTO").Clear();
        parcela.FieldByName("DATA").Clear();
        ui::MessageDlg("Atenção! Forma de Pagamento não cadatrada!", ui::TMsgDlgType::mtWarning,
                       ui::mbOK);
        return;
    }
    parcela.FieldByName("DESCRICAO_FORMA_PAGAMENTO")
        .SetValue(forma->FieldByName("DESCRICAO").Value());
    parcela.FieldByName("TIPO").SetValue(forma->FieldByName("TIPO").Value());
    parcela.FieldByName("DATA_FORMA_PAGAMENTO").SetValue(forma->FieldByName("DATA").Value());
    // DATA means two things: in the payment kind it is a flag, where 1 lets the instalment carry a
    // date, and in the instalment it is that date. With flag 0 a date entered earlier is dropped,
    // since its column is about to be locked.
    if (forma->FieldByName("DATA").AsInteger() != 1)
        parcela.FieldByName("DATA").Clear();
    MostraColunaData();
}

// Whether the date can be typed depends on the current row, so this runs on every scroll as well
// as after a new payment kind is loaded.
void TF_CondicaoPagamentoCompraDetalhe::MostraColunaData() {
    colData->Editing = Q_PagamentoItem->FieldByName("DATA_FORMA_PAGAMENTO").AsInteger() == 1;
    cxGrid1DBTableView1->Changed();
}

void TF_CondicaoPagamentoCompraDetalhe::Q_PagamentoItemAfterScroll(data::TDataSet&) {
    MostraColunaData();
}

// A new row takes its own key from the sequence and the term's key from the header. The advance
// flag starts at 0, which passes the check before posting for any payment kind.
void TF_CondicaoPagamentoCompraDetalhe::Q_PagamentoItemAfterInsert(data::TDataSet& DataSet) {
    DataSet.FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA_I")
        .SetAsFloat(shell::ProximoSequencial("ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA_I"));
    DataSet.FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").SetAsFloat(Condicao());
    DataSet.FieldByName("PERCENTUAL_PAGAMENTO").SetAsFloat(0);
    DataSet.FieldByName("GERAR_ADIANTAMENTO").SetAsInteger(0);
}

void TF_CondicaoPagamentoCompraDetalhe::Q_PagamentoItemBeforePost(data::TDataSet& DataSet) {
    if (AdiantamentoPermitido(DataSet.FieldByName("TIPO").AsString(),
                              DataSet.FieldByName("GERAR_ADIANTAMENTO").AsInteger()))
        return;
    ui::MessageDlg(
        "Atenção! Não é permitido selecionar Gerar Adiantamento em Condição de Pagamento "
        "diferente de à vista",
        ui::TMsgDlgType::mtWarning, ui::mbOK);
    // The abort stops the post without a second message, so the row is not written.
    rtl::Abort();
}

// Posting alone leaves the row in the update cache. ApplyUpdates sends it to the database and
// CommitUpdates then empties the cache, so an instalment is stored without waiting for the
// header's save button.
void TF_CondicaoPagamentoCompraDetalhe::Q_PagamentoItemAfterPost(data::TDataSet& DataSet) {
    DataSet.ApplyUpdates();
    DataSet.CommitUpdates();
}

void TF_CondicaoPagamentoCompraDetalhe::FormaPagamentoButtonClick(ui::TObject*) {
    data::TDataSet& parcela = *Q_PagamentoItem;
    if (!parcela.Active() || parcela.IsEmpty())
        return;
    const data::Variant codigo = framework::NaPesquisaGlobal5(
        [] { return payment_terms::statements::PesquisaFormasDePagamento; }, 1, 2, 3)();
    if (data::VarIsClear(codigo))
        return;
    // The row must be in edit before the code is set, both to accept the value and because the
    // validation handler loads the payment kind only for a row being edited.
    if (!Editando(parcela))
        parcela.Edit();
    parcela.FieldByName("CODIGO_FORMA_PAGAMENTO").SetValue(codigo);
}

void TF_CondicaoPagamentoCompraDetalhe::cxGrid1KeyDown(ui::TObject* Sender, ui::Word& Key,
                                                       ui::TShiftState) {
    if (Key == ui::VK_F3 && cxGrid1DBTableView1->FocusedColumnIndex() == 0)
        FormaPagamentoButtonClick(Sender);
}

void TF_CondicaoPagamentoCompraDetalhe::B_AdicionaClick(ui::TObject*) {
    if (cxGrid1->CanFocus())
        cxGrid1->SetFocus();
    // The term must exist before its instalments.
    if (MainTable->State() == data::TDataSetState::dsInsert) {
        // The grid was opened under whatever key the unsaved term had. After saving, the header
        // returns to edit and the instalments are read again, so that the row appended below hangs
        // on the stored term.
        Grava();
        MainTable->Edit();
        AbreParcelas();
    }
    Q_PagamentoItem->Append();
}

void TF_CondicaoPagamentoCompraDetalhe::B_ExcluiClick(ui::TObject*) {
    data::TDataSet& parcela = *Q_PagamentoItem;
    if (!parcela.Active() || parcela.IsEmpty())
        return;
    if (ui::MessageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    // The deletion is applied inside a transaction, with AbreParcelas handed over as the way to
    // read the rows again. The cache is committed only afterwards, outside the transaction.
    GravaOuRele(
        parcela,
        [&] {
            shell::EmTransacao(Q_PagamentoItem->Database(), [&] {
                parcela.Delete();
                parcela.ApplyUpdates();
            });
        },
        [this] { AbreParcelas(); });
    parcela.CommitUpdates();
}

// The header is put into edit first, so the inherited save also finds it in edit when only
// instalments were touched.
void TF_CondicaoPagamentoCompraDetalhe::B_GravaClick(ui::TObject* Sender) {
    if (!Editando(*MainTable))
        MainTable->Edit();
    framework::TF_DetailGrid5::B_GravaClick(Sender);
}

// The inherited close decides first, and its refusal stands. A half-typed row is posted only if it
// has a payment kind, and that post runs the advance check and writes to the database, where the
// sum is then read. A term without instalments may close. With 50 and 30 the sum is 80, so the
// message appears, the header goes back into edit and caNone keeps the window open.
void TF_CondicaoPagamentoCompraDetalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    framework::TF_DetailGrid5::FormClose(Sender, Action);
    if (Action == ui::TCloseAction::caNone || !Q_PagamentoItem->Active())
        return;
    // An instalment being typed counts as one of the grid's: it is stored first.
    if (Editando(*Q_PagamentoItem) &&
        !Q_PagamentoItem->FieldByName("CODIGO_FORMA_PAGAMENTO").IsNull())
        Q_PagamentoItem->Post();
    if (Q_PagamentoItem->IsEmpty())
        return;
    if (PercentualCompleto(SomaPercentuais(Condicao())))
        return;
    ui::MessageDlg("Soma do percentual das parcelas não atingiu 100%", ui::TMsgDlgType::mtError,
                   ui::mbOK);
    if (!Editando(*MainTable))
        MainTable->Edit();
    Action = ui::TCloseAction::caNone;
}

}  // namespace purchasing
