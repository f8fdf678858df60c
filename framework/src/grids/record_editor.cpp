/*
 * Implements the modal window that inserts, edits or shows a record of a query passed in by the
 * caller. The opening methods set MainTable, read the rights, prepare the row and show the window;
 * a row still being edited afterwards is cancelled. Saving and deleting both go through Efetiva,
 * which runs the change, the cached updates and OnCommit in one transaction. Closing goes through
 * FechaOuDescarta, which asks about unsaved changes and, when that fails, offers to discard them.
 * The profile sets what differs between windows.
 */
#include "framework/record_editor.h"

#include <algorithm>

#include "rtl/exceptions.h"
#include "shell/module_context.h"
#include "shell/transacao.h"
#include "shell/zevra_record.h"
#include "ui/application.h"
#include "ui/db_edit.h"
#include "ui/dialogs.h"

namespace framework {

namespace {

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 420;

struct Pergunta {
    const char* key;
    lang::Texts texts;
};

// The texts are in Portuguese, Spanish and English. Windows without translated questions use the
// Portuguese one directly.
const Pergunta kPerguntas[] = {
    {"IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"}},
    {"IDS_1",
     {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?",
      "Do you save record?"}},
    {"IDS_2",
     {"Não foi possível gravar as alterações. Deseja descartá-las e fechar a tela?",
      "No fue posible grabar los cambios. Desea descartarlos y cerrar la pantalla?",
      "The changes could not be saved. Do you discard them and close?"}},
};

constexpr const char* kExclusao = "IDS_0";
constexpr const char* kGravacao = "IDS_1";
constexpr const char* kDescarte = "IDS_2";

bool Editando(const data::TDataSet& dataSet) {
    return dataSet.State() == data::TDataSetState::dsInsert ||
           dataSet.State() == data::TDataSetState::dsEdit;
}

// A row being inserted, or one posted to the cache as new and not yet applied.
bool LinhaNova(const data::TDataSet& dataSet) {
    return dataSet.State() == data::TDataSetState::dsInsert ||
           (dataSet.State() == data::TDataSetState::dsBrowse && !dataSet.IsEmpty() &&
            dataSet.UpdateStatus() == data::TUpdateStatus::usInserted);
}

// The action word completes the message, so "incluir" gives "Usuário sem permissão para incluir o
// registro."
void Recusa(bool proibido, const char* acao) {
    if (proibido)
        throw rtl::Exception(std::string("Usuário sem permissão para ") + acao + " o registro.");
}

}  // namespace

// Callers vary just the three hints and the shortcut of Modifica1: TF_DetailGrid2 passes Alt+Enter
// and TF_DetailGrid5 plain Enter.
RecordEditorFrame PlainEditorFrame(const char* novoHint, const char* gravaHint,
                                   const char* sairHint, ui::TShortCut modifica) {
    return {
        .buttons = {{"B_Novo", "&Novo", novoHint},
                    {"B_Grava", "&Grava", gravaHint},
                    {"B_Sair", "&Sair", sairHint}},
        .menuName = "PopupMenu1",
        .menu = {{"Novo1", "&Novo", ui::ShortCut(ui::VK_INSERT)},
                 {"Grava1", "&Grava", ui::ShortCut('S', {.ctrl = true})},
                 {"Sair1", "&Sair", ui::ShortCut(ui::VK_ESCAPE)}},
        .childMenuName = "PopupMenu2",
        .childMenu = {{"Adiciona1", "&Adiciona", ui::ShortCut(ui::VK_INSERT)},
                      {"Modifica1", "&Modifica", modifica},
                      {"Exclui1", "&Exclui", ui::ShortCut(ui::VK_DELETE, {.ctrl = true})}},
    };
}

template <class Frame>
RecordEditor<Frame>::RecordEditor(ui::TComponent* owner, const RecordEditorProfile& profile)
    : Frame(owner), profile_(profile) {
    // A single-line border keeps the user from resizing the window.
    if (profile.fixedBorder)
        this->SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    this->SetBorderIcons(ui::biSystemMenu | ui::biMinimize);
    this->KeyPreview = true;
    this->Position = ui::TPosition::poScreenCenter;
    this->SetBounds(0, 0, kDesignWidth, kDesignHeight);

    // Inherited members are reached through this-> because the base class is a template parameter,
    // and the compiler would not look there for a bare name.
    const RecordEditorFrame& frame = profile.frame;
    this->AddToolButtons(frame.buttons);
    // Each frame must contain buttons with these three names, since the results are used without a
    // null check. The same goes for Novo1, Grava1 and Sair1 in the menu.
    B_Novo = this->Button("B_Novo");
    B_Grava = this->Button("B_Grava");
    B_Sair = this->Button("B_Sair");
    B_Novo->OnClick = [this](ui::TObject* sender) { B_NovoClick(sender); };
    B_Grava->OnClick = [this](ui::TObject* sender) { B_GravaClick(sender); };
    B_Sair->OnClick = [this](ui::TObject* sender) { B_SairClick(sender); };

    ui::TPopupMenu* menu = this->AddPopupMenu(frame.menuName);
    this->AddMenuItems(*menu, frame.menu);
    Novo1 = this->Item("Novo1");
    Grava1 = this->Item("Grava1");
    Sair1 = this->Item("Sair1");
    Novo1->OnClick = [this](ui::TObject* sender) { Novo1Click(sender); };
    Grava1->OnClick = [this](ui::TObject* sender) { Grava1Click(sender); };
    Sair1->OnClick = [this](ui::TObject* sender) { Sair1Click(sender); };
    this->SetPopupMenu(menu);

    this->AddMenuItems(*this->AddPopupMenu(frame.childMenuName), frame.childMenu);
    // The child menu items get no click handler in this constructor.
    Adiciona1 = this->Item("Adiciona1");
    Modifica1 = this->Item("Modifica1");
    Exclui1 = this->Item("Exclui1");

    // Texto uses traducao_ when translatedQuestions is set, so a profile with that flag needs a
    // tableName. The window owns the table and frees it with its other components.
    if (profile.tableName != nullptr) {
        traducao_ = new lang::TsiLang(this);
        traducao_->SetName(profile.tableName);
        for (const Pergunta& pergunta : kPerguntas)
            traducao_->AddString(pergunta.key, pergunta.texts);
        traducao_->SetDispatcher(shell::Module().languages);
    }

    this->OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
    this->OnShow = [this](ui::TObject* sender) { FormShow(sender); };
    this->OnActivate = [this](ui::TObject* sender) { FormActivate(sender); };
    // The close event goes to FechaOuDescarta and not straight to FormClose, so that a failed save
    // can be answered with the offer to discard.
    this->OnClose = [this](ui::TObject* sender, ui::TCloseAction& action) {
        FechaOuDescarta(sender, action);
    };
    this->OnKeyPress = [this](ui::TObject* sender, ui::Char& key) { FormKeyPress(sender, key); };
}

template <class Frame>
void RecordEditor<Frame>::NovoRegistro(data::TQuery& Query) {
    // Some profiles need the new table in place while the rights are read; for the others
    // MainTable keeps its earlier value until IniciaAbertura is done.
    if (profile_.mainTableBeforeRights)
        MainTable = &Query;
    IniciaAbertura();
    MainTable = &Query;
    // A new record does not lock the window; a missing insert right is reported by Grava.
    SaveObjectsNow = false;
    Novo();
    MostraModal();
}

template <class Frame>
void RecordEditor<Frame>::AlteraRegistro(data::TQuery& Query) {
    MainTable = &Query;
    IniciaAbertura();
    // Without the update right the window still opens, and FormActivate locks it.
    SaveObjectsNow = NO_Update;
    Altera();
    MostraModal();
}

template <class Frame>
void RecordEditor<Frame>::ConsultaRegistro(data::TQuery& Query) {
    MainTable = &Query;
    IniciaAbertura();
    // Set after IniciaAbertura, which reads the rights again, so that viewing forbids changes
    // whatever the user may do. The table is not put in edit state here.
    NO_Update = true;
    SaveObjectsNow = true;
    MostraModal();
}

// The states an earlier lock saved go back at every opening, so a user with rights never
// finds the window as a user without them left it.
template <class Frame>
void RecordEditor<Frame>::IniciaAbertura() {
    LeDireitosDoUsuario();
    LiberaJanela(*this, SavedObjects);
}

template <class Frame>
void RecordEditor<Frame>::MostraModal() {
    this->ShowModal();
    // Covers a row left open at closing, such as the fresh insert that B_NovoClick starts after
    // each save.
    if (Editando(*MainTable))
        MainTable->Cancel();
}

template <class Frame>
data::TQuery& RecordEditor<Frame>::Tabela() const {
    if (MainTable == nullptr)
        throw rtl::Exception("A janela " + this->Name() +
                             " não tem a tabela do registro: abra-a primeiro");
    return *MainTable;
}

template <class Frame>
void RecordEditor<Frame>::Novo() {
    Tabela().Insert();
}

template <class Frame>
void RecordEditor<Frame>::Altera() {
    Tabela().Edit();
}

template <class Frame>
void RecordEditor<Frame>::Cancela() {
    // This drops the pending cached changes of the whole table, not just those of the current row.
    Tabela().CancelUpdates();
}

template <class Frame>
void RecordEditor<Frame>::Grava() {
    // Profiles with this flag run the field's exit check here; for the others the buttons and
    // FormClose run it before they get this far, so it is not run twice.
    if (profile_.gravaExecutaOnExit)
        ExecutaOnExit();
    data::TQuery& table = Tabela();
    // Decided before the row is posted, because posting changes the state it is read from. A new
    // row needs the insert right, another row the update right.
    const bool nova = LinhaNova(table);
    Recusa(nova ? NO_Insert : NO_Update, nova ? "incluir" : "alterar");
    // If the save fails, the row goes back to edit state so the user can correct it and try again.
    Efetiva(
        false,
        [&] {
            if (Editando(table))  // a row posted by a grid is already in the cache
                table.Post();
        },
        [this] { Altera(); });
}

template <class Frame>
int RecordEditor<Frame>::PerguntaExclusao() {
    return ui::MessageDlg(Texto(kExclusao), ui::TMsgDlgType::mtConfirmation, ui::mbYesNo);
}

// The delete opens no window, so it reads the rights itself.
template <class Frame>
void RecordEditor<Frame>::ExcluiComResposta(data::TQuery& Query, int resposta) {
    if (resposta != ui::mrYes)
        return;
    MainTable = &Query;
    LeDireitosDoUsuario();
    Recusa(NO_Delete, "excluir");
    // On failure the cached deletion is cancelled, which brings the row back into the list.
    Efetiva(
        true, [&] { Query.Delete(); }, [this] { Cancela(); });
}

template <class Frame>
void RecordEditor<Frame>::Efetiva(bool excluindo, const std::function<void()>& muda,
                                  const std::function<void()>& recupera) {
    // Runs muda, ApplyUpdates and OnCommit as one unit. An exception from any of them, OnCommit
    // included, calls recupera and then reaches the caller, so code placed after a save or delete
    // runs just on success.
    data::TQuery& table = Tabela();
    try {
        // Ends whatever transaction is open, also one begun before the save.
        shell::EmTransacao(table.Database(), [&] {
            muda();
            table.ApplyUpdates();
            if (OnCommit)
                OnCommit(excluindo);
        });
    } catch (...) {
        recupera();
        throw;
    }
    // The cache is cleared once the transaction has succeeded. Doing it earlier would lose the
    // pending changes if the transaction then failed.
    table.CommitUpdates();
}

template <class Frame>
void RecordEditor<Frame>::ExecutaOnExit() {
    // Other kinds of control, or no active control, have no exit check to run here.
    auto* edit = dynamic_cast<ui::TDBEdit*>(this->ActiveControl());
    if (edit == nullptr)
        return;
    // The handler is detached so that clearing the active control does not fire it, and it is then
    // called once directly. That way its exception comes back to this method, and devolve restores
    // the handler and the focus in both outcomes.
    ui::TNotifyEvent onExit = std::exchange(edit->OnExit, nullptr);
    const auto devolve = [&] {
        edit->OnExit = onExit;
        if (edit->CanFocus())
            edit->SetFocus();
    };
    try {
        this->SetActiveControl(nullptr);
        if (onExit)
            onExit(edit);
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

template <class Frame>
void RecordEditor<Frame>::ExecutaOnExitAntesDeGravar() {
    if (!profile_.gravaExecutaOnExit)
        ExecutaOnExit();
}

template <class Frame>
std::string RecordEditor<Frame>::Texto(const std::string& key) const {
    if (profile_.translatedQuestions)
        return traducao_->GetString(key);
    // The result is used without a check for the end of the table, so key must be one of the
    // constants defined above.
    const auto* pergunta = std::find_if(std::begin(kPerguntas), std::end(kPerguntas),
                                        [&](const Pergunta& p) { return key == p.key; });
    return pergunta->texts.portuguese;
}

template <class Frame>
void RecordEditor<Frame>::FormCreate(ui::TObject*) {
    // Empty functions make both callbacks callable from the start. They are assigned when the form
    // is created, so a caller's own callbacks have to be set after that.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    if (profile_.firstTabFieldFromActiveControl)
        FirstTabField = this->ActiveControl();
}

template <class Frame>
void RecordEditor<Frame>::FormShow(ui::TObject*) {
    if (FirstTabField == nullptr || !FirstTabField->CanFocus())
        return;
    // Depending on the profile, a failure to take the focus is either passed on or ignored.
    if (!profile_.focusFailureIgnored) {
        FirstTabField->SetFocus();
        return;
    }
    try {
        FirstTabField->SetFocus();
    } catch (const std::exception&) {
        // The first field may refuse the focus; the window opens all the same.
    }
}

template <class Frame>
void RecordEditor<Frame>::FormActivate(ui::TObject*) {
    if (!SaveObjectsNow)
        return;
    // The states returned here are what IniciaAbertura gives back at the next opening. Clearing
    // the flag keeps a later activation from locking again and overwriting them with states that
    // are already locked.
    SavedObjects = TravaJanela(*this, B_Sair, Sair1);
    SaveObjectsNow = false;
}

template <class Frame>
void RecordEditor<Frame>::FormClose(ui::TObject*, ui::TCloseAction& Action) {
    // With NO_Update set, TF_DetailGrid2 closes without a question, while TCF_DetailGridXE goes on
    // to check for changes.
    if (MainTable == nullptr || (NO_Update && !profile_.asksWithoutUpdateRight))
        return;
    // The field being typed in is finished first, so that its exit handler has run before the
    // changes are looked for.
    if (!profile_.gravaExecutaOnExit && Editando(*MainTable))
        ExecutaOnExit();
    // Without cached updates no question is asked, and MostraModal cancels a row still being
    // edited.
    if (!MainTable->CachedUpdates())
        return;
    // Both tests are needed: pending updates show rows already posted to the cache, and
    // RegistroAlterado is asked about the current record.
    if (!MainTable->UpdatesPending() && !shell::RegistroAlterado(MainTable))
        return;
    switch (ui::MessageDlg(Texto(kGravacao), ui::TMsgDlgType::mtConfirmation, ui::mbYesNoCancel)) {
        case ui::mrYes:
            // When PodeGravar refuses, the window stays open with the data as it was typed.
            if (PodeGravar())
                Grava();  // a failure keeps the window open
            else
                Action = ui::TCloseAction::caNone;
            break;
        case ui::mrNo:
            Cancela();
            break;
        // Cancel, or closing the dialog without an answer, keeps the window open.
        default:
            Action = ui::TCloseAction::caNone;
    }
}

template <class Frame>
void RecordEditor<Frame>::FechaOuDescarta(ui::TObject* Sender, ui::TCloseAction& Action) {
    // Kept so that a discard closes the window in the way first requested.
    const ui::TCloseAction pedida = Action;
    try {
        FormClose(Sender, Action);
        return;
    } catch (const std::exception& e) {
        // A silent abort is a check that has shown its own message.
        ui::Application().HandleException(this, e);
    }
    // Reached just after FormClose has thrown, because success returns inside the try. If the user
    // answers yes to saving and Grava fails, the error is handled first and this question follows:
    // no keeps the window open, yes drops the changes and closes.
    if (ui::MessageDlg(Texto(kDescarte), ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) !=
        ui::mrYes) {
        Action = ui::TCloseAction::caNone;
        return;
    }
    DescartaAlteracoes();
    Action = pedida;
}

template <class Frame>
void RecordEditor<Frame>::DescartaAlteracoes() {
    if (MainTable == nullptr || !MainTable->Active())
        return;
    // The row being edited is cancelled first, then the changes already posted to the cache, which
    // exist just when updates are cached.
    MainTable->Cancel();
    if (MainTable->CachedUpdates())
        Cancela();
}

template <class Frame>
void RecordEditor<Frame>::FormKeyPress(ui::TObject*, ui::Char& Key) {
    HandleEnterKey(*this, Key, profile_.enter);
}

template <class Frame>
void RecordEditor<Frame>::B_NovoClick(ui::TObject* Sender) {
    // The exit check runs before PodeGravar, so that validation sees what the field's handler left
    // behind.
    ExecutaOnExitAntesDeGravar();
    if (!PodeGravar())
        return;
    // If Grava throws, no new row is started. Otherwise the show event is run again to put the
    // focus back on the first field for the next record.
    Grava();
    Novo();
    if (this->OnShow)
        this->OnShow(Sender);
}

template <class Frame>
void RecordEditor<Frame>::B_GravaClick(ui::TObject*) {
    ExecutaOnExitAntesDeGravar();
    if (!PodeGravar())
        return;
    // Close is not reached when the save throws. After a successful one, the cached updates have
    // been committed by the time FormClose looks for pending ones.
    Grava();
    this->Close();
}

template <class Frame>
void RecordEditor<Frame>::B_SairClick(ui::TObject*) {
    this->Close();
}

template <class Frame>
void RecordEditor<Frame>::Novo1Click(ui::TObject*) {
    B_Novo->Click();
}

template <class Frame>
void RecordEditor<Frame>::Grava1Click(ui::TObject*) {
    B_Grava->Click();
}

template <class Frame>
void RecordEditor<Frame>::Sair1Click(ui::TObject*) {
    B_Sair->Click();
}

template <class Frame>
void RecordEditor<Frame>::Notification(ui::TComponent* component) {
    Frame::Notification(component);
    // A locked control freed before the next opening is not given back.
    std::erase_if(SavedObjects, [&](const TSavedObject& entry) {
        // Entries for the window itself are kept; those for another freed component go, so that
        // LiberaJanela is not handed a dangling pointer.
        return entry.SavedObject == component && component != this;
    });
}

// The member bodies are defined in this source file, so a further frame type needs its own
// instantiation line here or its users will fail to link.
template class RecordEditor<FramedWindow>;
template class RecordEditor<TCF_Global_FormXE>;

}  // namespace framework
