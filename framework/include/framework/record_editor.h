// What the record-editor bases of every generation share: a modal window that edits the
// current row of a browse window's query in place and saves it through one protocol (post,
// apply the cached updates in a transaction, the commit hook, commit), and locks itself when
// the user may only look. The bases differ only in their frame (the global base under them
// and the texts and names of their buttons and menus) and in the few choices of
// RecordEditorProfile; the one template serves them all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/query.h"
#include "framework/direitos.h"
#include "framework/enter_key.h"
#include "framework/global_form.h"
#include "framework/saved_objects.h"
#include "framework/window_frame.h"
#include "lang/translation_table.h"

namespace framework {

struct RecordEditorFrame {
    // B_Novo, B_Grava and B_Sair, and separators between them.
    std::vector<FrameButton> buttons;
    // The window's menu, with Novo1, Grava1 and Sair1, each clicking its button.
    const char* menuName;
    std::vector<FrameItem> menu;
    // The menu for the descendants' detail grids, with Adiciona1, Modifica1 and Exclui1;
    // the base binds no handlers to them.
    const char* childMenuName;
    std::vector<FrameItem> childMenu;
};

// The frame of the first two generations: the three buttons with these hints, PopupMenu1
// (Insert, Ctrl+S, Esc) and PopupMenu2 (Insert, this Modifica1 shortcut, Ctrl+Del).
RecordEditorFrame PlainEditorFrame(const char* novoHint, const char* gravaHint,
                                   const char* sairHint, ui::TShortCut modifica);

struct RecordEditorProfile {
    // The translation table of the questions; null: none.
    const char* tableName;
    RecordEditorFrame frame;
    bool fixedBorder;
    // The questions come from the translation table; otherwise they stay Portuguese.
    bool translatedQuestions;
    // Grava runs ExecutaOnExit itself; otherwise its callers do, and closing does it before
    // it looks for changes.
    bool gravaExecutaOnExit;
    // A focus on show that fails is ignored; otherwise it reaches the error window.
    bool focusFailureIgnored;
    // FormCreate takes the active control as FirstTabField.
    bool firstTabFieldFromActiveControl;
    // NovoRegistro sets MainTable before it reads the rights.
    bool mainTableBeforeRights;
    EnterKeyRules enter;
    // Closing asks about changed data also without the update right (a save is then
    // refused), so that typed data is not dropped without the question.
    bool asksWithoutUpdateRight;
};

template <class Frame>
class RecordEditor : public Frame, public DireitosDaJanela {
  public:
    ui::TSpeedButton* B_Novo = nullptr;
    ui::TSpeedButton* B_Grava = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TMenuItem* Novo1 = nullptr;
    ui::TMenuItem* Grava1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TMenuItem* Adiciona1 = nullptr;
    ui::TMenuItem* Modifica1 = nullptr;
    ui::TMenuItem* Exclui1 = nullptr;

    // The browse window's query being edited, set by each opening.
    data::TQuery* MainTable = nullptr;
    ui::TWinControl* FirstTabField = nullptr;
    // True when a deletion is being committed. Descendants assign theirs in FormCreate,
    // after the base's.
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel;
    // Tells the next activation to lock the window.
    bool SaveObjectsNow = false;
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount() const { return static_cast<int>(SavedObjects.size()); }

    // Openings from the browse window; each gives back what an earlier lock saved, shows the
    // window modally and cancels an insert or edit left over when it has closed.
    void NovoRegistro(data::TQuery& Query);
    void AlteraRegistro(data::TQuery& Query);
    // Shows the current row locked and asks nothing on closing.
    void ConsultaRegistro(data::TQuery& Query);

    virtual void Novo();
    void Altera();
    // Refuses a new row without the insert right and a changed one without the update
    // right. On failure the transaction is rolled back, the row is back in edit with the
    // user's values, and the failure is raised again.
    virtual void Grava();
    void Cancela();
    // Runs the exit handler of the data edit with the focus, which a speed button never
    // takes, after its text has reached its field.
    void ExecutaOnExit();
    // The descendant's checks before the save of B_Novo, B_Grava and of Yes to the closing
    // question, once the active edit's exit check has run: false saves nothing and keeps the
    // window open (each failing check shows its own message).
    virtual bool PodeGravar() { return true; }
    // Drops what the window holds unsaved: the row's edit and its cached changes. Closing
    // offers it when the pending changes cannot be saved; descendants with data of their own
    // drop theirs too.
    virtual void DescartaAlteracoes();

    virtual void FormCreate(ui::TObject* Sender);
    virtual void FormShow(ui::TObject* Sender);
    virtual void FormActivate(ui::TObject* Sender);
    virtual void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    // Replaces the global base's Enter handling where it has one.
    virtual void FormKeyPress(ui::TObject* Sender, ui::Char& Key);
    virtual void B_NovoClick(ui::TObject* Sender);
    virtual void B_GravaClick(ui::TObject* Sender);
    virtual void B_SairClick(ui::TObject* Sender);
    virtual void Novo1Click(ui::TObject* Sender);
    virtual void Grava1Click(ui::TObject* Sender);
    virtual void Sair1Click(ui::TObject* Sender);

  protected:
    RecordEditor(ui::TComponent* owner, const RecordEditorProfile& profile);

    lang::TsiLang* Traducao() const { return traducao_; }
    // The delete question's answer, mrYes or another.
    int PerguntaExclusao();
    // Deletes the current row of the query when the answer is Yes and the user may delete.
    void ExcluiComResposta(data::TQuery& Query, int resposta);

    void Notification(ui::TComponent* component) override;

  private:
    // Reads the rights and gives back what an earlier lock saved.
    void IniciaAbertura();
    void MostraModal();
    data::TQuery& Tabela() const;
    void ExecutaOnExitAntesDeGravar();
    // FormClose; when it fails (a save or post refused), the refusal is shown and the user
    // chooses between dropping the changes and closing, or staying: no refusal traps the
    // window.
    void FechaOuDescarta(ui::TObject* Sender, ui::TCloseAction& Action);
    std::string Texto(const std::string& key) const;
    // Steps shared by save and delete: a transaction when none is open, the change, apply,
    // the commit hook, commit; on failure rollback and `recupera`, then the failure again.
    void Efetiva(bool excluindo, const std::function<void()>& muda,
                 const std::function<void()>& recupera);

    const RecordEditorProfile& profile_;
    lang::TsiLang* traducao_ = nullptr;
};

extern template class RecordEditor<FramedWindow>;
extern template class RecordEditor<TCF_Global_FormXE>;

}  // namespace framework
