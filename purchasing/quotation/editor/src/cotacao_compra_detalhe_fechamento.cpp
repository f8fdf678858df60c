// The closing window: an order per tab, the release of all orders for approval once every
// order's instalments pay its total exactly, and the undo of the closing with its audit entry.
// Each write compares the process's orders with those the window read as it opened, inside its
// own transaction, and stops when another buyer changed them meanwhile.
#include "purchasing/quotation/editor/cotacao_compra_detalhe_fechamento.h"

#include <cmath>

#include "data/fields.h"
#include "purchasing/common/consulta.h"
#include "purchasing/common/edicao.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe_fechamento_condicao.h"
#include "purchasing/quotation/editor/statements.h"
#include "purchasing/quotation/fechamento_regras.h"
#include "rtl/exceptions.h"
#include "rtl/number_format.h"
#include "rtl/strings.h"
#include "shell/mensagens.h"
#include "shell/transacao.h"
#include "shell/zevra_audit.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

namespace sql = quotation::editor::statements;

// Shows the generated orders one tab at a time, corrects their instalments, and either releases
// the orders or deletes them. The caller fills the tabs before showing the window; a tab's text is
// the key from which atualizaDados loads the order, its materials and its instalments. The
// snapshot in ordens_ is taken on show and renewed after each saved instalment, and ConfereOrdens
// tests it ahead of each write. Release and undo first finish their database work in a
// transaction, and only then change the process's situation and close the window.
constexpr const char* kForm = "F_CotacaoCompraDetalhe";

using shell::Confirma;

}  // namespace

TF_CotacaoCompraDetalheFechamento::TF_CotacaoCompraDetalheFechamento(ui::TComponent* owner,
                                                                     EditorFechamento& editor)
    : framework::TF_Single_Form5(owner), editor_(editor) {
    BuildComponents();
    shell::ConnectToModule(*this);
    ToolBar1->ButtonWidth = 130;
}

void TF_CotacaoCompraDetalheFechamento::FormCreate(ui::TObject* Sender) {
    framework::TF_Single_Form5::FormCreate(Sender);
    // The instalment window gets this window both as owner and as the object whose data source and
    // old due date it uses.
    F_Condicao = ui::CreateForm<TF_CotacaoCompraDetalheFechamentoCondicao>(this, *this);
}

void TF_CotacaoCompraDetalheFechamento::LeOrdens() {
    ordens_ = OrdensFechamento(editor_.Processo().FieldByName("ANO_PROCESSO").Value(),
                               editor_.Processo().FieldByName("NUMERO_PROCESSO").Value());
}

// Abort raises an exception, so a caller never reaches the statement after this call when the
// orders changed. In the transactions below, that leaves the body before anything is written.
void TF_CotacaoCompraDetalheFechamento::ConfereOrdens() {
    if (!ordens_.Mudaram())
        return;
    ui::MessageDlg(kOrdensMudaram, ui::TMsgDlgType::mtError, ui::mbOK);
    rtl::Abort();
}

void TF_CotacaoCompraDetalheFechamento::FormShow(ui::TObject*) {
    // The snapshot comes before the orders are displayed. A change landing between the two reads
    // then counts as a change and stops the next write; in the opposite order it would enter the
    // snapshot without being on the screen.
    LeOrdens();
    tabOC->SetTabIndex(0);
    atualizaDados(0);
    // The text must match what DefineSituacao writes after an undo. In any other situation neither
    // the release nor the instalment change is available, while the undo button is left as it was.
    const bool pendente =
        editor_.Processo().FieldByName("SITUACAO_COMPRA").AsString() == "Pendente";
    btnEnviarParaAprovacao->SetEnabled(pendente);
    B_AlteraServico->SetEnabled(pendente);
    // Undo, release, exit: the exit button came with the base, so it is placed again last.
    B_Sair->SetParent(nullptr);
    B_Sair->SetParent(ToolBar1);
}

// Reloads the three queries for one tab, closing each before its parameters change. An index
// outside the tabs, such as -1 with none selected, leaves the current data in place.
void TF_CotacaoCompraDetalheFechamento::atualizaDados(int indice) {
    if (indice < 0 || indice >= tabOC->TabCount())
        return;
    // The text is a four-digit year, one separator and the number: "2024/153" gives 2024 from the
    // first four characters and 153 from position 5 on. Another layout of the tab text would load
    // the wrong order or raise in the conversion.
    const std::string texto = tabOC->TabText(indice);
    const data::Variant ano = rtl::StrToFloat(texto.substr(0, 4));
    const data::Variant numero = rtl::StrToFloat(texto.substr(5));
    Q_OrdemCompra->Close();
    Q_OrdemCompra->ParamByName("ANO_ORDEM_COMPRA").SetValue(ano);
    Q_OrdemCompra->ParamByName("NUMERO_ORDEM_COMPRA").SetValue(numero);
    Q_OrdemCompra->Open();
    for (const char* campo : {"SUBTOTAL", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_FRETE",
                              "TOTAL_ORDEM", "VALOR_IPI", "TOTAL_ICMS", "TOTAL_ST"})
        Q_OrdemCompra->FieldByName(campo).SetDisplayFormat(",0.00");
    // The labels drew the row as it opened: read again, they show the formats.
    Q_OrdemCompra->Refresh();
    Q_Materiais->Close();
    Q_Materiais->ParamByName("NUMERO_ORDEM_COMPRA").SetValue(numero);
    Q_Materiais->ParamByName("ANO").SetValue(ano);
    Q_Materiais->Open();
    for (const char* campo :
         {"QUANTIDADE", "VALOR", "PERCENTUAL_ICMS", "PERCENTUAL_IPI", "VALOR_ICMS_ST"})
        Q_Materiais->FieldByName(campo).SetDisplayFormat(",0.00");
    // Unit prices keep five decimals, because two would hide the difference between 0.01234 and
    // 0.01.
    Q_Materiais->FieldByName("VALOR_UNITARIO").SetDisplayFormat(",0.00000");
    Q_CondicaoPagamento->Close();
    Q_CondicaoPagamento->ParamByName("ANO").SetValue(ano);
    Q_CondicaoPagamento->ParamByName("NUMERO_ORDEM_COMPRA").SetValue(numero);
    Q_CondicaoPagamento->Open();
    Q_CondicaoPagamento->FieldByName("VALOR_PARCELA").SetDisplayFormat(",0.00");
    LimitaValor(Q_CondicaoPagamento->FieldByName("VALOR_PARCELA"), 15, 2);
}

void TF_CotacaoCompraDetalheFechamento::tabOCChange(ui::TObject*) {
    atualizaDados(tabOC->TabIndex());
}

// The instalment window receives the live query, so what it edits is this window's current row and
// its post passes through the handlers below. With no instalment there is no row to edit, and the
// click ends here.
void TF_CotacaoCompraDetalheFechamento::B_AlteraServicoClick(ui::TObject*) {
    if (Q_CondicaoPagamento->IsEmpty()) {
        ui::MessageDlg(
            "Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. "
            "Por favor, verifique!",
            ui::TMsgDlgType::mtInformation, ui::mbOK);
        rtl::Abort();
    }
    F_Condicao->AlteraRegistro(*Q_CondicaoPagamento);
}

// The calendar lives in the statement: it takes a company and a date and returns the date to use.
// The caller chooses the company, which is the order's for the reference date and the process's
// for the date stored.
rtl::TDateTime TF_CotacaoCompraDetalheFechamento::VencimentoProrrogado(const data::Variant& empresa,
                                                                       rtl::TDateTime data) {
    return Consulta(sql::VencimentoProrrogado,
                    {{"EMPRESA", empresa}, {"DATA", data::Variant::FromDate(data)}})
        ->FieldByName("DATA")
        .AsDateTime();
}

// Only a moved date is checked. The reference is the delivery forecast plus the instalment's
// days on the financial calendar; without a forecast there is no reference, and only the
// calendar applies.
void TF_CotacaoCompraDetalheFechamento::Q_CondicaoPagamentoBeforePost(data::TDataSet& DataSet) {
    // Comes before the date test, so a post that changes only the amount or the description is
    // also refused when the orders changed.
    ConfereOrdens();
    data::TField& vencimento = DataSet.FieldByName("DATA_VENCIMENTO");
    // Both sides lose their time of day, so only a different day counts as a move. vDataOld is set
    // by the instalment window as it opens; an equal day leaves the stored date as it is, without
    // consulting the calendar.
    const rtl::TDateTime nova = rtl::DateOf(vencimento.AsDateTime());
    if (nova == rtl::DateOf(vDataOld))
        return;
    const data::TField& previsao = Q_OrdemCompra->FieldByName("PREVISAO_ENTREGA");
    // A forecast of 10 March with DIAS 30 gives 9 April, which the calendar may move further. If
    // it stays and the user typed 14 April, the distance passed to the tolerance rule is 5 days.
    if (!previsao.IsNull()) {
        const rtl::TDateTime referencia = VencimentoProrrogado(
            Q_OrdemCompra->FieldByName("CODIGO_EMPRESA").Value(),
            rtl::DateOf(previsao.AsDateTime()) + DataSet.FieldByName("DIAS").AsFloat());
        data::TDataSet& parametros = editor_.Parametros();
        const ToleranciaPrazo tolerancia{
            parametros.FieldByName("TIPO_TOLERANCIA_PRAZO_PAGTO").AsString(),
            parametros.FieldByName("VALOR_TOLERANCIA_PRAZO_PAGTO").AsFloat()};
        // The distance is absolute, so a date before the reference is judged like one equally far
        // after it. A returned text is the refusal, and Abort then keeps the row from being
        // posted.
        if (const auto recusa =
                RecusaPrazoVencimento(tolerancia, DataSet.FieldByName("MEDIA").AsFloat(),
                                      std::fabs(nova - rtl::DateOf(referencia)))) {
            ui::MessageDlg(*recusa, ui::TMsgDlgType::mtWarning, ui::mbOK);
            rtl::Abort();
        }
    }
    // The calendar is applied after the tolerance check, which measured the date as typed. The
    // date saved can therefore differ from the one the user entered.
    vencimento.SetAsDateTime(
        VencimentoProrrogado(editor_.Processo().FieldByName("CODIGO_EMPRESA").Value(), nova));
}

void TF_CotacaoCompraDetalheFechamento::Q_CondicaoPagamentoAfterPost(data::TDataSet&) {
    // The post only reaches the query's cache: ApplyUpdates sends it to the database and
    // CommitUpdates then clears the pending changes. Reversed, the change would be dropped before
    // it was written.
    Q_CondicaoPagamento->ApplyUpdates();
    Q_CondicaoPagamento->CommitUpdates();
    // The window's own change is what the next write compares with.
    LeOrdens();
}

// Posts the process with its new situation, along with any edit already pending, and leaves it in
// edit state again. The release relies on that last step, since it sets another field right after
// the call.
void TF_CotacaoCompraDetalheFechamento::DefineSituacao(const std::string& situacao) {
    data::TDataSet& lista = editor_.Processo();
    if (lista.State() == data::TDataSetState::dsBrowse)
        lista.Edit();
    lista.FieldByName("SITUACAO_COMPRA").SetAsString(situacao);
    lista.Post();
    lista.Edit();
}

void TF_CotacaoCompraDetalheFechamento::btnEnviarParaAprovacaoClick(ui::TObject*) {
    if (!Confirma("Todas as Ordens de Compra relacionadas a esse processo serão enviados para "
                  "aprovação! Confirma?"))
        rtl::Abort();
    data::TDataSet& lista = editor_.Processo();
    const data::Variant ano = lista.FieldByName("ANO_PROCESSO").Value();
    const data::Variant numero = lista.FieldByName("NUMERO_PROCESSO").Value();
    // The release statement comes last, so a changed snapshot or a wrong total aborts before any
    // order is released. The situation is set after this block and stays untouched in both cases.
    shell::EmTransacao([&] {
        ConfereOrdens();
        ConfereParcelas();
        Executa(sql::LiberaOrdensDoProcesso, {{"ANO", ano}, {"NUMERO", numero}});
    });
    DefineSituacao("Liberado Aprovação");
    // Read after the release, so it reflects the released orders. Each "; " becomes a line break:
    // "A; B" is stored as two lines.
    const std::string pendencias =
        rtl::StringReplace(Consulta(sql::PendenciasDasOrdens, {{"ANO", ano}, {"NUMERO", numero}})
                               ->FieldByName("PENDENCIAS")
                               .AsString(),
                           "; ", "\r", rtl::TReplaceFlag::ReplaceAll);
    lista.FieldByName("ORDEM_COMPRA_ENTER").SetAsString(pendencias);
    lista.Post();
    lista.Edit();
    Close();
}

// Every order's instalments pay its total; the first that does not stops the release.
void TF_CotacaoCompraDetalheFechamento::ConfereParcelas() {
    for (int indice = 0; indice < tabOC->TabCount(); ++indice) {
        // The tab is selected as well as loaded, so when a check fails the user is left on the
        // order named in the message. The comparison below reads the queries that atualizaDados
        // has just opened.
        tabOC->SetTabIndex(indice);
        atualizaDados(indice);
        const data::TDataSet& parcela = *Q_CondicaoPagamento;
        Q_ValidaTotalOC->Close();
        Q_ValidaTotalOC->ParamByName("ANO_PROCESSO")
            .SetValue(editor_.Processo().FieldByName("ANO_PROCESSO").Value());
        Q_ValidaTotalOC->ParamByName("NUMERO_PROCESSO")
            .SetValue(editor_.Processo().FieldByName("NUMERO_PROCESSO").Value());
        // The sum is requested by process and supplier, without an order number. An order with no
        // instalments takes the supplier from its own header, so it is still checked instead of
        // being skipped.
        Q_ValidaTotalOC->ParamByName("CODIGO_FORNECEDOR")
            .SetValue(parcela.IsEmpty() ? Q_OrdemCompra->FieldByName("CODIGO_FORNECEDOR").Value()
                                        : parcela.FieldByName("CODIGO_FORNECEDOR").Value());
        Q_ValidaTotalOC->Open();
        const double soma = Q_ValidaTotalOC->FieldByName("TOTAL").AsFloat();
        const double total = Q_OrdemCompra->FieldByName("TOTAL_ORDEM").AsFloat();
        if (!ParcelasConferem(soma, total)) {
            ui::MessageDlg(
                "Atenção! Ordem de Compra (" + Q_OrdemCompra->FieldByName("OC").AsString() +
                    "), não confere os valores das parcelas com os valores da compra, "
                    "total das parcelas (" +
                    rtl::FloatToStr(soma) + "), total da compra (" + rtl::FloatToStr(total) + ").",
                ui::TMsgDlgType::mtWarning, ui::mbOK);
            rtl::Abort();
        }
    }
}

// Deletes the process's orders, then reads them again to learn whether the closing is really
// undone. Only an empty result leads to the audit entry, the situation "Pendente" and the closing
// of the window.
void TF_CotacaoCompraDetalheFechamento::btnDesfazerFechamentoClick(ui::TObject*) {
    if (!Confirma("Este processo, cancelará as ordens de compra que foram liberadas para "
                  "aprovação, deseja continuar ?"))
        rtl::Abort();
    data::TDataSet& lista = editor_.Processo();
    data::TQuery& ordens = editor_.OrdensCompra();
    shell::EmTransacao([&] {
        ConfereOrdens();
        Executa(sql::ExcluiOrdensDoProcesso,
                {{"ANO", lista.FieldByName("ANO_PROCESSO").Value()},
                 {"NUMERO", lista.FieldByName("NUMERO_PROCESSO").Value()}});
        editor_.MontarAbrirQueryMaterial();
    });
    // The names must be gathered before LeOrdensCompra, because after a full deletion the query
    // has no rows left to name. Two orders give "2024/15; 2024/16".
    std::string excluidas;
    for (ordens.First(); !ordens.Eof(); ordens.Next())
        excluidas +=
            (excluidas.empty() ? "" : "; ") + ordens.FieldByName("ORDEM_COMPRA").AsString();
    editor_.LeOrdensCompra();
    // If an order remains, the process keeps its situation, no audit entry is made and the window
    // stays open.
    if (!ordens.IsEmpty())
        return;
    shell::GravaLogAuditoria("Reaberto a cotaçao do Processo de Compra: " +
                                 lista.FieldByName("PROCESSO_COMPRA").AsString() + ".\r" +
                                 "Excluída as ordens de compra: " + excluidas,
                             "UPDATE", kForm);
    editor_.AposDesfazerFechamento();
    // This is the value FormShow looks for, so the release is available again once new orders are
    // generated.
    DefineSituacao("Pendente");
    Close();
}

}  // namespace purchasing
