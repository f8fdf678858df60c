// The record-editor bases of every generation on a real database file, opened modally
// offscreen and driven from inside their modal loop: the save protocol and its failures, the
// closing question, deleting, the lock of a user without update rights and its release at the
// next opening.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "framework/detail_grid2.h"
#include "framework/detail_grid5.h"
#include "framework/detail_grid_xe.h"
#include "record_editor_fixture.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"
#include "support/real_input.h"
#include "ui/bit_btn.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/input.h"
#include "ui/memo.h"

namespace {

using data::TDataSetState;
using framework::TCF_DetailGridXE;
using framework::TF_DetailGrid2;
using framework::TF_DetailGrid5;
using ui::DialogKind;

// Runs one set of typed tests on an editor built over each of three bases, with their differences
// kept in kQuintoral3 and kPerguntaOpcional. EveryBase makes the editor on Q_Condicao, and
// WhileOpen takes the call that opens it modally together with the steps to run while it is open.
// The steps change fields and use the buttons or keys; the tests then compare the dataset's state,
// its pending updates, the table's rows, the errors shown and the transaction. Answers to
// questions are scripted in dialogs beforehand, in the order they will be asked. The plain tests
// at the end cover languages, a very large lock and a failing rights query.
constexpr const char* kGravar = "Dados alterados. Deseja gravar o registro?";
// Follows a Yes to kGravar whose save was refused; No keeps the window open with the values.
constexpr const char* kDescartar =
    "Não foi possível gravar as alterações. Deseja descartá-las e fechar a tela?";
constexpr const char* kExcluir = "Deseja excluir registro?";
// The table as a test finds it: id, name and discount of the rows, in one text for each. An empty
// discount leaves a blank at the end.
const std::vector<std::string> kAntes{"1 A VISTA 0", "2 30 DIAS 5"};

// A speed button of a class of its own: the lock leaves subclasses alone.
class BotaoProprio : public ui::TSpeedButton {
    UI_CLASS(BotaoProprio, ui::TSpeedButton)
  public:
    using ui::TSpeedButton::TSpeedButton;
};

// An editor of payment terms as a descendant builds one: data edits, a memo, a grid of
// instalments and buttons of other kinds.
template <class Base>
class EditorDeCondicao : public Base {
  public:
    // Runs after the base's constructor, which has to have made ToolBar1 for B_Proprio to sit on.
    EditorDeCondicao(ui::TComponent* owner, data::TDataSource& source) : Base(owner) {
        DBEdit_Nome = Place<ui::TDBEdit>("DBEdit_Nome", 60);
        DBEdit_Nome->SetDataSource(&source);
        DBEdit_Nome->SetDataField("NOME");
        DBEdit_Desconto = Place<ui::TDBEdit>("DBEdit_Desconto", 100);
        DBEdit_Desconto->SetDataSource(&source);
        DBEdit_Desconto->SetDataField("DESCONTO");
        Memo_Obs = Place<ui::TMemo>("Memo_Obs", 140);
        DBGrid_Parcelas = Place<ui::TDBGrid>("DBGrid_Parcelas", 200);
        DBGrid_Parcelas->SetDataSource(&source);
        BitBtn_Ajuda = Place<ui::TBitBtn>("BitBtn_Ajuda", 320);
        B_Proprio = new BotaoProprio(this);
        B_Proprio->SetName("B_Proprio");
        B_Proprio->SetParent(this->ToolBar1);
        // Members of Base are reached through this-> because Base is a template parameter. The
        // active control has to be set here, as it decides the first field for the bases other
        // than TF_DetailGrid2.
        this->SetActiveControl(DBEdit_Nome);
        if constexpr (std::is_same_v<Base, TF_DetailGrid2>)
            this->FirstTabField = DBEdit_Nome;  // the other base takes the active control
    }

    // The editor owns the control, so it is freed with the editor. A top below 200 gives a height
    // of 30 and the rest 100: the memo at 140 is 30 high, the grid at 200 is 100 high.
    template <class T>
    T* Place(const char* name, int top) {
        auto* control = new T(this);
        control->SetName(name);
        control->SetParent(this);
        control->SetBounds(10, top, 300, top < 200 ? 30 : 100);
        return control;
    }

    ui::TDBEdit* DBEdit_Nome;
    ui::TDBEdit* DBEdit_Desconto;
    ui::TMemo* Memo_Obs;
    ui::TDBGrid* DBGrid_Parcelas;
    // Neither this nor B_Proprio is exactly a TSpeedButton, so a locked window leaves both
    // enabled.
    ui::TBitBtn* BitBtn_Ajuda;
    BotaoProprio* B_Proprio;
};

// True for a descendant too, which matters because the tests pass EditorDeCondicao types and not
// the bases themselves.
template <class Editor>
constexpr bool kQuintoral3 = std::is_base_of_v<TCF_DetailGridXE, Editor>;
// The bases that ask ExcluiRegistro's question only when told to.
template <class Editor>
constexpr bool kPerguntaOpcional = std::is_base_of_v<TF_DetailGrid5, Editor> || kQuintoral3<Editor>;

template <class Editor>
class EveryBase : public editor_test::RecordEditorTest {
  protected:
    void SetUp() override {
        RecordEditorTest::SetUp();
        editor = Make<Editor>(DS_Condicao);
    }

    // Writes straight to the field, past the edits and their focus. The dataset must be in edit or
    // insert state, which the opening calls see to.
    void Set(const char* field, const std::string& text) {
        Q_Condicao.FieldByName(field).SetAsString(text);
    }

    // Makes each of the bases ask before it deletes. The mrNo handed over would refuse the delete
    // if it counted, so a row that goes shows that the user's answer decided.
    void Exclui() {
        if constexpr (kPerguntaOpcional<Editor>)
            editor->ExcluiRegistro(Q_Condicao, true, ui::mrNo);  // asks: Retorno is ignored
        else
            editor->ExcluiRegistro(Q_Condicao);
    }

    // Sair1's shortcut: Esc, Ctrl+F4 in Quintoral_3.
    void SaiPeloTeclado() {
        if constexpr (kQuintoral3<Editor>)
            ui::PressKey(*editor->DBEdit_Nome, ui::VK_F4, {.ctrl = true});
        else
            ui::PressKey(*editor->DBEdit_Nome, ui::VK_ESCAPE);
    }

    // Opens the current row of Q_Condicao for changing and returns once the editor has closed.
    // Each step is a turn of its own, so a later one can check that the window outlived the one
    // before.
    void Altera(std::vector<std::function<void()>> steps) {
        WhileOpen(
            *editor, [&] { editor->AlteraRegistro(Q_Condicao); }, std::move(steps));
    }

    // States the whole lock in one place, with what it must leave alone. The saved count is 1 show
    // handler + 2 buttons + 5 menu items + 1 grid = 9, and the separator makes it 10 in
    // Quintoral_3. After an opening with rights it must be back to 0.
    void ExpectLocked(bool locked) {
        Editor& e = *editor;
        for (ui::TControl* button : {e.B_Novo, e.B_Grava})
            EXPECT_EQ(button->Enabled(), !locked) << button->Name();
        for (ui::TMenuItem* item : {e.Novo1, e.Grava1, e.Adiciona1, e.Modifica1, e.Exclui1})
            EXPECT_EQ(item->Enabled, !locked) << item->Name();
        EXPECT_EQ(e.DBGrid_Parcelas->ReadOnly(), locked);
        // The show handler, the buttons and menu items but the exits, and the grid; Quintoral_3's
        // menu has a separator item too.
        EXPECT_EQ(e.SavedObjectsCount(), locked ? (kQuintoral3<Editor> ? 10 : 9) : 0);
        // The handler is taken off the form while locked, so what it does on showing, such as
        // placing the focus, does not happen then.
        EXPECT_EQ(static_cast<bool>(e.OnShow), !locked) << "the show handler is saved";
        EXPECT_TRUE(e.B_Sair->Enabled());
        EXPECT_TRUE(e.Sair1->Enabled);
        EXPECT_TRUE(e.BitBtn_Ajuda->Enabled());
        EXPECT_TRUE(e.B_Proprio->Enabled());
        EXPECT_FALSE(e.DBEdit_Nome->ReadOnly());
    }

    // Looks for traces of the edit in the record, in the cache and in the table. The list of
    // writes adds what the rows cannot show: a write that was sent and then rolled back. The first
    // row must be the current one.
    void ExpectRowAsRead() {
        EXPECT_EQ(Q_Condicao.State(), TDataSetState::dsBrowse);
        EXPECT_FALSE(Q_Condicao.UpdatesPending());
        EXPECT_EQ(Nome(), "A VISTA");
        EXPECT_EQ(TakeWrites(), std::vector<std::string>{});
        EXPECT_EQ(Condicoes(), kAntes);
    }

    Editor* editor = nullptr;
};

using Editors = ::testing::Types<EditorDeCondicao<TF_DetailGrid2>, EditorDeCondicao<TF_DetailGrid5>,
                                 EditorDeCondicao<TCF_DetailGridXE>>;

// GoogleTest calls GetName for each type of the suite and uses the result in place of the type's
// index in the test names.
class BaseNames {
  public:
    template <class T>
    static std::string GetName(int) {
        if (kQuintoral3<T>)
            return "DetailGridXE";
        return std::is_base_of_v<TF_DetailGrid5, T> ? "DetailGrid5" : "DetailGrid2";
    }
};

TYPED_TEST_SUITE(EveryBase, Editors, BaseNames);

TYPED_TEST(EveryBase, SavesNewRowsThroughNovoAndCtrlS) {
    auto* e = this->editor;
    std::vector<bool> commits;
    // Records the flag at each commit: a save passes false and a delete passes true.
    e->OnCommit = [&](bool excluindo) { commits.push_back(excluindo); };
    EXPECT_EQ(e->FirstTabField, e->DBEdit_Nome);
    this->WhileOpen(*e, [&] { e->NovoRegistro(this->Q_Condicao); }, {[&] {
        EXPECT_EQ(this->Q_Condicao.State(), TDataSetState::dsInsert);
        EXPECT_EQ(e->ActiveControl(), e->DBEdit_Nome);
        this->Set("ID", "3");
        this->Set("NOME", "28 DIAS");
        // Takes the focus off the first field, so that finding it there again after B_Novo proves
        // a fresh start.
        e->SetActiveControl(e->DBEdit_Desconto);
        // Saves row 3 and goes straight on to the next insert within the same opening; Ctrl+S then
        // saves row 4. That makes two commits.
        ui::ClickControl(*e->B_Novo);
        EXPECT_EQ(this->Q_Condicao.State(), TDataSetState::dsInsert);
        EXPECT_EQ(e->ActiveControl(), e->DBEdit_Nome) << "shown anew";
        this->Set("ID", "4");
        this->Set("NOME", "60 DIAS");
        ui::PressKey(*e->DBEdit_Nome, 'S', {.ctrl = true});
    }});
    EXPECT_EQ(this->Condicoes(),
              (std::vector<std::string>{"1 A VISTA 0", "2 30 DIAS 5", "3 28 DIAS ", "4 60 DIAS "}));
    EXPECT_EQ(this->Q_Condicao.RecordCount(), 4);
    EXPECT_FALSE(this->Q_Condicao.UpdatesPending());
    EXPECT_FALSE(this->Database1().InTransaction());
    EXPECT_EQ(commits, (std::vector<bool>{false, false}));
    EXPECT_EQ(this->errors, std::vector<std::string>{});
}

TYPED_TEST(EveryBase, TheFocusedEditsExitCheckRunsOnceAfterItsTextReachedTheField) {
    auto* e = this->editor;
    std::vector<std::string> seen;
    e->DBEdit_Nome->OnExit = [&](ui::TObject* sender) {
        EXPECT_EQ(sender, e->DBEdit_Nome);
        seen.push_back(this->Nome());
        // The check changes another field, so the saved row tells whether it ran before the post:
        // "1 A VISTAX 7" carries both the typed X and the 7.
        this->Set("DESCONTO", "7");
    };
    this->Altera({[&] {
        ASSERT_EQ(e->ActiveControl(), e->DBEdit_Nome);
        ui::TypeText(*e->DBEdit_Nome, "X");
        ui::ClickControl(*e->B_Grava);  // a speed button leaves the focus in the edit
        // One entry means one run, and its text shows that the typing had already reached the
        // field.
        EXPECT_EQ(seen, std::vector<std::string>{"A VISTAX"});
        EXPECT_TRUE(e->DBEdit_Nome->OnExit) << "the handler is back";
    }});
    EXPECT_EQ(this->Condicoes()[0], "1 A VISTAX 7");
}

// A grid of the window may post the row itself; saving then applies what is in the cache
// instead of refusing to post a row that is no longer being edited.
TYPED_TEST(EveryBase, SavesARowAlreadyPostedToTheCache) {
    auto* e = this->editor;
    this->Altera({[&] {
        this->Set("NOME", "P");
        // Leaves the dataset in browse state with the change waiting in the cache, so the save
        // finds nothing to post but something to apply.
        this->Q_Condicao.Post();
        ui::ClickControl(*e->B_Grava);
    }});
    // Meant for the second opening: the first one ends through B_Grava, which asks nothing.
    this->dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrYes);
    this->Q_Condicao.Next();
    this->Altera({[&] {
        this->Set("NOME", "Q");
        this->Q_Condicao.Post();
        ui::ClickControl(*e->B_Sair);  // pending in the cache: asks, and saves
    }});
    EXPECT_EQ(this->Condicoes(), (std::vector<std::string>{"1 P 0", "2 Q 5"}));
    EXPECT_EQ(this->errors, std::vector<std::string>{});
}

// A way for a save to fail. erro is part of the message to be shown, and in the hook case it is
// also the text thrown.
struct Falha {
    const char* name;
    const char* erro;
    const char* gravado;  // the row once the user fixed it
};

// The save fails at two points. A discount of 150 breaks a check constraint, so the database
// refuses the row; the commit hook throws after the row has been written. Both must undo the
// transaction and leave the user's values in edit, ready for another try.
TYPED_TEST(EveryBase, AFailedSaveIsRolledBackAndLeavesTheRowInEditWithTheUsersValues) {
    auto* e = this->editor;
    const Falha falhas[] = {
        {"apply", "ORA-02290", "1 A VISTA 10"},
        {"commit hook", "Parcelas não fecham 100%", "1 X 10"},
    };
    for (const Falha& falha : falhas) {
        SCOPED_TRACE(falha.name);
        const bool hook = std::string(falha.name) == "commit hook";
        // The errors and writes of the round before are dropped, so that the counts below start
        // from zero.
        this->errors.clear();
        this->TakeWrites();
        // Taken anew each round, because the first one ends with a saved discount of 10. That is
        // also why the hook round expects "1 X 10".
        const std::vector<std::string> antes = this->Condicoes();
        e->OnCommit = [&](bool) {
            if (hook)
                throw rtl::Exception(falha.erro);
        };
        this->Altera(
            {[&] {
                 this->Set(hook ? "NOME" : "DESCONTO", hook ? "X" : "150");
                 ui::ClickControl(*e->B_Grava);
                 ASSERT_EQ(this->errors.size(), 1u);
                 EXPECT_NE(this->errors[0].find(falha.erro), std::string::npos) << this->errors[0];
                 EXPECT_TRUE(e->Modal()) << "the editor stays open";
                 EXPECT_EQ(this->Q_Condicao.State(), TDataSetState::dsEdit);
                 EXPECT_EQ(this->Q_Condicao.FieldByName(hook ? "NOME" : "DESCONTO").AsString(),
                           hook ? "X" : "150");
                 EXPECT_FALSE(this->Database1().InTransaction());
                 // A single write in both rounds; with the unchanged rows after it, this shows a
                 // rollback and not a save that stopped early.
                 EXPECT_EQ(this->TakeWrites().size(), 1u) << "the row was written";
                 EXPECT_EQ(this->Condicoes(), antes) << "and rolled back";
             },
             [&] {
                 // Lets the second attempt through. The hook round needs no new value, since the X
                 // is still in the row.
                 e->OnCommit = [](bool) {};
                 if (!hook)
                     this->Set("DESCONTO", "10");
                 ui::ClickControl(*e->B_Grava);
             }});
        EXPECT_EQ(this->Condicoes()[0], falha.gravado);
        EXPECT_EQ(this->errors.size(), 1u);
    }
}

TYPED_TEST(EveryBase, AFailedSaveOfANewRowIsRetriedOnceAndNoToTheQuestionDropsIt) {
    auto* e = this->editor;
    // Fills the new row with a discount the database refuses, and checks that the editor stays
    // open and the table is as before.
    auto novaLinhaRecusada = [&](const char* id) {
        this->Set("ID", id);
        this->Set("NOME", "28 DIAS");
        this->Set("DESCONTO", "150");
        const std::vector<std::string> antes = this->Condicoes();
        ui::ClickControl(*e->B_Grava);
        EXPECT_TRUE(e->Modal());
        EXPECT_EQ(this->Condicoes(), antes);
    };
    this->WhileOpen(*e, [&] { e->NovoRegistro(this->Q_Condicao); }, {[&] {
        novaLinhaRecusada("3");
        this->Set("DESCONTO", "10");
        // The same row goes out again with a valid discount. A copy left in the cache by the
        // failed attempt would insert it twice.
        ui::ClickControl(*e->B_Grava);
    }});
    // For the second opening, where the refused row still counts as a change when B_Sair is
    // clicked.
    this->dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
    this->WhileOpen(*e, [&] { e->NovoRegistro(this->Q_Condicao); }, {[&] {
        novaLinhaRecusada("4");
        ui::ClickControl(*e->B_Sair);
    }});
    // One refusal in each opening; the retry and the closing add no error.
    EXPECT_EQ(this->errors.size(), 2u);
    EXPECT_EQ(this->Condicoes(),
              (std::vector<std::string>{"1 A VISTA 0", "2 30 DIAS 5", "3 28 DIAS 10"}))
        << "the retry inserts once, and No drops the row that failed";
    EXPECT_EQ(this->Q_Condicao.RecordCount(), 3);
    EXPECT_FALSE(this->Q_Condicao.UpdatesPending());
    EXPECT_FALSE(this->Database1().InTransaction());
}

TYPED_TEST(EveryBase, ABeforePostCheckThatRefusesIsSilentAndKeepsTheRowInEdit) {
    auto* e = this->editor;
    // Abort raises a silent exception, so the refusal must not reach the errors shown.
    this->Q_Condicao.BeforePost = [](data::TDataSet&) { rtl::Abort(); };
    this->Altera({[&] {
        this->Set("NOME", "X");
        ui::ClickControl(*e->B_Grava);
        EXPECT_TRUE(e->Modal());
        EXPECT_EQ(this->Q_Condicao.State(), TDataSetState::dsEdit);
        EXPECT_EQ(this->Nome(), "X");
        EXPECT_FALSE(this->Database1().InTransaction()) << "the save's transaction is undone";
        this->Q_Condicao.BeforePost = nullptr;
        // Returns the row to the values read, so that B_Sair finds no change and asks nothing; no
        // answer is scripted here.
        this->Q_Condicao.Cancel();
        ui::ClickControl(*e->B_Sair);
    }});
    EXPECT_EQ(this->errors, std::vector<std::string>{});
    this->ExpectRowAsRead();
}

TYPED_TEST(EveryBase, ATransactionOpenBeforeTheSaveIsCommittedWithIt) {
    auto* e = this->editor;
    // The caller's own transaction, with an instalment inserted for condition 1. The save joins it
    // and its commit takes both along, so "3 1" is in the table afterwards and no transaction
    // stays open.
    this->Database1().StartTransaction();
    shell::NewQuery("INSERT INTO ZEVRA.TESTE_PARCELA (ID, ID_CONDICAO) VALUES (3, 1)")->ExecSQL();
    this->Altera({[&] {
        this->Set("NOME", "Y");
        ui::ClickControl(*e->B_Grava);
    }});
    EXPECT_EQ(this->Parcelas(), (std::vector<std::string>{"1 2", "3 1"}));
    EXPECT_EQ(this->Condicoes()[0], "1 Y 0");
    EXPECT_FALSE(this->Database1().InTransaction());
}

TYPED_TEST(EveryBase, NoToTheClosingQuestionDropsTheChangesAndCancelKeepsTheWindowOpen) {
    auto* e = this->editor;
    // The first answer meets the keyboard exit and the second the button, so both roads out are
    // shown to ask.
    this->dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrCancel)
        .Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
    this->Altera({[&] {
                      this->Set("NOME", "X");
                      this->SaiPeloTeclado();
                  },
                  [&] {
                      EXPECT_TRUE(e->Modal());
                      EXPECT_EQ(this->Nome(), "X");
                      ui::ClickControl(*e->B_Sair);
                  }});
    EXPECT_EQ(this->dialogs.Pending(), 0u);
    this->ExpectRowAsRead();
}

TYPED_TEST(EveryBase, YesToTheClosingQuestionSavesAndAFailedSaveKeepsTheWindowOpen) {
    auto* e = this->editor;
    // The three answers in order: Yes saves the 150, which is refused; No to dropping the changes
    // keeps the window open; after the correction to 20, Yes saves and the editor closes.
    this->dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrYes)
        .Expect(DialogKind::Confirmation, kDescartar, ui::mrNo)
        .Expect(DialogKind::Confirmation, kGravar, ui::mrYes);
    this->Altera({[&] {
                      this->Set("DESCONTO", "150");
                      ui::ClickControl(*e->B_Sair);
                  },
                  [&] {
                      EXPECT_TRUE(e->Modal());
                      ASSERT_EQ(this->errors.size(), 1u);
                      EXPECT_NE(this->errors[0].find("ORA-02290"), std::string::npos);
                      // Still in edit after the refused save, so the next line can correct the
                      // discount without opening the row again.
                      EXPECT_EQ(this->Q_Condicao.State(), TDataSetState::dsEdit);
                      this->Set("DESCONTO", "20");
                      ui::ClickControl(*e->B_Sair);
                  }});
    EXPECT_EQ(this->Condicoes()[0], "1 A VISTA 20");
    EXPECT_EQ(this->errors.size(), 1u);
}

// A row the database refuses never traps the window: closing by the title bar shows the
// refusal, then Yes to dropping the changes closes and leaves the database as it was.
TYPED_TEST(EveryBase, ARefusedSaveOnClosingOffersToDropTheChangesAndClose) {
    auto* e = this->editor;
    this->dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrYes)
        .Expect(DialogKind::Confirmation, kDescartar, ui::mrYes);
    this->Altera({[&] {
        this->Set("DESCONTO", "150");
        // Leaves through the window's own close button, so the question must hang on the closing
        // itself and not on B_Sair.
        support::CloseByTitleBar(*e);
    }});
    EXPECT_FALSE(e->Modal());
    EXPECT_EQ(this->dialogs.Pending(), 0u);
    ASSERT_EQ(this->errors.size(), 1u);
    EXPECT_NE(this->errors[0].find("ORA-02290"), std::string::npos) << this->errors[0];
    EXPECT_EQ(this->Q_Condicao.State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(this->Q_Condicao.UpdatesPending());
    // The refused 150 is gone from the record as well as from the cache; 0 is the value first
    // read.
    EXPECT_EQ(this->Q_Condicao.FieldByName("DESCONTO").AsString(), "0");
    EXPECT_EQ(this->Condicoes(), kAntes);
}

// Text typed into the focused edit reaches its field before the closing looks for changes, in
// every base: the first used to close as if nothing had been typed, and the typing was lost.
TYPED_TEST(EveryBase, TextStillInTheFocusedEditCountsOnClosing) {
    auto* e = this->editor;
    this->dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
    this->Altera({[&] {
        // Typed and not set on the field: clicking a speed button does not move the focus, so the
        // closing has to bring the text over itself. The scripted question is the proof that it
        // did.
        ui::TypeText(*e->DBEdit_Nome, "X");
        ui::ClickControl(*e->B_Sair);
    }});
    EXPECT_EQ(this->dialogs.Pending(), 0u);
    this->ExpectRowAsRead();
}

TYPED_TEST(EveryBase, AnUnchangedRowClosesWithoutAQuestion) {
    auto* e = this->editor;
    this->Altera({[&] {
        this->Set("NOME", "X");
        // The row has been touched, but its values equal those read, so closing must ask nothing.
        // The second part does the same with a new row left empty.
        this->Set("NOME", "A VISTA");
        ui::ClickControl(*e->B_Sair);
    }});
    this->ExpectRowAsRead();
    this->WhileOpen(*e, [&] { e->NovoRegistro(this->Q_Condicao); },
                    {[&] { ui::ClickControl(*e->B_Sair); }});
    EXPECT_EQ(this->Q_Condicao.RecordCount(), 2) << "the empty new row is cancelled";
    this->ExpectRowAsRead();
}

TYPED_TEST(EveryBase, DeletesAfterYesAndAFailedDeleteEmptiesTheCache) {
    auto* e = this->editor;
    std::vector<bool> commits;
    e->OnCommit = [&](bool excluindo) { commits.push_back(excluindo); };
    // One answer for each of the three calls below: the No leaves the rows alone, the first Yes
    // deletes, and the second Yes runs into a refusal.
    this->dialogs.Expect(DialogKind::Confirmation, kExcluir, ui::mrNo)
        .Expect(DialogKind::Confirmation, kExcluir, ui::mrYes)
        .Expect(DialogKind::Confirmation, kExcluir, ui::mrYes);
    this->Exclui();
    EXPECT_EQ(this->Condicoes(), kAntes);
    this->Exclui();
    EXPECT_EQ(this->Condicoes(), std::vector<std::string>{"2 30 DIAS 5"});
    EXPECT_EQ(commits, std::vector<bool>{true});
    // The delete moved on to condition 2, the one with an instalment; the next step depends on
    // that.
    ASSERT_EQ(this->Nome(), "30 DIAS");
    // Caught by hand in order to read the message: ORA-02292 is the database's refusal to delete a
    // row that others refer to.
    try {
        this->Exclui();  // its instalment refers to it
        ADD_FAILURE() << "the delete was refused";
    } catch (const std::exception& failure) {
        EXPECT_NE(std::string(failure.what()).find("ORA-02292"), std::string::npos)
            << failure.what();
    }
    // The row must be back in the dataset and the cache empty, or a later save would send the
    // refused delete again.
    EXPECT_EQ(this->Q_Condicao.RecordCount(), 1);
    EXPECT_EQ(this->Nome(), "30 DIAS");
    EXPECT_FALSE(this->Q_Condicao.UpdatesPending());
    EXPECT_FALSE(this->Database1().InTransaction());
    EXPECT_EQ(this->Condicoes(), std::vector<std::string>{"2 30 DIAS 5"});
    EXPECT_EQ(this->dialogs.Pending(), 0u);
}

// A login and a way of opening that must end in a locked window.
struct Abertura {
    const char* user;
    double company;
    bool consulta;
};

// Typing into an edit of a locked window is not locked; Quintoral_3's editor then asks before
// it drops what was typed, the others close without a word.
TYPED_TEST(EveryBase, ALookOnlyOpeningLocksAndTheNextOpeningWithRightsFindsAllEnabled) {
    auto* e = this->editor;
    // CARLA on company 1 and EDUARDA on company 2 are locked for want of update rights; ANA has
    // them and is locked because she opens the row to consult it.
    const Abertura aberturas[] = {{"CARLA", 1, false}, {"EDUARDA", 2, false}, {"ANA", 1, true}};
    for (const Abertura& abertura : aberturas) {
        SCOPED_TRACE(std::string(abertura.user) + (abertura.consulta ? " consulting" : ""));
        this->Connect(abertura.user, abertura.company);
        if (kQuintoral3<TypeParam>)
            this->dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
        this->WhileOpen(*e,
                        [&] {
                            if (abertura.consulta)
                                e->ConsultaRegistro(this->Q_Condicao);
                            else
                                e->AlteraRegistro(this->Q_Condicao);
                        },
                        {[&] {
                            this->ExpectLocked(true);
                            // The focus is placed by hand, because the show handler that does it
                            // is off while the window is locked.
                            ui::FocusByUser(*e->DBEdit_Nome);
                            ui::TypeText(*e->DBEdit_Nome, "Z");  // edits are not locked
                            this->Set("DESCONTO", "9");
                            this->SaiPeloTeclado();
                        }});
        EXPECT_EQ(this->dialogs.Pending(), 0u);
        this->ExpectRowAsRead();

        // The same editor object is opened again with full rights, so whatever the lock took away
        // has to be given back by this opening.
        this->Connect("ANA", 1);
        this->Altera({[&] {
            this->ExpectLocked(false);
            EXPECT_EQ(e->ActiveControl(), e->DBEdit_Nome) << "the show handler is back";
            ui::ClickControl(*e->B_Sair);
        }});
    }
}

TYPED_TEST(EveryBase, EnterMovesOnButAMemoKeepsIt) {
    auto* e = this->editor;
    this->Altera({[&] {
        ui::PressKey(*e->DBEdit_Nome, ui::VK_RETURN);
        EXPECT_EQ(e->ActiveControl(), e->DBEdit_Desconto);
        ui::FocusByUser(*e->Memo_Obs);
        // In a memo Enter belongs to the text, so the form must not use it to move to the next
        // control.
        ui::PressKey(*e->Memo_Obs, ui::VK_RETURN);
        EXPECT_EQ(e->ActiveControl(), e->Memo_Obs);
        ui::ClickControl(*e->B_Sair);
    }});
}

// Narrows the suite to the bases whose ExcluiRegistro takes the question flag and the result;
// TF_DetailGrid2 is called without them and would not compile here.
template <class Editor>
class AskingOptionally : public EveryBase<Editor> {};

using EditorsAskingOptionally =
    ::testing::Types<EditorDeCondicao<TF_DetailGrid5>, EditorDeCondicao<TCF_DetailGridXE>>;
TYPED_TEST_SUITE(AskingOptionally, EditorsAskingOptionally, BaseNames);

// One call of ExcluiRegistro: whether to ask, what the user answers, the result handed over and
// whether the row goes.
struct Resposta {
    const char* name;
    bool pergunta;
    int respostaDoUsuario;  // 0: nothing is asked
    int retorno;
    bool exclui;
};

// Once the user is asked, the result handed over does not count: mrYes with a No keeps the row,
// and 0 with a Yes deletes it. Without the question, mrYes is the one value of those tried that
// deletes.
TYPED_TEST(AskingOptionally, DeletesOnTheUsersYesOrOnTheYesResultGiven) {
    // clang-format off
    const Resposta respostas[] = {
        {"AskedAndNo",             true,  ui::mrNo,  ui::mrYes,    false},
        {"NotAskedAndZero",        false, 0,         0,            false},
        {"NotAskedAndCancel",      false, 0,         ui::mrCancel, false},
        {"NotAskedAndYesDeletes",  false, 0,         ui::mrYes,    true},
        {"AskedAndYesDeletes",     true,  ui::mrYes, 0,            true},
    };
    // clang-format on
    for (const char* linha : {"(3, '28 DIAS', 0)", "(4, '60 DIAS', 0)"})  // with no instalment
        shell::NewQuery(std::string("INSERT INTO ZEVRA.TESTE_CONDICAO VALUES ") + linha)->ExecSQL();
    // The rows went in through another query, so the dataset has to be opened again to see them.
    this->Q_Condicao.Close();
    this->Q_Condicao.Open();
    for (const Resposta& resposta : respostas) {
        SCOPED_TRACE(resposta.name);
        // Stands on a row without instalments. Two of the cases delete, so row 4 goes first and
        // then row 3, and condition 2 is left alone.
        this->Q_Condicao.Last();
        const std::vector<std::string> antes = this->Condicoes();
        if (resposta.respostaDoUsuario != 0)
            this->dialogs.Expect(DialogKind::Confirmation, kExcluir, resposta.respostaDoUsuario);
        this->editor->ExcluiRegistro(this->Q_Condicao, resposta.pergunta, resposta.retorno);
        EXPECT_EQ(this->dialogs.Pending(), 0u);
        EXPECT_EQ(this->Condicoes().size(), antes.size() - (resposta.exclui ? 1 : 0));
        EXPECT_FALSE(this->Database1().InTransaction());
    }
    // Two of the five cases ask; a question in one of the others would raise this number.
    EXPECT_EQ(this->dialogs.Asked().size(), 2u);
}

class RecordEditors : public editor_test::RecordEditorTest {};

TEST_F(RecordEditors, OnlyTheSecondBaseAsksInTheActiveLanguage) {
    auto* second = Make<EditorDeCondicao<TF_DetailGrid5>>(DS_Condicao);
    auto* first = Make<EditorDeCondicao<TF_DetailGrid2>>(DS_Condicao);
    // The language component must be found by its name among the editor's own components in both
    // bases.
    EXPECT_EQ(second->FindComponent("siLang_F_DetailGrid5"), second->siLang_F_DetailGrid5);
    EXPECT_EQ(first->FindComponent("siLang_F_DetailGrid2"), first->siLang_F_DetailGrid2);
    Dispatcher().SetActiveLanguage(lang::langEnglish);
    // Under English the second base asks in English, while the first keeps its Portuguese text.
    dialogs.Expect(DialogKind::Confirmation, "Do you delete record?", ui::mrNo)
        .Expect(DialogKind::Confirmation, kExcluir, ui::mrNo);
    second->ExcluiRegistro(Q_Condicao, true, 0);
    first->ExcluiRegistro(Q_Condicao);
    // Changed between two uses of the same editor, so the text must be taken when the question is
    // asked and not when the editor is made.
    Dispatcher().SetActiveLanguage(lang::langSpanish);
    dialogs.Expect(DialogKind::Confirmation, "Desea gravar el registro?", ui::mrNo);
    WhileOpen(*second, [&] { second->AlteraRegistro(Q_Condicao); }, {[&] {
        Q_Condicao.FieldByName("NOME").SetAsString("X");
        second->Close();
    }});
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// Far more lockable controls than any window of the module has.
TEST_F(RecordEditors, ManyControlsAreLockedAndGivenBack) {
    auto* editor = Make<TF_DetailGrid2>();
    for (int i = 0; i < 700; ++i) {
        auto* button = new ui::TSpeedButton(editor);
        button->SetName("B_Extra" + std::to_string(i));
    }
    // Counts over the components and not the controls, because the extra buttons have an owner but
    // no parent.
    const auto enabled = [&] {
        int count = 0;
        for (int i = 0; i < editor->ComponentCount(); ++i) {
            auto* button = dynamic_cast<ui::TSpeedButton*>(editor->Components(i));
            count += button != nullptr && button->Enabled();
        }
        return count;
    };
    Connect("CARLA", 1);
    WhileOpen(*editor, [&] { editor->AlteraRegistro(Q_Condicao); }, {[&] {
        EXPECT_EQ(enabled(), 1) << "only B_Sair";
        // The handler, 700 extra buttons with B_Novo and B_Grava, and 5 menu items: 708. This
        // editor has no grid, so nothing is added for one.
        EXPECT_EQ(editor->SavedObjectsCount(), 1 + 702 + 5);
        editor->Close();
    }});
    // The saved list must forget a button that is freed, or the next opening would reach for an
    // object that is gone. The count falls by one, to 707.
    editor->FindComponent("B_Extra0")->Free();  // a locked button goes before the next opening
    EXPECT_EQ(editor->SavedObjectsCount(), 1 + 701 + 5);
    Connect("ANA", 1);
    WhileOpen(*editor, [&] { editor->AlteraRegistro(Q_Condicao); }, {[&] {
        // The 699 extra buttons left and the base's three, B_Sair among them.
        EXPECT_EQ(enabled(), 702);
        editor->Close();
    }});
}

TEST_F(RecordEditors, AFailingRightsQueryEndsTheOpeningBeforeTheWindowShows) {
    auto* editor = Make<TF_DetailGrid2>();
    // Without its session the query for the user's rights fails. The exception must reach the
    // caller before the modal loop starts, which is why no WhileOpen is needed.
    Database1().Detach();
    EXPECT_THROW(editor->NovoRegistro(Q_Condicao), std::exception);
    EXPECT_FALSE(editor->Visible());
}

}  // namespace
