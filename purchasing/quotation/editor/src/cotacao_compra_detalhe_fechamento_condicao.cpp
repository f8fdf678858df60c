// The instalment editor of the closing window: the row is the closing window's, so saving it
// runs the closing window's due-date check and writes it at once.
#include "purchasing/quotation/editor/cotacao_compra_detalhe_fechamento_condicao.h"

#include "framework/module_context.h"
#include "framework/pesquisa_global5.h"
#include "orders/dados_pagamento.h"
#include "purchasing/common/consulta.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe_fechamento.h"
#include "purchasing/quotation/editor/statements.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

namespace sql = quotation::editor::statements;

// Edits one instalment through controls bound to the closing window's data source, so typed values
// go straight into its row with no copy to carry back. On show, it stores the row's due date in
// the closing window, whose post handler uses it to tell whether the date moved. The payment
// search runs a statement built here for the row's supplier, reads the chosen record again and
// fills the payment form and payment data together. Those two fields appear only when a parameter
// turns them on.
std::string PesquisaDadosPagamento(const std::string& fornecedor) {
    return std::string(sql::DadosPagamentoDosFornecedores) + "\n" +
           sql::DadosPagamentoDoFornecedor + " " + fornecedor + "\n" + sql::DadosPagamentoOrdem;
}

}  // namespace

TF_CotacaoCompraDetalheFechamentoCondicao::TF_CotacaoCompraDetalheFechamentoCondicao(
    ui::TComponent* owner, TF_CotacaoCompraDetalheFechamento& fechamento)
    : framework::TF_DetailGrid5(owner), fechamento_(fechamento) {
    BuildComponents();
    shell::ConnectToModule(*this);
    // Instalments are only changed here, so the button for a new one is hidden.
    B_Novo->SetVisible(false);
    FirstTabField = edtVencimento;
    for (ui::DataAware* controle : std::initializer_list<ui::DataAware*>{
             edtVencimento, edtValorParcela, edtDescricao, edtFormaPagamento, edtDadosPagamento})
        controle->SetDataSource(fechamento_.DS_CondicaoPagamento);
}

void TF_CotacaoCompraDetalheFechamentoCondicao::MostraFormaPagamento(bool visivel) {
    for (ui::TControl* controle : std::initializer_list<ui::TControl*>{
             lblFormaPagamento, edtFormaPagamento, SpB_FormaPagamento, lblDadosPagamento,
             edtDadosPagamento})
        controle->SetVisible(visivel);
}

void TF_CotacaoCompraDetalheFechamentoCondicao::FormShow(ui::TObject* Sender) {
    framework::TF_DetailGrid5::FormShow(Sender);
    // Taken at each opening, before the user can type. Without it, the post would be compared with
    // the date of the instalment edited previously.
    fechamento_.vDataOld = MainTable->FieldByName("DATA_VENCIMENTO").AsDateTime();
    // Hidden first, so the fields stay hidden if reading the parameters fails.
    MostraFormaPagamento(false);
    data::TQuery& parametros = fechamento_.Editor().Parametros();
    // Reopened to pick up a setting changed since the last read. The closing window takes its
    // due-date tolerance from the editor's same parameters, so that is renewed too.
    parametros.Close();
    parametros.Open();
    MostraFormaPagamento(parametros.FieldByName("ATIVA_VALIDACAO_PAGAMENTO_OC").AsInteger() == 1);
}

void TF_CotacaoCompraDetalheFechamentoCondicao::SpB_FormaPagamentoClick(ui::TObject*) {
    data::TDataSet& parcela = *MainTable;
    const std::string fornecedor = Codigo(parcela.FieldByName("CODIGO_FORNECEDOR").Value());
    const data::Variant sequencial = framework::Module().F_PesquisaGlobal5->Open(
        PesquisaDadosPagamento(fornecedor), 15, 1, 3, framework::pgWordSearch);
    // Leaving the search without a choice keeps the row's payment fields as they were, and the row
    // is not put into edit.
    if (data::VarIsClear(sequencial) || sequencial.ToString().empty())
        return;
    // The sequence comes from the view: it is bound, never written into the statement.
    const std::optional<orders::DadosPagamento> dados =
        orders::LeDadosPagamento(parcela.FieldByName("CODIGO_FORNECEDOR").Value(), sequencial);
    if (!dados)
        return;
    // Fields can be written only in edit state, and both outcomes below write them: one clears the
    // pair, the other fills it.
    if (parcela.State() == data::TDataSetState::dsBrowse)
        parcela.Edit();
    if (DadosBancariosIncompletos(*dados)) {
        ui::MessageBox(
            "Não é possível utilizar essa Forma de Pagamento porque o Fornecedor " + fornecedor +
                " está com a Preferência de Pagamento e Dados Bancários incompletos! Por favor, "
                "preencha essas informações no Cadastro da Entidade / Fornecedor para prosseguir!",
            "Atenção", ui::MB_ICONWARNING | ui::MB_OK);
        // Both fields are emptied, so an earlier choice does not remain after the refusal. Abort
        // ends the click with the row still unposted.
        parcela.FieldByName("DADOS_PAGAMENTO").Clear();
        parcela.FieldByName("FORMA_PAGAMENTO").Clear();
        rtl::Abort();
    }
    // The two values come from the same record and are set as a pair. Nothing is posted here; the
    // row's checks run when the user saves.
    parcela.FieldByName("FORMA_PAGAMENTO").SetAsString(dados->formaPagamento);
    parcela.FieldByName("DADOS_PAGAMENTO").SetAsString(dados->dadosPagamentos);
}

}  // namespace purchasing
