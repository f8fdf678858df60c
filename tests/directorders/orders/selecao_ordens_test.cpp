// The marks' buttons under the grid: they mark every shown order that may go and skip the
// others, clear every shown mark, invert the shown ones, keep to the rows the grid's filter
// shows, and bring the cursor back to its row.
#include <gtest/gtest.h>

#include <algorithm>

#include "orders/lista_fixture.h"
#include "ui/input.h"

namespace directorders_test {
namespace {

constexpr int kColunaSituacao = 7;  // of the shown columns

class SelecaoTest : public ListaTest {
  protected:
    std::vector<double> Numeros(std::initializer_list<const char*> situacoes) {
        std::vector<double> numeros;
        for (const char* situacao : situacoes)
            numeros.push_back(NumeroDaLinha(LinhaNaGrade(situacao)));
        std::sort(numeros.rbegin(), numeros.rend());  // the list's order, newest first
        return numeros;
    }
    std::vector<double> PodemIr() {
        return Numeros({"Aprovado", "Aguardando Recebimento", "Recebimento em Atraso", "Baixado"});
    }
};

TEST_F(SelecaoTest, MarksEveryShownOrderThatMayGoAndClearsThemAgain) {
    ui::ClickGridCell(*lista->cxGridPrincipal, LinhaNaGrade("Reprovado"), 3);
    const int cursor = Ordens().RecNo();
    ui::ClickControl(*lista->b_SelecionarTodos);
    EXPECT_EQ(Marcadas(), PodemIr()) << "pending, released and rejected orders are skipped";
    EXPECT_EQ(errors, std::vector<std::string>{}) << "without a message";
    EXPECT_EQ(Ordens().RecNo(), cursor);
    EXPECT_FALSE(Ordens().UpdatesPending());
    ui::ClickControl(*lista->b_DesmarcarTodos);
    EXPECT_EQ(Marcadas(), std::vector<double>{});
    EXPECT_EQ(Ordens().RecNo(), cursor);
}

TEST_F(SelecaoTest, InvertingFlipsOnlyTheOrdersThatMayGo) {
    Marca(LinhaNaGrade("Aprovado"));
    ui::ClickControl(*lista->b_InverterSelecao);
    EXPECT_EQ(Marcadas(), Numeros({"Aguardando Recebimento", "Recebimento em Atraso", "Baixado"}));
}

// The buyer filters the grid by a situation: the buttons touch only what it shows.
TEST_F(SelecaoTest, TheButtonsKeepToTheRowsTheFilterShows) {
    const std::vector<double> aprovadoEBaixado = Numeros({"Aprovado", "Baixado"});
    const std::vector<double> baixado = Numeros({"Baixado"});
    Marca(LinhaNaGrade("Baixado"));
    ASSERT_TRUE(ui::ChooseGridFilter(*lista->cxGridPrincipal, kColunaSituacao, "Aprovado"));
    ASSERT_EQ(lista->cxGridPrincipalDBTV->FilteredRecordCount(), 1);
    ui::ClickControl(*lista->b_SelecionarTodos);
    EXPECT_EQ(Marcadas(), aprovadoEBaixado);
    ui::ClickControl(*lista->b_InverterSelecao);
    EXPECT_EQ(Marcadas(), baixado) << "the hidden mark stays";
    ASSERT_TRUE(ui::ChooseGridFilter(*lista->cxGridPrincipal, kColunaSituacao, std::nullopt));
    ui::ClickControl(*lista->b_DesmarcarTodos);
    EXPECT_EQ(Marcadas(), std::vector<double>{});
}

}  // namespace
}  // namespace directorders_test
