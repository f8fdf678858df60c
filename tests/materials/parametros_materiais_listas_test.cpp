// The parameter editor's lists stored at once, offscreen on company 1's demo row: the barcode
// list (grouped, its type stored at once, removed after the question, added through the
// material search whatever the row's save), the BRC product lines of the groups, and the lock
// a user who may only look finds on both.
#include <gtest/gtest.h>
#include <QObject>
#include <QTimer>

#include <string>
#include <vector>

#include "framework/module_context.h"
#include "framework/pesquisa_global5.h"
#include "materials/pesquisa_material_familia_grupo.h"
#include "parametros_fixture.h"
#include "shell/clausula_in.h"
#include "support/real_input.h"
#include "ui/page_control.h"

namespace {

using materials_test::ParametrosMateriaisTest;
using ui::DialogKind;

// The helpers that read tables go through owner_, a connection other than the window's, so they
// see only what the editor has committed. That is what lets these tests tell a list stored at once
// from one that waits for the row's save.
class ListasTest : public ParametrosMateriaisTest {
  protected:
    // The company's barcode materials as another session sees them: "code:type".
    std::vector<std::string> CodigosDeBarras(int empresa = 1) {
        std::vector<std::string> linhas;
        for (const auto& row :
             owner_->query("SELECT CODIGO_MATERIAL || ':' || TIPO_CODIGO_BARRA FROM "
                           "ZEVRA_MAT.MATERIAL_SAIDA_CODBARRAS WHERE CODIGO_EMPRESA = " +
                           std::to_string(empresa) + " ORDER BY CODIGO_MATERIAL"))
            linhas.push_back(row[0].text());
        return linhas;
    }
    // The left join keeps a group that has no product line in the result, with a null code that is
    // returned as an empty string. The group itself must exist, since the first row is read
    // without a check.
    std::string LinhaDoGrupo(int familia, int grupo) {
        const auto rows = owner_->query(
            "SELECT L.CODIGO_LINHA FROM ZEVRA_MAT.GRUPO G LEFT JOIN ZEVRA_VEN.LINHA L "
            "ON L.SEQUENCIAL_LINHA = G.SEQUENCIAL_LINHA WHERE G.CODIGO_FAMILIA = " +
            std::to_string(familia) + " AND G.CODIGO_GRUPO = " + std::to_string(grupo));
        return rows[0][0].isNull() ? "" : rows[0][0].text();
    }
    // The shown row of a listed material, its code in the given column, or -1.
    static int LinhaDoMaterial(ui::TcxGridTableView& view, const std::string& codigo,
                               std::size_t coluna = 0) {
        for (int row = 0; row < view.RowCount(); ++row) {
            const ui::TGridPaintedRow painted = view.PaintRow(row);
            // Group headings are painted as rows too and are skipped by their group level. A
            // material under a collapsed heading is not among the shown rows, so -1 can also mean
            // hidden.
            if (painted.group < 0 && painted.texts[coluna] == codigo)
                return row;
        }
        return -1;
    }
    // Ticks the materials in the search once it shows, then presses OK.
    void EscolheNaPesquisa(QObject& context, std::vector<std::string> codigos) {
        // The timer has to be set before the button is clicked, because the click blocks in the
        // search's modal loop and the timer fires inside it. The codes are copied into the lambda
        // since this method has returned by then, and the context object drops the timer if it
        // dies first.
        QTimer::singleShot(0, &context, [codigos] {
            auto& pesquisa = *materials::F_PesquisaMaterialFamiliaGrupo;
            // The search has to run before the ticking, as the materials are looked up among its
            // listed rows. The code stands in column 1 here, because column 0 holds the tick.
            pesquisa.B_Localiza->Click();
            for (const std::string& codigo : codigos)
                pesquisa.view_Materiais->CellToggled(
                    LinhaDoMaterial(*pesquisa.view_Materiais, codigo, 1), 0);
            pesquisa.B_OK->Click();
        });
    }
};

TEST_F(ListasTest, TheBarcodeTypeIsStoredAtOnceEvenWhenTheRowIsNotSaved) {
    NoEditor([&] {
        auto& e = Editor();
        auto& view = *e.view_MateriaisLeituraCodBarras;
        e.PageControl1->SetActivePage(e.tbRequisicoes);
        // OnChange is called by hand so that the page's handler runs whatever the setter does on
        // its own.
        e.PageControl1->OnChange(e.PageControl1);
        ASSERT_EQ(view.RowCount(), 8) << "two families, three groups, three materials";
        EXPECT_EQ(view.PaintRow(0).texts[0], "⊟ Família : 10 - Matérias-primas");
        EXPECT_EQ(view.PaintRow(LinhaDoMaterial(view, "111")).texts[1], "Prefixo 2");
        // The type is edited before the option is switched off, since the cells are read-only
        // afterwards. "Prefixo 2" is stored as 1, so material 101 goes from "101:0" to "101:1".
        ASSERT_TRUE(view.CellEdited(LinhaDoMaterial(view, "101"), 1, "Prefixo 2"));
        Set("CODIGO_BARRAS_SAIDA_MATERIAL", "0");
        EXPECT_FALSE(e.btnIncluiMaterialLeituraCodBarrasObrigatorio->Enabled());
        EXPECT_FALSE(e.btnExcluiMaterialLeituraCodBarrasObrigatorio->Enabled());
        EXPECT_TRUE(view.CellReadOnly(1));
        EXPECT_EQ(view.RowCount(), 8) << "switching the option off keeps the list";
    });
    // The two results belong together: the type is in the table although the editor was left
    // without saving, while the option set to 0 in the same visit is still 1 there.
    EXPECT_EQ(CodigosDeBarras(), (std::vector<std::string>{"101:1", "111:1", "201:0"}));
    EXPECT_EQ(Stored("CODIGO_BARRAS_SAIDA_MATERIAL").front(), "1") << "the row was not saved";
}

TEST_F(ListasTest, RemovingAMaterialAsksFirst) {
    // The two answers serve the two clicks below. After No the material is still listed and still
    // picked, so the second click asks about the same one without another RowPicked.
    dialogs.Expect(DialogKind::Confirmation, "Deseja excluir o registro?", ui::mrNo);
    dialogs.Expect(DialogKind::Confirmation, "Deseja excluir o registro?", ui::mrYes);
    NoEditor([&] {
        auto& e = Editor();
        // The list is expanded so that material 111 has a shown row to pick. With its group
        // collapsed the lookup would give -1.
        e.view_MateriaisLeituraCodBarras->FullExpand();
        e.view_MateriaisLeituraCodBarras->RowPicked(
            LinhaDoMaterial(*e.view_MateriaisLeituraCodBarras, "111"), 0);
        e.btnExcluiMaterialLeituraCodBarrasObrigatorio->Click();
        e.btnExcluiMaterialLeituraCodBarrasObrigatorio->Click();
        EXPECT_EQ(LinhaDoMaterial(*e.view_MateriaisLeituraCodBarras, "111"), -1);
        EXPECT_EQ(e.view_MateriaisLeituraCodBarras->RowGroupLevel(0), 0);
        // The removal reloads the list, and the first family must come back open so that the user
        // does not lose sight of the other materials.
        EXPECT_TRUE(e.view_MateriaisLeituraCodBarras->RowExpanded(0)) << "expanded again";
    });
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(CodigosDeBarras(), (std::vector<std::string>{"101:0", "201:0"}));
}

// The picked materials are inserted by one statement whose sequence lies outside its distinct
// selection; OK with nothing ticked adds nothing.
TEST_F(ListasTest, MaterialsPickedInTheSearchAreAddedAtOnce) {
    QObject context;
    NoEditor([&] {
        auto& e = Editor();
        // Each call serves one opening of the search, so it is repeated before the second click.
        // Without it the second search would open with nobody to press OK.
        EscolheNaPesquisa(context, {"102", "322"});
        e.btnIncluiMaterialLeituraCodBarrasObrigatorio->Click();
        EXPECT_EQ(materials::F_PesquisaMaterialFamiliaGrupo, nullptr) << "released";
        EXPECT_NE(LinhaDoMaterial(*e.view_MateriaisLeituraCodBarras, "322"), -1)
            << "listed and expanded";
        EscolheNaPesquisa(context, {});
        e.btnIncluiMaterialLeituraCodBarrasObrigatorio->Click();
    });
    EXPECT_EQ(CodigosDeBarras(),
              (std::vector<std::string>{"101:0", "102:0", "111:1", "201:0", "322:0"}));
    // Company 2 keeps its single material, which shows that the insert is bound to the company of
    // the edited row.
    EXPECT_EQ(CodigosDeBarras(2), (std::vector<std::string>{"202:0"}));
}

// Rows 2, 0 and 1 stand for groups 3, 1 and 2 of family 10 and take one case each: a known code,
// an unknown one and a blank one.
TEST_F(ListasTest, AGroupsProductLineIsStoredAtOnceAndAnUnknownOneIsRefused) {
    dialogs.Expect(DialogKind::Error, "Atenção! Linha de Produto não Encontrada no Sistema! ");
    NoEditor([&] {
        auto& e = Editor();
        auto& view = *e.grdMateriaisBRCView;
        auto& lista = *e.Q_MateriaisBRC;
        ASSERT_TRUE(e.btnAlterarConfiguracoes->Enabled());
        ASSERT_EQ(view.RowCount(), 9) << "the active groups of company 1's available materials";
        const int linha = 4;  // the column of the line's code
        ASSERT_EQ(view.ColumnCaption(linha), "Código");
        // The row is picked before the button is pressed because the button puts the current row
        // into edit and focuses the column that was picked.
        view.RowPicked(2, linha);
        e.btnAlterarConfiguracoes->Click();
        EXPECT_EQ(lista.State(), data::TDataSetState::dsEdit);
        EXPECT_EQ(view.FocusedColumnIndex(), linha);
        EXPECT_TRUE(view.CellEdited(2, linha, "BIS"));
        lista.Post();
        // The post must leave the cursor on the edited group. Otherwise the next field reads, and
        // the user's next action, would be about another group.
        EXPECT_EQ(lista.FieldByName("CODIGO_GRUPO").AsInteger(), 3) << "the same group again";
        EXPECT_EQ(lista.FieldByName("DESCRICAO_LINHA").AsString(), "Biscoitos");
        // The post ended the edit that the button had started, so typing is refused until the
        // button is pressed again. That is why each case below presses it anew.
        EXPECT_FALSE(view.CellEdited(0, linha, "XYZ")) << "the list edits through the button";
        view.RowPicked(0, linha);
        e.btnAlterarConfiguracoes->Click();
        view.CellEdited(0, linha, "XYZ");
        // The unknown code is refused inside Post: the error is shown and EAbort stops the post
        // before anything is written.
        EXPECT_THROW(lista.Post(), rtl::EAbort);
        view.RowPicked(1, linha);
        e.btnAlterarConfiguracoes->Click();
        view.CellEdited(1, linha, "");
        lista.Post();
    });
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(LinhaDoGrupo(10, 3), "BIS") << "stored though the row was not saved";
    EXPECT_EQ(LinhaDoGrupo(10, 1), "MAS") << "the unknown line stored nothing";
    EXPECT_EQ(LinhaDoGrupo(10, 2), "") << "a blank code takes the line away";
}

// The line code's lookup button shows to a click into the code while the list only browses
// (no "Alterar Configurações" first), and the line chosen in the lookup is stored at once.
TEST_F(ListasTest, AGroupsProductLineIsChosenWithTheCellsButton) {
    // The lookup form is created up front because the timer's lambda works on a reference to it,
    // which has to be valid before the cell's button is clicked.
    ui::Application().CreateForm(framework::Module().F_PesquisaGlobal5);
    framework::TF_PesquisaGlobal5& pesquisa = *framework::Module().F_PesquisaGlobal5;
    bool escolhida = false;
    NoEditor([&] {
        auto& e = Editor();
        e.PageControl1->SetActivePage(e.tbNomativaBRC);
        e.pgcNormativaBRC->SetActivePage(e.tsConversaoMaterial);
        ASSERT_EQ(e.Q_MateriaisBRC->State(), data::TDataSetState::dsBrowse);
        support::ClickCell(*e.grdMateriaisBRC, 2, 4);  // group 3's line code
        // The timer fires in the lookup's modal loop and leaves a record in escolhida. If the
        // button opens nothing, the form is not modal, the flag stays false and the test fails at
        // its own check.
        QTimer::singleShot(0, [&] {
            if (pesquisa.Modal()) {
                support::DoubleClickCell(*pesquisa.DBGrid1, 0, 0);  // "BIS"
                escolhida = pesquisa.ModalResult() == ui::mrOk;
            }
            // When the double click chose nothing, the lookup is cancelled here. Otherwise its
            // modal loop would never end and the test would hang instead of failing.
            if (pesquisa.Modal() && pesquisa.ModalResult() == ui::mrNone)
                pesquisa.SetModalResult(ui::mrCancel);
        });
        EXPECT_NO_THROW(support::ClickCellButton(*e.grdMateriaisBRC));
        EXPECT_TRUE(escolhida) << "the button opened the product lines";
    });
    EXPECT_EQ(LinhaDoGrupo(10, 3), "BIS");
}

TEST_F(ListasTest, AUserWhoMayOnlyLookFindsBothListsLocked) {
    Connect("CARLA", 1);
    NoEditor([&] {
        auto& e = Editor();
        // Both options are checked to be on, because switching the barcode option off locks its
        // list as well. With them on, the lock can only come from the user's rights.
        EXPECT_TRUE(e.cbUtilizaSaidaMateriaisLeituraCodBarras->Checked());
        EXPECT_FALSE(e.btnIncluiMaterialLeituraCodBarrasObrigatorio->Enabled());
        EXPECT_FALSE(e.btnExcluiMaterialLeituraCodBarrasObrigatorio->Enabled());
        EXPECT_TRUE(e.view_MateriaisLeituraCodBarras->CellReadOnly(1));
        // No search is prepared for this click. A disabled button has to swallow it, and the
        // unchanged list at the end confirms that nothing was added.
        e.btnIncluiMaterialLeituraCodBarrasObrigatorio->Click();
        EXPECT_TRUE(e.chkUtilizaBRC->Checked());
        EXPECT_FALSE(e.btnAlterarConfiguracoes->Enabled());
        EXPECT_TRUE(e.grdMateriaisBRCView->CellReadOnly(4));
    });
    EXPECT_EQ(CodigosDeBarras(), (std::vector<std::string>{"101:0", "111:1", "201:0"}));
}

}  // namespace
