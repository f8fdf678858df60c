// Quintoral_3's record editor over a query that reads a view and writes the view's table
// through the statements the data layer generates from the update table and the provider
// flags, seen in the session's trace; the rights it checks before it writes; its title sort.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/detail_grid_xe.h"
#include "record_editor_fixture.h"
#include "ui/db_grid.h"
#include "ui/dialog_script.h"
#include "ui/input.h"

namespace {

using data::TDataSetState;
using framework::TCF_DetailGridXE;
using framework::TCF_Global_FormXE;
using ui::DialogKind;

constexpr const char* kGravar = "Dados alterados. Deseja gravar o registro?";
// Comes after a Yes to kGravar whose save was refused for want of a right; No to it keeps the
// window open.
constexpr const char* kDescartar =
    "Não foi possível gravar as alterações. Deseja descartá-las e fechar a tela?";
// The table's rows as Condicoes() renders them, with ID, NOME and DESCONTO parted by spaces: "2 30
// DIAS 5" is ID 2, name "30 DIAS", discount 5. Tests whose saves must write nothing compare
// against it.
const std::vector<std::string> kAntes{"1 A VISTA 0", "2 30 DIAS 5"};

class DetailGridXETest : public editor_test::RecordEditorTest {
  protected:
    void SetUp() override {
        RecordEditorTest::SetUp();
        // NOME_MAIUSCULO and PARCELAS are computed by the view and have no column in the table, so
        // a generated statement that named them would fail.
        ComoDono(
            "CREATE VIEW ZEVRA.V_TESTE_CONDICAO AS SELECT C.ID, C.NOME, C.DESCONTO, "
            "UPPER(C.NOME) NOME_MAIUSCULO, (SELECT COUNT(*) FROM ZEVRA.TESTE_PARCELA P "
            "WHERE P.ID_CONDICAO = C.ID) PARCELAS FROM ZEVRA.TESTE_CONDICAO C");
        Q_Visao.SetDatabaseName("Data_Base");
        Q_Visao.SQL().SetText("SELECT * FROM ZEVRA.V_TESTE_CONDICAO ORDER BY ID");
        Q_Visao.SetCachedUpdates(true);
        Q_Visao.SetUpdateTableName("ZEVRA.TESTE_CONDICAO");
        // Set in the handler because the fields are there once the query is open, and because the
        // tests that close and reopen the query get the flags again without repeating them.
        Q_Visao.AfterOpen = [](data::TDataSet& set) {
            TCF_Global_FormXE::SetFlagKey(set, {"ID"});
            TCF_Global_FormXE::SetFlagField(set, {"NOME_MAIUSCULO", "PARCELAS"}, 0);
        };
        Q_Visao.Open();
        DS_Visao.SetDataSet(&Q_Visao);
        // The result is dropped on purpose: the statements of the set-up must not show up in what
        // a test takes from the trace.
        TakeTrace();
    }

    void Set(const char* field, const std::string& text) {
        Q_Visao.FieldByName(field).SetAsString(text);
    }

    // Opens the editor on the row, or on a new one, runs the user's changes and saves.
    void Grava(bool novo, const std::function<void()>& muda) {
        // The first function opens the editor, the list holds the steps run while it is open. One
        // step is enough here because a save that succeeds also closes the window; where a save is
        // refused, the tests need a further step to leave.
        WhileOpen(*editor,
                  [&] {
                      if (novo)
                          editor->NovoRegistro(Q_Visao);
                      else
                          editor->AlteraRegistro(Q_Visao);
                  },
                  {[&] {
                      muda();
                      ui::ClickControl(*editor->B_Grava);
                  }});
    }

    // Declared before the data source that points to it, so it is destroyed after it.
    data::TQuery Q_Visao{"Q_Visao"};
    data::TDataSource DS_Visao{"DS_Visao"};
    TCF_DetailGridXE* editor = Make<TCF_DetailGridXE>();
};

// One save: the values typed, the exact statements expected in order, and the row the table must
// then hold.
struct Escrita {
    const char* name;
    bool novo;
    std::vector<std::pair<const char*, const char*>> valores;
    std::vector<std::string> comandos;
    std::string linha;  // the table's row of that ID afterwards
};

// The cases run on the same table and build on each other: the first renames row 1 to X, so the
// second, which sends nothing, still expects "1 X 0". The third leaves DESCONTO unset, so it is
// missing from the INSERT and the expected row "3 28 DIAS " ends in a bare space.
TEST_F(DetailGridXETest, WritesOnlyTheFlaggedColumnsIntoTheTable) {
    // clang-format off
    const Escrita escritas[] = {
        {"AChangeWritesTheChangedColumnByTheKey", false,
         {{"NOME", "X"}, {"NOME_MAIUSCULO", "Y"}, {"PARCELAS", "7"}},
         {"UPDATE ZEVRA.TESTE_CONDICAO SET NOME = :P1 WHERE ID = :P2\n"}, "1 X 0"},
        {"DisplayColumnsAloneSendNothing", false,
         {{"NOME_MAIUSCULO", "Y"}, {"PARCELAS", "9"}},
         {}, "1 X 0"},
        {"ANewRowWritesTheColumnsThatHoldAValue", true,
         {{"ID", "3"}, {"NOME", "28 DIAS"}, {"NOME_MAIUSCULO", "Z"}},
         {"INSERT INTO ZEVRA.TESTE_CONDICAO (ID, NOME) VALUES (:P1, :P2)\n"}, "3 28 DIAS "},
    };
    // clang-format on
    for (const Escrita& escrita : escritas) {
        SCOPED_TRACE(escrita.name);
        Grava(escrita.novo, [&] {
            for (const auto& [field, value] : escrita.valores)
                Set(field, value);
        });
        // Taking the writes also removes them, so the next case sees its own statements alone.
        EXPECT_EQ(TakeWrites(), escrita.comandos);
        // Read from the query after the save, so that a new row is looked up by the ID just typed.
        const std::string id = Q_Visao.FieldByName("ID").AsString();
        std::string linha;
        for (const std::string& row : Condicoes()) {
            // The space after the ID keeps 1 from matching a row such as 10. If no row matches,
            // linha stays empty and the comparison below fails.
            if (row.starts_with(id + " "))
                linha = row;
        }
        EXPECT_EQ(linha, escrita.linha);
        EXPECT_FALSE(Q_Visao.UpdatesPending());
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    // The last case left the query on the new row 3; this goes back to row 1 before the delete.
    Q_Visao.First();
    editor->ExcluiRegistro(Q_Visao, false, ui::mrYes);
    EXPECT_EQ(TakeWrites(),
              std::vector<std::string>{"DELETE FROM ZEVRA.TESTE_CONDICAO WHERE ID = :P1\n"});
}

// A row the database refuses and a row another session deleted in between both fail the save:
// the transaction is undone, the row is back in edit with the user's values, nothing stays.
TEST_F(DetailGridXETest, ARowThatFailsToApplyRaisesAndRollsBack) {
    // antes runs with the editor already open on the row, just before the save; erro is a part of
    // the message that must appear.
    struct Falha {
        const char* name;
        std::function<void()> antes;
        const char* erro;
    };
    // The order matters: the second case really deletes row 1 from the table, so a case after it
    // would find nothing to update.
    const Falha falhas[] = {
        {"RefusedByACheck", [&] { Set("DESCONTO", "150"); }, "ORA-02290"},
        {"GoneMeanwhile",
         [&] {
             // The row is removed after the editor has loaded it, so the UPDATE runs without a
             // database error but matches 0 rows, which the save must treat as a failure.
             ComoDono("DELETE FROM ZEVRA.TESTE_CONDICAO WHERE ID = 1");
             Set("DESCONTO", "10");
         },
         "alterou 0 registros em vez de 1"},
    };
    for (const Falha& falha : falhas) {
        SCOPED_TRACE(falha.name);
        errors.clear();
        WhileOpen(*editor, [&] { editor->AlteraRegistro(Q_Visao); },
                  {[&] {
                       falha.antes();
                       // Taken after antes, because the second case has by then removed row 1 and
                       // kAntes would no longer fit. What is checked is that the save itself
                       // changed nothing.
                       const std::vector<std::string> antes = Condicoes();
                       ui::ClickControl(*editor->B_Grava);
                       // Guards errors[0] below. A failed ASSERT leaves this function only, so the
                       // next step still runs and closes the window.
                       ASSERT_EQ(errors.size(), 1u);
                       EXPECT_NE(errors[0].find(falha.erro), std::string::npos) << errors[0];
                       EXPECT_TRUE(editor->Modal());
                       EXPECT_EQ(Q_Visao.State(), TDataSetState::dsEdit);
                       EXPECT_FALSE(Database1().InTransaction());
                       // The statement did reach the database, so the unchanged rows below come
                       // from the rollback and not from a save that was never tried.
                       EXPECT_EQ(TakeWrites().size(), 1u);
                       EXPECT_EQ(Condicoes(), antes);
                   },
                   [&] {
                       // The row is still in edit with the user's values, so closing asks again;
                       // No drops them and lets the window go.
                       dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
                       ui::ClickControl(*editor->B_Sair);
                   }});
        // No must also clear the cached update, or the refused change would be sent with a later
        // save.
        EXPECT_FALSE(Q_Visao.UpdatesPending());
    }
}

struct Recusa {
    const char* name;
    const char* user;
    bool novo;
    const char* mensagem;
};

// Without the right the save is refused with a message, nothing is written, No to dropping the
// changes keeps the window, and the closing question still comes, so that the user decides
// about what was typed.
TEST_F(DetailGridXETest, ASaveTheRightsForbidIsRefusedAndTheQuestionStays) {
    const Recusa recusas[] = {
        {"ChangeWithoutTheUpdateRight", "CARLA", false,
         "Usuário sem permissão para alterar o registro."},
        {"NewRowWithoutTheInsertRight", "BRUNO", true,
         "Usuário sem permissão para incluir o registro."},
    };
    for (const Recusa& recusa : recusas) {
        SCOPED_TRACE(recusa.name);
        // The query is reopened after the change of user, so that the editor works on rows read in
        // the new session.
        Connect(recusa.user, 1);
        Q_Visao.Close();
        Q_Visao.Open();
        errors.clear();
        // The first Ctrl+F4 uses two answers: Yes tries the save, which is refused, and No to
        // discarding keeps the window. The second Ctrl+F4 uses the third answer, No, and closes
        // it.
        dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrYes)
            .Expect(DialogKind::Confirmation, kDescartar, ui::mrNo)
            .Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
        WhileOpen(*editor,
                  [&] {
                      if (recusa.novo)
                          editor->NovoRegistro(Q_Visao);
                      else
                          editor->AlteraRegistro(Q_Visao);
                  },
                  {[&] {
                       Set("ID", recusa.novo ? "3" : "1");
                       Set("NOME", "X");
                       // The save is reached through the closing question because the save button
                       // is disabled for a user without the update right, as a later test checks
                       // for CARLA.
                       ui::PressKey(*editor, ui::VK_F4, {.ctrl = true});
                   },
                   [&] {
                       EXPECT_EQ(errors, std::vector<std::string>{recusa.mensagem});
                       EXPECT_TRUE(editor->Modal()) << "Yes is refused";
                       ui::PressKey(*editor, ui::VK_F4, {.ctrl = true});
                   }});
        // Nothing left over means that all three questions were asked.
        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_EQ(TakeWrites(), std::vector<std::string>{});
        EXPECT_EQ(Condicoes(), kAntes);
    }
}

TEST_F(DetailGridXETest, ADeleteWithoutTheDeleteRightIsRefused) {
    Connect("DANIEL", 1);
    Q_Visao.Close();
    Q_Visao.Open();
    try {
        // Called without an open editor, so the refusal arrives here as an exception and not in
        // errors.
        editor->ExcluiRegistro(Q_Visao, false, ui::mrYes);
        // FAIL records the failure and returns from the test, so a delete that goes through does
        // not end in the catch below.
        FAIL() << "deleted";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Usuário sem permissão para excluir o registro.");
    }
    EXPECT_EQ(TakeWrites(), std::vector<std::string>{});
    EXPECT_EQ(Condicoes(), kAntes);
}

TEST_F(DetailGridXETest, AnUnchangedRowClosesWithoutAQuestionAlsoWithoutTheRight) {
    Connect("CARLA", 1);
    Q_Visao.Close();
    Q_Visao.Open();
    WhileOpen(*editor, [&] { editor->AlteraRegistro(Q_Visao); }, {[&] {
        EXPECT_FALSE(editor->B_Grava->Enabled()) << "locked";
        ui::PressKey(*editor, ui::VK_F4, {.ctrl = true});
    }});
    // With nothing changed there is nothing to decide, so not even the save question may appear.
    EXPECT_EQ(dialogs.Asked().size(), 0u);
}

// A descendant whose own checks before a save refuse: the save buttons and Yes to the closing
// question save nothing, and the window stays open until the user answers No.
class EditorComChecagem : public TCF_DetailGridXE {
  public:
    using TCF_DetailGridXE::TCF_DetailGridXE;
    // Counts the calls, so that the test can tell a save that skipped the checks from one they
    // refused.
    bool PodeGravar() override {
        ++checagens;
        return aprova;
    }
    // Switched to true halfway through the test, so that the same editor shows both outcomes.
    bool aprova = false;
    int checagens = 0;
};

TEST_F(DetailGridXETest, TheDescendantsChecksComeBeforeEverySave) {
    auto* checado = Make<EditorComChecagem>();
    dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrYes)
        .Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
    WhileOpen(*checado, [&] { checado->AlteraRegistro(Q_Visao); },
              {[&] {
                   // Without a change, closing would not ask and the Yes path would go untested.
                   Set("NOME", "X");
                   ui::ClickControl(*checado->B_Grava);
                   ui::ClickControl(*checado->B_Novo);
                   EXPECT_TRUE(checado->Modal());
                   ui::PressKey(*checado, ui::VK_F4, {.ctrl = true});
               },
               [&] {
                   EXPECT_TRUE(checado->Modal()) << "Yes is refused by the checks";
                   ui::PressKey(*checado, ui::VK_F4, {.ctrl = true});
               }});
    // One call each for B_Grava, B_Novo and the Yes to the closing question. The final No saves
    // nothing and so asks for no check.
    EXPECT_EQ(checado->checagens, 3);
    EXPECT_EQ(TakeWrites(), std::vector<std::string>{});
    EXPECT_EQ(Condicoes(), kAntes);

    checado->aprova = true;
    WhileOpen(*checado, [&] { checado->AlteraRegistro(Q_Visao); }, {[&] {
        Set("NOME", "Y");
        ui::ClickControl(*checado->B_Grava);
    }});
    EXPECT_EQ(Condicoes(), (std::vector<std::string>{"1 Y 0", "2 30 DIAS 5"}));
    // errors is not cleared between the two runs, so this also shows that a refusal by the checks
    // reports no error of its own.
    EXPECT_TRUE(errors.empty());
}

TEST_F(DetailGridXETest, ATitleClickSortsAscendingWithOneSortLine) {
    Q_Visao.Close();
    // Starts without a sort, so that the line found at the end can only come from the title
    // clicks.
    Q_Visao.SQL().SetText("SELECT * FROM ZEVRA.V_TESTE_CONDICAO");
    Q_Visao.Open();
    auto* grid = new ui::TDBGrid(editor);
    grid->SetParent(editor);
    grid->SetDataSource(&DS_Visao);
    for (const char* campo : {"NOME", "DESCONTO"}) {
        grid->Columns().Add().FieldName = campo;
    }
    grid->Columns().Changed();
    // Clicks NOME, then DESCONTO twice: the second column must replace the first, and the repeated
    // click must neither add a line nor turn the order round.
    for (int coluna : {0, 1, 1}) {
        editor->CliqueTitulo(&grid->Columns()[coluna]);
        const std::string sql = Q_Visao.SQL().Text();
        // The first and the last match are the same when there is one sort line. The quote in the
        // pattern keeps the marker comment "Clausula ORDER BY" from counting. Having no sort line
        // would pass too, which the full text below rules out.
        EXPECT_EQ(sql.find("ORDER BY \""), sql.rfind("ORDER BY \"")) << sql;
    }
    EXPECT_EQ(Q_Visao.SQL().Text(),
              "SELECT * FROM ZEVRA.V_TESTE_CONDICAO\n/* Clausula WHERE */\n"
              "/* Clausula ORDER BY */\nORDER BY \"DESCONTO\"\n");
    EXPECT_TRUE(Q_Visao.Active());
    // Ascending order puts the discount 0 before 5; a descending sort would show 5 here.
    EXPECT_EQ(Q_Visao.FieldByName("DESCONTO").AsString(), "0");
}

}  // namespace
