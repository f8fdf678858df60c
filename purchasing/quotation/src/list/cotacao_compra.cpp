/*
 * Runs the list window for purchase processes: it shows one company's processes of a period,
 * filtered by situation, and passes creating, changing and deleting to the editor held in editor_.
 * FormCreate obtains that editor, and FormShow sets company, period and situation before the first
 * read. B_LocalizaClick rebuilds the situation clause and reopens Q_Maintable, whose BeforeOpen
 * handler binds company and dates. The other dataset handlers fill a new row, save it together
 * with its quotation, clear what depends on a row before its deletion, and enable the buttons that
 * suit the current row.
 */
#include "purchasing/quotation/cotacao_compra.h"

#include <memory>
#include <string_view>

#include "database/processo_compra_columns.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/common/traducao.h"
#include "purchasing/quotation/consulta_processos.h"
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra.h"
#include "purchasing/quotation/cotacao_compra_historico.h"
#include "purchasing/quotation/link_cotacao_web.h"
#include "purchasing/quotation/processo_compra.h"
#include "purchasing/quotation/situacao_compra.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "shell/clausula_in.h"
#include "shell/module_context.h"
#include "shell/module_settings.h"
#include "shell/transacao.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/check_box.h"
#include "ui/cx_date_edit.h"
#include "ui/dialogs.h"

namespace purchasing {

TF_CotacaoCompra* F_CotacaoCompra = nullptr;

namespace {

// The purchasing windows belong to this module; its settings file holds the web link's account.
constexpr const char* kModulo = "Quintoral_2";

using lang::TranslatedProperty::Caption;
using lang::TranslatedProperty::Hint;

// English is left empty: the English window shows the Portuguese texts.
const Traducao kTraducoes[] = {
    {"F_CotacaoCompra", Caption, {"Compra de Suprimentos", "Compra de Suministros", ""}},
    {"B_Novo", Caption, {"&Novo", "&Nuevo", ""}},
    {"B_Altera", Caption, {"&Altera", "&Edita", ""}},
    {"B_Exclui", Caption, {"&Exclui", "&Borra", ""}},
    {"B_Localiza", Caption, {"&Localiza", "En&contra", ""}},
    {"b_EnviarOrdemCompra", Caption, {"En&viar O.C.", "En&viar O.C.", ""}},
    {"b_HistoricoProrrogacao", Caption, {"Histórico Prorrogação", "Histórico Prórroga", ""}},
    {"B_Filtro", Caption, {"&Filtro", "&Filtro", ""}},
    {"B_Sair", Caption, {"&Sair", "&Salir", ""}},
    {"Novo1", Caption, {"Novo", "Nuevo", ""}},
    {"Altera1", Caption, {"Altera", "Edita", ""}},
    {"Exclui1", Caption, {"Exclui", "Borra", ""}},
    {"Filtro1", Caption, {"Filtro", "Filtro", ""}},
    {"Sair1", Caption, {"Sair", "Salir", ""}},
    {"Localiza1", Caption, {"Localiza", "Encontra", ""}},
    {"EnviarOC1", Caption, {"Enviar O.C.", "Enviar O.C.", ""}},
    {"HistricoProrrogao1", Caption, {"Histórico Prorrogação", "Histórico Prórroga", ""}},
    {"lblEmpresa", Caption, {"Empresa", "Empresa", ""}},
    {"lblPeriodo", Caption, {"Período", "Período", ""}},
    {"lblPeriodoAte", Caption, {"a", "a", ""}},
    {"gbSituacao", Caption, {"Situação", "Situación", ""}},
    {"ckbPendente", Caption, {"Pendente", "Pendiente", ""}},
    {"ckbLiberadoAprovacao", Caption, {"Liberado Aprovação", "Liberado Aprobación", ""}},
    {"ckbAprovado", Caption, {"Aprovado", "Aprobado", ""}},
    {"ckbReprovado", Caption, {"Reprovado", "Reprobado", ""}},
    {"ckbAguardandoRecebimento", Caption, {"Aguardando Recebimento", "Esperando Recepción", ""}},
    {"ckbRecebidas", Caption, {"Recebidas", "Recibidas", ""}},
    {"ckbBaixadas", Caption, {"Baixadas", "Cerradas", ""}},
    {"DTVMaintableANO_ABERTURA", Caption, {"Ano", "Año", ""}},
    {"DTVMaintableMES_ABERTURA", Caption, {"Mês", "Mes", ""}},
    {"DTVMaintablePROCESSO_COMPRA", Caption, {"Processo", "Proceso", ""}},
    {"DTVMaintableDESCRICAO", Caption, {"Descrição", "Descripción", ""}},
    {"DTVMaintableREDESPACHO", Caption, {"Redespacho", "Redespacho", ""}},
    {"DTVMaintableCONTRATO", Caption, {"Contrato", "Contrato", ""}},
    {"DTVMaintableDATA_ABERTURA", Caption, {"Abertura", "Apertura", ""}},
    {"DTVMaintableQTDE_GRID", Caption, {"Cotações", "Cotizaciones", ""}},
    {"DTVMaintableNOME_USUARIO", Caption, {"Usuário", "Usuario", ""}},
    {"DTVMaintableSITUACAO_COMPRA", Caption, {"Situação", "Situación", ""}},
    {"DTVMaintableSEQUENCIAL_LOCAL_ENTREGA", Caption, {"Local Entrega", "Local Entrega", ""}},
    {"DTVMaintableDESCRICAO_LOCAL", Caption, {"Descrição", "Descripción", ""}},
    {"DTVMaintableORDEM_COMPRA_DESCRICAO", Caption, {"Orden(s) Compra", "Órden(es) de Compra", ""}},
    {"B_Novo", Hint, {"Cria um novo registro", "Crea un nuevo registro", ""}},
    {"B_Altera", Hint, {"Altera o registro corrente", "Edita el registro actual", ""}},
    {"B_Exclui", Hint, {"Exclui o registro corrente", "Borra el registro actual", ""}},
    {"B_Filtro", Hint, {"Filtra os dados", "Filtra los datos", ""}},
    {"B_Sair", Hint, {"Fechar a tela", "Cerrar la pantalla", ""}},
    {"B_Localiza",
     Hint,
     {"Localiza os processos da empresa, período e situações",
      "Encuentra los procesos de la empresa, período y situaciones", ""}},
    {"b_EnviarOrdemCompra",
     Hint,
     {"Enviar as ordens de compra do processo selecionado",
      "Enviar las órdenes de compra del proceso seleccionado", ""}},
    {"b_HistoricoProrrogacao",
     Hint,
     {"Enviar as ordens de compra do processo selecionado",
      "Enviar las órdenes de compra del proceso seleccionado", ""}},
};

// FormShow writes this after the translations are applied, so it replaces the hint that the table
// above gives the button, whatever the language.
constexpr const char* kHintHistorico = "Histórico de Prorrogação do processo selecionado";
constexpr const char* kPeriodoVazio = "Informe a data inicial e a data final do período.";

// Reads the key from the list's current row, so callers must be standing on one; the delete and
// send buttons check for an empty list first.
ChaveProcesso ProcessoAtual(data::TQuery& list) {
    return {list.FieldByName("ANO_PROCESSO").AsFloat(),
            list.FieldByName("NUMERO_PROCESSO").AsFloat()};
}

// Pads a month to two digits: 3 becomes "03" and 11 stays "11".
std::string DoisDigitos(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// BuildComponents comes first because everything after it uses the components it makes. The query
// text is set here, but nothing is read until FormShow.
TF_CotacaoCompra::TF_CotacaoCompra(ui::TComponent* owner) : framework::TF_EntryGrid2(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    Q_Maintable->SQL().SetText(ConsultaProcessos());
    namespace pc = database::processo_compra;
    // The list's query mixes the process's columns with summed figures, so rows are written back
    // with the process manifest's own insert, update and delete statements.
    Upd_Maintable->InsertSQL().SetText(std::string(pc::kInsert));
    Upd_Maintable->ModifySQL().SetText(std::string(pc::kUpdate));
    Upd_Maintable->DeleteSQL().SetText(std::string(pc::kDelete));
    // The window's own buttons stand before the base's filter, print and exit buttons.
    for (ui::TSpeedButton* button : {B_Filtro, B_Print, B_Sair}) {
        // Taking a button off the toolbar and putting it back moves it behind the others, so the
        // three end up last, in the order of this loop.
        button->SetParent(nullptr);
        button->SetParent(ToolBar1);
    }
    // B_NovoClick goes straight to the editor and does not call the base's handler, unlike
    // B_AlteraClick and B_ExcluiClick.
    B_Novo->OnClick = [this](ui::TObject* sender) { B_NovoClick(sender); };
    B_Print->SetVisible(false);
    for (ui::TMenuItem* item : {Imprime1, Permisses1}) {
        item->Visible = false;
        item->Enabled = false;
    }
    cxGridTV = DTVMaintable;
    // Wide enough for "Histórico Prorrogação".
    ToolBar1->ButtonWidth = 124;
    ToolBar1->Realigned();
    TraduzComponentes();
    // The account is loaded once per window into IdHTTP1, the client that LinkCotacaoWebFornecedor
    // uses later. Changed settings are picked up by the next window created.
    const shell::ModuleSettings settings = shell::LoadModuleSettings(kModulo);
    IdHTTP1.Username = settings.processoWebUsuario;
    IdHTTP1.Password = settings.processoWebSenha;
}

// Registers one property for each row of kTraducoes and connects the dispatcher last, when all the
// texts are in place. The component is owned by the window.
void TF_CotacaoCompra::TraduzComponentes() {
    siLang_F_CotacaoCompra = new lang::TsiLang(this);
    siLang_F_CotacaoCompra->SetName("siLang_F_CotacaoCompra");
    // A second instance is named "F_CotacaoCompra_1": the window's own rows go by its name.
    for (const Traducao& t : kTraducoes) {
        // Compared as a string_view because == on two char pointers would compare addresses, not
        // text.
        const bool janela = std::string_view(t.componente) == "F_CotacaoCompra";
        siLang_F_CotacaoCompra->AddProperty(janela ? Name() : t.componente, t.propriedade,
                                            t.textos);
    }
    siLang_F_CotacaoCompra->SetDispatcher(shell::Module().languages);
}

void TF_CotacaoCompra::FormCreate(ui::TObject* Sender) {
    framework::TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Maintable;
    // The window is passed both as the editor's owner and as the list it reports to.
    // CriaEditorCotacoes throws if no editor factory was installed, so in that case editor_ is not
    // assigned here.
    editor_ = &CriaEditorCotacoes(*this, *this);
}

// The editor is given back through Libera, not deleted. The null test covers a window whose
// FormCreate failed before the editor existed, and clearing the pointer keeps a second call from
// releasing it twice.
void TF_CotacaoCompra::FormDestroy(ui::TObject* Sender) {
    framework::TF_EntryGrid2::FormDestroy(Sender);
    if (editor_ != nullptr) {
        editor_->Libera();
        editor_ = nullptr;
    }
}

void TF_CotacaoCompra::FormShow(ui::TObject* Sender) {
    // The period defaults to the 30 days up to the server's date, with the time of day removed: on
    // 31 March it starts on 1 March.
    const rtl::TDateTime hoje = rtl::DateOf(shell::DataServidor());
    cxDateEdit2->SetDate(hoje);
    cxDateEdit1->SetDate(hoje - 30);
    Q_Empresa->Open();
    // If the user's company is null or not in the list, the combo shows the company on which
    // Q_Empresa already stands. Combo and dataset must agree, because the query takes its company
    // from the dataset.
    const data::Variant empresa = shell::EmpresaAtual();
    if (!empresa.IsNull() && Q_Empresa->Locate("CODIGO_EMPRESA", empresa))
        DBLookupComboBox1->SetKeyValue(empresa);
    else
        DBLookupComboBox1->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA").Value());
    ckbPendente->SetChecked(true);
    framework::TF_EntryGrid2::FormShow(Sender);
    // The base has just written "&Altera" again; "&Visualiza" stays as it is.
    if (!NO_Update && shell::Module().languages != nullptr)
        siLang_F_CotacaoCompra->Apply(shell::Module().languages->ActiveLanguage());
    b_HistoricoProrrogacao->SetHint(kHintHistorico);
    // This first read comes last because it needs the dates, the company and the ticked situation
    // set above.
    B_LocalizaClick(Sender);
}

// Runs on every opening of Q_Maintable, so both the search and the change of company get their
// parameters here. If a date is blank, Abort stops the opening with no further message, and the
// list stays closed, since both callers close it first.
void TF_CotacaoCompra::Q_MaintableBeforeOpen(data::TDataSet&) {
    if (cxDateEdit1->Date() == ui::NullDate || cxDateEdit2->Date() == ui::NullDate) {
        ui::MessageDlg(kPeriodoVazio, ui::TMsgDlgType::mtWarning, ui::mbOK);
        rtl::Abort();
    }
    // With no companies there is no row to read a code from, so null is bound.
    Q_Maintable->ParamByName("CODIGO_EMPRESA")
        .SetValue(Q_Empresa->IsEmpty() ? data::Variant()
                                       : Q_Empresa->FieldByName("CODIGO_EMPRESA").Value());
    Q_Maintable->ParamByName("DATA_INICIAL").SetAsDateTime(cxDateEdit1->Date());
    Q_Maintable->ParamByName("DATA_FINAL").SetAsDateTime(cxDateEdit2->Date());
}

// Rebuilds the situation filter from the check boxes, reads the list again and returns to the row
// that was selected. The dates and the company are bound by Q_MaintableBeforeOpen during Open.
void TF_CotacaoCompra::B_LocalizaClick(ui::TObject*) {
    // The row is found again by its key: positions change when the list is read again.
    data::Variant ano, numero;
    // On a closed or empty list both variants stay null, and the null year later skips the search
    // for the old row.
    if (Q_Maintable->Active() && !Q_Maintable->IsEmpty()) {
        ano = Q_Maintable->FieldByName("ANO_PROCESSO").Value();
        numero = Q_Maintable->FieldByName("NUMERO_PROCESSO").Value();
    }
    // The clause outlives each search, so it is emptied first; otherwise the codes of boxes since
    // unticked would still be in it.
    shell::LimpaClausulaIn(kChaveSituacoes);
    for (const FiltroSituacao& filtro : kFiltrosSituacao) {
        if (!(this->*filtro.caixa)->Checked())
            continue;
        // One box can stand for several situation codes, and each is added separately.
        for (int codigo : filtro.codigos)
            shell::InsereClausulaIn(kChaveSituacoes, codigo);
    }
    Q_Maintable->Close();
    Q_Maintable->Open();
    if (ano.IsNull())
        return;
    try {
        Q_Maintable->Locate("ANO_PROCESSO;NUMERO_PROCESSO", {ano, numero});
    } catch (const std::exception&) {
        // Not finding the row again leaves the list on its first row.
    }
}

// The result travels through the member URLcriptografado. It is cleared before the request, so a
// failure raises an exception and leaves it empty instead of holding the previous link.
std::string TF_CotacaoCompra::LinkWebFornecedor(const std::string& idCotacaoCompra) {
    LinkCotacaoWebFornecedor(idCotacaoCompra);
    return URLcriptografado;
}

// Only sets the boxes and does not read the list itself; the change shows at the next
// B_LocalizaClick. Passing false also unticks ckbAprovado, while ckbLiberadoAprovacao is ticked
// either way.
void TF_CotacaoCompra::MostraCompraFechada(bool aprovada) {
    ckbLiberadoAprovacao->SetChecked(true);
    ckbAprovado->SetChecked(aprovada);
}

// The menu item follows the button's state, so a disabled button also blocks the menu.
void TF_CotacaoCompra::Localiza1Click(ui::TObject* Sender) {
    if (B_Localiza->Enabled())
        B_LocalizaClick(Sender);
}

// Q_Empresa must move to the chosen company before the list is reopened, because
// Q_MaintableBeforeOpen reads its current row and not the combo. The situation clause is not
// rebuilt here: boxes changed since the last search take effect only with B_LocalizaClick.
void TF_CotacaoCompra::DBLookupComboBox1CloseUp(ui::TObject*) {
    const data::Variant empresa = DBLookupComboBox1->KeyValue();
    if (!empresa.IsNull())
        Q_Empresa->Locate("CODIGO_EMPRESA", empresa);
    if (!Q_Maintable->Active())
        return;
    Q_Maintable->Close();
    Q_Maintable->Open();
}

// Needs no check for an empty list, since a new process does not depend on a current row. Its
// first values come from Q_MaintableAfterInsert when the row is inserted.
void TF_CotacaoCompra::B_NovoClick(ui::TObject*) {
    editor_->NovoProcesso(*Q_Maintable);
}

void TF_CotacaoCompra::B_AlteraClick(ui::TObject* Sender) {
    framework::TF_EntryGrid2::B_AlteraClick(Sender);
    if (Q_Maintable->IsEmpty())
        return;
    editor_->AlteraProcesso(*Q_Maintable);
}

// Goes through the button, so a double click does nothing while B_Altera is disabled and otherwise
// takes the same path as a click.
void TF_CotacaoCompra::DTVMaintableDblClick(ui::TObject* Sender) {
    if (B_Altera->Enabled())
        B_Altera->Click();
}

void TF_CotacaoCompra::B_ExcluiClick(ui::TObject* Sender) {
    framework::TF_EntryGrid2::B_ExcluiClick(Sender);
    if (Q_Maintable->IsEmpty())
        return;
    const ChaveProcesso processo = ProcessoAtual(*Q_Maintable);
    // Orders are looked for before the editor is called, so a refused process is left untouched.
    // ExcluiDependencias later hands the same message to its own statement.
    if (TemOrdensCompra(processo)) {
        ui::MessageDlg(MensagemProcessoComOrdens(processo), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    editor_->ExcluiProcesso(*Q_Maintable);
}

// Colours the quotation count column alone; other columns keep their style. "vermelho" gives red
// and "verde" green, and any other value, an empty one included, gives yellow.
void TF_CotacaoCompra::DTVMaintableQTDE_GRIDCustomDrawCell(ui::TObject*, int,
                                                           ui::TcxGridColumn* Item,
                                                           ui::TcxStyle*& Style) {
    if (Item != DTVMaintableQTDE_GRID)
        return;
    const std::string cor = Q_Maintable->FieldByName("SITUACAO_COR_GRID").AsString();
    Style = cor == "vermelho" ? stlVermelho : cor == "verde" ? stlVerde : stlAmarelo;
}

void TF_CotacaoCompra::Q_MaintableAfterInsert(data::TDataSet&) {
    data::TQuery& q = *Q_Maintable;
    // The server's clock is read once, so that the opening date, year and month agree even when
    // the insert happens around midnight.
    const rtl::TDateTime agora = shell::DataServidor();
    const rtl::DateTimeParts partes = rtl::DecodeDateTime(agora);
    // The number is drawn as soon as the row is inserted, because the key and its text are needed
    // before saving: year 2024 and number 57 give "2024/57".
    const ChaveProcesso processo{static_cast<double>(partes.year),
                                 shell::ProximoSequencial("ZEVRA_MAT.SQ_NUMERO_PROCESSO_COMPRA")};
    q.FieldByName("NUMERO_PROCESSO").SetAsFloat(processo.numero);
    q.FieldByName("ANO_PROCESSO").SetAsFloat(processo.ano);
    q.FieldByName("PROCESSO_COMPRA").SetAsString(processo.Texto());
    const double empresa = Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat();
    // A company without a default delivery place yields an empty LocalEntrega, and the row starts
    // with no place filled in.
    const LocalEntrega local = LocalEntregaPadrao(empresa);
    q.FieldByName("SEQUENCIAL_LOCAL_ENTREGA").SetValue(local.sequencial);
    q.FieldByName("DESCRICAO_LOCAL").SetAsString(local.descricao);
    q.FieldByName("DATA_ABERTURA").SetAsDateTime(rtl::DateOf(agora));
    q.FieldByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    q.FieldByName("NOME_USUARIO").SetAsString(shell::UsuarioAtual());
    q.FieldByName("SITUACAO").SetAsString("D");
    // The grid takes these columns from the row itself, so they are filled by hand until the query
    // is read again: an opening in March 2024 gives "03" and "2024".
    q.FieldByName("MES_ABERTURA").SetAsString(DoisDigitos(partes.month));
    q.FieldByName("ANO_ABERTURA").SetAsString(std::to_string(partes.year));
    q.FieldByName("SITUACAO_COMPRA").SetAsString("Pendente");
    q.FieldByName("REDESPACHO").SetAsInteger(0);
}

void TF_CotacaoCompra::Q_MaintableBeforePost(data::TDataSet&) {}

// A missing quotation id marks a process whose quotation has not been linked yet. CriaCotacao
// posts the row again and so comes back here, but by then the id is set and the recursion ends.
void TF_CotacaoCompra::Q_MaintableAfterPost(data::TDataSet&) {
    if (Q_Maintable->FieldByName("ID_COTACAO_COMPRA").IsNull())
        CriaCotacao();
}

// Writes the process first, then makes sure its quotation exists, and finally copies the
// quotation's id into the row. The key is read at the start, before the updates are applied.
void TF_CotacaoCompra::CriaCotacao() {
    const ChaveProcesso processo = ProcessoAtual(*Q_Maintable);
    shell::EmTransacao(Q_Maintable->Database(), [this] { Q_Maintable->ApplyUpdates(); });
    // The process row is in the database: a later save must not insert it again, so that a
    // quotation row lost below is written by the next save of the process.
    Q_Maintable->CommitUpdates();
    GaranteCotacao(processo);
    const data::Variant id = IdCotacao(processo);
    // Without an id the row is not posted again; the field stays null, so the next post of this
    // process repeats the attempt.
    if (id.IsNull())
        return;
    Q_Maintable->Edit();
    Q_Maintable->FieldByName("ID_COTACAO_COMPRA").SetValue(id);
    Q_Maintable->Post();
}

// The dependent rows go before the process itself. An exception raised here stops the deletion, so
// the process stays in the list.
void TF_CotacaoCompra::Q_MaintableBeforeDelete(data::TDataSet&) {
    ExcluiDependencias(ProcessoAtual(*Q_Maintable));
}

// Sets the buttons again whenever the current row changes. temLinha is tested first in both
// conditions, so no field is read from an empty list.
void TF_CotacaoCompra::Q_MaintableAfterScroll(data::TDataSet&) {
    const bool temLinha = !Q_Maintable->IsEmpty();
    b_EnviarOrdemCompra->SetEnabled(
        temLinha && EnvioPermitido(Q_Maintable->FieldByName("SITUACAO_COMPRA").AsString()));
    const bool historico = temLinha && Q_Maintable->FieldByName("EXISTE_HISTORICO").AsInteger() > 0;
    b_HistoricoProrrogacao->SetEnabled(historico);
    HistricoProrrogao1->Enabled = historico;
}

void TF_CotacaoCompra::b_EnviarOrdemCompraClick(ui::TObject* Sender) {
    if (Q_Maintable->IsEmpty())
        return;
    // The list is read again whether the window closes normally or fails, as orders may have been
    // sent before the failure. The error is then passed on, unless the new read throws, in which
    // case that exception takes its place.
    try {
        auto envio = CriaJanelaDeUso<TF_CotacaoCompraEnviarOrdemCompra>(this, this);
        const ChaveProcesso processo = ProcessoAtual(*Q_Maintable);
        envio->Q_Fornecedor->ParamByName("ano_processo").SetAsFloat(processo.ano);
        envio->Q_Fornecedor->ParamByName("numero_processo").SetAsFloat(processo.numero);
        envio->Q_Fornecedor->Open();
        envio->ShowModal();
    } catch (...) {
        B_LocalizaClick(Sender);
        throw;
    }
    B_LocalizaClick(Sender);
}

void TF_CotacaoCompra::EnviarOC1Click(ui::TObject* Sender) {
    b_EnviarOrdemCompraClick(Sender);
}

void TF_CotacaoCompra::b_HistoricoProrrogacaoClick(ui::TObject*) {
    if (Q_Maintable->IsEmpty())
        return;
    // The quotation id has to be bound before Q_Historico is opened and the window shown. Unlike
    // after sending orders, the list is not read again on return.
    auto historico = CriaJanelaDeUso<TF_CotacaoCompraHistorico>(this);
    historico->Q_Historico->ParamByName("ID_COTACAO_COMPRA")
        .SetAsFloat(Q_Maintable->FieldByName("ID_COTACAO_COMPRA").AsFloat());
    historico->Q_Historico->Open();
    historico->ShowModal();
}

void TF_CotacaoCompra::HistricoProrrogao1Click(ui::TObject* Sender) {
    b_HistoricoProrrogacaoClick(Sender);
}

// The two addresses come from the parameters of the process row's own company, not the one in the
// combo. Q_Parametros is closed first so that Open runs it again with the new company.
void TF_CotacaoCompra::LinkCotacaoWebFornecedor(const std::string& IdCotacaoCompra) {
    URLcriptografado.clear();
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA")
        .SetAsFloat(Q_Maintable->FieldByName("CODIGO_EMPRESA").AsFloat());
    Q_Parametros->Open();
    URLcriptografado = BuscaLinkCotacaoWeb(
        IdHTTP1, Q_Parametros->FieldByName("URL_CRIPTOGRAFIA_COTACAO").AsString(),
        Q_Parametros->FieldByName("URL_PROCESSO_WEB").AsString(), IdCotacaoCompra);
}

}  // namespace purchasing
