// The lookup that confirms a single match by itself and keeps a ROWID column out of sight, and
// Quintoral_3's, which is the same window under the module's names: one, two and no rows
// found, values with quotes that stay values, the hidden ROWID with the field position that
// still counts it, the optional sort, its Tag and its keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global_xe.h"
#include "lookup_test_fixture.h"
#include "rtl/strings.h"
#include "support/real_input.h"
#include "ui/input.h"

namespace {

using framework::pgSingle;
using framework::pgWordSearch;
using framework::TF_PesquisaGlobal5;
using framework::TF_PesquisaGlobalXE;
using lookup_test::kEntidades;
using lookup_test::LookupTest;

// Passed as the fourth argument of Open. The first test reads it back as "Contendo" in ComboBox2,
// so it chooses the match operator the window starts with.
constexpr int kContendo = 3;

// Written over the window class so that one set of expectations holds for both lookups. A
// behaviour that belongs to only one of them needs a test outside this fixture.
template <class Lookup>
class PesquisaGlobal5Test : public LookupTest {
  protected:
    // The base SetUp runs first, so the window is created on a prepared fixture. Each test gets a
    // fresh window, and what a test sees carried from one Open to the next comes from that same
    // object.
    void SetUp() override {
        LookupTest::SetUp();
        lookup_ = ui::CreateForm<Lookup>(nullptr);
    }
    // Reverse order of SetUp: the window goes before the base fixture is taken down.
    void TearDown() override {
        lookup_->Free();
        LookupTest::TearDown();
    }

    // Keeps the order of the rows in the open query, so a comparison checks the sort as well as
    // the search.
    std::vector<std::string> Codigos() { return Column(*lookup_->Query, "CODIGO_ENTIDADE"); }

    // Asks the grid for its visible columns only, so a hidden field that came back into view would
    // appear in this list.
    std::vector<std::string> GridColumns() {
        std::vector<std::string> names;
        for (int i = 0; i < lookup_->DBGrid1->VisibleColumnCount(); ++i)
            names.push_back(lookup_->DBGrid1->VisibleColumn(i).FieldName);
        return names;
    }

    // Created without an owner, so nothing else frees it and TearDown must.
    Lookup* lookup_ = nullptr;
};

// Gives the typed suites a readable suffix instead of a number. Every type other than
// TF_PesquisaGlobalXE gets "PesquisaGlobal5", so a third type in Lookups needs its own branch here
// to keep the names distinct.
class LookupNames {
  public:
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, TF_PesquisaGlobalXE> ? "PesquisaGlobalXE" : "PesquisaGlobal5";
    }
};

using Lookups = ::testing::Types<TF_PesquisaGlobal5, TF_PesquisaGlobalXE>;
TYPED_TEST_SUITE(PesquisaGlobal5Test, Lookups, LookupNames);

// The steps given to WhileShown run while Open holds the window, which is why they are handed over
// before Open is called. Enter on a text with one match sets mrOk at once, with no second key in
// the grid.
TYPED_TEST(PesquisaGlobal5Test, ASearchThatFindsOneRowConfirmsIt) {
    this->WhileShown(*this->lookup_, [&] {
        EXPECT_EQ(this->lookup_->Tag, 1);
        EXPECT_EQ(this->lookup_->ComboBox2->Text(), "Contendo");
        EXPECT_TRUE(this->lookup_->Word_Search->Focused());
        EXPECT_FALSE(this->lookup_->B_Localiza->Enabled());
        ui::TypeText(*this->lookup_->Word_Search, "moinho");
        EXPECT_TRUE(this->lookup_->B_Localiza->Enabled());
        ui::PressKey(*this->lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_EQ(this->lookup_->ModalResult(), ui::mrOk);
    });
    // The second argument is the field to return and the third the field to search, both counted
    // from 1: here CODIGO_ENTIDADE comes back and NOME is searched, which gives 1001.
    EXPECT_EQ(this->lookup_->Open(kEntidades, 1, 2, kContendo, pgWordSearch).ToInteger(), 1001);
}

TYPED_TEST(PesquisaGlobal5Test, TwoRowsLeaveTheFirstCurrentAndNoneLeavesTheWindowOpen) {
    this->WhileShown(*this->lookup_, [&] {
        this->lookup_->Word_Search->SetText("ltda");
        // Moves off the first row beforehand, so that RecNo 1 after the search proves that the
        // search itself put the first match in place.
        this->lookup_->Query->Last();
        ui::PressKey(*this->lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_EQ(this->Codigos(), (std::vector<std::string>{"1002", "1003"}));
        EXPECT_EQ(this->lookup_->Query->RecNo(), 1);
        EXPECT_EQ(this->lookup_->ModalResult(), ui::mrNone);
        EXPECT_TRUE(this->lookup_->Word_Search->Focused());  // the action ended before the grid

        this->lookup_->Word_Search->SetText("nada");
        ui::ClickControl(*this->lookup_->B_Localiza);
        EXPECT_TRUE(this->Codigos().empty());
        EXPECT_EQ(this->lookup_->ModalResult(), ui::mrNone);
        // With no row found, Enter ends in the grid, whereas the search with two matches left the
        // focus in the text box.
        ui::PressKey(*this->lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_TRUE(this->lookup_->DBGrid1->Focused());
        ui::PressKey(*this->lookup_->DBGrid1, ui::VK_ESCAPE);
    });
    EXPECT_TRUE(this->lookup_->Open(kEntidades, 1, 2, kContendo, pgWordSearch).IsNull());

    // Enter in an empty text searches all the same.
    this->WhileShown(*this->lookup_, [&] {
        // Opening the same statement again keeps the text but does not apply it: "nada" is still
        // in the box while all three rows are listed.
        EXPECT_EQ(this->lookup_->Word_Search->Text(), "nada");
        EXPECT_EQ(this->Codigos().size(), 3u);
        this->lookup_->Word_Search->SetText("");
        EXPECT_FALSE(this->lookup_->B_Localiza->Enabled());
        ui::PressKey(*this->lookup_->Word_Search, ui::VK_RETURN);
        // The third argument of this Open is 3, the e-mail field. Containing an empty text is true
        // of each value that is not null, so 1003, which has no e-mail, drops out and two rows
        // remain. Two rows confirm nothing, hence the Null result.
        EXPECT_EQ(this->Codigos(), (std::vector<std::string>{"1001", "1002"}));  // E_MAIL not null
    });
    EXPECT_TRUE(this->lookup_->Open(kEntidades, 1, 3, kContendo, pgWordSearch).IsNull());
}

// The text typed for one table stays with it: opened for the same statement again the lookup
// shows it, opened for another table it starts with an empty search.
TYPED_TEST(PesquisaGlobal5Test, AnotherTableStartsWithAnEmptySearch) {
    const char* usuarios = "SELECT USUARIO, NOME FROM ZEVRA.USUARIO ORDER BY USUARIO";
    // Types and presses through the focused control instead of naming one, so these steps also
    // depend on the search box having the focus when the window shows.
    const auto open = [&](const char* sql, const std::function<void()>& user) {
        this->WhileShown(*this->lookup_, [&] {
            user();
            support::Press(Qt::Key_Escape);
        });
        return this->lookup_->Open(sql, 1, 2, kContendo, pgWordSearch);
    };
    // The three calls depend on their order: the first leaves "iguacu" behind, the second finds it
    // under the same statement, and the third changes the statement and must find the box empty.
    EXPECT_TRUE(open(kEntidades, [] { support::Type("iguacu"); }).IsNull());
    EXPECT_TRUE(open(kEntidades, [&] { EXPECT_EQ(support::FocusedText(), "iguacu"); }).IsNull());
    EXPECT_TRUE(open(usuarios, [&] {
                    EXPECT_EQ(support::FocusedText(), "");
                    EXPECT_FALSE(this->lookup_->B_Localiza->Enabled());
                }).IsNull());
}

// Positions passed to Open count the fields of the statement, hidden ones included: ROWID is 1,
// CODIGO_ENTIDADE 2 and NOME 3. The combo box and the grid list only the last two.
TYPED_TEST(PesquisaGlobal5Test, ARowidFieldIsHiddenAndDefaultFieldStillCountsIt) {
    const char* sql =
        "SELECT ROWID, CODIGO_ENTIDADE, NOME FROM ZEVRA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE <= 1003";
    this->WhileShown(*this->lookup_, [&] {
        EXPECT_EQ(this->lookup_->ComboBox1->Items(),
                  (std::vector<std::string>{"CODIGO_ENTIDADE", "NOME"}));
        EXPECT_EQ(this->lookup_->ComboBox1->Text(), "NOME");
        EXPECT_EQ(this->GridColumns(), (std::vector<std::string>{"CODIGO_ENTIDADE", "NOME"}));
        // Sorted by name, so 1002 (Embalagens) comes before 1001 (Moinho) and 1003 (Transportes).
        // The sort field is passed as " NOME ", so the blanks around it must not matter.
        EXPECT_EQ(this->Codigos(),
                  (std::vector<std::string>{"1002", "1001", "1003"}));  // OrderField

        this->lookup_->ComboBox2->SetItemIndex(1);  // Finalizado
        this->lookup_->Word_Search->SetText("ltda");
        ui::PressKey(*this->lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_EQ(this->Codigos(), (std::vector<std::string>{"1002", "1003"}));
        // The index counts visible columns, so 0 is CODIGO_ENTIDADE and not ROWID. The columns are
        // compared again because a sort must not bring the hidden one back.
        this->lookup_->DBGrid1->TitleClicked(0);  // CODIGO_ENTIDADE
        EXPECT_EQ(this->GridColumns(), (std::vector<std::string>{"CODIGO_ENTIDADE", "NOME"}));
        // Makes 1003 the current row, which is the value Open must return when Enter in the field
        // list confirms.
        this->lookup_->Query->Last();
        ui::FocusByUser(*this->lookup_->ComboBox1);
        ui::PressKey(*this->lookup_->ComboBox1, ui::VK_RETURN);  // Enter in the field list confirms
    });
    EXPECT_EQ(this->lookup_->Open(sql, 2, 3, 1, pgWordSearch, " NOME ").ToInteger(), 1003);

    // DefaultField on the ROWID itself leaves no field chosen, and a search says so.
    this->WhileShown(*this->lookup_, [&] {
        // ROWID is not in the list, so there is no item to select and the index is -1. The search
        // then reports the message and leaves the three rows as they were.
        EXPECT_EQ(this->lookup_->ComboBox1->ItemIndex(), -1);
        ui::PressKey(*this->lookup_->Word_Search, ui::VK_RETURN);
        EXPECT_EQ(this->errors, std::vector<std::string>{"Escolha o campo da pesquisa."});
        EXPECT_EQ(this->Codigos().size(), 3u);
    });
    EXPECT_TRUE(this->lookup_->Open(sql, 2, 1, 1, pgWordSearch).IsNull());
}

// In this style there is no search panel, so the focus starts in the grid. One step down reaches
// the second row, and Enter returns its second field, the name.
TYPED_TEST(PesquisaGlobal5Test, SingleStyleShowsTheGridWithTagZero) {
    this->WhileShown(*this->lookup_, [&] {
        EXPECT_EQ(this->lookup_->Tag, 0);
        EXPECT_FALSE(this->lookup_->Panel_Pesquisa->Visible());
        EXPECT_FALSE(this->lookup_->B_Localiza->Visible());
        EXPECT_TRUE(this->lookup_->DBGrid1->Focused());
        this->lookup_->Query->Next();
        ui::PressKey(*this->lookup_->DBGrid1, ui::VK_RETURN);
    });
    EXPECT_EQ(this->lookup_->Open(kEntidades, 2, 2, kContendo, pgSingle).ToString(),
              "Embalagens Iguaçu Ltda");
}

// The search value is bound, never written into the statement: a quote is a character to
// find, and text that would change the statement finds nothing.
TYPED_TEST(PesquisaGlobal5Test, AQuoteInTheSearchIsACharacterToFind) {
    // The doubled quote is SQL for one quote, so the first row holds O'Neil. The second row has
    // Neil without it and would also match if the quote were dropped from the search.
    const char* sql =
        "SELECT 1 CODIGO, 'O''Neil Suprimentos' NOME FROM DUAL UNION ALL "
        "SELECT 2, 'Oliveira Neil' FROM DUAL";
    // One search with what it must give: the value Open returns, Null when nothing is confirmed,
    // and the codes listed after the search.
    struct Busca {
        const char* texto;
        data::Variant escolhido;
        std::vector<std::string> linhas;
    };
    // Written into the statement, the second text would turn the condition into one that is true
    // for both rows. Bound, it is only a string that no name contains.
    const Busca buscas[] = {
        {"o'neil", data::Variant(1), {"1"}},
        {"x' OR '1'='1", data::Variant::Null(), {}},
    };
    for (const Busca& busca : buscas) {
        SCOPED_TRACE(busca.texto);
        std::vector<std::string> linhas;
        this->WhileShown(*this->lookup_, [&] {
            // Throws away the statements traced while the window opened, so the loop below sees
            // only those of the search.
            this->TakeTrace();
            this->lookup_->Word_Search->SetText(busca.texto);
            // The button confirms a single match just as Enter does: "o'neil" finds one row and
            // Open returns its code, 1.
            this->lookup_->B_Localiza->Click();
            linhas = this->Column(*this->lookup_->Query, "CODIGO");
            for (const std::string& sql : this->TakeTrace())
                EXPECT_EQ(rtl::UpperCase(sql).find(rtl::UpperCase(busca.texto)), std::string::npos)
                    << "the value is bound: " << sql;
        });
        const data::Variant escolhido = this->lookup_->Open(sql, 1, 2, kContendo, pgWordSearch);
        EXPECT_EQ(linhas, busca.linhas);
        EXPECT_EQ(escolhido.IsNull(), busca.escolhido.IsNull());
        // Only a search expected to choose a row has a number to compare.
        if (!busca.escolhido.IsNull()) {
            EXPECT_EQ(escolhido.ToInteger(), 1);
        }
    }
}

// Quintoral_3's names and texts over the same window: its menus, the hidden B_Tabela, and the
// second class that the module makes and never opens.
class PesquisaGlobalXETest : public LookupTest {};

// Reads the properties as creation leaves them, without opening either window. Both are made
// without an owner and are freed at the end of the test.
TEST_F(PesquisaGlobalXETest, CarriesTheModulesNamesAndTexts) {
    auto* lookup = ui::CreateForm<TF_PesquisaGlobalXE>(nullptr);
    auto* segunda = ui::CreateForm<framework::TF_PesquisaGlobal7>(nullptr);
    EXPECT_EQ(lookup->Name(), "F_PesquisaGlobalXE");
    EXPECT_EQ(segunda->Name(), "F_PesquisaGlobal7");
    EXPECT_EQ(lookup->Caption(), "Pesquisa ");
    EXPECT_EQ(lookup->OK1->Caption(), "OK");
    EXPECT_EQ(lookup->Cancela1->Caption(), "Cancela");
    EXPECT_EQ(lookup->Pesquisar1->Caption(), "&Localizar");
    EXPECT_EQ(lookup->Localizar1->Caption(), "Localizar");
    EXPECT_EQ(ui::ShortCutToText(lookup->Localizar1->ShortCut()), "Enter");
    EXPECT_FALSE(lookup->B_Tabela->Visible());
    // An event without a handler tests as false, so the hidden button has nothing attached to it.
    EXPECT_FALSE(lookup->B_Tabela->OnClick);
    EXPECT_EQ(lookup->B_Localiza->Hint(), "Localiza um registro");
    EXPECT_TRUE(segunda->InheritsFrom("TF_PesquisaGlobal5"));
    segunda->Free();
    lookup->Free();
}

}  // namespace
