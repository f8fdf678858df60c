// The quotation editor's grids offscreen: the winner and parity styles with the add/remove
// winner buttons, the hints over the item list and the prices with the hint's life, and every
// grid scrolling with the one the user scrolls.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "processos_fixture.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "support/gallery.h"
#include "ui/application.h"
#include "ui/cx_grid.h"
#include "ui/cx_hint.h"
#include "ui/input.h"
#include "ui/speed_button.h"
#include "ui/timer.h"

namespace {

using purchasing_test::IdCotacao;
using purchasing_test::IdParticipante;
using purchasing_test::kAno;

constexpr const char* kProcesso = "Processo de teste 803";
constexpr int kAcucar = 111;   // row 0: quoted 240, 200 and 250, requested by Bruno, "União"
constexpr int kFarinha = 101;  // row 1: quoted by participants 2 and 3 only

class GradeCotacaoTest : public purchasing_test::EditorCotacaoTest {
  protected:
    // Process 1999/803 with three open participants in one currency.
    void Processo(bool variosVencedores, int vencedor, int materialVencido) {
        Session().execute(
            "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET PERMITE_VARIOS_VENCEDORES = :1 "
            "WHERE CODIGO_EMPRESA = 1",
            {variosVencedores ? 1 : 0});
        purchasing_test::Processos(Session()).Processo(803, "D", 1, 1, kProcesso);
        for (auto [material, funcionario, marca] :
             {std::tuple{kAcucar, 2, "União"}, std::tuple{kFarinha, 3, ""}})
            Session().execute(
                "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
                "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, "
                "APROVADO, ANO_PROCESSO, NUMERO_PROCESSO, CODIGO_FUNCIONARIO, MARCA) "
                "SELECT :1, (SELECT MAX(NUMERO_SOLICITACAO) + 1 FROM "
                "ZEVRA_MAT.SOLICITACAO_COMPRA), 1, TRUNC(SYSDATE) - 2, :2, 10, "
                "CODIGO_UNIDADE_MEDIDA, 'S', :1, 803, :3, :4 "
                "FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :2",
                {kAno, material, funcionario, marca});
        for (int ordem : {1, 2, 3})
            Session().execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
                "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, ENCERRADA, CODIGO_MOEDA) "
                "VALUES (:1, :2, :3, :4, 0, 1)",
                {IdParticipante(803, ordem), IdCotacao(803), 1000 + ordem, ordem});
        auto cota = [&](int ordem, int material, double total) {
            Session().execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
                "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_COMPRA, VALOR_UNITARIO, VALOR_TOTAL, "
                "VENCEDOR) VALUES (:1, :2, 10, 10, :3, :4, :5)",
                {IdParticipante(803, ordem), material, total / 10, total,
                 ordem == vencedor && material == materialVencido ? 1 : 0});
        };
        cota(1, kAcucar, 240);
        cota(2, kAcucar, 200);
        cota(3, kAcucar, 250);
        cota(2, kFarinha, 100);
        cota(3, kFarinha, 100);
    }
    ui::TcxGridDBTableView& View(int n) { return De<ui::TcxGridDBTableView>(n, "cxGridFor"); }
    ui::TcxGrid& Grid(int n) { return De<ui::TcxGrid>(n, "cxGrid"); }
    // A point of the grid over the record's cell of the field, found through the hit test.
    ui::TPoint Celula(ui::TcxGrid& grid, int record, const std::string& campo) {
        ui::TcxGridTableView& view = *grid.ActiveView();
        for (int y = 0; y < grid.Height(); y += 3)
            for (int x = 0; x < grid.Width(); x += 3) {
                const ui::TcxGridHitTest hit = view.GetHitTest(x, y);
                if (hit.IsCell && hit.RecordIndex == record && hit.Item->FieldName == campo)
                    return {x + 2, y + 2};
            }
        ADD_FAILURE() << campo << " " << record;
        return {};
    }
    void Foca(ui::TcxGridTableView& view, const std::string& campo) {
        for (int c = 0; c < view.VisibleColumnCount(); ++c)
            if (view.VisibleColumn(c).FieldName == campo)
                view.SetFocusedColumnIndex(c);
    }
    std::string Hint() {
        return editor->cxHintStyleController->HintShown()
                   ? editor->cxHintStyleController->HintText()
                   : std::string();
    }
};

struct CasoVencedor {
    bool variosVencedores;
    int vencedor;
    ui::TColor cor;
};

class VencedorTest : public GradeCotacaoTest, public ::testing::WithParamInterface<CasoVencedor> {};

TEST_P(VencedorTest, WinningRowsAreBoldBlueOnTheirParticipantsColour) {
    const CasoVencedor caso = GetParam();
    Processo(caso.variosVencedores, caso.vencedor, kFarinha);
    NoEditor(kProcesso, {[&] {
                             for (int n = 1; n <= 3; ++n) {
                                 SCOPED_TRACE(n);
                                 const ui::TGridPaintedRow farinha = View(n).PaintRow(1);
                                 const ui::TGridPaintedRow acucar = View(n).PaintRow(0);
                                 const ui::TColor claro = n % 2 ? 0xFFFFD7 : 0xCEFFFF;
                                 const bool ganha = n == caso.vencedor;
                                 EXPECT_EQ(farinha.styles[0].Color, ganha ? caso.cor : claro);
                                 EXPECT_EQ(farinha.styles.back().Font.Style,
                                           ganha ? ui::fsBold : 0u);
                                 EXPECT_EQ(farinha.styles[0].Font.Color,
                                           ganha ? ui::clBlue : ui::clWindowText);
                                 EXPECT_EQ(acucar.styles[0].Color, claro);
                                 EXPECT_EQ(De<ui::TSpeedButton>(n, "btnAlteraVencedor").Visible(),
                                           caso.variosVencedores);
                             }
                         },
                         [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Several winners allowed and participant 3 wins; one winner only and participant 2 wins.
INSTANTIATE_TEST_SUITE_P(Vencedores, VencedorTest,
                         ::testing::Values(CasoVencedor{true, 3, ui::clAqua},
                                           CasoVencedor{false, 2, 0x80FFFF}));

TEST_F(GradeCotacaoTest, TheItemListsHintShowsTheMaterialItsRequesterAndTheBrand) {
    Processo(true, 0, 0);
    NoEditor(kProcesso,
             {[&] {
                  ui::TcxGrid& itens = *editor->cxGrid6;
                  Foca(*editor->cxGridDBTableView5, "NOME_MATERIAL");
                  const ui::TPoint acucar = Celula(itens, 0, "NOME_MATERIAL");
                  ui::MoveMouse(itens, acucar.X, acucar.Y);
                  EXPECT_EQ(Hint(),
                            "Código: 111\rDescrição: Açúcar cristal\r\rSolicitante: 2 - Bruno "
                            "Costa\rMarca Solicitada: União");
                  EXPECT_TRUE(editor->FHintDisplayed);
                  EXPECT_TRUE(editor->Timer1->Enabled());
                  EXPECT_EQ(editor->Timer1->Interval(), 5000);

                  // Within the same cell nothing is read again; off the cells the hint goes.
                  Session().execute(
                      "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET CODIGO_FUNCIONARIO = 1 "
                      "WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = 803",
                      {kAno});
                  ui::MoveMouse(itens, acucar.X + 1, acucar.Y);
                  EXPECT_NE(Hint().find("Solicitante: 2 - Bruno Costa"), std::string::npos);
                  ui::MoveMouse(itens, 5, itens.Height() - 5);
                  EXPECT_EQ(Hint(), "");
                  EXPECT_FALSE(editor->Timer1->Enabled());
                  // Back on the same cell the hint is built again.
                  ui::MoveMouse(itens, acucar.X, acucar.Y);
                  EXPECT_NE(Hint().find("Solicitante: 1 - Ana Ribeiro"), std::string::npos);

                  // Another column focused: the labels alone, with the current row's brand.
                  Foca(*editor->cxGridDBTableView5, "QUANTIDADE_SOLICITACAO");
                  const ui::TPoint farinha = Celula(itens, 1, "NOME_MATERIAL");
                  ui::ReleaseMouse(itens, farinha.X, farinha.Y);
                  EXPECT_EQ(Hint(),
                            "Código: \rDescrição: \r\rSolicitante: \rMarca Solicitada: União");

                  editor->Timer1->OnTimer(editor->Timer1);
                  EXPECT_EQ(Hint(), "");
                  EXPECT_FALSE(editor->FHintDisplayed);
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

struct CasoPreco {
    int participante;
    int linha;
    const char* campoFocado;
    const char* hint;
};

TEST_F(GradeCotacaoTest, APricesHintTellsItsDistanceFromTheIdealValue) {
    const CasoPreco casos[] = {
        {1, 0, "VALOR_UNITARIO", "20,00% maior que o ideal"},
        {1, 0, "VALOR_TOTAL", "20,00% maior que o ideal"},
        {2, 0, "VALOR_UNITARIO", "Valor Ideal"},
        {3, 0, "VALOR_TOTAL", "25,00% maior que o ideal"},
        {1, 1, "VALOR_UNITARIO", ""},  // participant 1 does not quote the flour
        {1, 0, "MARCA", ""},
    };
    Processo(true, 0, 0);
    NoEditor(kProcesso, {[&] {
                             for (const CasoPreco& caso : casos) {
                                 SCOPED_TRACE(std::string(caso.campoFocado) + " " +
                                              std::to_string(caso.participante));
                                 const std::string sufixo = "_" + std::to_string(caso.participante);
                                 Foca(View(caso.participante), caso.campoFocado + sufixo);
                                 const ui::TPoint preco =
                                     Celula(Grid(caso.participante), caso.linha,
                                            "VALOR_UNITARIO" + sufixo);
                                 ui::ReleaseMouse(Grid(caso.participante), preco.X, preco.Y);
                                 EXPECT_EQ(Hint(), caso.hint);
                                 ui::ReleaseMouse(Grid(caso.participante), preco.X,
                                                  preco.Y + 40);  // no mouse-move handler here
                                 EXPECT_EQ(Hint(), "");
                             }
                             // Enter in a copied view's cell goes on as Tab.
                             EXPECT_EQ(View(2).CellEditKeyDown(0, ui::VK_RETURN, {}), ui::VK_TAB);
                         },
                         [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GradeCotacaoTest, ScrollingAnyGridScrollsTheOthers) {
    NoEditor("Reposição geral do almoxarifado",
             {[&] {
                  ui::Application().ProcessMessages();
                  // The ideal-value column shows every item of this process at once.
                  std::vector<ui::TcxGridTableView*> views = {editor->cxGridDBTableView5};
                  for (int n = 1; n <= 5; ++n)
                      views.push_back(&View(n));
                  for (auto [origem, topo] : {std::pair{3, 4}, std::pair{0, 6}, std::pair{5, 2}}) {
                      SCOPED_TRACE(origem);
                      views[origem]->SetTopRecordIndex(topo);
                      for (ui::TcxGridTableView* view : views)
                          EXPECT_EQ(view->TopRecordIndex(), topo) << view->Name();
                  }
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The process with its winners determined, for the picture gallery.
TEST_F(GradeCotacaoTest, GalleryWithWinners) {
    GaleriaNosIdiomas("Caixas e fitas para o estoque de embalagens",
                      "cotacao_compra_detalhe-vencedor-");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
