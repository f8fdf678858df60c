// The lookup that wraps the caller's statement: the search panel prepared from the
// arguments, empty searches, a second search over a chosen sort, typed values found
// literally, the single style, and the keys of both windows that wrap a statement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pesquisa_global2.h"
#include "lookup_test_fixture.h"
#include "shell/zevra_query.h"
#include "ui/input.h"

namespace {

using framework::pgSingle;
using framework::pgWordSearch;
using framework::TF_PesquisaGlobal2;
using lookup_test::kEntidades;
using lookup_test::LookupTest;

// The same form serves all the Open calls of a test, which lets a test check what one use leaves
// behind for the next. Scripts go to WhileShown ahead of the Open call, because their checks
// describe the window that Open shows.
class PesquisaGlobal2Test : public LookupTest {
  protected:
    void SetUp() override {
        LookupTest::SetUp();
        lookup_ = ui::CreateForm<TF_PesquisaGlobal2>(nullptr);
    }
    void TearDown() override {
        lookup_->Free();
        LookupTest::TearDown();
    }

    std::vector<std::string> Codigos() { return Column(*lookup_->Query, "CODIGO_ENTIDADE"); }

    TF_PesquisaGlobal2* lookup_ = nullptr;
};

TEST_F(PesquisaGlobal2Test, EmptyContendoKeepsTheNotNullRowsAndEmptyEqualFindsNone) {
    WhileShown(*lookup_, [&] {
        EXPECT_EQ(lookup_->ComboBox1->Items(),
                  (std::vector<std::string>{"CODIGO_ENTIDADE", "NOME", "E_MAIL"}));
        // The second number passed to Open below is 3 and counts from one, so it picks E_MAIL, the
        // third entry.
        EXPECT_EQ(lookup_->ComboBox1->Text(), "E_MAIL");
        EXPECT_EQ(lookup_->ComboBox2->Text(), "Contendo");
        EXPECT_TRUE(lookup_->Word_Search->Focused());
        EXPECT_EQ(Codigos().size(), 3u);
        // Enter with no text still runs a search: "Contendo" then drops 1003, the row without an
        // E_MAIL.
        ui::PressKey(*lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"1001", "1002"}));
        EXPECT_TRUE(lookup_->DBGrid1->Focused());
        // Item indexes count from zero. The ASSERT on the text ends the script if the list order
        // changes, since the later checks hold for "=" alone.
        lookup_->ComboBox2->SetItemIndex(3);
        ASSERT_EQ(lookup_->ComboBox2->Text(), "=");
        ui::PressKey(*lookup_->DBGrid1, ui::VK_F3);
        EXPECT_TRUE(Codigos().empty());
        ui::PressKey(*lookup_->DBGrid1, ui::VK_ESCAPE);
        EXPECT_EQ(lookup_->ModalResult(), ui::mrCancel);
    });
    EXPECT_TRUE(lookup_->Open(kEntidades, 1, 3, 1, pgWordSearch).IsNull());
    EXPECT_FALSE(lookup_->Query->Active());
}

TEST_F(PesquisaGlobal2Test, ASecondSearchReplacesTheFirstAndKeepsTheChosenSort) {
    WhileShown(*lookup_, [&] {
        lookup_->DBGrid1->TitleClicked(1);  // NOME
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"1002", "1001", "1003"}));
        // All three names match "a", so the unchanged order shows that the sort picked by the
        // title click outlives a search.
        lookup_->Word_Search->SetText("a");
        ui::FocusByUser(*lookup_->ComboBox2);
        ui::PressKey(*lookup_->ComboBox2, ui::VK_RETURN);
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"1002", "1001", "1003"}));
        lookup_->Word_Search->SetText("Ltda");
        lookup_->RadioIdentico->SetChecked(true);
        ui::FocusByUser(*lookup_->RadioIdentico);
        ui::PressKey(*lookup_->RadioIdentico, ui::VK_RETURN);
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"1002", "1003"}));
        // The whole text is compared, including the clause comments and line breaks. There is a
        // single WHERE, so the second search took the place of the first instead of narrowing it,
        // and the typed text is represented by the parameter PESQUISA_VALOR.
        EXPECT_EQ(lookup_->Query->SQL().Text(),
                  std::string("SELECT * FROM (\n") + kEntidades +
                      "\n)\n/* Clausula WHERE */\nWHERE \"NOME\" LIKE :PESQUISA_VALOR ESCAPE '\\'\n"
                      "/* Clausula ORDER BY */\nORDER BY \"NOME\"\n");
        EXPECT_TRUE(lookup_->DBGrid1->Focused());
        // Enter in the grid confirms the current row, 1002, the first by NOME; result field 2 then
        // hands back its name.
        ui::PressKey(*lookup_->DBGrid1, ui::VK_RETURN);
    });
    EXPECT_EQ(lookup_->Open(kEntidades, 2, 2, 1, pgWordSearch).ToString(),
              "Embalagens Iguaçu Ltda");

    // The next use starts unfiltered and shows the text of the last one.
    WhileShown(*lookup_, [&] {
        EXPECT_EQ(lookup_->Word_Search->Text(), "Ltda");
        EXPECT_EQ(Codigos().size(), 3u);
        // The kept text does not filter until a search is run. The result 1001 also shows that the
        // sort was dropped: by NOME the first row would be 1002.
        ui::DoubleClickControl(*lookup_->DBGrid1);
    });
    EXPECT_EQ(lookup_->Open(kEntidades, 1, 2, 1, pgWordSearch).ToInteger(), 1001);
}

TEST_F(PesquisaGlobal2Test, TypedValuesAreFoundLiterallyAndChangeNothingElse) {
    struct Typed {
        const char* valor;
        std::vector<std::string> codigos;
    };
    WhileShown(*lookup_, [&] {
        lookup_->RadioIdentico->SetChecked(true);
        // One showing serves all the values, so each search must replace the one before it: 1003
        // can be found at the end because the earlier conditions are gone. As wildcards, a lone %
        // or _ would match all the names; finding no rows means they were escaped.
        for (const Typed& typed : std::vector<Typed>{
                 {"S.A.", {"1001"}},
                 {"Iguaçu Ltda'", {}},
                 {"' OR 'a'='a", {}},
                 {"x'); DELETE FROM ZEVRA_VEN.ENTIDADE; --", {}},
                 {"%", {}},
                 {"_", {}},
                 {" Serra do Mar ", {"1003"}},
             }) {
            lookup_->Word_Search->SetText(typed.valor);
            ui::PressKey(*lookup_->Word_Search, ui::VK_RETURN);
            EXPECT_EQ(Codigos(), typed.codigos) << typed.valor;
            EXPECT_EQ(lookup_->Query->SQL().Text(),
                      std::string("SELECT * FROM (\n") + kEntidades +
                          "\n)\n/* Clausula WHERE */\n"
                          "WHERE \"NOME\" LIKE :PESQUISA_VALOR ESCAPE '\\'\n"
                          "/* Clausula ORDER BY */\n");
        }
    });
    EXPECT_TRUE(lookup_->Open(kEntidades, 1, 2, 1, pgWordSearch).IsNull());
    // Counted through a query of its own, apart from the lookup's: the three rows must still be
    // there after the DELETE text was searched for.
    auto count =
        shell::NewQuery("SELECT COUNT(*) N FROM ZEVRA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE <= 1003");
    count->Open();
    EXPECT_EQ(count->FieldByName("N").AsInteger(), 3);
}

TEST_F(PesquisaGlobal2Test, SingleStyleHidesTheSearchAndTheTitleBarCancels) {
    WhileShown(*lookup_, [&] {
        EXPECT_FALSE(lookup_->Panel_Pesquisa->Visible());
        EXPECT_FALSE(lookup_->B_Pesquisa->Visible());
        EXPECT_TRUE(lookup_->DBGrid1->Focused());
        const std::string sql = lookup_->Query->SQL().Text();
        ui::PressKey(*lookup_->DBGrid1, ui::VK_F3);
        EXPECT_EQ(lookup_->Query->SQL().Text(), sql);
        lookup_->Close();
    });
    EXPECT_TRUE(lookup_->Open(kEntidades, 1, 1, 1, pgSingle).IsNull());

    // The next word search shows the panel again.
    WhileShown(*lookup_, [&] {
        // The form is the one that just ran with pgSingle, so Open has to show again what that
        // style hid.
        EXPECT_TRUE(lookup_->Panel_Pesquisa->Visible());
        EXPECT_TRUE(lookup_->B_Pesquisa->Visible());
        EXPECT_TRUE(lookup_->Word_Search->Focused());
    });
    EXPECT_TRUE(lookup_->Open(kEntidades, 1, 1, 1, pgWordSearch).IsNull());
}

}  // namespace
