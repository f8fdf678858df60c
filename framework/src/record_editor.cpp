/*
 * Drives a modal form that inserts, changes or views one record of a query, and also deletes
 * records. An opening method stores the query in MainTable, reads the user's rights, prepares the
 * table and hands over to MostraModal. Saves and deletions both go through Efetiva, which wraps
 * the change, the cached updates and OnCommit in one transaction. Closing asks about unsaved
 * changes and then saves, discards or stays open. MainTable, NO_Update, SaveObjectsNow and
 * SavedObjects carry the state between these steps, so Grava needs an opening method to have run
 * first.
 */
#include "framework/record_editor.h"

#include <algorithm>

#include "framework/direitos.h"
#include "framework/enter_key.h"
#include "rtl/exceptions.h"
#include "shell/module_context.h"
#include "shell/zevra_record.h"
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

const Pergunta kPerguntas[] = {
    {"IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"}},
    {"IDS_1",
     {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?",
      "Do you save record?"}},
};

constexpr const char* kExclusao = "IDS_0";
constexpr const char* kGravacao = "IDS_1";

const EnterKeyRules kEnter{.memoKeepsEnter = true, .packGridKeepsEnter = false};

bool Editando(const data::TDataSet& dataSet) {
    return dataSet.State() == data::TDataSetState::dsInsert ||
           dataSet.State() == data::TDataSetState::dsEdit;
}

ui::TMenuItem* AddItem(ui::TCustomForm& form, ui::TPopupMenu& menu, const std::string& name,
                       const std::string& caption, ui::TShortCut shortCut) {
    auto* item = new ui::TMenuItem(&form);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    menu.Items().Add(item);
    return item;
}

}  // namespace

RecordEditor::RecordEditor(ui::TComponent* owner, const RecordEditorProfile& profile)
    : ui::TForm(owner), profile_(profile) {
    if (profile.fixedBorder)
        SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    SetBorderIcons(ui::biSystemMenu | ui::biMinimize);
    KeyPreview = true;
    Position = ui::TPosition::poScreenCenter;
    SetBounds(0, 0, kDesignWidth, kDesignHeight);

    ToolBarPanel parts = BuildToolBarPanel(*this, false);
    Panel_ToolBar = parts.Panel_ToolBar;
    Panel_TopToolBar = parts.Panel_TopToolBar;
    ToolBar1 = parts.ToolBar1;
    Bevel_Panel = parts.Bevel_Panel;
    B_Novo = AddToolButton(*this, *ToolBar1, "B_Novo", "&Novo", profile.novoHint);
    B_Grava = AddToolButton(*this, *ToolBar1, "B_Grava", "&Grava", profile.gravaHint);
    B_Sair = AddToolButton(*this, *ToolBar1, "B_Sair", "&Sair", profile.sairHint);
    B_Novo->OnClick = [this](ui::TObject* sender) { B_NovoClick(sender); };
    B_Grava->OnClick = [this](ui::TObject* sender) { B_GravaClick(sender); };
    B_Sair->OnClick = [this](ui::TObject* sender) { B_SairClick(sender); };

    PopupMenu1 = new ui::TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    Novo1 = AddItem(*this, *PopupMenu1, "Novo1", "&Novo", ui::ShortCut(ui::VK_INSERT));
    Grava1 = AddItem(*this, *PopupMenu1, "Grava1", "&Grava", ui::ShortCut('S', {.ctrl = true}));
    Sair1 = AddItem(*this, *PopupMenu1, "Sair1", "&Sair", ui::ShortCut(ui::VK_ESCAPE));
    Novo1->OnClick = [this](ui::TObject* sender) { Novo1Click(sender); };
    Grava1->OnClick = [this](ui::TObject* sender) { Grava1Click(sender); };
    Sair1->OnClick = [this](ui::TObject* sender) { Sair1Click(sender); };
    SetPopupMenu(PopupMenu1);

    PopupMenu2 = new ui::TPopupMenu(this);
    PopupMenu2->SetName("PopupMenu2");
    Adiciona1 = AddItem(*this, *PopupMenu2, "Adiciona1", "&Adiciona", ui::ShortCut(ui::VK_INSERT));
    Modifica1 = AddItem(*this, *PopupMenu2, "Modifica1", "&Modifica", profile.modificaShortCut);
    Exclui1 = AddItem(*this, *PopupMenu2, "Exclui1", "&Exclui",
                      ui::ShortCut(ui::VK_DELETE, {.ctrl = true}));

    traducao_ = new lang::TsiLang(this);
    traducao_->SetName(profile.tableName);
    for (const Pergunta& pergunta : kPerguntas)
        traducao_->AddString(pergunta.key, pergunta.texts);
    traducao_->SetDispatcher(shell::Module().languages);

    OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
    OnShow = [this](ui::TObject* sender) { FormShow(sender); };
    OnActivate = [this](ui::TObject* sender) { FormActivate(sender); };
    OnClose = [this](ui::TObject* sender, ui::TCloseAction& action) { FormClose(sender, action); };
    OnKeyPress = [this](ui::TObject* sender, ui::Char& key) { FormKeyPress(sender, key); };
}

// With mainTableBeforeRights, MainTable already points to Query while LeDireitos runs; without it,
// LeDireitos runs with the earlier value. SaveObjectsNow is false, so activation does not lock a
// new record, whatever NO_Update says.
void RecordEditor::NovoRegistro(data::TQuery& Query) {
    if (profile_.mainTableBeforeRights)
        MainTable = &Query;
    IniciaAbertura();
    MainTable = &Query;
    SaveObjectsNow = false;
    Novo();
    MostraModal();
}

// Without the update right, SaveObjectsNow is true and FormActivate locks the window. The table is
// put in edit state either way; MostraModal cancels that edit once the window closes.
void RecordEditor::AlteraRegistro(data::TQuery& Query) {
    MainTable = &Query;
    IniciaAbertura();
    SaveObjectsNow = NO_Update;
    Altera();
    MostraModal();
}

void RecordEditor::ConsultaRegistro(data::TQuery& Query) {
    MainTable = &Query;
    IniciaAbertura();
    // Must follow IniciaAbertura, which overwrites NO_Update with the user's right. Forcing it to
    // true makes FormClose skip the save question, and SaveObjectsNow has FormActivate lock the
    // controls.
    NO_Update = true;
    SaveObjectsNow = true;
    MostraModal();
}

// The states an earlier lock saved go back at every opening, so a user with rights never
// finds the window as a user without them left it.
void RecordEditor::IniciaAbertura() {
    const Direitos direitos = LeDireitos();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    LiberaJanela(*this, SavedObjects);
}

// ShowModal returns once the window is closed. A row still in insert or edit state at that point
// was not posted, so it is cancelled and the caller gets the query back without an open edit.
void RecordEditor::MostraModal() {
    ShowModal();
    if (Editando(*MainTable))
        MainTable->Cancel();
}

data::TQuery& RecordEditor::Tabela() const {
    if (MainTable == nullptr)
        throw rtl::Exception("A janela " + Name() +
                             " não tem a tabela do registro: abra-a primeiro");
    return *MainTable;
}

void RecordEditor::Novo() {
    Tabela().Insert();
}

void RecordEditor::Altera() {
    Tabela().Edit();
}

void RecordEditor::Cancela() {
    Tabela().CancelUpdates();
}

// Posts inside Efetiva's transaction and sends the cached row to the database. If that fails, the
// row returns to edit state so the user can correct it, and the exception goes on to the caller.
void RecordEditor::Grava() {
    if (profile_.gravaExecutaOnExit)
        ExecutaOnExit();
    data::TQuery& table = Tabela();
    Efetiva(
        false,
        [&] {
            if (Editando(table))  // a row posted by a grid is already in the cache
                table.Post();
        },
        [this] { Altera(); });
}

int RecordEditor::PerguntaExclusao() {
    return ui::MessageDlg(Texto(kExclusao), ui::TMsgDlgType::mtConfirmation, ui::mbYesNo);
}

// Any answer but mrYes leaves the query untouched. A failed delete is undone with Cancela, which
// drops the cached updates, so the row does not stay marked as deleted.
void RecordEditor::ExcluiComResposta(data::TQuery& Query, int resposta) {
    if (resposta != ui::mrYes)
        return;
    MainTable = &Query;
    Efetiva(
        true, [&] { Query.Delete(); }, [this] { Cancela(); });
}

// Runs muda, writes the cache, calls OnCommit and commits. An exception from any of these rolls
// back, runs recupera and is rethrown, so code after a call to Efetiva runs only on success, and
// OnCommit can veto a save by throwing. A transaction that is already open is joined, so a
// rollback also undoes the work done in it earlier.
void RecordEditor::Efetiva(bool excluindo, const std::function<void()>& muda,
                           const std::function<void()>& recupera) {
    data::TQuery& table = Tabela();
    data::TDatabase& database = table.Database();
    if (!database.InTransaction())
        database.StartTransaction();
    try {
        muda();
        table.ApplyUpdates();
        if (OnCommit)
            OnCommit(excluindo);
        // Ends whatever transaction is open, also one begun before the save.
        if (database.InTransaction())
            database.Commit();
    } catch (...) {
        if (database.InTransaction())
            database.Rollback();
        recupera();
        throw;
    }
    // The cache is cleared only after the commit: done earlier, a rollback would leave the changes
    // neither in the database nor in the cache.
    table.CommitUpdates();
}

// Runs the OnExit of the focused TDBEdit by hand, since a tool button or a shortcut need not move
// the focus. An exception from the handler reaches the caller and stops the save. Other kinds of
// control are left alone.
void RecordEditor::ExecutaOnExit() {
    auto* edit = dynamic_cast<ui::TDBEdit*>(ActiveControl());
    if (edit == nullptr)
        return;
    // Detached first, so that clearing the active control does not fire the handler as well; it
    // runs just once, by the direct call below. devolve puts it back on both paths, before the
    // focus returns.
    ui::TNotifyEvent onExit = std::exchange(edit->OnExit, nullptr);
    const auto devolve = [&] {
        edit->OnExit = onExit;
        if (edit->CanFocus())
            edit->SetFocus();
    };
    try {
        SetActiveControl(nullptr);
        if (onExit)
            onExit(edit);
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

// Complements Grava: with gravaExecutaOnExit set, Grava runs the handler itself, otherwise the
// button handlers have it run here. Exactly one of the two acts per click.
void RecordEditor::ExecutaOnExitAntesDeGravar() {
    if (!profile_.gravaExecutaOnExit)
        ExecutaOnExit();
}

std::string RecordEditor::Texto(const std::string& key) const {
    if (profile_.translatedQuestions)
        return traducao_->GetString(key);
    const auto* pergunta = std::find_if(std::begin(kPerguntas), std::end(kPerguntas),
                                        [&](const Pergunta& p) { return key == p.key; });
    return pergunta->texts.portuguese;
}

void RecordEditor::FormCreate(ui::TObject*) {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    if (profile_.firstTabFieldFromActiveControl)
        FirstTabField = ActiveControl();
}

void RecordEditor::FormShow(ui::TObject*) {
    if (FirstTabField == nullptr || !FirstTabField->CanFocus())
        return;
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

void RecordEditor::FormActivate(ui::TObject*) {
    if (!SaveObjectsNow)
        return;
    SavedObjects = TravaJanela(*this, B_Sair, Sair1);
    // The window can be activated repeatedly. Clearing the flag keeps a second activation from
    // replacing the real states in SavedObjects with the locked ones.
    SaveObjectsNow = false;
}

void RecordEditor::FormClose(ui::TObject*, ui::TCloseAction& Action) {
    if (MainTable == nullptr || NO_Update)
        return;
    // With gravaExecutaOnExit set, Grava runs OnExit itself. Otherwise it runs here, ahead of the
    // tests below, because the handler may still change the row.
    if (!profile_.gravaExecutaOnExit && Editando(*MainTable))
        ExecutaOnExit();
    if (!MainTable->CachedUpdates())
        return;
    if (!MainTable->UpdatesPending() && !shell::RegistroAlterado(MainTable))
        return;
    switch (ui::MessageDlg(Texto(kGravacao), ui::TMsgDlgType::mtConfirmation, ui::mbYesNoCancel)) {
        case ui::mrYes:
            Grava();  // a failure keeps the window open
            break;
        case ui::mrNo:
            Cancela();
            break;
        default:
            Action = ui::TCloseAction::caNone;
    }
}

void RecordEditor::FormKeyPress(ui::TObject*, ui::Char& Key) {
    HandleEnterKey(*this, Key, kEnter);
}

void RecordEditor::B_NovoClick(ui::TObject* Sender) {
    ExecutaOnExitAntesDeGravar();
    Grava();
    Novo();
    // Calling the show handler again moves the focus to the first field for the new record. If
    // Grava throws, neither this nor Novo runs.
    if (OnShow)
        OnShow(Sender);
}

void RecordEditor::B_GravaClick(ui::TObject*) {
    ExecutaOnExitAntesDeGravar();
    Grava();
    Close();
}

void RecordEditor::B_SairClick(ui::TObject*) {
    Close();
}

void RecordEditor::Novo1Click(ui::TObject*) {
    B_Novo->Click();
}

void RecordEditor::Grava1Click(ui::TObject*) {
    B_Grava->Click();
}

void RecordEditor::Sair1Click(ui::TObject*) {
    B_Sair->Click();
}

void RecordEditor::Notification(ui::TComponent* component) {
    ui::TForm::Notification(component);
    // A locked control freed before the next opening is not given back.
    std::erase_if(SavedObjects, [&](const TSavedObject& entry) {
        return entry.SavedObject == component && component != this;
    });
}

}  // namespace framework
