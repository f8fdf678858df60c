// The credit windows offscreen on the demo's credits and titles of the fixture's own: paying a
// title quickly and in the payment editor, the credit identified to the cent and pending again
// after a delete, a failing link that leaves nothing, the account checks of a change, the
// closing check, the quotation editor's read-only view, and the list with its report read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "credito_fixture.h"
#include "data/fields.h"
#include "framework/pesquisa_global2.h"
#include "pdf_texto.h"
#include "purchasing/credits/cotacao_compra_detalhe_credito.h"
#include "purchasing/credits/identificacao_credito_pagar.h"
#include "report/dataset_rows.h"
#include "report/pdf_device.h"
#include "ui/input.h"

namespace {

using purchasing::TF_IdentificacaoCreditoPagar;
using purchasing::TF_IdentificacaoCreditoPagarDetalhe;
using purchasing::TF_IdentificacaoCreditoPagarDetalheTitulo;
using ui::DialogKind;

// The closing check shows this text when the payments exceed the credit, as with a title of 500 on
// a credit of 350.
constexpr const char* kUltrapassa =
    "ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !";

// Holds the list window, the detail window it opens and the payment editor the detail opens in
// turn. The three share their datasets: the detail works on the list's Q_Credito row, and the
// editor's values are read from the detail's Q_Titulo.
class IdentificacaoCredito : public credito_test::CreditoTest {
  protected:
    // The base fixture is set up before any window is created. One CreateForm call is enough,
    // because the detail is reached through the list and the editor through the detail.
    void SetUp() override {
        CreditoTest::SetUp();
        lista = ui::CreateForm<TF_IdentificacaoCreditoPagar>(janelas_.get());
        detalhe = lista->F_IdentificacaoCreditoPagarDetalhe;
        editor = detalhe->F_IdentificacaoCreditoPagarDetalheTitulo;
    }
    // The detail window on one of the demo's credits, each step a user's action in it.
    void NoCredito(double credito, std::vector<std::function<void()>> steps) {
        // Supplier and date are read from the row itself, so a test names a credit by its key
        // alone and still opens the list with values that match it.
        const double fornecedor =
            owner_
                ->queryValue(
                    "SELECT CODIGO_FORNECEDOR FROM ZEVRA_FIN.CREDITO_PAGAR WHERE "
                    "ID_CREDITO_PAGAR = :1",
                    {credito})
                .asReal();
        const double data = owner_
                                ->queryValue(
                                    "SELECT DATA FROM ZEVRA_FIN.CREDITO_PAGAR WHERE "
                                    "ID_CREDITO_PAGAR = :1",
                                    {credito})
                                .asReal();
        // Q_Credito has to stand on the credit before the next line, which hands that dataset to
        // the detail window.
        lista->AbreCredito(fornecedor, data, credito);
        // AlteraRegistro runs the detail window modally while the steps act on it in order, so the
        // last step has to close the window. A click that opens a further modal window ends its
        // step, and the next step then works inside the new window.
        WhileModal([&] { detalhe->AlteraRegistro(*lista->Q_Credito); }, std::move(steps));
    }

    // The user picks the criterion, types the title and presses the button.
    void Baixa(ui::TSpeedButton& botao, const std::string& texto, int criterio = 0) {
        // Index 0 searches by the title's key and index 1 by its number, so "CR-X" under the
        // default criterion is not a key at all. The text goes in before the click because the pay
        // button is disabled while the box is empty.
        detalhe->rgCriterio->SetItemIndex(criterio);
        ui::FocusByUser(*detalhe->EdPesquisa);
        detalhe->EdPesquisa->SetText(texto);
        ui::ClickControl(botao);
    }

    // Selecting everything first makes the typed text replace the old value; without it "870"
    // would be mixed into the "2000" already there.
    void Digita(ui::TDBEdit& edit, const std::string& texto) {
        ui::FocusByUser(edit);
        edit.SelectAll();
        ui::TypeText(edit, texto);
    }

    // Reads the dataset's current row, not the edit control, so it shows what the proposal or the
    // user's typing has really put into the record.
    std::string Campo(const char* campo) {
        return detalhe->Q_Titulo->FieldByName(campo).AsString();
    }

    // Taken from the list's dataset, so a changed amount also shows that a payment made in the
    // detail window has reached the list's row.
    std::string Pendente() { return lista->Q_Credito->FieldByName("VALOR_PENDENTE").AsString(); }

    // The cast drops the decimals that std::to_string would write for a double: key 12 becomes
    // "12", not "12.000000".
    std::string Texto(double chave) { return std::to_string(static_cast<long long>(chave)); }

    // The name is joined into the statement as it is, so pass a literal table name.
    int Contagem(const std::string& tabela) {
        return static_cast<int>(owner_->queryValue("SELECT COUNT(*) FROM " + tabela).asReal());
    }

    TF_IdentificacaoCreditoPagar* lista = nullptr;
    TF_IdentificacaoCreditoPagarDetalhe* detalhe = nullptr;
    TF_IdentificacaoCreditoPagarDetalheTitulo* editor = nullptr;
};

TEST_F(IdentificacaoCredito, AQuickPaymentToTheCentIdentifiesTheCreditAndADeleteUndoesIt) {
    // Due ten days after the fixed clock, the title carries no late charges, so gross and net are
    // both 350 and match the credit to the cent.
    const double titulo =
        NovoTitulo("CR-350", credito_test::kFornecedorEmbalagens, 350, kAgora + 10);
    NoCredito(credito_test::kCreditoLivre,
              {[&] {
                   EXPECT_EQ(Pendente(), "350");
                   // With an empty search box there is nothing to pay, so the button starts
                   // disabled.
                   EXPECT_FALSE(detalhe->B_Baixar->Enabled());
                   Baixa(*detalhe->B_Baixar, Texto(titulo));
                   EXPECT_EQ(detalhe->EdPesquisa->Text(), "");
                   EXPECT_EQ(Pendente(), "0");
                   // Each entry reads title number, gross value and net value. They are equal here
                   // because the title has neither surcharge nor discount.
                   EXPECT_EQ(Pagamentos(credito_test::kCreditoLivre),
                             std::vector<std::string>{"CR-350 350 350"});
                   // Reaching zero pending stamps the credit with the day of the fixed clock and
                   // the user's name.
                   EXPECT_EQ(Identificacao(credito_test::kCreditoLivre), "22/12/2026 ANA");
               },
               [&] {
                   // The answer is queued before the click, because the question comes up while
                   // the click is still being handled.
                   dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
                   ui::ClickControl(*detalhe->B_Exclui);
                   EXPECT_EQ(Pagamentos(credito_test::kCreditoLivre), std::vector<std::string>{});
                   // Once the payment is gone 350 is pending again, so the date and user of the
                   // identification are cleared; "- -" stands for both being empty.
                   EXPECT_EQ(Identificacao(credito_test::kCreditoLivre), "- -");
                   EXPECT_EQ(Pendente(), "350");
                   ui::ClickControl(*detalhe->B_Sair);
               }});
    EXPECT_EQ(errors, std::vector<std::string>{});
    // An expected dialog that never appeared would still be counted here.
    EXPECT_EQ(dialogs.Pending(), 0u);
    // The list shows the row as read again.
    EXPECT_EQ(Pendente(), "350");
}

TEST_F(IdentificacaoCredito, AFailingLinkLeavesNeitherThePaymentNorTheLink) {
    const double titulo =
        NovoTitulo("CR-350", credito_test::kFornecedorEmbalagens, 350, kAgora + 10);
    const int pagamentos = Contagem("ZEVRA_FIN.PAGAMENTO_FATURA");
    // Without its sequence the link between credit and payment cannot be inserted. The payment
    // needs that link, so both have to be undone together.
    Owner("DROP SEQUENCE ZEVRA_FIN.SQ_CREDITO_PAGAR_IDENTIFICADO");
    NoCredito(credito_test::kCreditoLivre, {[&] {
                  Baixa(*detalhe->B_Baixar, Texto(titulo));
                  EXPECT_EQ(detalhe->Q_Titulo->RecordCount(), 0);
                  // The failed row must not linger as a pending update either, or a later save in
                  // the same window could send it again.
                  EXPECT_FALSE(detalhe->Q_Titulo->UpdatesPending());
                  ui::ClickControl(*detalhe->B_Sair);
              }});
    // ASSERT stops the test here when there is no error, since the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    // ORA-02289 is Oracle's answer to a sequence that does not exist, so the failure is the one
    // provoked above and not some other.
    EXPECT_NE(errors[0].find("ORA-02289"), std::string::npos) << errors[0];
    EXPECT_EQ(Contagem("ZEVRA_FIN.PAGAMENTO_FATURA"), pagamentos);
    EXPECT_EQ(Identificacao(credito_test::kCreditoLivre), "- -");
}

TEST_F(IdentificacaoCredito, RefusedTitlesShowTheirMessageAndLeaveNoRow) {
    // With the company's parameters gone, a title that passes the other checks is still refused,
    // which the third case below needs.
    Owner("DELETE FROM ZEVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    NoCredito(credito_test::kCreditoLivre, {[&] {
                  // The three messages are queued in the order of the three attempts below.
                  dialogs.Expect(DialogKind::Error, "Título pagar inexistente nesta empresa!")
                      .Expect(DialogKind::Error, "Título pagar de moeda diferente do crédito !")
                      .Expect(DialogKind::Error,
                              "Parâmetros Financeiros inexistente nesta empresa!");
                  Baixa(*detalhe->B_Baixar, "CR-X");
                  // The number exists, but its title is in another currency than the credit. This
                  // attempt uses the button that opens the editor, and no editor step follows
                  // because the refusal comes first.
                  Baixa(*detalhe->B_BaixarDetalhes, "PL-2026117", 1);
                  EXPECT_EQ(detalhe->EdPesquisa->Text(), "");
                  // This title is open and belongs to the credit's supplier, so the missing
                  // parameters are what refuses it.
                  Baixa(*detalhe->B_Baixar, "22871/2", 1);
                  EXPECT_EQ(detalhe->Q_Titulo->RecordCount(), 0);
                  // The box is emptied before leaving, because leaving it with a title in it
                  // starts another payment and would bring up a dialog nobody expects.
                  detalhe->EdPesquisa->SetText("");
                  ui::ClickControl(*detalhe->B_Sair);
              }});
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// The first credit has 900,00 left: a late title of 2.000,00 with a fine of 30,00 is paid in
// the editor with its gross value cut to 870,00, which uses the credit to the cent; then the
// surcharge's account is changed, refused twice before a leaf account of the company is typed.
TEST_F(IdentificacaoCredito, TheEditorPaysPartOfATitleAndAChangeChecksTheAccounts) {
    // This flag opens the account of surcharge 1 for typing, which the change further down needs.
    Owner(
        "UPDATE ZEVRA_FIN.PARAMETROS SET PAG_ACRESCIMO1_PERMITE_CONTA = 1 WHERE "
        "CODIGO_EMPRESA = 1");
    // Four days before the clock's 22/12/2026 is Friday 18/12, so the title is late and its fine
    // of 30 applies.
    NovoTitulo("CR-LATE", credito_test::kFornecedorEmbalagens, 2000, kAgora - 4, "MULTA = 30");
    NoCredito(credito_test::kCreditoParcial,
              {[&] { Baixa(*detalhe->B_BaixarDetalhes, "CR-LATE", 1); },
               [&] {
                   EXPECT_EQ(Campo("VALOR_BRUTO"), "2000");
                   // The fine lands in surcharge 1 together with that slot's default account from
                   // the parameters, and the net follows as 2000 + 30 = 2030.
                   EXPECT_EQ(Campo("ACRESCIMO1"), "30");
                   EXPECT_EQ(Campo("CONTA_CA1"), "3301");
                   EXPECT_EQ(Campo("DESCRICAO_CONTA_CA1"), "Juros e multas pagos");
                   EXPECT_EQ(Campo("VALOR_LIQUIDO"), "2030");
                   EXPECT_TRUE(editor->edtValorBruto->Enabled());
                   EXPECT_FALSE(editor->edtAcrescimo2->Enabled());  // no Permite_Valor for it
                   Digita(*editor->edtValorBruto, "870");
                   ui::ClickControl(*editor->B_Grava);
               },
               [&] {
                   // The credit is used up by 600 from the earlier payment and 900 from this one,
                   // whose net is 870 + 30. The net was worked out again when the gross value was
                   // typed.
                   EXPECT_EQ(Pagamentos(credito_test::kCreditoParcial),
                             (std::vector<std::string>{"23544/1 600 600", "CR-LATE 870 900"}));
                   EXPECT_EQ(Identificacao(credito_test::kCreditoParcial), "22/12/2026 ANA");
                   EXPECT_EQ(Pendente(), "0");
                   ui::ClickControl(*detalhe->B_Modifica);
               },
               [&] {
                   // Changing a saved payment leaves its amounts locked, so the credit's balance
                   // cannot move; the account remains open to correction.
                   EXPECT_TRUE(editor->edtAcrescimo1->ReadOnly());
                   EXPECT_FALSE(editor->edtValorBruto->Enabled());
                   // Both refusals are queued at once because a refused save keeps the editor
                   // open, and the three attempts therefore run in one step.
                   dialogs.Expect(DialogKind::Error, "A conta acréscimo 1 não é do último nível !")
                       .Expect(DialogKind::Error, "A conta acréscimo 1 não existe nesta empresa !");
                   // 33 is a group account with others below it, 99999 does not exist, and 3201 is
                   // a leaf, so the third save goes through and closes the editor.
                   Digita(*editor->edtContaCA1, "33");
                   ui::ClickControl(*editor->B_Grava);
                   Digita(*editor->edtContaCA1, "99999");
                   ui::ClickControl(*editor->B_Grava);
                   Digita(*editor->edtContaCA1, "3201");
                   ui::ClickControl(*editor->B_Grava);
               },
               [&] { ui::ClickControl(*detalhe->B_Sair); }});
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(dialogs.Pending(), 0u);
    // The inner join drops payments without a surcharge account, so the single row is the changed
    // one: new account 3201, gross value still 870.
    EXPECT_EQ(Committed("SELECT C.CONTA || ' ' || P.VALOR_BRUTO FROM ZEVRA_FIN.PAGAMENTO_FATURA P, "
                        "ZEVRA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_CONTA_CONTABIL = "
                        "P.CONTA_ACRESCIMO1"),
              std::vector<std::string>{"3201 870"});
}

TEST_F(IdentificacaoCredito, PaymentsBeyondTheCreditKeepTheWindowOpenUntilCorrected) {
    const double titulo =
        NovoTitulo("CR-500", credito_test::kFornecedorEmbalagens, 500, kAgora + 10);
    NoCredito(credito_test::kCreditoLivre,
              {[&] {
                   // Leaving the search box with a title in it pays it.
                   ui::FocusByUser(*detalhe->EdPesquisa);
                   detalhe->EdPesquisa->SetText(Texto(titulo));
                   // Moving the focus to the grid is what triggers the payment; no button is
                   // pressed. The credit of 350 less the title's 500 gives the -150 below.
                   ui::FocusByUser(*detalhe->DBGrid_Titulo);
                   EXPECT_EQ(Pendente(), "-150");
                   // Identification needs a balance of exactly zero, so an overpaid credit stays
                   // unidentified just like a partly paid one.
                   EXPECT_EQ(Identificacao(credito_test::kCreditoLivre), "- -");
                   // The refused close leaves the window open, and the next step goes on in it.
                   dialogs.Expect(DialogKind::Error, kUltrapassa);
                   ui::ClickControl(*detalhe->B_Sair);
               },
               [&] {
                   dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
                   ui::ClickControl(*detalhe->B_Exclui);
                   // After the delete the whole 350 is pending and the window still closes: the
                   // check objects to an excess, not to an open balance.
                   ui::ClickControl(*detalhe->B_Sair);
               }});
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// The quotation editor's view of a credit already paid beyond its value: nothing can be paid,
// leaving the search box pays nothing, and the window closes without the closing check.
TEST_F(IdentificacaoCredito, TheReadOnlyViewOfAnOverpaidCreditChangesNothingAndCloses) {
    const double titulo =
        NovoTitulo("CR-500", credito_test::kFornecedorEmbalagens, 500, kAgora + 10);
    // The payment is written straight to the tables because the detail window would not let a user
    // leave an overpaid credit behind. The row after it links payment 900 to credit 2.
    Owner(
        "INSERT INTO ZEVRA_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, "
        "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (900, " +
        Texto(titulo) + ", 4, SYSDATE, 500, 500)");
    Owner("INSERT INTO ZEVRA_FIN.CREDITO_PAGAR_IDENTIFICADO VALUES (900, 2, 900)");
    const int pagamentos = Contagem("ZEVRA_FIN.PAGAMENTO_FATURA");
    // Declared outside the steps because the first one finds the window and the last one closes
    // it.
    purchasing::TF_CotacaoCompraDetalheCredito* dialogo = nullptr;
    WhileModal([&] { purchasing::MostraCreditosFornecedor(janelas_.get(), 1002); },
               {[&] {
                    dialogo = Modal<purchasing::TF_CotacaoCompraDetalheCredito>();
                    ASSERT_NE(dialogo, nullptr);
                    // The overpaid credit counts as pending too, since its balance is not zero:
                    // 350 - 500 = -150.
                    EXPECT_EQ(dialogo->Q_Credito->RecordCount(), 2);  // the pending ones
                    ASSERT_TRUE(dialogo->Q_Credito->Locate("ID_CREDITO_PAGAR", 2.0));
                    EXPECT_EQ(dialogo->Q_Credito->FieldByName("VALOR_PENDENTE").AsString(), "-150");
                    ui::ClickControl(*dialogo->B_Detalhes);
                },
                [&] {
                    // The view is looked up among the open modal windows, because this dialog
                    // opens a detail window of its own and not the fixture's.
                    auto* vista = Modal<TF_IdentificacaoCreditoPagarDetalhe>();
                    ASSERT_NE(vista, nullptr);
                    EXPECT_EQ(vista->Q_Titulo->RecordCount(), 1);
                    EXPECT_FALSE(vista->B_Baixar->Enabled());
                    EXPECT_FALSE(vista->B_Grava->Enabled());
                    EXPECT_FALSE(vista->Grava1->Visible);
                    EXPECT_FALSE(vista->B_Exclui->Enabled());
                    // In the editable window this same text and change of focus would pay the
                    // title. The payment count at the end shows that here it does not.
                    vista->EdPesquisa->SetText(Texto(titulo));
                    ui::FocusByUser(*vista->DBGrid_Titulo);
                    // The balance is -150, yet no error dialog is queued: a view that can change
                    // nothing must not trap its user.
                    ui::ClickControl(*vista->B_Sair);
                },
                [&] { ui::ClickControl(*dialogo->B_Sair); }});
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(Contagem("ZEVRA_FIN.PAGAMENTO_FATURA"), pagamentos);
}

// The search lists the open titles of the credit's supplier, currency and company, and gives
// back the column of the criterion.
TEST_F(IdentificacaoCredito, TheTitleSearchReturnsTheColumnOfTheCriterion) {
    auto* pesquisa = ui::CreateForm<framework::TF_PesquisaGlobal2>(nullptr);
    // The detail window reaches the search form through the context, so it has to be placed there
    // before F3 is pressed.
    Context().F_PesquisaGlobal2 = pesquisa;
    NoCredito(credito_test::kCreditoLivre,
              {[&] {
                   // Criterion 1 makes the search give back the title's number instead of its key.
                   detalhe->rgCriterio->SetItemIndex(1);
                   ui::PressKey(*detalhe->EdPesquisa, ui::VK_F3);
               },
               [&] {
                   // The whole result is collected in order, so a title too many, a missing one or
                   // another sorting fails the comparison.
                   std::vector<std::string> titulos;
                   for (pesquisa->Query->First(); !pesquisa->Query->Eof(); pesquisa->Query->Next())
                       titulos.push_back(pesquisa->Query->FieldByName("Número Título").AsString());
                   EXPECT_EQ(titulos, (std::vector<std::string>{"22871/2", "23544/1"}));
                   // B_OK returns the row the query stands on, so the wanted title is located
                   // first.
                   ASSERT_TRUE(pesquisa->Query->Locate("Número Título", std::string("23544/1")));
                   ui::ClickControl(*pesquisa->B_OK);
               },
               [&] {
                   EXPECT_EQ(detalhe->EdPesquisa->Text(), "23544/1");
                   EXPECT_TRUE(detalhe->B_Baixar->Enabled());
                   // The number was only fetched, not paid. Closing with it still in the box would
                   // pay it.
                   detalhe->EdPesquisa->SetText("");
                   ui::ClickControl(*detalhe->B_Sair);
               }});
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(IdentificacaoCredito, AUserWithoutUpdateRightsPaysNothing) {
    const double titulo =
        NovoTitulo("CR-350", credito_test::kFornecedorEmbalagens, 350, kAgora + 10);
    // The new user is connected before the detail window opens, so its buttons follow that user's
    // rights. The clock is fixed again for the new session.
    Connect("CARLA", 1);
    Session().fixClock(kAgora);
    const int pagamentos = Contagem("ZEVRA_FIN.PAGAMENTO_FATURA");
    // This credit already has a payment row, so the change and delete buttons are disabled for
    // want of rights and not for want of a row.
    NoCredito(credito_test::kCreditoParcial, {[&] {
                  ui::FocusByUser(*detalhe->EdPesquisa);
                  detalhe->EdPesquisa->SetText(Texto(titulo));
                  EXPECT_FALSE(detalhe->B_Baixar->Enabled());
                  EXPECT_FALSE(detalhe->B_BaixarDetalhes->Enabled());
                  EXPECT_FALSE(detalhe->B_Modifica->Enabled());
                  EXPECT_FALSE(detalhe->B_Exclui->Enabled());
                  ui::FocusByUser(*detalhe->DBGrid_Titulo);  // leaving the box pays nothing
                  // The grid's keyboard shortcut for deleting bypasses the disabled button, so it
                  // is tried separately. No confirmation is queued, as none should come up.
                  ui::PressKey(*detalhe->DBGrid_Titulo, ui::VK_DELETE, {.ctrl = true});
                  ui::ClickControl(*detalhe->B_Sair);
              }});
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(Contagem("ZEVRA_FIN.PAGAMENTO_FATURA"), pagamentos);
}

TEST_F(IdentificacaoCredito, TheListFollowsItsBoxesAndItsReportGroupsBySupplierAndCurrency) {
    lista->Show();
    // A range of 400 days either way takes in the demo's credits, so the counts below depend on
    // the two boxes alone.
    lista->EdDataInicial->SetDate(kAgora - 400);
    lista->EdDataFinal->SetDate(kAgora + 400);
    lista->Executa();
    EXPECT_EQ(lista->Q_Credito->RecordCount(), 3);  // pending only
    // Ticking a box reads the list again without another Executa: three pending credits and one
    // identified make four.
    lista->ckIdentificados->SetChecked(true);
    EXPECT_EQ(lista->Q_Credito->RecordCount(), 4);
    lista->ckPendentes->SetChecked(false);
    EXPECT_EQ(lista->Q_Credito->RecordCount(), 1);
    // At least one box stays ticked, because a list that is neither pending nor identified would
    // have no rows to show.
    lista->ckIdentificados->SetChecked(false);  // the last one: the other is ticked instead
    EXPECT_TRUE(lista->ckPendentes->Checked());
    EXPECT_EQ(lista->Q_Credito->RecordCount(), 3);
    lista->ckIdentificados->SetChecked(true);
    // Embalagens' two pending credits, the mill's identified one; the current row white.
    ui::FocusByUser(*lista->DBGrid_Credito);
    // Paints the row offscreen and gives the font colour of its first column, which is how the
    // grid tells the states apart.
    const auto cor = [&](int linha) {
        return lista->DBGrid_Credito->PaintRow(linha).styles[0].Font.Color;
    };
    // The focused row's white hides its state colour; row 1 is red as pending and row 2 blue as
    // identified.
    EXPECT_EQ(cor(0), ui::clWhite);
    EXPECT_EQ(cor(1), ui::clRed);
    EXPECT_EQ(cor(2), ui::clBlue);

    // The totals come from a dataset of their own, which the report reads next to the credit rows.
    const auto resumo = lista->AbreResumo();
    framework::TF_Relatorio_Default relatorio;
    report::DataSetRows creditos(*lista->Q_Credito);
    report::DataSetRows totais(*resumo);
    purchasing::MontaRelatorioCreditos(relatorio, creditos, totais, lista->Cabecalho());
    const std::string pdf = (dir_.path() / "creditos.pdf").string();
    report::ExportPdf(relatorio.Report, pdf);
    const std::string texto = PdfTexto(pdf);
    // The packaging supplier's credits add up to 1.500 + 350 = 1.850,00, of which 900 + 350 =
    // 1.250,00 is pending. With the mill's 2.360,00 the total is 4.210,00, and the 120,00 in
    // dollars stays out of it.
    for (const char* esperado :
         {"Identificação Crédito Fornecedor", "Situação: Pendente, Identificado",
          "Fornecedor:", "Embalagens Iguaçu Ltda", "Moinho Campos Gerais S.A.", "Identificado",
          "1.850,00", "1.250,00", "2.360,00", "US$", "120,00", "Total", "4.210,00"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
