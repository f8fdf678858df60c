// "Previsão Entrega" of a new direct order typed as the buyer types it, with Qt's own clicks
// and keys: the digits through the box's mask, Tab, "&Grava"; a day that does not exist is
// refused when the box is left, and the typing stays to be mended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "directorders/orders/editor/ordem_compra_direta_detalhe.h"
#include "orders/lista_fixture.h"
#include "rtl/datetime.h"
#include "support/real_input.h"
#include "support/while_open.h"
#include "ui/input.h"
#include "ui/page_control.h"

namespace directorders_test {
namespace {

class PrevisaoEntregaTest : public ListaTest {
  protected:
    directorders::TF_OrdemCompraDiretaDetalhe& Editor() {
        return *lista->F_OrdemCompraDiretaDetalhe;
    }
    // "&Novo" in the list, then each step as the user's next action in the editor.
    void NovaOrdem(std::function<void()> passos) {
        support::WhileOpen(Editor(), [&] { ui::ClickControl(*lista->btnNovo); },
                           {std::move(passos)});
    }
    // On the "Entrega" tab, a click into the empty box, the digits and Tab.
    void DigitaPrevisao(const std::string& digitos) {
        ui::ClickTab(*Editor().tsEntrega);
        support::Click(*Editor().edtPrevisaoEntrega);
        support::Type(digitos);
        support::Press(Qt::Key_Tab);
    }
    data::TField& Previsao() { return Ordens().FieldByName("PREVISAO_ENTREGA"); }
};

TEST_F(PrevisaoEntregaTest, TheForecastTypedIntoANewOrderIsSaved) {
    const double numero =
        Ask("SELECT ZEVRA_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL FROM DUAL").asReal() + 1;
    NovaOrdem([&] {
        EXPECT_EQ(Editor().edtPrevisaoEntrega->Text(), "");
        DigitaPrevisao("10012027");
        EXPECT_EQ(Editor().ActiveControl(), Editor().edtLocalEntrega);
        EXPECT_EQ(Editor().edtPrevisaoEntrega->EditText(), "10/01/2027");
        EXPECT_EQ(Previsao().AsDateTime(), rtl::EncodeDate(2027, 1, 10));
        ui::ClickControl(*Editor().B_Grava);
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(Ask("SELECT TO_CHAR(PREVISAO_ENTREGA, 'DD/MM/YYYY') FROM ZEVRA_MAT.ORDEM_COMPRA "
                  "WHERE NUMERO_ORDEM_COMPRA = :1",
                  {numero})
                  .text(),
              "10/01/2027");
}

TEST_F(PrevisaoEntregaTest, ADayThatDoesNotExistIsRefusedAndTheTypingKept) {
    NovaOrdem([&] {
        DigitaPrevisao("31022027");
        EXPECT_EQ(errors, std::vector<std::string>{"'31/02/2027' não é uma data válida"});
        EXPECT_EQ(Editor().ActiveControl(), Editor().edtPrevisaoEntrega);
        EXPECT_EQ(Editor().edtPrevisaoEntrega->EditText(), "31/02/2027");
        EXPECT_TRUE(Previsao().IsNull());
        errors.clear();
        support::Press(Qt::Key_Home);
        support::Type("28");
        support::Press(Qt::Key_Tab);
        EXPECT_EQ(errors, std::vector<std::string>{});
        EXPECT_EQ(Previsao().AsDateTime(), rtl::EncodeDate(2027, 2, 28));
        dialogs.Expect(ui::DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                       ui::mrNo);
        ui::ClickControl(*Editor().B_Sair);
    });
}

}  // namespace
}  // namespace directorders_test
