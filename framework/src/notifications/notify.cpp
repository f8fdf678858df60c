/*
 * Runs the window that sends notifications to a set of entities. gerenciarNotificacoes stores the
 * process, table and company and fills the recipient data set, one selected row per entity found;
 * the buttons then change the marks and addresses in those rows. Sending turns the marked rows
 * into notification objects, validates them, and only then hands them to RegistraEmailsEntidade
 * and notificar. Attachments live in listaAnexos and lvAnexos mirrors them by file name, so both
 * must change together. The search window is shared through the module, and this form creates one
 * only when the module has none.
 */
#include "framework/notify.h"

#include <filesystem>

#include "framework/module_context.h"
#include "framework/notificacao_fila.h"
#include "framework/notificacao_texto.h"
#include "framework/notificacao_validacao.h"
#include "framework/statements.h"
#include "rtl/number_format.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"
#include "ui/shell_open.h"

namespace framework {

namespace {

int Marca(int) {
    return 1;
}
int Desmarca(int) {
    return 0;
}
int Inverte(int selecionado) {
    return selecionado == 1 ? 0 : 1;
}

// A whole number as the statement's literal: codes and ids come from the database or the
// caller, never from what the user types.
std::string Inteiro(const data::Variant& valor) {
    return rtl::IntToStr(valor.ToInt64());
}

int Selecionado(const data::TDataSet& rows) {
    const data::TField& field = rows.FieldByName("SELECIONADO");
    return field.IsNull() ? 0 : field.AsInteger();
}

}  // namespace

TF_Notify::TF_Notify(ui::TComponent* owner) : TF_Single_Form5(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    // Taken after BuildComponents has made the memo; gerenciarNotificacoes restores this height
    // when the attachment panel is shown again.
    alturaMensagem_ = meMensagens->Height();
}

TF_Notify::~TF_Notify() {
    // pesquisaPropria_ is owned by this form and goes away with it, so the module must not keep
    // the pointer. A search window installed by someone else is left alone.
    if (ModuleContext* module = InstalledModule();
        module && module->F_PesquisaGlobal2 == pesquisaPropria_)
        module->F_PesquisaGlobal2 = nullptr;
}

void TF_Notify::FormCreate(ui::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    ModuleContext& module = Module();
    if (module.F_PesquisaGlobal2 == nullptr) {
        pesquisaPropria_ = ui::CreateForm<TF_PesquisaGlobal2>(this);
        module.F_PesquisaGlobal2 = pesquisaPropria_;
    }
}

void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela,
                                      const TListaEntidades& ListaEntidade, double vCodigoEmpresa,
                                      bool vExibiListaAnexos) {
    idProcesso = idTipoProcesso;
    notificacoesEnfileiradas = false;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->SetVisible(vExibiListaAnexos);
    // Without the attachments the message takes their room, down to the panel's bottom edge.
    meMensagens->SetHeight(vExibiListaAnexos
                               ? alturaMensagem_
                               : pnlAnexo->Top() + pnlAnexo->Height() - meMensagens->Top());

    qryDestinatario->Close();
    qryDestinatario->Open();
    qryRemetente->Close();
    qryRemetente->ParamByName("ID_PROCESSO").SetAsFloat(idProcesso);
    qryRemetente->ParamByName("USUARIO").SetAsString(rtl::Trim(shell::UsuarioAtual()));
    qryRemetente->Open();
    qryRemetente->First();
    // With no sender row the combo holds Null, and validation refuses the notifications until the
    // user picks a sender.
    cmbRemetente->SetKeyValue(qryRemetente->IsEmpty()
                                  ? data::Variant::Null()
                                  : qryRemetente->FieldByName("REMETENTE_DEFAULT").Value());

    alimentarGridDestinatario(ListaEntidade);
    // Kept for alimentarListaNotificacoes, which looks each entity up by the text of its id; the
    // lookup succeeds only if the caller used that text as the name.
    ListaEntidades = ListaEntidade;
}

// Adds one row per entity that qryEntidade finds; an entity without rows is left out of the grid.
// The addresses are those whose type matches the process, joined by semicolons: for process 1,
// rows of type FI with x and y and one of type CP with z give "x;y". For a process other than 1 or
// 2 the address starts empty.
void TF_Notify::alimentarGridDestinatario(const TListaEntidades& ListaEntidade) {
    const std::string tipo = TipoEmailDoProcesso(idProcesso);
    for (const auto& entry : ListaEntidade) {
        qryEntidade->Close();
        qryEntidade->ParamByName("ID_ENTIDADE").SetValue(entry.object->idEntidade);
        qryEntidade->Open();
        if (qryEntidade->IsEmpty())
            continue;
        std::string enderecos;
        for (qryEntidade->First(); !qryEntidade->Eof(); qryEntidade->Next()) {
            const std::string email = qryEntidade->FieldByName("EMAIL").AsString();
            if (tipo.empty() || email.empty() ||
                rtl::Trim(qryEntidade->FieldByName("TIPO_MAIL").AsString()) != tipo)
                continue;
            enderecos += (enderecos.empty() ? "" : ";") + email;
        }
        // The loop ended past the last row; code and name are read from the first.
        qryEntidade->First();
        qryDestinatario->Append();
        qryDestinatario->FieldByName("SELECIONADO").SetAsInteger(1);
        qryDestinatario->FieldByName("ID_ENTIDADE").SetValue(entry.object->idEntidade);
        qryDestinatario->FieldByName("CODIGO_CLIENTE")
            .SetValue(qryEntidade->FieldByName("CODIGO_ENTIDADE").Value());
        qryDestinatario->FieldByName("RAZAO_SOCIAL")
            .SetAsString(qryEntidade->FieldByName("NOME").AsString());
        qryDestinatario->FieldByName("EMAIL").SetAsString(enderecos);
        qryDestinatario->Post();
    }
    qryEntidade->Close();
    qryDestinatario->First();
}

bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade) {
    const std::string nome = data::VarToStr(anexo.nomeArquivo);
    // The key is the file name without regard to case, so a second file of the same name is
    // refused even from another folder.
    if (listaAnexos.IndexOf(nome) >= 0) {
        ui::MessageDlg("ATENÇÃO: O Arquivo \"" + nome + "\" já foi anexado. Por favor verifique.",
                       ui::TMsgDlgType::mtWarning, ui::mbOK);
        return false;
    }
    // A copy, so that setting the entity does not touch the caller's object; 0 makes the
    // attachment apply to every entity.
    auto copia = std::make_shared<TAnexo>(anexo);
    copia->idEntidade = idEntidade;
    listaAnexos.Add(nome, std::move(copia));
    return true;
}

void TF_Notify::removerAnexo(const std::string& arquivo) {
    const int index = listaAnexos.IndexOf(arquivo);
    if (index >= 0)
        listaAnexos.Delete(index);
}

bool TF_Notify::notificar(const TListaNotificacoes& pListaNotificacoes) {
    return GravaNotificacoes(pListaNotificacoes);
}

bool TF_Notify::validarListaDeEmail(const TListaNotificacoes& pListaNotificacoes) {
    return framework::validarListaDeEmail(pListaNotificacoes);
}

// Stops at the first marked row. The bookmark puts the cursor back where the user left it, and
// with controls disabled the grid does not follow the walk.
bool TF_Notify::ExisteDestinatarioSelecionado() {
    bool existe = false;
    qryDestinatario->DisableControls();
    const data::TBookmark atual = qryDestinatario->GetBookmark();
    for (qryDestinatario->First(); !existe && !qryDestinatario->Eof(); qryDestinatario->Next())
        existe = Selecionado(*qryDestinatario) == 1;
    qryDestinatario->GotoBookmark(atual);
    qryDestinatario->EnableControls();
    return existe;
}

// Rebuilds listaNotificacoes from the marked rows, giving all of them the same subject, message
// and sender. Leaves the cursor at the end of the data set.
void TF_Notify::alimentarListaNotificacoes() {
    listaNotificacoes.Clear();
    const data::Variant remetente = cmbRemetente->KeyValue();
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
        if (Selecionado(*qryDestinatario) != 1)
            continue;
        auto n = std::make_shared<TNotificacoes>();
        const data::Variant idEntidade = qryDestinatario->FieldByName("ID_ENTIDADE").Value();
        n->assunto = edtAssunto->Text();
        n->mensagem = meMensagens->Text();
        n->remetente = remetente;
        n->destinatario = qryDestinatario->FieldByName("EMAIL").AsString();
        n->tabela = vTabela;
        n->chave = idEntidade;
        n->nome = qryDestinatario->FieldByName("RAZAO_SOCIAL").AsString();
        n->idProcesso = idProcesso;
        n->codigoEmpresa = codigoEmpresa;
        // Each notification receives all attachments, and as shared pointers: a change to one
        // TAnexo shows in every list.
        for (const auto& anexo : listaAnexos)
            n->ListaAnexos.Add(anexo.name, anexo.object);
        // An entity passed to gerenciarNotificacoes brings its own data along, tags included;
        // otherwise the notification's own entity gets just the id.
        if (auto entidade = ListaEntidades.Find(data::VarToStr(idEntidade)))
            n->Entidade = entidade;
        else
            n->Entidade->idEntidade = idEntidade;
        listaNotificacoes.Add(data::VarToStr(idEntidade), std::move(n));
    }
}

void TF_Notify::btnEnviarClick(ui::TObject*) {
    if (ui::MessageDlg("Deseja Enviar as Notificações?", ui::TMsgDlgType::mtConfirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    // Posts a mark or address still being edited, so that the checks below read what the user
    // sees.
    qryDestinatario->CheckBrowseMode();
    if (!ExisteDestinatarioSelecionado()) {
        ui::MessageDlg(
            "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.",
            ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    try {
        alimentarListaNotificacoes();
        // A refused list keeps the window open with everything the user typed.
        if (!validarListaDeEmail(listaNotificacoes)) {
            listaNotificacoes.Clear();
            return;
        }
        RegistraEmailsEntidade(listaNotificacoes);
        notificacoesEnfileiradas = notificar(listaNotificacoes);
        // The window closes whatever notificar returns, and the flag keeps the outcome. An
        // exception, by contrast, leaves the window open.
        if (notificacoesEnfileiradas)
            ui::MessageDlg("Notificações Geradas com Sucesso!", ui::TMsgDlgType::mtInformation,
                           ui::mbOK);
    } catch (const std::exception& e) {
        listaNotificacoes.Clear();
        ui::MessageDlg(std::string("Erro: ") + e.what(), ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    listaNotificacoes.Clear();
    Close();
}

void TF_Notify::btnEmailDestinatarioClick(ui::TObject*) {
    if (!qryDestinatario->Active() || qryDestinatario->IsEmpty())
        return;
    const data::TField& codigo = qryDestinatario->FieldByName("CODIGO_CLIENTE");
    if (codigo.IsNull())
        return;
    // The statement has to end where a value is expected, since the code is appended as a literal.
    std::string sql = statements::EmailsDaEntidade + std::string(" ") + Inteiro(codigo.Value());
    const std::string tipo = TipoEmailDoProcesso(idProcesso);
    // Leaves out the process's own type, whose addresses alimentarGridDestinatario already put in
    // the row: for process 2 the search adds TIPO_MAIL <> 'CP'.
    if (!tipo.empty())
        sql += "\n   AND EM.TIPO_MAIL <> '" + tipo + "'";
    const data::Variant escolhido = Module().F_PesquisaGlobal2->Open(sql, 1, 2, 3, pgWordSearch);
    if (escolhido.IsNull())
        return;
    data::TField& email = qryDestinatario->FieldByName("EMAIL");
    const std::string atual = email.AsString();
    qryDestinatario->Edit();
    // Appends to what is there: "x" plus the choice "y" gives "x;y", the form SeparaEnderecos
    // takes apart.
    email.SetAsString(atual.empty() ? escolhido.ToString() : atual + ";" + escolhido.ToString());
    qryDestinatario->Post();
}

void TF_Notify::btnLocalizarAssuntoClick(ui::TObject*) {
    const data::Variant modelo = Module().F_PesquisaGlobal2->Open(
        statements::ModelosDoProcesso + std::string(" ") + Inteiro(idProcesso), 1, 2, 1,
        pgWordSearch);
    if (modelo.IsNull())
        return;
    edtAssunto->SetText(data::VarToStr(
        shell::BuscaValor("ZEVRA.AUTO_TEXTO", "ASSUNTO", "ID_AUTO_TEXTO", "", modelo)));
    // The subject above is replaced, whereas the message is added below the text already typed;
    // choosing two templates leaves both messages.
    meMensagens->Lines().Add(data::VarToStr(
        shell::BuscaValor("ZEVRA.AUTO_TEXTO", "MENSAGEM", "ID_AUTO_TEXTO", "", modelo)));
}

// Passes each row's mark through the given function and posts the answer; nulls arrive as 0, so
// Inverte turns them into 1.
void TF_Notify::MarcaDestinatarios(int (*marca)(int selecionado)) {
    qryDestinatario->CheckBrowseMode();
    qryDestinatario->DisableControls();
    const data::TBookmark atual = qryDestinatario->GetBookmark();
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
        qryDestinatario->Edit();
        qryDestinatario->FieldByName("SELECIONADO")
            .SetAsInteger(marca(Selecionado(*qryDestinatario)));
        qryDestinatario->Post();
    }
    qryDestinatario->GotoBookmark(atual);
    qryDestinatario->EnableControls();
}

void TF_Notify::b_SelecionarTodosClick(ui::TObject*) {
    MarcaDestinatarios(Marca);
}

void TF_Notify::b_DesmarcarTodosClick(ui::TObject*) {
    MarcaDestinatarios(Desmarca);
}

void TF_Notify::b_InverterSelecaoClick(ui::TObject*) {
    MarcaDestinatarios(Inverte);
}

void TF_Notify::MostraAnexo(const TAnexo& anexo) {
    ui::TListItem& item = lvAnexos->Add();
    item.Caption = data::VarToStr(anexo.nomeArquivo);
    item.SubItems.push_back(data::VarToStr(anexo.tamanhoArquivo));
    lvAnexos->Refresh();
}

void TF_Notify::btnAnexarArquivoClick(ui::TObject*) {
    std::string caminho;
    if (!ui::PromptForOpenFile("*.*", caminho) || TamanhoArquivoBytes(caminho) < 0)
        return;
    TAnexo anexo;
    anexo.nomeArquivo = std::filesystem::path(caminho).filename().string();
    anexo.caminhoArquivo = caminho;
    anexo.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
    if (adicionarAnexo(anexo, 0))
        MostraAnexo(anexo);
}

void TF_Notify::btnRemoverAnexoClick(ui::TObject*) {
    const int index = lvAnexos->ItemIndex();
    if (index < 0)
        return;
    // Read before the row is deleted; the caption is the key in listaAnexos.
    const std::string arquivo = lvAnexos->Items(index).Caption;
    lvAnexos->Delete(index);
    removerAnexo(arquivo);
}

void TF_Notify::lvAnexosDblClick(ui::TObject*) {
    const int index = lvAnexos->ItemIndex();
    if (index < 0)
        return;
    if (auto anexo = listaAnexos.Find(lvAnexos->Items(index).Caption))
        ui::OpenDocument(data::VarToStr(anexo->caminhoArquivo));
}

// adicionarAnexo does not touch the list view, so attachments added before showing appear through
// this rebuild; clearing first avoids doubled rows on a second showing.
void TF_Notify::FormShow(ui::TObject*) {
    lvAnexos->Clear();
    for (const auto& anexo : listaAnexos)
        MostraAnexo(*anexo.object);
}

}  // namespace framework
