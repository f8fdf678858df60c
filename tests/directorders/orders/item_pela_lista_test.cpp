// The buyer's road from the order list to an order's new item: the pending order without items
// opened by a double click, a stock item typed and saved in the item editor, and the order's
// totals with it.
#include <gtest/gtest.h>

#include <string>

#include "orders/lista_fixture.h"
#include "support/while_open.h"
#include "ui/input.h"

namespace directorders_test {
namespace {

using ui::DialogKind;

class ItemPelaListaTest : public ListaTest {
  protected:
    // Replaces what the box holds: without SelectAll the text would be added to a value already
    // there. Tab then leaves the box, as a user would, before the next one is filled.
    static void Digita(ui::TDBEdit& edit, const std::string& texto) {
        ui::FocusByUser(edit);
        edit.SelectAll();
        ui::TypeText(edit, texto);
        ui::PressKey(edit, ui::VK_TAB);
    }
};

TEST_F(ItemPelaListaTest, ABuyerAddsAnItemAndSeesTheTotals) {
    const int linha = LinhaNaGrade(kPendenteSemItens);
    const double numero = NumeroDaLinha(linha);
    directorders::TF_OrdemCompraDiretaDetalhe& editor = *lista->F_OrdemCompraDiretaDetalhe;
    directorders::TF_OrdemCompraDiretaDetalheItem& item = *editor.F_OrdemCompraDiretaDetalheItem;
    // The windows are nested: the outer step runs while the order's editor is open, and the inner
    // one while the item's editor is open over it. The totals are read after the inner call, once
    // the item has been saved.
    support::WhileOpen(
        editor, [&] { ui::DoubleClickGridCell(*lista->cxGridPrincipal, linha, 2); }, {[&] {
            support::WhileOpen(item, [&] { ui::ClickControl(*editor.B_Adiciona); }, {[&] {
                                   ui::FocusByUser(*item.rgAplicacao);
                                   // The first choice is the one stored as "E" in TIPO_APLICACAO,
                                   // which the query at the end expects.
                                   ui::ClickRadioItem(*item.rgAplicacao, 0);
                                   Digita(*item.edtMaterial, "302");
                                   Digita(*item.edtQuantidade, "3");
                                   // Typed with the decimal comma of the user's locale.
                                   Digita(*item.edtValorUnitario, "41,5");
                                   Digita(*item.edtIPI, "5");
                                   ui::ClickControl(*item.B_Grava);
                               }});
            // 3 x 41.50 gives 124.50; 5 % of it is 6.225, rounded up to 6.23; the order's total
            // adds the two, 130.73.
            EXPECT_EQ(editor.txtSubTotal->Caption(), "124,50");
            EXPECT_EQ(editor.txtIPI->Caption(), "6,23") << "5 % of 124.50, half a cent up";
            EXPECT_EQ(editor.txtTotalCompra->Caption(), "130,73");
            // Announced before the click, because the question comes up while B_Sair is being
            // handled.
            dialogs.Expect(DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                           ui::mrNo);
            ui::ClickControl(*editor.B_Sair);
        }});
    // The item is in the database although the order's own changes were answered with No: saving
    // in the item's editor was enough. The amounts are joined as text, so 124.50 reads "124,5",
    // without the trailing zero.
    EXPECT_EQ(Ask("SELECT CODIGO_MATERIAL || ' ' || TIPO_APLICACAO || ' ' || VALOR_TOTAL || ' ' || "
                  "VALOR_IPI FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = :1",
                  {numero})
                  .text(),
              "302 E 124,5 6,23");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace directorders_test
