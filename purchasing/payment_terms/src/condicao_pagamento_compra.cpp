// The payment-terms list: the group selector, the terms of the chosen group and the editor.
#include "purchasing/payment_terms/condicao_pagamento_compra.h"

#include <tuple>

#include "data/fields.h"
#include "database/condicao_pagamento_compra_columns.h"
#include "purchasing/common/consulta.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/payment_terms/condicao_pagamento_compra_regras.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

namespace cp = database::condicao_pagamento_compra;

// The title sort replaces what follows the marker.
constexpr const char* kOrdem =
    "\n/* Clausula ORDER BY */\n"
    " ORDER BY C.ID_CONDICAO_PAGAMENTO_COMPRA";

}  // namespace

// Prepares the list once: the components first, since every later line uses them, then the
// statements, the events, the grid and the editor. No terms are opened here; that waits for
// FormShow.
TF_CondicaoPagamentoCompra::TF_CondicaoPagamentoCompra(ui::TComponent* owner)
    : framework::TF_EntryGrid5(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    MainTable->SQL().SetText(std::string(cp::kSelect) + kOrdem);
    UPD_MainTable.ModifySQL().SetText(std::string(cp::kUpdate));
    UPD_MainTable.InsertSQL().SetText(std::string(cp::kInsert));
    // The instalments go with their term: the schema deletes them in cascade, in the same
    // statement and transaction.
    UPD_MainTable.DeleteSQL().SetText(std::string(cp::kDelete));
    MainTable->AfterInsert = [this](data::TDataSet& set) { MainTableAfterInsert(set); };
    MainTable->BeforePost = [this](data::TDataSet& set) { MainTableBeforePost(set); };
    // Tells the base class which grid is the list's.
    Grid = DBGrid1;
    DBGrid1->SetDataSource(&DS_MainTable);
    for (const auto& [campo, titulo, largura] :
         {std::tuple{"ID_CONDICAO_PAGAMENTO_COMPRA", "Código", 70},
          std::tuple{"DESCRICAO", "Descrição", 380}, std::tuple{"DESCONTO", "Desconto(%)", 90}}) {
        ui::TColumn& column = DBGrid1->Columns().Add();
        column.FieldName = campo;
        column.Title.Caption = titulo;
        column.Width = largura;
    }
    DBGrid1->Columns().Changed();
    DBGrid1->SetOptions(ui::dgTitles | ui::dgRowSelect);
    DBGrid1->OnTitleClick = [this](ui::TObject*, ui::TColumn* column) { CliqueTitulo(column); };
    B_Novo->OnClick = [this](ui::TObject* sender) { B_NovoClick(sender); };

    // The editor is made once, owned by this form, and reused for new, change and delete. It is
    // bound to the list's own data source, so both windows work on the same current row and an
    // edit needs no copying back.
    F_CondicaoPagamentoCompraDetalhe = ui::CreateForm<TF_CondicaoPagamentoCompraDetalhe>(this);
    F_CondicaoPagamentoCompraDetalhe->LigaCondicao(DS_MainTable);
}

// A new parameter value takes effect only when the query is opened again, hence the close before
// it and the open after it.
void TF_CondicaoPagamentoCompra::AbreGrupo(double codigoGrupo) {
    MainTable->Close();
    MainTable->ParamByName("CODIGO_GRUPO").SetAsFloat(codigoGrupo);
    MainTable->Open();
}

void TF_CondicaoPagamentoCompra::FormShow(ui::TObject* Sender) {
    // Group 0 is set before the base class runs, because this method does not open the terms
    // itself and the parameter must be ready by then. The selector is put on the same 0
    // afterwards, so that it agrees with the rows shown.
    MainTable->ParamByName("CODIGO_GRUPO").SetAsFloat(0);
    framework::TF_EntryGrid5::FormShow(Sender);
    Q_Grupo->Close();
    Q_Grupo->Open();
    DBLookupComboBox1->SetKeyValue(data::Variant(0.0));
}

void TF_CondicaoPagamentoCompra::DBLookupComboBox1CloseUp(ui::TObject*) {
    AbreGrupo(DBLookupComboBox1->KeyValue().ToDouble());
}

void TF_CondicaoPagamentoCompra::B_LocalizaClick(ui::TObject* Sender) {
    framework::TF_EntryGrid5::B_LocalizaClick(Sender);
    // The chosen group is kept aside before its query is reopened and is put back afterwards, so a
    // refresh picks up new groups without losing the user's choice.
    const data::Variant grupo = DBLookupComboBox1->KeyValue();
    Q_Grupo->Close();
    Q_Grupo->Open();
    DBLookupComboBox1->SetKeyValue(grupo);
    // With nothing selected the key is clear and has no number to convert, so the list falls back
    // to group 0, as when the form is first shown.
    AbreGrupo(data::VarIsClear(grupo) ? 0 : grupo.ToDouble());
}

void TF_CondicaoPagamentoCompra::B_NovoClick(ui::TObject*) {
    F_CondicaoPagamentoCompraDetalhe->NovoRegistro(*MainTable);
}

void TF_CondicaoPagamentoCompra::B_AlteraClick(ui::TObject*) {
    F_CondicaoPagamentoCompraDetalhe->AlteraRegistro(*MainTable);
}

void TF_CondicaoPagamentoCompra::B_ExcluiClick(ui::TObject*) {
    // Usage is looked up before the editor is asked to delete. If, say, quotation participants use
    // the term, the user reads which use blocks it and the row stays untouched.
    const std::string uso =
        UsoCondicaoPagamento(MainTable->FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat());
    if (!uso.empty()) {
        ui::MessageDlg(MensagemCondicaoEmUso(uso), ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    F_CondicaoPagamentoCompraDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_CondicaoPagamentoCompra::DBGrid1DblClick(ui::TObject* Sender) {
    // A double click calls the handler directly and so would bypass a disabled button; the test
    // makes it obey the same state.
    if (B_Altera->Enabled())
        B_AlteraClick(Sender);
}

void TF_CondicaoPagamentoCompra::MainTableAfterOpen(data::TDataSet& DataSet) {
    framework::TF_EntryGrid5::MainTableAfterOpen(DataSet);
    // Set after each opening, so the two decimals also hold when AbreGrupo reopens the list for
    // another group.
    DataSet.FieldByName("DESCONTO").SetDisplayFormat(",0.00");
}

void TF_CondicaoPagamentoCompra::MainTableAfterInsert(data::TDataSet& DataSet) {
    // The key is given at insertion and not at posting, so the new term already has its number
    // while it is being edited.
    DataSet.FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA")
        .SetAsFloat(shell::ProximoSequencial("ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA"));
    // Starts the discount at zero, so that it is not null if the user leaves it alone.
    DataSet.FieldByName("DESCONTO").SetAsFloat(0);
}

void TF_CondicaoPagamentoCompra::MainTableBeforePost(data::TDataSet& DataSet) {
    // The supplier is optional: a term without one skips the check. Otherwise an inactive supplier
    // aborts here, before the row is written, for new and changed terms alike.
    const data::TField& fornecedor = DataSet.FieldByName("CODIGO_FORNECEDOR");
    if (!SemCodigo(fornecedor))
        ExigeFornecedorAtivo(fornecedor.Value());
}

void MostraCondicoesPagamentoCompra(ui::TComponent* owner) {
    // Being modal, the call returns only when the user has closed the list.
    CriaJanelaDeUso<TF_CondicaoPagamentoCompra>(owner)->ShowModal();
}

}  // namespace purchasing
