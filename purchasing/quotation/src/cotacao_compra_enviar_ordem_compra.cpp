/*
 * Sends the purchase orders of a process to the suppliers ticked in the grid, by e-mail or through
 * a print preview. Showing the form loads the senders and opens a separate connection for the
 * request attachments, which closes with the form. The send button splits the ticked rows into two
 * lists by their form of dispatch, queues the e-mails first and then previews the printed orders.
 * An interrupted e-mail run also skips the preview. Orders are marked as sent along with the
 * queued e-mail, or through the callback given to the printed document.
 */
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra.h"

#include "framework/preview.h"
#include "lang/translation_table.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/common/traducao.h"
#include "rtl/number_format.h"
#include "rtl/strings.h"
#include "shell/clausula_in.h"
#include "shell/module_context.h"
#include "shell/module_settings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

// Printed and e-mailed orders are listed under different keys, so one list does not replace the
// other within the same click.
constexpr int kChaveImpressos = 1;
constexpr int kChaveEmail = 2;
constexpr double kProcessoCompras = 2;

constexpr const char* kNenhumFornecedor =
    "É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !";
constexpr const char* kConfirmaEmail =
    "Deseja enviar o E-Mail para todos os fornecedores selecionados ?";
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

constexpr const char* kErroNotificacao =
    "ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.";

// Names the order as year/number, for instance 2024/153, so the user can tell which of the
// supplier's orders stayed behind.
std::string SemDestinatario(const FornecedorEmail& fornecedor) {
    return "ATENÇÃO: O fornecedor " + fornecedor.razaoSocialFornecedor +
           " não tem e-mail de compras cadastrado. A ordem de compra " +
           rtl::FloatToStr(fornecedor.ordem.ano) + "/" + rtl::FloatToStr(fornecedor.ordem.numero) +
           " não foi enviada.";
}

}  // namespace

// The components must exist before the translations, the toolbar and the module connection can
// refer to them, hence BuildComponents first.
TF_CotacaoCompraEnviarOrdemCompra::TF_CotacaoCompraEnviarOrdemCompra(ui::TComponent* owner)
    : framework::TF_Single_Form(owner) {
    BuildComponents();
    siLang_F_CotacaoCompraEnviarOrdemCompra = new lang::TsiLang(this);
    siLang_F_CotacaoCompraEnviarOrdemCompra->SetName("siLang_F_CotacaoCompraEnviarOrdemCompra");
    for (const Traducao& t : kTraducoes)
        siLang_F_CotacaoCompraEnviarOrdemCompra->AddProperty(t.componente, t.propriedade, t.textos);
    siLang_F_CotacaoCompraEnviarOrdemCompra->SetDispatcher(shell::Module().languages);
    // "Se&lecionar Todos" is the longest caption of the bar.
    ToolBar1->ButtonWidth = 110;
    // The new button width is set before realigning so that the bar is laid out with it.
    ToolBar1->Realign();
    shell::ConnectToModule(*this);
    // The handler is attached here because FormShow opens this connection; attached later, the
    // first session would miss its role and NLS settings.
    DBSolicitacao.AfterConnect = [this](data::TDatabase& sender) {
        DBSolicitacaoAfterConnect(sender);
    };
}

// Runs on each showing, so both queries are closed before their parameters are set and are opened
// again with the current user and process.
void TF_CotacaoCompraEnviarOrdemCompra::FormShow(ui::TObject*) {
    B_Sair->SetHint("Fechar a tela");
    Sair1->SetCaption("&Sair");
    // The translation comes after the fixed Portuguese texts above, so it has the last word on
    // whatever it covers.
    if (shell::Module().languages != nullptr)
        siLang_F_CotacaoCompraEnviarOrdemCompra->Apply(shell::Module().languages->ActiveLanguage());
    qryRemetente->Close();
    qryRemetente->ParamByName("ID_PROCESSO").SetAsFloat(kProcessoCompras);
    qryRemetente->ParamByName("USUARIO").SetAsString(rtl::Trim(shell::UsuarioAtual()));
    qryRemetente->Open();
    // Without a choice the process's default sender goes; the box shows it.
    if (!qryRemetente->IsEmpty())
        cmbRemetente->SetKeyValue(qryRemetente->FieldByName("REMETENTE_DEFAULT").Value());

    // The process supplies the company for the blob size and the keys for the attachment query, so
    // it is read before either.
    const ProcessoEnvio processo = Processo();
    // The connection must be open with its blob limits before qryAnexos reads through it.
    PreparaConexaoAnexos(BancoDoModulo(), DBSolicitacao, TamanhoBlobAnexos(processo.codigoEmpresa));
    qryAnexos->Close();
    qryAnexos->ParamByName("ano_solicitacao").SetAsFloat(processo.ano);
    qryAnexos->ParamByName("numero_solicitacao").SetAsFloat(processo.numero);
    qryAnexos->Open();
}

// Ends the attachment session opened by FormShow; the next showing opens a new one.
void TF_CotacaoCompraEnviarOrdemCompra::FormClose(ui::TObject*, ui::TCloseAction&) {
    DBSolicitacao.Close();
}

// The attachment connection is a session of its own, so the role and the NLS parameters have to be
// set in it as well. The statement runs through the sender's database name to reach that same
// session.
void TF_CotacaoCompraEnviarOrdemCompra::DBSolicitacaoAfterConnect(data::TDatabase& Sender) {
    shell::EnableUserRole(Sender.Session(), shell::Module().moduleName);
    data::TQuery nls;
    nls.SetDatabaseName(Sender.DatabaseName());
    nls.SQL().SetText("BEGIN ZEVRA.SET_NLS_PARAMETERS; END;");
    nls.ExecSQL();
}

// The process of the parameters; its company is its orders'.
ProcessoEnvio TF_CotacaoCompraEnviarOrdemCompra::Processo() const {
    ProcessoEnvio processo;
    // Year and number come from the query parameters, not from a row, so they are known even when
    // the process has no orders.
    processo.ano = Q_Fornecedor->ParamByName("ano_processo").AsFloat();
    processo.numero = Q_Fornecedor->ParamByName("numero_processo").AsFloat();
    // This moves the grid's cursor to the first row, so Processo() must not be called inside a
    // loop over Q_Fornecedor. With no rows the company keeps its initial value.
    Q_Fornecedor->First();
    if (!Q_Fornecedor->IsEmpty())
        processo.codigoEmpresa = Q_Fornecedor->FieldByName("CODIGO_EMPRESA").AsFloat();
    return processo;
}

// The chosen address, else the process's default (the first row).
std::string TF_CotacaoCompraEnviarOrdemCompra::Remetente() {
    // A key that is null or empty counts as no choice. If the query has no rows either, the result
    // is an empty text, which EnviaOrdemPorEmail refuses.
    if (!cmbRemetente->KeyValue().IsNull() && !cmbRemetente->KeyValue().IsEmpty())
        return data::VarToStr(cmbRemetente->KeyValue());
    qryRemetente->First();
    return qryRemetente->IsEmpty() ? std::string()
                                   : qryRemetente->FieldByName("REMETENTE_DEFAULT").AsString();
}

void TF_CotacaoCompraEnviarOrdemCompra::b_SelecionarTodosClick(ui::TObject*) {
    // Each row is edited and posted by itself, and the cursor ends past the last row. The ticks
    // are set whatever the form of dispatch.
    for (Q_Fornecedor->First(); !Q_Fornecedor->Eof(); Q_Fornecedor->Next()) {
        Q_Fornecedor->Edit();
        Q_Fornecedor->FieldByName("ENVIAR_ORDEM").SetAsInteger(1);
        Q_Fornecedor->Post();
    }
}

void TF_CotacaoCompraEnviarOrdemCompra::SelecionarTodos1Click(ui::TObject* Sender) {
    b_SelecionarTodosClick(Sender);
}

void TF_CotacaoCompraEnviarOrdemCompra::Enviar1Click(ui::TObject* Sender) {
    b_EnviarClick(Sender);
}

// Rows are sorted into the two lists before anything is sent, because the later steps move the
// same dataset's cursor.
void TF_CotacaoCompraEnviarOrdemCompra::b_EnviarClick(ui::TObject*) {
    // A tick still being edited is posted first, or the loop below could miss the user's last
    // change.
    if (Q_Fornecedor->State() != data::TDataSetState::dsBrowse && Q_Fornecedor->Active())
        Q_Fornecedor->Post();
    // Both lists are cleared at the start so that orders from an earlier click do not remain in
    // them.
    shell::LimpaClausulaIn(kChaveImpressos);
    shell::LimpaClausulaIn(kChaveEmail);
    std::vector<ChaveOrdem> impressos;
    std::vector<FornecedorEmail> emails;
    for (Q_Fornecedor->First(); !Q_Fornecedor->Eof(); Q_Fornecedor->Next()) {
        auto campo = [this](const char* nome) -> data::TField& {
            return Q_Fornecedor->FieldByName(nome);
        };
        if (campo("ENVIAR_ORDEM").AsInteger() != 1)
            continue;
        const ChaveOrdem ordem{campo("ANO_ORDEM_COMPRA").AsFloat(),
                               campo("NUMERO_ORDEM_COMPRA").AsFloat()};
        // Only the exact text "Impresso" goes to the preview; any other form of dispatch, an empty
        // one included, is treated as e-mail.
        if (campo("FORMA_ENVIO").AsString() == "Impresso") {
            impressos.push_back(ordem);
            continue;
        }
        emails.push_back({{ordem.ano, ordem.numero, campo("ID_ENTIDADE").AsFloat()},
                          campo("RAZAO_SOCIAL_FORNECEDOR").AsString(),
                          campo("NOME_VENDEDOR").AsString()});
    }
    // Tested before the confirmation, so that the user is not asked about an empty selection.
    if (impressos.empty() && emails.empty()) {
        ui::MessageDlg(kNenhumFornecedor, ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    // Answering no skips the e-mails only; the printed orders are still shown.
    if (!emails.empty() && ui::MessageDlg(kConfirmaEmail, ui::TMsgDlgType::mtConfirmation,
                                          ui::mbYes | ui::mbNo) == ui::mrYes) {
        // False means the run was interrupted, and the printed orders are then left for another
        // click.
        if (!EnviaPorEmail(emails))
            return;
    }
    MostraImpressos(impressos);
}

// Gathers once what the suppliers share (process, sender, attachments and company tags) and then
// sends order by order. Returns false only when a condition that stops the whole run is raised.
bool TF_CotacaoCompraEnviarOrdemCompra::EnviaPorEmail(
    const std::vector<FornecedorEmail>& fornecedores) {
    std::vector<ChaveOrdem> ordens;
    for (const FornecedorEmail& fornecedor : fornecedores)
        ordens.push_back({fornecedor.ordem.ano, fornecedor.ordem.numero});
    // The orders are listed under the e-mail key before the loop, since each document built below
    // is opened with that key.
    ListaOrdens(kChaveEmail, ordens);

    const ProcessoEnvio processo = Processo();
    EnvioEmail envio;
    envio.processo = processo;
    envio.processoCompra = rtl::FloatToStr(processo.ano) + "/" + rtl::FloatToStr(processo.numero);
    envio.remetente = Remetente();
    envio.anexos = LeAnexos(*qryAnexos);
    envio.tagsEmpresa = TagsEmpresa(processo.codigoEmpresa);
    // One folder serves all the suppliers, and its destructor removes it on the early return too.
    PastaEnvio pasta;
    for (const FornecedorEmail& fornecedor : fornecedores) {
        // Rendering is passed as a callback so that EnviaOrdemPorEmail produces the PDF only after
        // the sender and the recipient have been checked. The captured supplier is valid because
        // the call happens within the same iteration.
        auto geraPdf = [this, &fornecedor](const std::string& pdf) {
            DocumentoOrdemCompra documento(kChaveEmail, fornecedor.ordem.ano,
                                           fornecedor.ordem.numero);
            documento.EscolhePrazoPagamento(imprimePrazo_);
            documento.ExportaPdf(pdf);
        };
        std::string aviso;
        ResultadoEmail resultado;
        // Only EEnvioInterrompido is handled here; it ends the loop, but orders queued in earlier
        // iterations keep their own committed transactions. Other exceptions go on to the caller.
        try {
            resultado = EnviaOrdemPorEmail(envio, fornecedor, pasta, geraPdf, aviso);
        } catch (const EEnvioInterrompido& e) {
            ui::MessageDlg(e.what(), e.Tipo(), ui::mbOK);
            return false;
        }
        if (!aviso.empty())
            ui::MessageDlg(aviso, ui::TMsgDlgType::mtWarning, ui::mbOK);
        // A missing address or a refused queue entry concerns this order alone, so the user is
        // told and the next supplier follows.
        if (resultado == ResultadoEmail::SemDestinatario)
            ui::MessageDlg(SemDestinatario(fornecedor), ui::TMsgDlgType::mtWarning, ui::mbOK);
        else if (resultado == ResultadoEmail::NaoEnfileirado)
            ui::MessageDlg(kErroNotificacao, ui::TMsgDlgType::mtError, ui::mbOK);
    }
    return true;
}

void TF_CotacaoCompraEnviarOrdemCompra::MostraImpressos(const std::vector<ChaveOrdem>& impressos) {
    if (impressos.empty())
        return;
    // The document is opened on the key alone, with year and number 0, so the list has to be
    // filled first.
    ListaOrdens(kChaveImpressos, impressos);
    DocumentoOrdemCompra documento(kChaveImpressos, 0, 0);
    if (documento.Vazio())
        return;
    // The user's choice about the payment term is kept in the member, which the PDF export of
    // EnviaPorEmail also reads.
    imprimePrazo_ = documento.ImprimePrazoPagamento();
    documento.EscolhePrazoPagamento(imprimePrazo_);
    // Set before the preview runs, so the callback is in place while the document is on screen.
    documento.AtualizarOrdemCompra = [this](double ano, double numero) {
        AtualizarOrdemCompra(ano, numero);
    };
    CriaJanelaDeUso<framework::TF_Preview>(this)->Execute(documento.Report());
}

void TF_CotacaoCompraEnviarOrdemCompra::AtualizarOrdemCompra(double Ano, double Numero) {
    MarcaOrdemEnviada(Ano, Numero);
}

}  // namespace purchasing
