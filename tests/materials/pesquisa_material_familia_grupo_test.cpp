// The material search offscreen on the demo database: the IN-list's key 1 of this session
// against the ticks (each tick, the one-match search, the bulk buttons, a filter changed),
// the materials it never offers, and the filters' names and enabling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QObject>
#include <QTimer>

#include "framework/pesquisa_global.h"
#include "materials/pesquisa_material_familia_grupo.h"
#include "shell/clausula_in.h"
#include "shell/zevra_query.h"
#include "support/module_test.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/screen.h"

namespace {

using materials::TF_PesquisaMaterialFamiliaGrupo;

// Works the material search window on the demo database and compares its list with the numbers
// stored under key 1 of ZEVRA.CLAUSULA_IN. SetUp plants a stray number before the window is made,
// so an empty key afterwards shows that opening clears it. A test sets filters with Filtra, clicks
// B_Localiza to fill Q_Material and then ticks rows with Marca or the bulk buttons. Chave1 and
// Listados read the two sides back, the table and the list, which have to agree after each step.
// Marca needs a search first, as it looks among the rows shown.
class PesquisaMaterialTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        shell::InsereClausulaIn(1, 999);  // left by another window
        window = ui::CreateForm<TF_PesquisaMaterialFamiliaGrupo>(nullptr);
        window->Show();
    }
    void TearDown() override {
        // Freed before the base tears down, the reverse of SetUp, so the window does not outlive
        // what the base set up.
        window->Free();
        ModuleTest::TearDown();
    }
    // Key 1 of this session, in order.
    static std::vector<int> Chave1() {
        // A new query on each call reads the table itself and not the window's state; the sorting
        // makes the order of ticking irrelevant.
        auto q =
            shell::NewQuery("SELECT NUMERO FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO");
        q->Open();
        std::vector<int> codigos;
        for (; !q->Eof(); q->Next())
            codigos.push_back(q->FieldByName("NUMERO").AsInteger());
        return codigos;
    }
    // The listed materials' codes, ticked ones marked with '*'.
    std::vector<std::string> Listados() {
        std::vector<std::string> codigos;
        data::TQuery& lista = *window->Q_Material;
        // Records count from 1. A closed list ends the loop at once and gives an empty result.
        for (int i = 1; lista.Active() && i <= lista.RecordCount(); ++i)
            lista.ForRecord(i, [&] {
                codigos.push_back(lista.FieldByName("CODIGO_MATERIAL").AsString() +
                                  (lista.FieldByName("SELECIONA").AsInteger() == 1 ? "*" : ""));
            });
        return codigos;
    }
    // Toggles and does not set: a second call for the same code unticks it. The code is matched in
    // column 1 and the tick is column 0.
    void Marca(const std::string& codigo) {
        auto& view = *window->view_Materiais;
        for (int row = 0; row < view.RowCount(); ++row) {
            if (view.PaintRow(row).texts[1] == codigo) {
                ASSERT_TRUE(view.CellToggled(row, 0));
                return;
            }
        }
        // Leaves only this helper; the calling test goes on to its next line.
        FAIL() << codigo << " is not listed";
    }
    // A value set in code moves no focus, so the exit handler is called by hand. It is what names
    // the filter and, for the family, enables the group.
    void Filtra(ui::TNumericEdit& edit, double codigo) {
        edit.SetValue(codigo);
        edit.OnExit(&edit);
    }
    TF_PesquisaMaterialFamiliaGrupo* window = nullptr;
};

TEST_F(PesquisaMaterialTest, OpensWithAnEmptyKeyAndOffersOnlyMaterialsNoCompanyLists) {
    EXPECT_TRUE(Chave1().empty());
    window->B_Localiza->Click();
    const std::vector<std::string> listados = Listados();
    EXPECT_EQ(listados.size(), 16u) << "the demo's twenty less the four listed";
    for (const char* listado : {"101", "111", "201", "202"})
        EXPECT_EQ(std::find(listados.begin(), listados.end(), listado), listados.end()) << listado;
    EXPECT_TRUE(window->view_Materiais->RowExpanded(0)) << "the search expands every group";
}

TEST_F(PesquisaMaterialTest, EachTickAndEachBulkButtonKeepsKeyOneWithTheTickedRows) {
    Filtra(*window->Edit2, 10);
    window->B_Localiza->Click();
    ASSERT_EQ(Listados(), (std::vector<std::string>{"102", "103", "104", "112", "121", "122"}));
    // Ticks 102, 104 and 121; the second Marca of 104 takes it out again, which leaves 102 and
    // 121.
    for (const char* codigo : {"102", "104", "121"})
        Marca(codigo);
    Marca("104");
    EXPECT_EQ(Chave1(), (std::vector<int>{102, 121}));
    window->b_InverterSelecao->Click();
    // The six listed less the two that were ticked.
    EXPECT_EQ(Chave1(), (std::vector<int>{103, 104, 112, 122}));
    EXPECT_EQ(Listados(), (std::vector<std::string>{"102", "103*", "104*", "112*", "121", "122*"}));
    window->b_SelecionarTodos->Click();
    EXPECT_EQ(Chave1().size(), 6u);
    window->b_DesmarcarTodos->Click();
    EXPECT_TRUE(Chave1().empty());
    Marca("122");
    window->Edit1->SetText("5");  // a new filter closes the list; the ticks stay
    EXPECT_FALSE(window->Q_Material->Active());
    EXPECT_EQ(Chave1(), (std::vector<int>{122}));
    // With the list closed there are no rows to invert, yet the key is still rebuilt, so the 122
    // kept until now goes.
    window->b_InverterSelecao->Click();
    EXPECT_TRUE(Chave1().empty()) << "nothing listed, nothing ticked";
}

TEST_F(PesquisaMaterialTest, ASearchFindingOneMaterialTicksIt) {
    Filtra(*window->Edit2, 10);
    // Both filters together leave a single row, which the search ticks without a call to Marca.
    Filtra(*window->Edit1, 103);
    EXPECT_EQ(window->lblNomeMaterial->Caption(), "Amido de milho");
    window->B_Localiza->Click();
    EXPECT_EQ(Listados(), (std::vector<std::string>{"103*"}));
    EXPECT_EQ(Chave1(), (std::vector<int>{103}));
    window->B_Localiza->Click();  // searched again: the key is rebuilt, not doubled
    EXPECT_EQ(Chave1(), (std::vector<int>{103}));
}

// The material's name is shown whether or not a family is given, and only within a family
// or group given.
TEST_F(PesquisaMaterialTest, TheMaterialIsNamedWithinTheFiltersGiven) {
    Filtra(*window->Edit1, 103);
    EXPECT_EQ(window->lblNomeMaterial->Caption(), "Amido de milho") << "any family";
    Filtra(*window->Edit2, 30);
    // The material's exit runs again under the new family. 103 belongs to family 10, so no name is
    // found for it in family 30.
    Filtra(*window->Edit1, 103);
    EXPECT_EQ(window->lblNomeMaterial->Caption(), "") << "not of family 30";
}

TEST_F(PesquisaMaterialTest, TheGroupFollowsTheFamilyAndStaysInTheSearchWhenTheFamilyGoes) {
    EXPECT_FALSE(window->Edit3->Enabled());
    Filtra(*window->Edit2, 30);
    EXPECT_EQ(window->lblNomeFamilia->Caption(), "Manutenção e limpeza");
    EXPECT_TRUE(window->Edit3->Enabled());
    EXPECT_TRUE(window->SpeedButton3->Enabled());
    Filtra(*window->Edit3, 2);
    EXPECT_EQ(window->lblNomeGrupo->Caption(), "Lubrificantes grau alimentício");
    // Zero stands for no family. It resets both names and disables the group edit, but the 2 typed
    // there is kept, as the search below shows.
    Filtra(*window->Edit2, 0);
    EXPECT_EQ(window->lblNomeFamilia->Caption(), "< Todas >");
    EXPECT_EQ(window->lblNomeGrupo->Caption(), "< Todos >");
    EXPECT_FALSE(window->Edit3->Enabled());
    window->B_Localiza->Click();
    // 112 was listed under family 10 in an earlier test, so the family no longer narrows the
    // search while the group still does.
    EXPECT_EQ(Listados(), (std::vector<std::string>{"112", "211", "212", "311", "312"}))
        << "group 2 of every family";
}

// F3 in the group edit looks among the family's groups by name; the pick runs the exit.
TEST_F(PesquisaMaterialTest, TheGroupLookupOffersTheFamilysGroups) {
    // The family comes first: it enables the group edit and limits the groups the lookup offers.
    Filtra(*window->Edit2, 30);
    std::vector<std::string> oferecidos;
    QObject context;
    // Queued before F3 is pressed, because the key press returns only after the pick. The locals
    // captured by reference are therefore still alive when the callback runs.
    QTimer::singleShot(0, &context, [&] {
        auto* pesquisa = dynamic_cast<framework::TF_PesquisaGlobal*>(ui::Screen().ActiveForm());
        ASSERT_NE(pesquisa, nullptr);
        // The letter is matched anywhere in the name and in either case: "Rolamentos" is found by
        // its inner l. "Óleos" has one too, so only the family keeps it out.
        ui::TypeText(*pesquisa->Word_Search, "L");
        ui::PressKey(*pesquisa->Word_Search, ui::VK_RETURN);
        data::TQuery& linhas = *pesquisa->Query;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            oferecidos.push_back(linhas.Fields()[0].AsString());
        // The walk ended past the last row; back on the first, Return picks "Limpeza e higiene",
        // whose code is 3.
        linhas.First();
        ui::PressKey(*pesquisa->DBGrid1, ui::VK_RETURN);
    });
    ui::PressKey(*window->Edit3, ui::VK_F3);
    EXPECT_EQ(oferecidos,
              (std::vector<std::string>{"Limpeza e higiene", "Lubrificantes grau alimentício",
                                        "Rolamentos e transmissão"}))
        << "family 10's \"Óleos e gorduras\" is not the family's";
    EXPECT_EQ(window->Edit3->Value(), 3);
    // The name is filled in by the edit's exit, so it shows that the pick ran it.
    EXPECT_EQ(window->lblNomeGrupo->Caption(), "Limpeza e higiene");
}

}  // namespace
