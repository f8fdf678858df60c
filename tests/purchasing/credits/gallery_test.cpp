// The credit windows for the picture gallery (support/gallery.h): the quotation editor's
// credits dialog, the list, the detail window with its payments (editable and read-only) and
// the payment editor with a proposal. They stay Portuguese in every language.
#include <gtest/gtest.h>

#include <string>

#include "credito_fixture.h"
#include "purchasing/credits/cotacao_compra_detalhe_credito.h"
#include "purchasing/credits/identificacao_credito_pagar.h"
#include "support/gallery.h"
#include "ui/input.h"

namespace {

using purchasing::TF_IdentificacaoCreditoPagar;
using purchasing::TF_IdentificacaoCreditoPagarDetalhe;

// Puts the credit windows into fixed states and hands each one to the gallery. Windows are created
// under janelas_, where WhileModal looks for the modal one and which frees them with the test.
// Modal windows are driven by steps, the others are simply shown.
class CreditoGallery : public credito_test::CreditoTest {
  protected:
    TF_IdentificacaoCreditoPagar* Lista() {
        auto* lista = ui::CreateForm<TF_IdentificacaoCreditoPagar>(janelas_.get());
        // The credit's date is read from its row, so the demo's date is not repeated here.
        lista->AbreCredito(credito_test::kFornecedorEmbalagens,
                           owner_
                               ->queryValue("SELECT DATA FROM ZEVRA_FIN.CREDITO_PAGAR WHERE "
                                            "ID_CREDITO_PAGAR = 1")
                               .asReal(),
                           credito_test::kCreditoParcial);
        return lista;
    }
};

TEST_F(CreditoGallery, CreditWindowsInTheirStates) {
    // Due on 18/12/2026, four days before the stopped clock, and with a fine of 30, so the
    // proposal is made for an overdue title.
    NovoTitulo("22410/3", credito_test::kFornecedorEmbalagens, 2000, kAgora - 4, "MULTA = 30");
    TF_IdentificacaoCreditoPagar* lista = Lista();
    TF_IdentificacaoCreditoPagarDetalhe& detalhe = *lista->F_IdentificacaoCreditoPagarDetalhe;
    // AlteraRegistro returns only when the window closes, so what the user does inside is passed
    // as steps.
    WhileModal([&] { detalhe.AlteraRegistro(*lista->Q_Credito); },
               {[&] {
                    support::Gallery(detalhe, "identificacao_credito_pagar_detalhe-pagamentos");
                    detalhe.rgCriterio->SetItemIndex(1);
                    detalhe.EdPesquisa->SetText("22410/3");
                    // This click opens the payment editor, and the second step runs inside it. The
                    // click on B_Sair below comes only after that editor has closed.
                    ui::ClickControl(*detalhe.B_BaixarDetalhes);
                    ui::ClickControl(*detalhe.B_Sair);
                },
                [&] {
                    support::Gallery(*detalhe.F_IdentificacaoCreditoPagarDetalheTitulo,
                                     "identificacao_credito_pagar_detalhe_titulo-proposta");
                    // Expected before the closing click, which raises the question; the answer No
                    // leaves the proposal unsaved.
                    dialogs.Expect(ui::DialogKind::Confirmation,
                                   "Dados alterados. Deseja gravar o registro?", ui::mrNo);
                    ui::ClickControl(*detalhe.F_IdentificacaoCreditoPagarDetalheTitulo->B_Sair);
                }});

    TF_IdentificacaoCreditoPagar* credito = Lista();
    TF_IdentificacaoCreditoPagarDetalhe& vista = *credito->F_IdentificacaoCreditoPagarDetalhe;
    // Set before the record is opened, so the window already appears read-only.
    vista.ModoSomenteLeitura();
    WhileModal([&] { vista.ConsultaRegistro(*credito->Q_Credito); }, {[&] {
                   support::Gallery(vista, "identificacao_credito_pagar_detalhe-somente_leitura");
                   ui::ClickControl(*vista.B_Sair);
               }});

    auto* todos = ui::CreateForm<TF_IdentificacaoCreditoPagar>(janelas_.get());
    todos->Show();
    // Thirty days back from the clock, 22/11/2026.
    todos->EdDataInicial->SetDate(kAgora - 30);
    todos->ckIdentificados->SetChecked(true);
    support::Gallery(*todos, "identificacao_credito_pagar-todos");

    auto* dialogo = ui::CreateForm<purchasing::TF_CotacaoCompraDetalheCredito>(janelas_.get());
    // The supplier must be known before the query opens.
    dialogo->Q_Credito->ParamByName("CODIGO_FORNECEDOR")
        .SetAsFloat(credito_test::kFornecedorEmbalagens);
    dialogo->Q_Credito->Open();
    dialogo->Show();
    support::Gallery(*dialogo, "cotacao_compra_detalhe_credito");
    // Covers the whole run: no window may have reported an error on the way.
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
