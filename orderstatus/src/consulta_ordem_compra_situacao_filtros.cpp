// The status window's filters kept consistent: the rules (regras_filtro.h) decide, and the
// buttons and the enabled controls show what they decided.
#include "orderstatus/consulta_ordem_compra_situacao.h"

#include "orderstatus/campo_filtro.h"
#include "rtl/date_format.h"

namespace orderstatus {
namespace {

// A mode's year starts as the year of the local clock.
std::string AnoAtual() {
    return rtl::FormatDateTime("yyyy", rtl::Date());
}

}  // namespace

void TF_Consulta_Ordem_Compra_Situacao::SituacaoClick(ui::TObject* Sender) {
    // AplicaRegras sets these same buttons, which can call the handler again. The flag keeps such
    // a call from being taken as the user's choice.
    if (aplicandoRegras_)
        return;
    // One handler serves the four situation buttons; any sender other than the three named counts
    // as approved.
    const Situacao situacao = Sender == rbAguardando     ? Situacao::AguardandoAprovacao
                              : Sender == rbNaoAprovadas ? Situacao::NaoAprovadas
                              : Sender == rbTodas        ? Situacao::Todas
                                                         : Situacao::Aprovada;
    // The choice may move the period as well: "Todas" made while the approval date is chosen takes
    // the issue date. The controls are therefore all rewritten from the rules, not just the button
    // clicked.
    regras_.EscolheSituacao(situacao);
    AplicaRegras();
}

void TF_Consulta_Ordem_Compra_Situacao::RdBtnEmissaoClick(ui::TObject*) {
    if (aplicandoRegras_)
        return;
    regras_.EscolhePeriodo(TipoPeriodo::Emissao);
    AplicaRegras();
}

void TF_Consulta_Ordem_Compra_Situacao::RdBtnAprovacaoClick(ui::TObject*) {
    if (aplicandoRegras_)
        return;
    regras_.EscolhePeriodo(TipoPeriodo::Aprovacao);
    AplicaRegras();
}

void TF_Consulta_Ordem_Compra_Situacao::CkB_OrdemCompraClick(ui::TObject*) {
    // Leaving the mode sets the order number to null, not 0, because the search tests for null to
    // know that none was entered.
    AlternaModo(*CkB_OrdemCompra, ModoFiltro::OrdemCompra, *Edit_Ano_Ordem,
                [this] { DefineCodigo("NUMERO_ORDEM", data::Variant::Null()); });
}

void TF_Consulta_Ordem_Compra_Situacao::CkB_SolicitacoesCompraClick(ui::TObject*) {
    AlternaModo(*CkB_SolicitacoesCompra, ModoFiltro::Solicitacoes, *Edt_Ano_Solicitacao,
                [this] { M_Solicitacao->Lines().Clear(); });
}

// Shared by both mode boxes. Ticking one clears every filter, fills in the current year and enters
// the mode; unticking sets the year to "0", empties the mode's own value and returns to the
// general mode.
void TF_Consulta_Ordem_Compra_Situacao::AlternaModo(ui::TCheckBox& caixa, ModoFiltro modo,
                                                    ui::TEdit& ano,
                                                    const std::function<void()>& esvaziaModo) {
    if (aplicandoRegras_)
        return;
    if (caixa.Checked()) {
        // Clearing must come before the year is filled in, since it sets both year fields to "0".
        // It also drops the other mode's values, so going straight from one box to the other
        // leaves nothing behind.
        LimpaFiltrosDosModos();
        ano.SetText(AnoAtual());
        EscolheModo(modo);
    } else {
        ano.SetText("0");
        esvaziaModo();
        // The general mode keeps the situation it finds, so after leaving a mode "Todas" stays
        // chosen until the user picks another.
        EscolheModo(ModoFiltro::Geral);
    }
}

// Only the user's typing: a year the window sets itself keeps the number and the memo.
void TF_Consulta_Ordem_Compra_Situacao::Edit_Ano_OrdemChange(ui::TObject*) {
    if (Edit_Ano_Ordem->Focused())
        DefineCodigo("NUMERO_ORDEM", data::Variant::Null());
}

// Requisition numbers belong to a year, so typing another year empties the memo. The focus test
// spares it when the window fills in the year itself.
void TF_Consulta_Ordem_Compra_Situacao::Edt_Ano_SolicitacaoChange(ui::TObject*) {
    if (Edt_Ano_Solicitacao->Focused())
        M_Solicitacao->Lines().Clear();
}

// Entering a mode leaves the general filters at "any" and empties the other mode's values.
void TF_Consulta_Ordem_Compra_Situacao::LimpaFiltrosDosModos() {
    // All the fields change in one edit and a single post, instead of a post for each as
    // DefineCodigo would do.
    if (Filtros->State() != data::TDataSetState::dsEdit)
        Filtros->Edit();
    Filtros->FieldByName("CODIGO_FORNECEDOR").SetValue(std::int64_t{0});
    Filtros->FieldByName("USUARIO").SetAsString(kTodosCompradores);
    // Material and receipt go to null while the constructor starts them at 0; Codigo reads both as
    // 0, so the search sees no difference.
    Filtros->FieldByName("CODIGO_MATERIAL").SetValue(data::Variant::Null());
    Filtros->FieldByName("NOTA_ENTRADA").SetValue(data::Variant::Null());
    Filtros->FieldByName("NUMERO_ORDEM").SetValue(data::Variant::Null());
    Filtros->Post();
    for (ui::TLabel* rotulo :
         {lblNomeFornecedor, lblNomeComprador, lblNomeMaterial, lblDescricaoNotaEntrada})
        rotulo->SetCaption(kTodos);
    Edit_Ano_Ordem->SetText("0");
    Edt_Ano_Solicitacao->SetText("0");
    M_Solicitacao->Lines().Clear();
}

void TF_Consulta_Ordem_Compra_Situacao::EscolheModo(ModoFiltro modo) {
    regras_.EscolheModo(modo);
    AplicaRegras();
}

// The only way from the rules to the screen: it copies the state of regras_ into the buttons and
// boxes, then enables what that state allows. It has to run after every change to regras_, or the
// screen and the search would disagree.
void TF_Consulta_Ordem_Compra_Situacao::AplicaRegras() {
    // Raised only while the checked states are written, so that the click handlers these writes
    // may set off return at once.
    aplicandoRegras_ = true;
    const Situacao situacao = regras_.situacao();
    rbAprovada->SetChecked(situacao == Situacao::Aprovada);
    rbAguardando->SetChecked(situacao == Situacao::AguardandoAprovacao);
    rbNaoAprovadas->SetChecked(situacao == Situacao::NaoAprovadas);
    rbTodas->SetChecked(situacao == Situacao::Todas);
    RdBtnEmissao->SetChecked(regras_.periodo() == TipoPeriodo::Emissao);
    RdBtnAprovacao->SetChecked(regras_.periodo() == TipoPeriodo::Aprovacao);
    CkB_OrdemCompra->SetChecked(regras_.modo() == ModoFiltro::OrdemCompra);
    CkB_SolicitacoesCompra->SetChecked(regras_.modo() == ModoFiltro::Solicitacoes);
    aplicandoRegras_ = false;

    // With "Todas" chosen both period buttons are disabled; with the approval date chosen
    // "Aguardando Aprovação" and "Todas" are. The user thus has to change the other choice first.
    RdBtnEmissao->SetEnabled(regras_.TipoPeriodoHabilitado());
    RdBtnAprovacao->SetEnabled(regras_.TipoPeriodoHabilitado());
    rbAguardando->SetEnabled(regras_.SituacoesSemAprovacaoHabilitadas());
    rbTodas->SetEnabled(regras_.SituacoesSemAprovacaoHabilitadas());
    // Disabling the panel is enough to put the controls inside it out of reach while a mode is on.
    pnlFiltrosGerais->SetEnabled(regras_.FiltrosGeraisHabilitados());
    // In the general mode this group and the requisitions' group below are both disabled; a mode
    // enables only its own.
    for (ui::TControl* controle : std::initializer_list<ui::TControl*>{
             lblAnoOrdem, Edit_Ano_Ordem, Label_Ordem, Edit_Ordem, b_ordem})
        controle->SetEnabled(regras_.OrdemCompraHabilitada());
    for (ui::TControl* controle : std::initializer_list<ui::TControl*>{
             Label_Solicitacao, Edt_Ano_Solicitacao, b_Solicitacao, M_Solicitacao})
        controle->SetEnabled(regras_.SolicitacoesHabilitadas());
}

}  // namespace orderstatus
