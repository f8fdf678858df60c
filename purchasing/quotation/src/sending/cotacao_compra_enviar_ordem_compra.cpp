/*
 * Window that sends the purchase orders of one process to its suppliers, printed or by e-mail. The
 * sending runs in orders::EnvioOrdens; the nested EnvioDoProcesso gives it the message content and
 * is told of each order printed or mailed, which it passes on to the list of quotations.
 * Q_Fornecedor must have its process parameters set and be open before the window shows, because
 * Processo reads the year, number and company from it. Attachments come through a connection of
 * the window's own, opened in FormShow and closed in FormClose.
 */
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra.h"

#include "lang/translation_table.h"
#include "orders/remetentes.h"
#include "purchasing/common/traducao.h"
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra_envio.h"
#include "purchasing/quotation/statements.h"
#include "rtl/number_format.h"
#include "shell/module_context.h"
#include "shell/module_settings.h"
#include "shell/transacao.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {

using lang::TranslatedProperty::Caption;
using lang::TranslatedProperty::Hint;

// English is left empty: the English window shows the Portuguese texts.
const Traducao kTraducoes[] = {
    {"F_CotacaoCompraEnviarOrdemCompra",
     Caption,
     {"Enviar Orden(s) de Compra", "Enviar Orden(s) de Compra", ""}},
    {"b_Enviar", Caption, {"&Enviar", "&Enviar", ""}},
    {"b_Enviar", Hint, {"Enviar a(s) orden(s) de compra", "Enviar la(s) orden(es) de compra", ""}},
    {"b_SelecionarTodos", Caption, {"Se&lecionar Todos", "Se&leccionar Todo", ""}},
    {"b_SelecionarTodos",
     Hint,
     {"Selecionar todos os fornecedores", "Seleccionar todos los proveedores", ""}},
    {"Enviar1", Caption, {"&Enviar", "&Enviar", ""}},
    {"SelecionarTodos1", Caption, {"Se&lecionar Todos", "Se&leccionar Todo", ""}},
    {"lblRemetente", Caption, {"Remetente", "Remitente", ""}},
    {"DBTVFornecedorCODIGO_FORNECEDOR", Caption, {"Código", "Código", ""}},
    {"DBTVFornecedorRAZAO_SOCIAL_FORNECEDOR", Caption, {"Fornecedor", "Proveedor", ""}},
    {"DBTVFornecedorFORMA_ENVIO", Caption, {"Formato Envio", "Formato Envío", ""}},
    {"DBTVFornecedorENVIAR_ORDEM", Caption, {"Enviar", "Enviar", ""}},
};

}  // namespace

// Keeps only a reference to the window. It is built in the window's initializer list, before
// BuildComponents has run, so no component may be touched here.
TF_CotacaoCompraEnviarOrdemCompra::EnvioDoProcesso::EnvioDoProcesso(
    TF_CotacaoCompraEnviarOrdemCompra& janela)
    : orders::EnvioOrdens(orders::PerfilDocumento()), janela_(janela) {}

// Every message of the process carries the flagged attachments of its requests.
void TF_CotacaoCompraEnviarOrdemCompra::EnvioDoProcesso::PreparaEmails(
    const std::vector<orders::FornecedorEmail>&) {
    // Fills one content for the whole process, whoever the suppliers are. It has to run before
    // EnvioDe, which only hands that content out.
    const orders::ProcessoEnvio processo = janela_.Processo();
    envio_.processo = processo;
    // Year 2024 and number 15 give "2024/15".
    envio_.processoCompra = rtl::FloatToStr(processo.ano) + "/" + rtl::FloatToStr(processo.numero);
    envio_.remetente = orders::RemetenteEscolhido(*janela_.qryRemetente, *janela_.cmbRemetente);
    // Walks the query that FormShow opened, so the attachment connection must still be open at
    // this point.
    envio_.anexos = LeAnexos(*janela_.qryAnexos);
    envio_.tagsEmpresa = orders::TagsEmpresa(processo.codigoEmpresa);
}

// The supplier is ignored. The reference points to the member, and the next PreparaEmails changes
// what it shows.
const orders::EnvioEmail& TF_CotacaoCompraEnviarOrdemCompra::EnvioDoProcesso::EnvioDe(
    const orders::FornecedorEmail&) {
    return envio_;
}

void TF_CotacaoCompraEnviarOrdemCompra::EnvioDoProcesso::OrdemImpressa(double ano, double numero) {
    janela_.AtualizarOrdemCompra(ano, numero);
}

// Keeps the order for the closing message of b_EnviarClick and updates the list.
void TF_CotacaoCompraEnviarOrdemCompra::EnvioDoProcesso::OrdemEnviadaPorEmail(double ano,
                                                                              double numero) {
    enviadasPorEmail.push_back(rtl::FloatToStr(ano) + "/" + rtl::FloatToStr(numero));
    janela_.MostraEnviadaNaLista();
}

// lista may be null; MostraEnviadaNaLista then does nothing.
TF_CotacaoCompraEnviarOrdemCompra::TF_CotacaoCompraEnviarOrdemCompra(ui::TComponent* owner,
                                                                     ListaCotacoes* lista)
    : framework::TF_Single_Form(owner), envio_(*this), lista_(lista) {
    // Comes first, since the translations, the toolbar and the module connection below work on the
    // components it creates.
    BuildComponents();
    siLang_F_CotacaoCompraEnviarOrdemCompra = new lang::TsiLang(this);
    siLang_F_CotacaoCompraEnviarOrdemCompra->SetName("siLang_F_CotacaoCompraEnviarOrdemCompra");
    for (const Traducao& t : kTraducoes)
        siLang_F_CotacaoCompraEnviarOrdemCompra->AddProperty(t.componente, t.propriedade, t.textos);
    siLang_F_CotacaoCompraEnviarOrdemCompra->SetDispatcher(shell::Module().languages);
    // "Se&lecionar Todos" is the longest caption of the bar.
    ToolBar1->ButtonWidth = 110;
    ToolBar1->Realign();
    shell::ConnectToModule(*this);
    // Set before FormShow first opens the connection, so the session is prepared before the
    // attachments are queried.
    DBSolicitacao.AfterConnect = [this](data::TDatabase& sender) {
        DBSolicitacaoAfterConnect(sender);
    };
}

void TF_CotacaoCompraEnviarOrdemCompra::FormShow(ui::TObject*) {
    B_Sair->SetHint("Fechar a tela");
    Sair1->SetCaption("&Sair");
    // The module may have no language dispatcher; the captions then stay as they were built.
    if (shell::Module().languages != nullptr)
        siLang_F_CotacaoCompraEnviarOrdemCompra->Apply(shell::Module().languages->ActiveLanguage());
    orders::AbreRemetentes(*qryRemetente, *cmbRemetente);

    const orders::ProcessoEnvio processo = Processo();
    // The BLOB size is a connection parameter that depends on the company, so the connection is
    // prepared before the query opens.
    PreparaConexaoAnexos(shell::BancoDoModulo(), DBSolicitacao,
                         TamanhoBlobAnexos(processo.codigoEmpresa));
    qryAnexos->Close();
    // Despite their names, these parameters receive the year and number of the process, not those
    // of a request.
    qryAnexos->ParamByName("ano_solicitacao").SetAsFloat(processo.ano);
    qryAnexos->ParamByName("numero_solicitacao").SetAsFloat(processo.numero);
    qryAnexos->Open();
}

void TF_CotacaoCompraEnviarOrdemCompra::FormClose(ui::TObject*, ui::TCloseAction&) {
    DBSolicitacao.Close();
}

void TF_CotacaoCompraEnviarOrdemCompra::DBSolicitacaoAfterConnect(data::TDatabase& Sender) {
    // Enabled roles and session formats belong to one database session, so they are set again at
    // every connect and not once for the module.
    shell::EnableUserRole(Sender.Session(), shell::Module().moduleName);
    data::TQuery nls;
    nls.SetDatabaseName(Sender.DatabaseName());
    nls.SQL().SetText(sql::FormatosDaSessao);
    nls.ExecSQL();
}

// The process of the parameters; its company is its orders'.
orders::ProcessoEnvio TF_CotacaoCompraEnviarOrdemCompra::Processo() const {
    // Although const, this moves Q_Fornecedor to its first row, so callers cannot count on the
    // current row staying put. With an empty list codigoEmpresa keeps its default.
    orders::ProcessoEnvio processo;
    processo.ano = Q_Fornecedor->ParamByName("ano_processo").AsFloat();
    processo.numero = Q_Fornecedor->ParamByName("numero_processo").AsFloat();
    Q_Fornecedor->First();
    if (!Q_Fornecedor->IsEmpty())
        processo.codigoEmpresa = Q_Fornecedor->FieldByName("CODIGO_EMPRESA").AsFloat();
    return processo;
}

void TF_CotacaoCompraEnviarOrdemCompra::b_SelecionarTodosClick(ui::TObject*) {
    orders::MarcaTodas(*Q_Fornecedor);
}

void TF_CotacaoCompraEnviarOrdemCompra::SelecionarTodos1Click(ui::TObject* Sender) {
    b_SelecionarTodosClick(Sender);
}

void TF_CotacaoCompraEnviarOrdemCompra::Enviar1Click(ui::TObject* Sender) {
    b_EnviarClick(Sender);
}

// The e-mails leave the window with no other sign: what was queued is confirmed (printed
// orders show their preview).
void TF_CotacaoCompraEnviarOrdemCompra::b_EnviarClick(ui::TObject*) {
    // envio_ lives as long as the window, so without this a second click would announce the orders
    // of the first one again.
    envio_.enviadasPorEmail.clear();
    // The hooks of EnvioDoProcesso are called during this, and they fill enviadasPorEmail.
    envio_.Envia(*Q_Fornecedor, *this);
    if (envio_.enviadasPorEmail.empty())
        return;
    std::string ordens;
    // The separator goes before each order but the first: "2024/15, 2024/16".
    for (const std::string& ordem : envio_.enviadasPorEmail)
        ordens += (ordens.empty() ? "" : ", ") + ordem;
    ui::MessageDlg("Ordem(ns) de compra enviada(s) por e-mail: " + ordens + ".",
                   ui::TMsgDlgType::mtInformation, ui::mbOK);
}

// Path of a printed order: it is marked as sent first, then shown so in the list.
void TF_CotacaoCompraEnviarOrdemCompra::AtualizarOrdemCompra(double Ano, double Numero) {
    orders::MarcaOrdemEnviada(Ano, Numero);
    MostraEnviadaNaLista();
}

// Moves the current row of the quotation list from "Aprovado" to "Aguardando Recebimento". A row
// in another status is left alone, so the second order of the same process changes nothing.
void TF_CotacaoCompraEnviarOrdemCompra::MostraEnviadaNaLista() {
    data::TDataSet* processo = lista_ == nullptr ? nullptr : lista_->FonteProcesso().DataSet();
    if (processo == nullptr || !processo->Active() || processo->IsEmpty())
        return;
    data::TField& situacao = processo->FieldByName("SITUACAO_COMPRA");
    if (situacao.AsString() != "Aprovado")
        return;
    // Edit is called only from browse state; a row already being edited is kept as it is, and the
    // Post below writes its pending changes too.
    if (processo->State() == data::TDataSetState::dsBrowse)
        processo->Edit();
    situacao.SetAsString("Aguardando Recebimento");
    processo->Post();
}

}  // namespace purchasing
