// The multi-select lookup on the demo users (BRUNO made inactive), driven offscreen as the
// user drives it: what Open hands back in each mode, the active-flag panel and its colours,
// the selection buttons, the keys, the resets, and a statement that does not open.
#include <gtest/gtest.h>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/erro_form.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global5_report.h"
#include "support/module_test.h"
#include "support/real_input.h"
#include "ui/application.h"
#include "ui/dialog_script.h"
#include "ui/input.h"

namespace {

using framework::TF_PesquisaGlobal5Report;
using framework::TParametrosPesquisa;

constexpr const char* kInformeSituacao = "Informe uma das situações, \"Ativo\" ou \"Inativo\" !";
// A TColor keeps red in the low byte, then green, then blue: red 10, green 36 and blue 106 give
// 0x6A240A.
constexpr ui::TColor kAzulSelecao = 10 | (36 << 8) | (106 << 16);
// BRUNO arrives ticked through SEL and the ORDER BY fixes the rows as 0 ANA, 1 BRUNO, 2 CARLA,
// which the row numbers in the tests rely on. The text does not mention ATIVO, so BRUNO is listed
// although he is inactive.
constexpr const char* kTresUsuarios =
    "SELECT CASE WHEN USUARIO = 'BRUNO' THEN 1 ELSE 0 END SEL, USUARIO, NOME "
    "FROM ZEVRA.USUARIO WHERE USUARIO IN ('ANA', 'BRUNO', 'CARLA') ORDER BY USUARIO";
constexpr const char* kComAtivo = "SELECT USUARIO, NOME, ATIVO FROM ZEVRA.USUARIO ORDER BY USUARIO";

// A null list becomes an empty vector, so the result of a cancelled use can be compared like any
// other. Tests that must tell null from an empty list compare the pointer itself.
std::vector<std::string> Items(const rtl::TStringList* list) {
    std::vector<std::string> items;
    for (int i = 0; list != nullptr && i < list->Count(); ++i)
        items.push_back((*list)[i]);
    return items;
}

// The expected defaults are written out as literals, apart from Sql, so a changed default in the
// struct fails here instead of being accepted.
bool IsReset(const TParametrosPesquisa& p) {
    const TParametrosPesquisa reset;
    return p.Sql == reset.Sql && p.ResultField == 1 && p.DefaultField == 2 &&
           p.DefaultOperator == 3 && p.nomeCampoAtivo.empty() &&
           p.Style == framework::pgWordSearch && !p.utilizaMultiplasSelecao &&
           !p.EscondeCheckAtivoInativo;
}

class PesquisaGlobal5ReportTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // Done before the window exists, this leaves four active users out of five; the row counts
        // 4 and 5 in the tests come from here.
        Session().execute("UPDATE ZEVRA.USUARIO SET ATIVO = 0 WHERE USUARIO = 'BRUNO'");
        window_ = ui::CreateForm<TF_PesquisaGlobal5Report>(nullptr);
    }
    void TearDown() override {
        window_->Free();
        ModuleTest::TearDown();
    }

    // Opens the lookup; `user` acts while it is shown and closes it.
    std::unique_ptr<rtl::TStringList> Open(const std::function<void()>& user = {}) {
        // Context object of the timer below. If Open returns without having run the event loop, as
        // it may when the statement fails, destroying this object cancels the pending call, which
        // would otherwise run later with dangling references.
        QObject shown;
        if (user) {
            // A zero timer fires once an event loop runs, which here is the one Open runs while
            // the window is shown. The script therefore has to be scheduled before Open is called.
            QTimer::singleShot(0, &shown, [&] {
                user();
                // A script that forgets to end the use would leave Open waiting forever, so the
                // failure is recorded and the window cancelled. A use that has already confirmed
                // has a ModalResult and is left alone.
                if (window_->Visible() && window_->ModalResult() == ui::mrNone) {
                    ADD_FAILURE() << "the lookup is still open";
                    window_->B_Cancela->Click();
                }
            });
        }
        return window_->Open();
    }

    // These are the window's own parameters, not a copy. Each use resets them, so they must be
    // filled in again before the next Open.
    TParametrosPesquisa& Parametros() { return window_->parametrosPesquisa; }
    ui::TcxGridDBTableView& View() { return *window_->cxGrid1DBTableView1; }

    // The texts of one shown column, row by row.
    std::vector<std::string> Shown(int column) {
        // The column number counts the shown columns, not the fields of the statement: with
        // kComAtivo, ATIVO has no column of its own.
        std::vector<std::string> texts;
        for (int row = 0; row < View().RowCount(); ++row)
            texts.push_back(View().PaintRow(row).texts.at(column));
        return texts;
    }
    std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (int column = 0; column < View().ShownColumnCount(); ++column)
            captions.push_back(View().ColumnCaption(column));
        return captions;
    }
    // Reads the first shown column, so it suits statements opened for multiple selection, where
    // SEL stands there: 1 is ticked, 0 is not.
    std::vector<int> Ticks() {
        std::vector<int> ticks;
        for (int row = 0; row < View().RowCount(); ++row)
            ticks.push_back(View().PaintRow(row).checks.at(0));
        return ticks;
    }
    void PressInGrid(ui::Word key) { ui::PressKey(*window_->cxGrid1, key); }

    void UseMultiSelect(const char* sql) {
        Parametros().Sql = sql;
        Parametros().utilizaMultiplasSelecao = true;
    }

    TF_PesquisaGlobal5Report* window_ = nullptr;
};

TEST_F(PesquisaGlobal5ReportTest, MultiSelectReturnsTheResultFieldOfTheTickedRowsInRowOrder) {
    UseMultiSelect(kTresUsuarios);
    // SEL is not counted among the result fields, so 2 means NOME although it is the third field
    // of the statement.
    Parametros().ResultField = 2;
    auto chosen = Open([&] {
        EXPECT_TRUE(window_->pnlMultiplasSelecao->Visible());
        EXPECT_FALSE(window_->pnlAtivo->Visible());
        EXPECT_EQ(Captions(), (std::vector<std::string>{" ", "USUARIO", "NOME"}))
            << "SEL in the untitled check-box column";
        EXPECT_EQ(window_->ComboBox1->Items(), (std::vector<std::string>{"USUARIO", "NOME"}));
        EXPECT_EQ(window_->ComboBox1->Text(), "NOME");
        EXPECT_EQ(window_->ComboBox2->Text(), "Contendo");
        EXPECT_EQ(Ticks(), (std::vector<int>{0, 1, 0}));
        // The ticks are made from the bottom up, CARLA before ANA, so that the result below can
        // tell row order from the order of ticking.
        View().CellToggled(2, 0);  // the user ticks CARLA
        View().CellToggled(1, 0);  // and unticks BRUNO
        View().CellToggled(0, 0);  // and ticks ANA
        PressInGrid(ui::VK_RETURN);
    });
    EXPECT_EQ(Items(chosen.get()), (std::vector<std::string>{"Ana Ribeiro", "Carla Mendes"}));
    EXPECT_TRUE(IsReset(Parametros()));
    EXPECT_FALSE(window_->Query->Active());
    EXPECT_TRUE(errors.empty());
}

// The search made at showing does not take the text typed for another table: that lookup
// starts empty and lists every active row.
TEST_F(PesquisaGlobal5ReportTest, AnotherTableStartsWithAnEmptySearch) {
    Parametros().Sql = kTresUsuarios;
    Open([&] {
        support::Type("an");
        support::Press(Qt::Key_Escape);
    });
    // Both statements read ZEVRA.USUARIO, so it is the different statement text that empties the
    // search here; the F3 test below shows the text kept for an equal statement. Had "an" been
    // kept and applied to NOME, "Carla Mendes" would be missing from the four rows.
    Parametros().Sql = kComAtivo;
    Open([&] {
        EXPECT_EQ(support::FocusedText(), "");
        EXPECT_EQ(Shown(0).size(), 4u) << "the demo's active users, BRUNO made inactive";
        support::Press(Qt::Key_Escape);
    });
    EXPECT_TRUE(errors.empty());
}

TEST_F(PesquisaGlobal5ReportTest, AOneRowResultConfirmsByItselfWithEveryFieldTickedOrNot) {
    UseMultiSelect("SELECT 0 SEL, USUARIO, NOME FROM ZEVRA.USUARIO WHERE USUARIO = 'CARLA'");
    // Open gets no script, so nothing but the lookup itself can end this use. The row is returned
    // although SEL is 0, and with all its fields, SEL included, although ResultField is still 1.
    EXPECT_EQ(Items(Open().get()), (std::vector<std::string>{"0", "CARLA", "Carla Mendes"}));
    EXPECT_TRUE(IsReset(Parametros()));
}

TEST_F(PesquisaGlobal5ReportTest, SingleSelectionReturnsEveryFieldOfTheConfirmedRow) {
    Parametros().Sql = "SELECT USUARIO, NOME, EMAIL FROM ZEVRA.USUARIO ORDER BY USUARIO";
    auto chosen = Open([&] {
        EXPECT_FALSE(window_->pnlMultiplasSelecao->Visible());
        EXPECT_EQ(Captions(), (std::vector<std::string>{"USUARIO", "NOME", "EMAIL"}));
        EXPECT_EQ(View().RowCount(), 5);
        // Row numbers start at zero: 3 is DANIEL, after ANA, BRUNO and CARLA. ResultField stays at
        // 1 but does not narrow a single selection.
        View().RowPicked(3, 1);
        PressInGrid(ui::VK_RETURN);
    });
    EXPECT_EQ(Items(chosen.get()),
              (std::vector<std::string>{"DANIEL", "Daniel Souza", "daniel@zevra.example"}));
}

TEST_F(PesquisaGlobal5ReportTest, DoubleClickTicksTheRowAndConfirms) {
    UseMultiSelect(kTresUsuarios);
    auto chosen = Open([&] {
        // The pick makes CARLA the current row without ticking her; the double click does that.
        // BRUNO is in the result because the statement brought him ticked.
        View().RowPicked(2, 1);
        ui::DoubleClickControl(*window_->cxGrid1);
    });
    EXPECT_EQ(Items(chosen.get()), (std::vector<std::string>{"BRUNO", "CARLA"}));
}

TEST_F(PesquisaGlobal5ReportTest, SelectionButtonsVisitEveryRowAndKeepTheCurrentOne) {
    UseMultiSelect(kTresUsuarios);
    auto chosen = Open([&] {
        // Row 1 of the view is record 2 of the query, since RecNo counts from one. The buttons
        // change all the rows, yet RecNo must still be 2 afterwards.
        View().RowPicked(1, 1);
        window_->btnInverterSelecao->Click();
        EXPECT_EQ(Ticks(), (std::vector<int>{1, 0, 1}));
        EXPECT_EQ(window_->Query->RecNo(), 2);
        window_->btnSelecionarTodos->Click();
        EXPECT_EQ(Ticks(), (std::vector<int>{1, 1, 1}));
        window_->btnDesmarcarTodos->Click();
        EXPECT_EQ(Ticks(), (std::vector<int>{0, 0, 0}));
        // Inverting after everything was cleared ticks all three rows, which is why the result
        // holds every login.
        window_->btnInverterSelecao->Click();
        EXPECT_EQ(window_->Query->RecNo(), 2);
        window_->B_OK->Click();
    });
    EXPECT_EQ(Items(chosen.get()), (std::vector<std::string>{"ANA", "BRUNO", "CARLA"}));
}

// The flag decides more than the panel's visibility: the expected field name and the row count, 4
// or 5, follow from it.
struct ActiveFieldCase {
    const char* name;
    const char* sql;
    bool panel;
};

class ActiveField : public PesquisaGlobal5ReportTest,
                    public ::testing::WithParamInterface<ActiveFieldCase> {};

TEST_P(ActiveField, AMentionOfAtivoAnywhereTurnsThePanelOn) {
    const ActiveFieldCase& c = GetParam();
    Parametros().Sql = c.sql;
    Open([&] {
        EXPECT_EQ(window_->pnlAtivo->Visible(), c.panel);
        EXPECT_EQ(window_->grdAtivo->FieldName, c.panel ? "ATIVO" : "");
        EXPECT_EQ(Parametros().nomeCampoAtivo, c.panel ? "ATIVO" : "");
        // With the panel off there is no filter, so inactive BRUNO is counted too. The two boxes
        // keep the same state in both cases, so their state alone does not say whether a filter
        // applies.
        EXPECT_EQ(View().RowCount(), c.panel ? 4 : 5) << "opens limited to the active rows";
        EXPECT_TRUE(window_->chkAtivos->Checked());
        EXPECT_FALSE(window_->chkInativos->Checked());
        PressInGrid(ui::VK_ESCAPE);
    });
    EXPECT_TRUE(errors.empty());
}

// In InsideAnotherWord the name occurs merely within a string literal, as part of INATIVOS. The
// filter can still work because U.* brings the ATIVO column into the result.
INSTANTIATE_TEST_SUITE_P(
    Statements, ActiveField,
    ::testing::Values(
        ActiveFieldCase{"AsAField", kComAtivo, true},
        ActiveFieldCase{"InLowerCase", "select usuario, nome, ativo from zevra.usuario", true},
        ActiveFieldCase{"InsideAnotherWord",
                        "SELECT U.* FROM ZEVRA.USUARIO U WHERE U.NOME NOT LIKE '%INATIVOS%'", true},
        ActiveFieldCase{"NotMentioned", "SELECT USUARIO, NOME FROM ZEVRA.USUARIO", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PesquisaGlobal5ReportTest, BothSituationsShowEveryRowAndTheInactiveInRed) {
    Parametros().Sql = kComAtivo;
    auto chosen = Open([&] {
        EXPECT_EQ(Shown(0), (std::vector<std::string>{"ANA", "CARLA", "DANIEL", "EDUARDA"}));
        EXPECT_EQ(Captions(), (std::vector<std::string>{"USUARIO", "NOME"}))
            << "the active field is not shown";
        ui::ClickControl(*window_->chkInativos);
        EXPECT_EQ(Shown(0),
                  (std::vector<std::string>{"ANA", "BRUNO", "CARLA", "DANIEL", "EDUARDA"}));
        // With both boxes ticked the condition on the active field is left out altogether, rather
        // than widened to accept both values.
        EXPECT_EQ(window_->Query->SQL().Text().find("\"ATIVO\" ="), std::string::npos);
        // Row 0 is the current row and wears the selection colours, so red and black are checked
        // on rows 1 and 2 instead.
        const ui::TGridPaintedRow current = View().PaintRow(0);
        EXPECT_EQ(current.styles[0].Color, kAzulSelecao);
        EXPECT_EQ(current.styles[0].Font.Color, ui::clWhite);
        EXPECT_EQ(View().PaintRow(1).styles[1].Font.Color, ui::clRed) << "BRUNO";
        EXPECT_EQ(View().PaintRow(2).styles[1].Font.Color, ui::clBlack);
        // Only the inactive ones: BRUNO alone, who confirms by himself.
        ui::ClickControl(*window_->chkAtivos);
    });
    // The last value, "0", is ATIVO: a field without a column in the grid is still returned.
    EXPECT_EQ(Items(chosen.get()), (std::vector<std::string>{"BRUNO", "Bruno Costa", "0"}));
}

TEST_F(PesquisaGlobal5ReportTest, NoSituationTickedShowsTheMessageAndChangesNothing) {
    Parametros().Sql = kComAtivo;
    // Registered before the window opens, so the message is already expected when the click brings
    // it up; Pending at 0 then proves that it appeared.
    dialogs.Expect(ui::DialogKind::Information, kInformeSituacao);
    auto chosen = Open([&] {
        const std::string statement = window_->Query->SQL().Text();
        // This clears the one box that was ticked. The lookup must refuse the empty choice and
        // leave the statement and its four rows as they were.
        ui::ClickControl(*window_->chkAtivos);
        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_EQ(window_->Query->SQL().Text(), statement);
        EXPECT_EQ(View().RowCount(), 4);
        PressInGrid(ui::VK_ESCAPE);
    });
    EXPECT_EQ(chosen, nullptr);
}

TEST_F(PesquisaGlobal5ReportTest, HiddenSituationBoxesStillFilter) {
    Parametros().Sql = kComAtivo;
    Parametros().EscondeCheckAtivoInativo = true;
    Open([&] {
        // The parameter hides the boxes and not the panel that holds them; the active filter stays
        // in force, hence 4 rows and not 5.
        EXPECT_TRUE(window_->pnlAtivo->Visible());
        EXPECT_FALSE(window_->chkAtivos->Visible());
        EXPECT_EQ(View().RowCount(), 4);
        PressInGrid(ui::VK_ESCAPE);
    });
}

// When closes is true, the test skips focusInGrid and rows, because the use has ended by then.
struct TypedSearchCase {
    const char* name;
    const char* typed;
    bool closes;
    bool focusInGrid;
    int rows;
};

class TypedSearch : public PesquisaGlobal5ReportTest,
                    public ::testing::WithParamInterface<TypedSearchCase> {};

TEST_P(TypedSearch, EnterInTheSearchTextSearchesThenMovesToTheGrid) {
    const TypedSearchCase& c = GetParam();
    Parametros().Sql = "SELECT USUARIO, NOME FROM ZEVRA.USUARIO ORDER BY USUARIO";
    auto chosen = Open([&] {
        EXPECT_EQ(window_->ActiveControl(), window_->Word_Search);
        // The search button depends on there being text: disabled while the box is empty, enabled
        // once something is typed.
        EXPECT_FALSE(window_->B_Localiza->Enabled());
        ui::TypeText(*window_->Word_Search, c.typed);
        EXPECT_TRUE(window_->B_Localiza->Enabled());
        ui::PressKey(*window_->Word_Search, ui::VK_RETURN);
        if (c.closes)
            return;
        // Focus goes to the grid when nothing matched, but stays in the text when several rows
        // did.
        EXPECT_EQ(window_->ActiveControl() == window_->cxGrid1, c.focusInGrid);
        EXPECT_EQ(View().RowCount(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(window_->Query->RecNo(), 1);
        }
        ui::PressKey(*window_->Word_Search, ui::VK_ESCAPE);
    });
    const std::vector<std::string> bruno{"BRUNO", "Bruno Costa"};
    EXPECT_EQ(Items(chosen.get()), c.closes ? bruno : std::vector<std::string>());
    EXPECT_EQ(window_->Word_Search->Text(), c.typed) << "the text stays for the next use";
}

// With the default parameters the search is "Contendo" on NOME. "bru" finds "Bruno Costa" alone,
// so case is ignored, and "a" occurs in all five names.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedSearch,
    ::testing::Values(TypedSearchCase{"OneMatchConfirms", "bru", true, false, 1},
                      TypedSearchCase{"SeveralMatchesStayInTheText", "a", false, false, 5},
                      TypedSearchCase{"NoMatchMovesToTheGrid", "zzz", false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PesquisaGlobal5ReportTest, F3SearchesWithTheChosenFieldOperatorAndCase) {
    // Every use resets the parameters.
    const auto logins = [this] {
        Parametros().Sql = "SELECT USUARIO, NOME FROM ZEVRA.USUARIO ORDER BY USUARIO";
        Parametros().DefaultField = 1;
        Parametros().DefaultOperator = 1;  // "Iniciado"
    };
    // The case choice lives in the window's radio buttons, not in the parameters, so it survives
    // the reset between the two uses below.
    window_->RadioIdentico->SetChecked(true);
    logins();
    Open([&] {
        window_->Word_Search->SetText("d");  // kept for the same statement's next opening
        PressInGrid(ui::VK_ESCAPE);
    });
    logins();
    auto chosen = Open([&] {
        // The kept "d" is applied as soon as the same statement opens again. The logins are in
        // capitals, so an exact-case search finds none.
        EXPECT_EQ(View().RowCount(), 0) << "no login starts with d as typed";
        window_->RadioMaiuscula->SetChecked(true);
        // Ignoring case, DANIEL is the one login that starts with d, and a single match confirms
        // without a further key.
        ui::PressKey(*window_->Word_Search, ui::VK_F3);
    });
    EXPECT_EQ(Items(chosen.get()), (std::vector<std::string>{"DANIEL", "Daniel Souza"}));
}

TEST_F(PesquisaGlobal5ReportTest, DefaultsBeyondTheListsChooseTheEntryAtThatEnd) {
    UseMultiSelect("SELECT 0 SEL, USUARIO FROM ZEVRA.USUARIO");
    Parametros().DefaultOperator = 0;
    Open([&] {
        // SEL is not offered for searching, which leaves one entry; 2 falls back to the last. An
        // operator of 0 likewise falls to the first, "Iniciado".
        EXPECT_EQ(window_->ComboBox1->Text(), "USUARIO") << "DefaultField 2 of one field";
        EXPECT_EQ(window_->ComboBox2->Text(), "Iniciado");
        EXPECT_EQ(View().RowCount(), 5);
        PressInGrid(ui::VK_ESCAPE);
    });
    EXPECT_TRUE(errors.empty());
}

struct EndingCase {
    const char* name;
    std::function<void(TF_PesquisaGlobal5Report&)> end;
};

class Ending : public PesquisaGlobal5ReportTest,
               public ::testing::WithParamInterface<EndingCase> {};

// Five parameters are moved away from their defaults first, so a reset that skips one of them is
// noticed.
TEST_P(Ending, EveryEndOfAUseResetsTheParameters) {
    UseMultiSelect("SELECT 0 SEL, USUARIO, ATIVO FROM ZEVRA.USUARIO");
    Parametros().nomeCampoAtivo = "ATIVO";
    Parametros().EscondeCheckAtivoInativo = true;
    Parametros().DefaultField = 1;
    Open([&] { GetParam().end(*window_); });
    EXPECT_TRUE(IsReset(Parametros()));
}

// Esc is sent to the window itself here, whereas other tests send it to the grid or the search
// text.
INSTANTIATE_TEST_SUITE_P(
    Ends, Ending,
    ::testing::Values(
        EndingCase{"Confirmed", [](TF_PesquisaGlobal5Report& w) { w.B_OK->Click(); }},
        EndingCase{"Cancelled", [](TF_PesquisaGlobal5Report& w) { w.B_Cancela->Click(); }},
        EndingCase{"EscPressed",
                   [](TF_PesquisaGlobal5Report& w) { ui::PressKey(w, ui::VK_ESCAPE); }},
        EndingCase{"ClosedByTheTitleBar", [](TF_PesquisaGlobal5Report& w) { w.Close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PesquisaGlobal5ReportTest, ANewWindowStartsWithTheResetParameters) {
    EXPECT_TRUE(IsReset(Parametros()));
}

TEST_F(PesquisaGlobal5ReportTest, AStatementThatDoesNotOpenIsReportedAndGivesNull) {
    UseMultiSelect("SELECT 0 SEL, CODIGO FROM ZEVRA.TABELA_QUE_NAO_EXISTE");
    EXPECT_EQ(Open(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // ORA-00942 is Oracle's error for a table or view that does not exist. The failure arrives as
    // a reported message and a null result, not as an exception, and the parameters are reset all
    // the same.
    EXPECT_NE(errors[0].find("ORA-00942"), std::string::npos) << errors[0];
    EXPECT_TRUE(IsReset(Parametros()));
    EXPECT_FALSE(window_->Visible());
}

TEST_F(PesquisaGlobal5ReportTest, AResultFieldOutsideTheStatementIsReportedAndGivesNull) {
    UseMultiSelect(kTresUsuarios);
    // Without SEL the statement has two fields, USUARIO and NOME, so 3 is the first number past
    // the end. Unlike DefaultField, which falls back to the last entry, a ResultField out of range
    // is an error.
    Parametros().ResultField = 3;
    EXPECT_EQ(Open([&] { window_->B_OK->Click(); }), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Campo de resultado 3"), std::string::npos) << errors[0];
    EXPECT_TRUE(IsReset(Parametros()));
}

}  // namespace
