// The direct-order windows as a buyer meets them, for the picture gallery (support/gallery.h):
// the order list opened, with marks, filtered by a situation and over a period without
// orders, and the order editor on a new order. The module's windows stay Portuguese.
#include <gtest/gtest.h>

#include "orders/lista_fixture.h"
#include "support/gallery.h"
#include "support/while_open.h"
#include "ui/input.h"

namespace directorders_test {
namespace {

constexpr int kColunaSituacao = 7;

class DirectOrdersGalleryTest : public ListaTest {};

TEST_F(DirectOrdersGalleryTest, TheOrderList) {
    support::Gallery(*lista, "ordem_compra_direta-lista");
    Marca(LinhaNaGrade("Aprovado"));
    Marca(LinhaNaGrade("Aguardando Recebimento"));
    support::Gallery(*lista, "ordem_compra_direta-marcadas");
    ASSERT_TRUE(ui::ChooseGridFilter(*lista->cxGridPrincipal, kColunaSituacao, "Aprovado"));
    support::Gallery(*lista, "ordem_compra_direta-filtrada");
    ASSERT_TRUE(ui::ChooseGridFilter(*lista->cxGridPrincipal, kColunaSituacao, std::nullopt));
    lista->edtDateInicial->SetDate(lista->edtDateInicial->Date() - 3000);
    lista->edtDateFinal->SetDate(lista->edtDateInicial->Date() + 1);
    ui::ClickControl(*lista->btnLocaliza);
    support::Gallery(*lista, "ordem_compra_direta-vazia");
    EXPECT_FALSE(lista->btnAltera->Enabled());
}

TEST_F(DirectOrdersGalleryTest, TheEditorOnANewOrder) {
    directorders::TF_OrdemCompraDiretaDetalhe& editor = *lista->F_OrdemCompraDiretaDetalhe;
    support::WhileOpen(editor, [&] { ui::ClickControl(*lista->btnNovo); }, {[&] {
                           support::Gallery(editor, "ordem_compra_direta_detalhe-nova");
                           dialogs.Expect(ui::DialogKind::Confirmation,
                                          "Dados alterados. Deseja gravar o registro?", ui::mrNo);
                           ui::ClickControl(*editor.B_Sair);
                       }});
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace directorders_test
