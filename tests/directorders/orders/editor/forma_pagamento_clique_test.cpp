// The way of being paid of an instalment, chosen as the buyer does it on the screen: a click
// on the read-only "Forma Pagamento" cell shows its button, the button opens the supplier's
// ways of being paid, a double click takes one, and the instalment keeps it in the database.
#include <gtest/gtest.h>
#include <QTimer>

#include "framework/module_context.h"
#include "framework/pesquisa_global_xe.h"
#include "ordem_compra_direta_fixture.h"
#include "support/real_input.h"
#include "ui/cx_grid.h"
#include "ui/page_control.h"

namespace {

using direct_orders_test::OrdemCompraDiretaTest;

// Its supplier, 1008, has one way of being paid: PIX by a key.
constexpr const char* kServico = "Revisão preventiva das empilhadeiras";
constexpr int kFormaPagamento = 1;  // the column among those shown

TEST_F(OrdemCompraDiretaTest, TheWayOfBeingPaidIsChosenWithTheCellsButton) {
    const double ordem = Ordem(kServico);
    framework::TF_PesquisaGlobalXE& pesquisa = *framework::Module().F_PesquisaGlobalXE;
    bool escolhido = false;
    Abre(ordem, {[&] {
             editor->PageControl1->SetActivePage(editor->tsCondicoes);
             ASSERT_EQ(editor->grdParcelasView->VisibleColumn(kFormaPagamento).Caption,
                       "Forma Pagamento");
             support::ClickCell(*editor->grdParcelas, 0, kFormaPagamento);
             QTimer::singleShot(0, [&] {
                 if (pesquisa.Modal()) {
                     support::DoubleClickCell(*pesquisa.DBGrid1, 0, 0);
                     escolhido = pesquisa.ModalResult() == ui::mrOk;
                 }
                 if (pesquisa.Modal() && pesquisa.ModalResult() == ui::mrNone)
                     pesquisa.SetModalResult(ui::mrCancel);
             });
             EXPECT_NO_THROW(support::ClickCellButton(*editor->grdParcelas));
             EXPECT_TRUE(escolhido) << "the button opened the supplier's ways of being paid";
             EXPECT_EQ(editor->grdParcelasView->PaintRow(0).texts[kFormaPagamento], "PIX");
             Sai();
         }});
    EXPECT_EQ(Mostrado(Le("SELECT FORMA_PAGAMENTO || ' / ' || DADOS_PAGAMENTO FROM "
                          "ZEVRA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = " +
                          Numero(ordem))),
              "PIX / PIX 01 34872651928 - João Batista Ferreira");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
