// The lookup whose statement the caller writes: the word search in its three match modes,
// the keys of the search panel and the grid, the confirmed row's columns in Results, and a
// cancel that returns Null and keeps them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pesquisa_global.h"
#include "lookup_test_fixture.h"
#include "rtl/exceptions.h"
#include "ui/input.h"

namespace {

using framework::TF_PesquisaGlobal;
using lookup_test::LookupTest;

// Each test writes a statement, hands its steps to WhileShown and then calls Open, which runs them
// while the window is modal. The base fixture is set up before the window is created and taken
// down after it is freed.
class PesquisaGlobalTest : public LookupTest {
  protected:
    void SetUp() override {
        LookupTest::SetUp();
        lookup_ = ui::CreateForm<TF_PesquisaGlobal>(nullptr);
    }
    void TearDown() override {
        lookup_->Free();
        LookupTest::TearDown();
    }

    // The caller's statement, as the module's callers write it.
    void WriteStatement(bool wordSearch, int resultField) {
        // The text comes first because the parameters are those it names. The caller fills
        // :minimo, while :wordsearch is left to the lookup. With a minimum of 1000 the range
        // covers 1001, 1002 and 1003.
        lookup_->Query->SQL().SetText(
            "select codigo_entidade codigo, nome, e_mail from zevra_ven.entidade\n"
            "where upper(nome) like :wordsearch and codigo_entidade between :minimo and 1003\n"
            "order by codigo_entidade");
        lookup_->Query->ParamByName("minimo").SetAsInteger(1000);
        lookup_->WordSearch = wordSearch;
        // Counted from 1 in the select list: 1 is the code, 2 the name and 3 the e-mail.
        lookup_->ResultField = resultField;
    }

    // Uses the alias CODIGO, which the statements in these tests give to codigo_entidade.
    std::vector<std::string> Codigos() { return Column(*lookup_->Query, "CODIGO"); }

    TF_PesquisaGlobal* lookup_ = nullptr;
};

// Takes two Enters: the first searches and moves to the grid even though a single row is left, and
// the second confirms that row.
TEST_F(PesquisaGlobalTest, EnterSearchesThenConfirmsAndResultsHoldTheRow) {
    WriteStatement(true, 2);
    WhileShown(*lookup_, [&] {
        EXPECT_TRUE(lookup_->Panel_Pesquisa->Visible());
        EXPECT_TRUE(lookup_->Word_Search->Focused());
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"1001", "1002", "1003"}));
        ui::TypeText(*lookup_->Word_Search, " serra ");
        ui::PressKey(*lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_EQ(Codigos(), std::vector<std::string>{"1003"});
        EXPECT_TRUE(lookup_->DBGrid1->Focused());
        ui::PressKey(*lookup_->DBGrid1, ui::VK_RETURN);
    });
    EXPECT_EQ(lookup_->Open().ToString(), "Transportes Serra do Mar Ltda");
    // Open closes the query before returning, so the confirmed row can only be read from Results.
    EXPECT_FALSE(lookup_->Query->Active());
    EXPECT_EQ(lookup_->GetResults(1).ToInteger(), 1003);
    EXPECT_EQ(lookup_->GetResults(2).ToString(), "Transportes Serra do Mar Ltda");
    // An empty column of the row gives Null, while a position outside 1 to 3 throws, so the two
    // cases cannot be confused.
    EXPECT_TRUE(lookup_->GetResults(3).IsNull());
    EXPECT_THROW(lookup_->GetResults(4), rtl::Exception);
    EXPECT_THROW(lookup_->GetResults(0), rtl::Exception);

    // The next use starts with an empty text and every row; Esc cancels and keeps Results.
    WriteStatement(true, 1);
    WhileShown(*lookup_, [&] {
        EXPECT_EQ(lookup_->Word_Search->Text(), "");
        EXPECT_EQ(Codigos().size(), 3u);
        ui::PressKey(*lookup_->Word_Search, ui::VK_ESCAPE);  // only the grid takes Esc
        EXPECT_TRUE(lookup_->Modal());
        // Escape is repeated from the grid, since the window stayed modal when it was pressed in
        // the search box.
        ui::FocusByUser(*lookup_->DBGrid1);
        ui::PressKey(*lookup_->DBGrid1, ui::VK_ESCAPE);
        EXPECT_EQ(lookup_->ModalResult(), ui::mrCancel);
    });
    EXPECT_TRUE(lookup_->Open().IsNull());
    // Still the row confirmed by the first use: a cancelled Open returns Null without clearing
    // Results.
    EXPECT_EQ(lookup_->GetResults(1).ToInteger(), 1003);
    EXPECT_FALSE(lookup_->Query->Active());
}

// The window trims and upper-cases the text, then places % by the chosen button: "  ltda " becomes
// "%LTDA" for an ending, "moinho" becomes "MOINHO%" for a beginning, and "a do" becomes "%A DO%",
// which is found inside "Serra do Mar".
TEST_F(PesquisaGlobalTest, MatchModesBindTheUpperCasedTrimmedText) {
    struct Mode {
        ui::TRadioButton* option;
        const char* text;
        const char* bound;
        std::vector<std::string> codigos;
    };
    WriteStatement(true, 1);
    WhileShown(*lookup_, [&] {
        const std::vector<Mode> modes = {
            {lookup_->RadioButton3, "  ltda ", "%LTDA", {"1002", "1003"}},
            {lookup_->RadioButton2, "moinho", "MOINHO%", {"1001"}},
            {lookup_->RadioButton2, "ltda", "LTDA%", {}},
            {lookup_->RadioButton1, "a do", "%A DO%", {"1003"}},
            {lookup_->RadioButton1, "", "%%", {"1001", "1002", "1003"}},
        };
        for (const Mode& mode : modes) {
            mode.option->SetChecked(true);
            lookup_->Word_Search->SetText(mode.text);
            // F3 is pressed in the grid to show that a search can start there, without going back
            // to the text box.
            ui::FocusByUser(*lookup_->DBGrid1);
            ui::PressKey(*lookup_->DBGrid1, ui::VK_F3);
            EXPECT_EQ(lookup_->Query->ParamByName("WORDSEARCH").AsString(), mode.bound);
            EXPECT_EQ(Codigos(), mode.codigos) << mode.text;
        }
        // The searches replace only their own parameter. The caller's value must survive all of
        // them.
        EXPECT_EQ(lookup_->Query->ParamByName("MINIMO").AsInteger(), 1000);
    });
    EXPECT_TRUE(lookup_->Open().IsNull());
}

TEST_F(PesquisaGlobalTest, WithoutWordSearchTheGridSortsAndADoubleClickConfirms) {
    // Has neither :wordsearch nor an ORDER BY, so the row order checked below comes from the title
    // clicks alone.
    lookup_->Query->SQL().SetText(
        "SELECT CODIGO_ENTIDADE CODIGO, NOME FROM ZEVRA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE <= "
        "1003");
    lookup_->WordSearch = false;
    lookup_->ResultField = 1;
    WhileShown(*lookup_, [&] {
        EXPECT_FALSE(lookup_->Panel_Pesquisa->Visible());
        EXPECT_TRUE(lookup_->DBGrid1->Focused());
        EXPECT_FALSE(lookup_->Pesquisar1->Enabled);
        ui::PressKey(*lookup_->DBGrid1, ui::VK_F3);  // no search without the panel
        lookup_->DBGrid1->TitleClicked(1);           // NOME ascending, then descending
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"1002", "1001", "1003"}));
        lookup_->DBGrid1->TitleClicked(1);
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"1003", "1001", "1002"}));
        // After the descending sort 1003 is the first and current row, so the double click
        // confirms it.
        ui::DoubleClickControl(*lookup_->DBGrid1);
    });
    EXPECT_EQ(lookup_->Open().ToInteger(), 1003);
    // Results holds one entry for each of the statement's two columns.
    EXPECT_EQ(lookup_->Results.size(), 2u);
}

// The statement has three columns, so field 4 does not exist. Open throws before the window is
// visible and leaves the query closed.
TEST_F(PesquisaGlobalTest, AResultFieldTheStatementLacksIsRefusedBeforeShowing) {
    WriteStatement(true, 4);
    EXPECT_THROW(lookup_->Open(), rtl::Exception);
    EXPECT_FALSE(lookup_->Visible());
    EXPECT_FALSE(lookup_->Query->Active());
}

}  // namespace
