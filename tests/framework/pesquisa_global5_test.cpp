// The lookup that confirms a single match by itself and keeps a ROWID column out of sight:
// one, two and no rows found, the hidden ROWID with the field position that still counts
// it, the optional sort, its Tag and its keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pesquisa_global5.h"
#include "lookup_test_fixture.h"
#include "ui/input.h"

namespace {

using framework::pgSingle;
using framework::pgWordSearch;
using framework::TF_PesquisaGlobal5;
using lookup_test::kEntidades;
using lookup_test::LookupTest;

constexpr int kContendo = 3;

class PesquisaGlobal5Test : public LookupTest {
  protected:
    void SetUp() override {
        LookupTest::SetUp();
        lookup_ = ui::CreateForm<TF_PesquisaGlobal5>(nullptr);
    }
    void TearDown() override {
        lookup_->Free();
        LookupTest::TearDown();
    }

    std::vector<std::string> Codigos() { return Column(*lookup_->Query, "CODIGO_ENTIDADE"); }

    std::vector<std::string> GridColumns() {
        std::vector<std::string> names;
        for (int i = 0; i < lookup_->DBGrid1->VisibleColumnCount(); ++i)
            names.push_back(lookup_->DBGrid1->VisibleColumn(i).FieldName);
        return names;
    }

    TF_PesquisaGlobal5* lookup_ = nullptr;
};

TEST_F(PesquisaGlobal5Test, ASearchThatFindsOneRowConfirmsIt) {
    WhileShown(*lookup_, [&] {
        EXPECT_EQ(lookup_->Tag, 1);
        EXPECT_EQ(lookup_->ComboBox2->Text(), "Contendo");
        EXPECT_TRUE(lookup_->Word_Search->Focused());
        EXPECT_FALSE(lookup_->B_Localiza->Enabled());
        ui::TypeText(*lookup_->Word_Search, "moinho");
        EXPECT_TRUE(lookup_->B_Localiza->Enabled());
        ui::PressKey(*lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_EQ(lookup_->ModalResult(), ui::mrOk);
    });
    EXPECT_EQ(lookup_->Open(kEntidades, 1, 2, kContendo, pgWordSearch).ToInteger(), 1001);
}

TEST_F(PesquisaGlobal5Test, TwoRowsLeaveTheFirstCurrentAndNoneLeavesTheWindowOpen) {
    WhileShown(*lookup_, [&] {
        lookup_->Word_Search->SetText("ltda");
        lookup_->Query->Last();
        ui::PressKey(*lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"1002", "1003"}));
        EXPECT_EQ(lookup_->Query->RecNo(), 1);
        EXPECT_EQ(lookup_->ModalResult(), ui::mrNone);
        EXPECT_TRUE(lookup_->Word_Search->Focused());  // the action ended before the grid

        lookup_->Word_Search->SetText("nada");
        ui::ClickControl(*lookup_->B_Localiza);
        EXPECT_TRUE(Codigos().empty());
        EXPECT_EQ(lookup_->ModalResult(), ui::mrNone);
        ui::PressKey(*lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_TRUE(lookup_->DBGrid1->Focused());
        ui::PressKey(*lookup_->DBGrid1, ui::VK_ESCAPE);
    });
    EXPECT_TRUE(lookup_->Open(kEntidades, 1, 2, kContendo, pgWordSearch).IsNull());

    // Enter in an empty text searches all the same.
    WhileShown(*lookup_, [&] {
        EXPECT_EQ(lookup_->Word_Search->Text(), "nada");
        EXPECT_EQ(Codigos().size(), 3u);
        lookup_->Word_Search->SetText("");
        EXPECT_FALSE(lookup_->B_Localiza->Enabled());
        ui::PressKey(*lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"1001", "1002"}));  // E_MAIL not null
    });
    EXPECT_TRUE(lookup_->Open(kEntidades, 1, 3, kContendo, pgWordSearch).IsNull());
}

TEST_F(PesquisaGlobal5Test, ARowidFieldIsHiddenAndDefaultFieldStillCountsIt) {
    const char* sql =
        "SELECT ROWID, CODIGO_ENTIDADE, NOME FROM ZEVRA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE <= 1003";
    WhileShown(*lookup_, [&] {
        EXPECT_EQ(lookup_->ComboBox1->Items(),
                  (std::vector<std::string>{"CODIGO_ENTIDADE", "NOME"}));
        EXPECT_EQ(lookup_->ComboBox1->Text(), "NOME");
        EXPECT_EQ(GridColumns(), (std::vector<std::string>{"CODIGO_ENTIDADE", "NOME"}));
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"1002", "1001", "1003"}));  // OrderField

        lookup_->ComboBox2->SetItemIndex(1);  // Finalizado
        lookup_->Word_Search->SetText("ltda");
        ui::PressKey(*lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"1002", "1003"}));
        lookup_->DBGrid1->TitleClicked(0);  // CODIGO_ENTIDADE
        EXPECT_EQ(GridColumns(), (std::vector<std::string>{"CODIGO_ENTIDADE", "NOME"}));
        lookup_->Query->Last();
        ui::FocusByUser(*lookup_->ComboBox1);
        ui::PressKey(*lookup_->ComboBox1, ui::VK_RETURN);  // Enter in the field list confirms
    });
    EXPECT_EQ(lookup_->Open(sql, 2, 3, 1, pgWordSearch, " NOME ").ToInteger(), 1003);

    // DefaultField on the ROWID itself leaves no field chosen, and a search says so.
    WhileShown(*lookup_, [&] {
        EXPECT_EQ(lookup_->ComboBox1->ItemIndex(), -1);
        ui::PressKey(*lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_EQ(errors, std::vector<std::string>{"Escolha o campo da pesquisa."});
        EXPECT_EQ(Codigos().size(), 3u);
    });
    EXPECT_TRUE(lookup_->Open(sql, 2, 1, 1, pgWordSearch).IsNull());
}

TEST_F(PesquisaGlobal5Test, SingleStyleShowsTheGridWithTagZero) {
    WhileShown(*lookup_, [&] {
        EXPECT_EQ(lookup_->Tag, 0);
        EXPECT_FALSE(lookup_->Panel_Pesquisa->Visible());
        EXPECT_FALSE(lookup_->B_Localiza->Visible());
        EXPECT_TRUE(lookup_->DBGrid1->Focused());
        lookup_->Query->Next();
        ui::PressKey(*lookup_->DBGrid1, ui::VK_RETURN);
    });
    EXPECT_EQ(lookup_->Open(kEntidades, 2, 2, kContendo, pgSingle).ToString(),
              "Embalagens Iguaçu Ltda");
}

}  // namespace
