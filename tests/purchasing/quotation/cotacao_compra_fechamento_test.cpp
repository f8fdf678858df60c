// Winners, the closing of a purchase into orders and the closing window offscreen, on the demo
// process whose winners are determined: the rules that need no window as tables, the buyer's
// road from closed bids to released orders and back, the BRC rollback, and a second buyer on
// the same process whose work the editor finds on every click.
#include <gtest/gtest.h>
#include <QApplication>

#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "database/database.h"
#include "db/session.h"
#include "editor_fixture.h"
#include "orders/documento_ordem_compra.h"
#include "pdf_texto.h"
#include "processos_fixture.h"
#include "purchasing/quotation/apuracao_vencedor.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe_fechamento.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe_fechamento_condicao.h"
#include "purchasing/quotation/fechamento_ordens.h"
#include "purchasing/quotation/fechamento_regras.h"
#include "quando_modal.h"
#include "rtl/exceptions.h"
#include "rtl/number_format.h"
#include "rtl/strings.h"
#include "support/demo_database.h"
#include "support/gallery.h"
#include "support/real_input.h"
#include "support/temp_dir.h"
#include "ui/button.h"
#include "ui/speed_button.h"
#include "ui/tab_control.h"

namespace {

using purchasing::TF_CotacaoCompraDetalheFechamento;
using purchasing_test::QuandoModal;
using ui::DialogKind;

// The processes are found by their exact description: the tests open the editor with it and the
// queries compare DESCRICAO with it. Vencedores and Ordens splice it into the SQL between quotes,
// so neither text may contain an apostrophe.
constexpr const char* kCaixas = "Caixas e fitas para o estoque de embalagens";
constexpr const char* kFarinha = "Farinha integral e amido para a linha de integrais";
// The four question texts are shared because several tests expect them. They stay Portuguese even
// in the Spanish test, where the button captions change but the expected questions do not.
constexpr const char* kApurar = "Deseja apurar o vencedor deste processo de compra ?";
constexpr const char* kCancelar =
    "Deseja cancelar o processo de apuração do vencedor deste processo de compra ?";
constexpr const char* kLiberar =
    "Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! "
    "Confirma?";
// Asked by btnDesfazerFechamento in the closing window. "Deseja reabrir a compra?" comes earlier,
// from the editor, and merely leads to that window, so a full undo takes two confirmations.
constexpr const char* kDesfazer =
    "Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja "
    "continuar ?";

// The payment form in the first field decides what is required. "B" needs nothing more, "P" needs
// either its key or bank data depending on the third field, and "C" needs bank, agency, account
// and account digit but not the agency digit.
TEST(FechamentoRegras, DadosBancariosIncompletos) {
    using purchasing::DadosBancarios;
    struct Caso {
        const char* nome;
        DadosBancarios dados;
        bool incompletos;
    };
    // The initialisers are positional and the trailing fields may be left out, so a field added or
    // moved in DadosBancarios shifts these rows. Blanks count as missing: the PIX key of two
    // spaces and the account digit of one space both make the data incomplete, while " B " gives
    // the same answer as "B".
    const Caso casos[] = {
        {"bank slip without bank data", {"B"}, false},
        {"bank slip with blanks around", {" B "}, false},
        {"PIX with its key", {"P", "3", "02", "compras@x.com"}, false},
        {"PIX without its key", {"P", "3", "02", "  "}, true},
        {"PIX by bank data needs them", {"P", "3", "05", "", "341", "0652", "10234", ""}, true},
        {"PIX by bank data with them", {"P", "3", "05", "", "341", "0652", "10234", "5"}, false},
        {"account without the agency digit",
         {"C", "1", "", "", "341", "0652", "10234", "5"},
         false},
        {"account without its digit", {"C", "1", "", "", "341", "0652", "10234", " "}, true},
        {"account without bank", {"C", "1", "", "", "", "0652", "10234", "5"}, true},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(purchasing::DadosBancariosIncompletos(caso.dados), caso.incompletos) << caso.nome;
}

// The limit itself is still accepted and the first day beyond it is refused. The number in the
// message is the parameter as configured, followed by "dias" or "%", not the number of days it
// works out to.
TEST(FechamentoRegras, ADueDateWithinItsTolerance) {
    const std::string dias =
        "Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância "
        "parametrizado (5 dias) nos parâmetros de Compra.";
    const std::string percentual =
        "Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância "
        "parametrizado (10 %) nos parâmetros de Compra.";
    struct Caso {
        const char* nome;
        purchasing::ToleranciaPrazo tolerancia;
        double media, diferenca;
        std::string recusa;
    };
    // With "D" the tolerance is a number of days, so a difference of 5 passes and 6 is refused.
    // With "P" it is a share of the average term: 10 % of 30 days is 3 days, so 3 passes and 4 is
    // refused.
    const Caso casos[] = {
        {"5 days, 5 away", {"D", 5}, 0, 5, ""},
        {"5 days, 6 away", {"D", 5}, 0, 6, dias},
        {"10 % of 30 days, 3 away", {"P", 10}, 30, 3, ""},
        {"10 % of 30 days, 4 away", {"P", 10}, 30, 4, percentual},
    };
    // An accepted date returns no message, and value_or turns that into an empty string. One text
    // column can thus say both whether a row is refused and with which words.
    for (const Caso& caso : casos)
        EXPECT_EQ(purchasing::RecusaPrazoVencimento(caso.tolerancia, caso.media, caso.diferenca)
                      .value_or(""),
                  caso.recusa)
            << caso.nome;
}

// The sum must match with no tolerance: 1832.88 against 1832.89 is refused for a single cent. An
// order worth 10 with nothing to pay it is refused too, while a zero order with zero instalments
// balances.
TEST(FechamentoRegras, InstalmentsPayTheOrderToTheLastDigit) {
    EXPECT_TRUE(purchasing::ParcelasConferem(1832.89, 1832.89));
    EXPECT_FALSE(purchasing::ParcelasConferem(1832.88, 1832.89));
    EXPECT_FALSE(purchasing::ParcelasConferem(0, 10)) << "an order without instalments";
    EXPECT_TRUE(purchasing::ParcelasConferem(0, 0));
}

TEST(FechamentoRegras, TheMinimumOfParticipantsOfTheValueBand) {
    // A band holds its lower end, its upper end and the participants it requires. The second
    // starts one cent above the end of the first, so a total in cents cannot fall between them.
    const std::vector<purchasing::FaixaParticipantes> faixas = {{1, 1000, 1}, {1000.01, 50000, 3}};
    struct Caso {
        const char* nome;
        std::vector<std::optional<double>> totais;
        std::optional<int> minimo;
    };
    // The result is the minimum that was missed, not the number still lacking, and nullopt means
    // nothing stands in the way. 12000 falls in the second band, which requires 3: two totals miss
    // it and three meet it. A missing total adds no participant, so the third row still counts
    // two. A single 1000 is held by the first band, whose minimum of 1 it meets.
    const Caso casos[] = {
        {"two with a total in the second band", {12000, 800}, 3},
        {"three with a total", {12000, 800, 900}, std::nullopt},
        {"a participant without a total does not count", {12000, 800, std::nullopt}, 3},
        {"the band's upper end is in it", {1000}, std::nullopt},
        {"no band holds it", {60000}, std::nullopt},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(purchasing::MinimoParticipantesNaoAtingido(faixas, caso.totais), caso.minimo)
            << caso.nome;
    // Without bands there is no minimum to miss, whatever the totals. The editor test further down
    // relies on this when it deletes the bands.
    EXPECT_EQ(purchasing::MinimoParticipantesNaoAtingido({}, {1, 2}), std::nullopt);
}

// The helpers read the stored rows through the test's own Session() instead of the editor's
// datasets, so a check fails when the screen changed but the tables did not. Situacao is the
// exception, since it reads the list behind the editor.
class FechamentoTest : public purchasing_test::EditorCotacaoTest {
  protected:
    // Numbers come back as double, counts included. Counts are exact in a double, so comparing
    // them with integers by EXPECT_EQ is sound.
    double Valor(const std::string& sql) { return Session().queryValue(sql).asReal(); }
    // Counts quoted materials marked as winners, not suppliers: a participant who wins three
    // materials adds three. The joins climb from the material to its participant, to the quotation
    // and to the process, where the description selects.
    double Vencedores(const std::string& processo = kCaixas) {
        return Valor(
            "SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM, "
            "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF, ZEVRA_MAT.COTACAO_COMPRA C, "
            "ZEVRA_MAT.PROCESSO_COMPRA P WHERE CM.VENCEDOR = 1 AND CF.ID_COTACAO_COMPRA_FORNECEDOR "
            "= CM.ID_COTACAO_COMPRA_FORNECEDOR AND C.ID_COTACAO_COMPRA = CF.ID_COTACAO_COMPRA AND "
            "P.ANO_PROCESSO = C.ANO_PROCESSO AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO AND "
            "P.DESCRICAO = '" +
            processo + "'");
    }
    // Tied to the kCaixas process. Tests on the flour process count the whole ORDEM_COMPRA table
    // or build their own query instead of calling this.
    double Ordens() {
        return Valor(
            "SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA O, ZEVRA_MAT.PROCESSO_COMPRA P WHERE "
            "O.ANO_PROCESSO = P.ANO_PROCESSO AND O.NUMERO_PROCESSO = P.NUMERO_PROCESSO AND "
            "P.DESCRICAO = '" +
            std::string(kCaixas) + "'");
    }
    // Takes the participant's position in the quotation (ORDEM), the same number that the tests
    // pass to CopiaDoParticipante and EncerrarCotacao, not the supplier's code. 1 is closed and 0
    // is open.
    double Encerrada(int ordem) {
        return Valor(
            "SELECT CF.ENCERRADA FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF, "
            "ZEVRA_MAT.COTACAO_COMPRA C, ZEVRA_MAT.PROCESSO_COMPRA P WHERE CF.ORDEM = " +
            std::to_string(ordem) +
            " AND C.ID_COTACAO_COMPRA = CF.ID_COTACAO_COMPRA AND P.ANO_PROCESSO = C.ANO_PROCESSO "
            "AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO AND P.DESCRICAO = '" +
            std::string(kCaixas) + "'");
    }
    // Another buyer on the same database, whose statements commit at once.
    std::unique_ptr<db::Session> OutroComprador() {
        // The login alone is not enough for the work that follows: the role is switched on with
        // its own password and company 1 is set before the session is handed over. The caller owns
        // it and keeps it for the whole test, since its statements run between the editor's
        // clicks.
        auto outro = db::Session::login(path_, "ANA", support::demoPassword());
        outro->setRole(database::kUserRole, support::rolePassword());
        outro->execute("BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(1); END;");
        return outro;
    }
    // Read from the list's current record, so it shows whether the list followed the editor and
    // not merely what the table holds.
    std::string Situacao() { return lista->Q_Maintable->FieldByName("SITUACAO_COMPRA").AsString(); }
    // The text after << is evaluated when the check fails, so errors.front() is not reached on an
    // empty list. Clearing afterwards keeps one unexpected message from being reported again by
    // the next call.
    void ExpectSemErros() {
        EXPECT_TRUE(errors.empty()) << errors.front();
        errors.clear();
    }
};

// From the winners determined in the demo: cancelled, a participant reopened and closed
// again, the band minimum refusing, the winners determined, the purchase closed into orders,
// a mismatching instalment refused, the orders released, and the closing undone.
TEST_F(FechamentoTest, FromClosedBidsToReleasedOrdersAndBack) {
    NoEditor(
        kCaixas,
        {[&] {
             // The starting point is a process with winners, so the button offers to clear them.
             // ASSERT leaves just this step's lambda when it fails, which spares the later clicks
             // from acting on a process in another state.
             ASSERT_EQ(editor->b_vencedor->Caption(), "Limpar Venced&or");
             // Expectations are queued before the click, because the dialog is answered while
             // Click is still running. Queued afterwards, the answer would come too late.
             dialogs.Expect(DialogKind::Confirmation, kCancelar, ui::mrYes);
             editor->b_vencedor->Click();
             EXPECT_EQ(editor->b_vencedor->Caption(), "&Obter Vencedor");
             EXPECT_EQ(Vencedores(), 0);

             // The panel's own button, as the buyer clicks it.
             auto botao = [&] { return editor->CopiaDoParticipante(1).btnEncerrarCotacao(); };
             // botao looks the panel up again at each use instead of keeping a pointer, so the
             // checks still hold if a click rebuilds the panels.
             ASSERT_EQ(botao()->Caption(), "Desfazer Encerramento Cotação");
             // Reopening a participant is possible here because the winners were cleared just
             // before. The click asks no question, hence no queued dialog.
             botao()->Click();
             EXPECT_EQ(Encerrada(1), 0);
             EXPECT_EQ(botao()->Caption(), "Encerrar Cotação");
             // The open participant is named as its panel names it.
             EXPECT_EQ(purchasing::ApuracaoVencedor(
                           lista->Q_Maintable->FieldByName("ID_COTACAO_COMPRA").AsFloat())
                           .RecusaParticipantesAbertos(),
                       "Os participantes (" +
                           rtl::AnsiUpperCase(
                               editor->CopiaDoParticipante(1).txtRazaoFornecedor()->Caption()) +
                           ") ainda não encerraram a cotação !");
             // Winners cannot be determined while a participant is open. The button is disabled at
             // once, and closing that participant again enables it without reloading the editor.
             EXPECT_FALSE(editor->b_vencedor->Enabled());
             botao()->Click();
             EXPECT_EQ(Encerrada(1), 1);
             EXPECT_TRUE(editor->b_vencedor->Enabled()) << "the last open participant closed";

             // One band is left and then made to require 3 participants for totals up to 999999.
             // The refusal below therefore names 3, independent of the demo's other bands.
             Session().execute(
                 "DELETE FROM ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE WHERE "
                 "ID_PARAMETRO_MATERIAIS = 1 AND ID_PARAM_COTACAO_PARTICIPANTE > 1");
             Session().execute(
                 "UPDATE ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE SET QUANTIDADE_PARTICIPANTE = 3, "
                 "VALOR_FINAL = 999999 WHERE ID_PARAMETRO_MATERIAIS = 1");
             // A participant's terms typed but not yet saved are saved before the checks.
             data::TQuery& termos = *editor->DadosFornecedor(2);
             // The dataset is left in edit mode on purpose: nothing here posts it, so the saved
             // text found below can come only from the click on the winner button.
             termos.Edit();
             termos.FieldByName("OBSERVACAO_FORNECEDOR").SetAsString("Entrega em duas etapas");
             dialogs.Expect(DialogKind::Confirmation, kApurar, ui::mrYes);
             editor->b_vencedor->Click();
             // The participant's terms are posted even though the determination is then refused.
             // The refusal leaves the winners undetermined but does not take back what the buyer
             // typed.
             EXPECT_EQ(termos.State(), data::TDataSetState::dsBrowse);
             EXPECT_EQ(Valor("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE "
                             "OBSERVACAO_FORNECEDOR = 'Entrega em duas etapas'"),
                       1);
             // ASSERT guards errors[0] on the next line. This refusal arrives in errors, whereas
             // those expected with DialogKind::Error are answered through dialogs and leave errors
             // empty.
             ASSERT_EQ(errors.size(), 1u);
             EXPECT_EQ(errors[0],
                       "ATENÇÃO. De acordo com o valor das cotações deste processo será necessário "
                       "haver 3 fornecedores participantes. Por favor, adicione mais "
                       "participantes ao processo para prosseguir");
             // The expected message has to be removed here, or the next ExpectSemErros would
             // report it as a failure of a later step.
             errors.clear();
             EXPECT_EQ(Vencedores(), 0);
             // A company without bands determines winners with any number of participants.
             Session().execute(
                 "DELETE FROM ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE WHERE "
                 "ID_PARAMETRO_MATERIAIS = 1");

             // The same click as before, with the bands gone, now goes through. This shows that
             // the number of participants was the one thing that stopped it.
             dialogs.Expect(DialogKind::Confirmation, kApurar, ui::mrYes);
             editor->b_vencedor->Click();
             ExpectSemErros();
             EXPECT_EQ(editor->b_vencedor->Caption(), "Limpar Venced&or");
             EXPECT_GT(Vencedores(), 0);
             // The table was checked just above; this looks at the pivot's current row, so a
             // determination that did not refresh the editor's grid fails here.
             EXPECT_GT(editor->Q_Material->FieldByName("VENCEDOR").AsInteger(), 0);
             EXPECT_TRUE(editor->b_FecharCotacao->Enabled());

             dialogs.Expect(DialogKind::Confirmation, "Deseja fechar a compra?", ui::mrYes);
             // The lambda is registered now but runs later, while the closing window is open
             // inside b_FecharCotacao->Click() below. Everything up to that click happens before
             // it returns. Registered after the click, nothing would drive the window.
             QuandoModal<TF_CotacaoCompraDetalheFechamento>(
                 *editor, [&](TF_CotacaoCompraDetalheFechamento& janela) {
                     // There is one tab per order, and its text is the order's year and number
                     // joined by a slash, the form the query below builds to find the same order.
                     EXPECT_EQ(janela.tabOC->TabCount(), Ordens());
                     EXPECT_EQ(janela.tabOC->TabText(0),
                               janela.Q_OrdemCompra->FieldByName("OC").AsString());
                     const double total =
                         janela.Q_OrdemCompra->FieldByName("TOTAL_ORDEM").AsFloat();
                     // MAX makes the query return a single value; the tab text already narrows it
                     // to one order number. The window's total has to equal the stored one
                     // exactly.
                     EXPECT_EQ(total, Valor("SELECT MAX(VALOR_TOTAL) FROM ZEVRA_MAT.ORDEM_COMPRA "
                                            "WHERE ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA "
                                            "= '" +
                                            janela.tabOC->TabText(0) + "'"));
                     EXPECT_TRUE(janela.btnEnviarParaAprovacao->Enabled());

                     // A reference to the window's own dataset, so the edits made through it below
                     // are the ones the instalment editor saves.
                     data::TDataSet& parcela = *janela.Q_CondicaoPagamento;
                     const double fornecedor = parcela.FieldByName("CODIGO_FORNECEDOR").AsFloat();
                     // Kept as text and run again after each change, so each comparison uses the
                     // sum stored at that moment.
                     const std::string somaParcelas =
                         "SELECT SUM(VALOR_PARCELA) FROM ZEVRA_MAT.PAGAMENTO_COMPRA WHERE "
                         "CODIGO_FORNECEDOR = " +
                         rtl::FloatToStr(fornecedor) + " AND NUMERO_PROCESSO = " +
                         lista->Q_Maintable->FieldByName("NUMERO_PROCESSO").AsString();
                     const double soma = Valor(somaParcelas);
                     EXPECT_EQ(soma, total);
                     // The buyer's own change of an instalment, in its editor.
                     auto alteraParcela = [&](const char* valor) {
                         // A second modal level: the instalment editor opens from the closing
                         // window, so its steps are registered before B_AlteraServico is clicked.
                         // The parameter named editor hides the fixture's editor inside this
                         // lambda.
                         QuandoModal<purchasing::TF_CotacaoCompraDetalheFechamentoCondicao>(
                             janela,
                             [&](purchasing::TF_CotacaoCompraDetalheFechamentoCondicao& editor) {
                                 parcela.FieldByName("VALOR_PARCELA").SetAsString(valor);
                                 editor.B_Grava->Click();
                             });
                         janela.B_AlteraServico->Click();
                     };
                     // The original text is kept before the change so that the later correction
                     // restores exactly this value, with no arithmetic that could leave a rounding
                     // difference.
                     const std::string valorParcela =
                         parcela.FieldByName("VALOR_PARCELA").AsString();
                     // One cent is enough to unbalance the order, as the instalment rule accepts
                     // no tolerance.
                     alteraParcela(
                         rtl::FloatToStr(parcela.FieldByName("VALOR_PARCELA").AsFloat() + 0.01)
                             .c_str());
                     // The order of the two dialogs matters: the buyer confirms the release first,
                     // and then the instalments are compared. The expected warning reads the sum
                     // from the table at this point, after the cent was added, so it quotes the
                     // changed sum beside the unchanged total.
                     dialogs.Expect(DialogKind::Confirmation, kLiberar, ui::mrYes);
                     dialogs.Expect(DialogKind::Warning,
                                    "Atenção! Ordem de Compra (" + janela.tabOC->TabText(0) +
                                        "), não confere os valores das parcelas com os valores "
                                        "da compra, total das parcelas (" +
                                        rtl::FloatToStr(Valor(somaParcelas)) +
                                        "), total da compra (" + rtl::FloatToStr(total) + ").");
                     janela.btnEnviarParaAprovacao->Click();
                     // The window stays open after the refusal, so the buyer can correct the
                     // instalment where it is shown. The process must also keep its situation "D",
                     // which proves that the confirmed release wrote nothing.
                     EXPECT_TRUE(janela.Modal());
                     EXPECT_EQ(Session()
                                   .queryValue("SELECT SITUACAO FROM ZEVRA_MAT.PROCESSO_COMPRA "
                                               "WHERE DESCRICAO = :1",
                                               {kCaixas})
                                   .text(),
                               "D")
                         << "nothing released";
                     // Putting back the original value makes the sum equal to the total again, and
                     // the same release click then passes without the warning.
                     alteraParcela(valorParcela.c_str());
                     EXPECT_EQ(Valor(somaParcelas), total);
                     dialogs.Expect(DialogKind::Confirmation, kLiberar, ui::mrYes);
                     janela.btnEnviarParaAprovacao->Click();
                 });
             editor->b_FecharCotacao->Click();
             ExpectSemErros();
             // One button serves both directions, and its caption tells which one comes next.
             // After the release it offers to reopen the purchase.
             EXPECT_EQ(editor->b_FecharCotacao->Caption(), "&Reabrir Compra");
             EXPECT_EQ(Situacao(), "Liberado Aprovação");
             // The list behind the editor has to follow as well: its record shows the new
             // situation and its check box is set, while its dataset stays in edit mode under the
             // open editor.
             EXPECT_EQ(lista->Q_Maintable->State(), data::TDataSetState::dsEdit);
             EXPECT_TRUE(lista->ckbLiberadoAprovacao->Checked());

             dialogs.Expect(DialogKind::Confirmation, "Deseja reabrir a compra?", ui::mrYes);
             // Reopening shows the same closing window. Nothing is undone until
             // btnDesfazerFechamento is clicked and confirmed; the release button is disabled
             // because these orders have already been sent.
             QuandoModal<TF_CotacaoCompraDetalheFechamento>(
                 *editor, [&](TF_CotacaoCompraDetalheFechamento& janela) {
                     EXPECT_FALSE(janela.btnEnviarParaAprovacao->Enabled()) << "released";
                     dialogs.Expect(DialogKind::Confirmation, kDesfazer, ui::mrYes);
                     janela.btnDesfazerFechamento->Click();
                 });
             editor->b_FecharCotacao->Click();
             ExpectSemErros();
             // The undo goes back one stage: the orders disappear but the winners remain. The
             // buttons therefore return to what they showed before the closing, and the header can
             // be edited again.
             EXPECT_EQ(Ordens(), 0);
             EXPECT_GT(Vencedores(), 0) << "the winners stay";
             EXPECT_EQ(editor->b_FecharCotacao->Caption(), "&Fechar Compra");
             EXPECT_EQ(editor->b_vencedor->Caption(), "Limpar Venced&or");
             EXPECT_TRUE(editor->DBCkB_Redespacho->Enabled());
         },
         [&] { Sai(); }});
    // An expected dialog that did not appear stays pending, so this catches a missing question
    // that no other check would notice.
    EXPECT_EQ(dialogs.Pending(), 0u);
    // MAX on a text column returns the greatest text, not the latest row. The checks below
    // therefore look at how the entry begins and what it contains, and print it when the beginning
    // differs.
    const std::string auditoria =
        Session()
            .queryValue(
                "SELECT MAX(OBSERVACAO) FROM ZEVRA.LOG_ZEVRA WHERE FORM = 'F_CotacaoCompraDetalhe'")
            .text();
    // rfind with position 0 can match only at the start of the text, so this tests for a prefix.
    // The deleted orders follow on a line of their own, after a carriage return.
    EXPECT_EQ(auditoria.rfind("Reaberto a cotaçao do Processo de Compra: ", 0), 0u) << auditoria;
    EXPECT_NE(auditoria.find("\rExcluída as ordens de compra: 2026/"), std::string::npos);
}

// A second buyer works on the same process between the first one's clicks: each click finds
// it, says so and changes nothing, and the routines never make winners or orders twice.
TEST_F(FechamentoTest, AnotherBuyersWorkIsFoundOnEveryClick) {
    const std::unique_ptr<db::Session> outro = OutroComprador();
    // The keys are read once, before the editor opens. The quotation id serves the winner
    // routines, while year and number, kept as db::Value to be bound again, serve the order
    // routines.
    const double cotacao = purchasing_test::IdCotacaoDoProcesso(Session(), kCaixas);
    const db::Value numero = Session().queryValue(
        "SELECT NUMERO_PROCESSO FROM ZEVRA_MAT.PROCESSO_COMPRA WHERE DESCRICAO = :1", {kCaixas});
    const db::Value ano = Session().queryValue(
        "SELECT ANO_PROCESSO FROM ZEVRA_MAT.PROCESSO_COMPRA WHERE DESCRICAO = :1", {kCaixas});
    // Runs a package routine as the other buyer, with one placeholder per argument. One, two or
    // three arguments are supported; any other count would get three placeholders and no longer
    // match the bound values.
    auto rotina = [&](const std::string& nome, std::vector<db::Value> argumentos) {
        outro->execute("BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA." + nome + "(" +
                           (argumentos.size() == 1   ? ":1"
                            : argumentos.size() == 2 ? ":1, :2"
                                                     : ":1, :2, :3") +
                           "); END;",
                       argumentos);
    };
    // Determines the winners directly in the database, with the opening date taken from the
    // process itself. The first editor is not told, so its buttons keep showing the earlier state.
    auto apura = [&] {
        rotina("APURAR_VENCEDOR", {cotacao,
                                   Session().queryValue("SELECT DATA_ABERTURA FROM "
                                                        "ZEVRA_MAT.PROCESSO_COMPRA "
                                                        "WHERE DESCRICAO = :1",
                                                        {kCaixas}),
                                   "N"});
    };
    // Changes the participant's flag behind the editor's back, which lets the test set the stored
    // state apart from the one on the panel and back in line again.
    auto participante = [&](int encerrada) {
        outro->execute(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ENCERRADA = :1 "
            "WHERE ID_COTACAO_COMPRA = :2 AND ORDEM = 1",
            {encerrada, cotacao});
    };
    // The trailing space belongs to the message. The two participant messages end in slightly
    // different words ("a sua tela"), so they are written out in full below instead of using this
    // text.
    const std::string saia =
        "Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ";
    NoEditor(
        kCaixas,
        {[&] {
             // The editor still offers to clear winners that are already gone. No confirmation is
             // queued, only the error: the stored state is checked before the question is asked.
             rotina("CANCELAR_APURACAO_VENCEDOR", {cotacao});
             dialogs.Expect(DialogKind::Error,
                            "O processo de cancelamento da Apuração do Vencedor já foi feito por "
                            "outro usuário! " +
                                saia);
             editor->b_vencedor->Click();
             // The editor's closing button is still enabled from the winners it loaded, so the
             // click reaches the check and is refused there.
             dialogs.Expect(DialogKind::Error,
                            "Não é possível Fechar a Compra sem antes Apurar o Vencedor! " + saia);
             editor->b_FecharCotacao->Click();

             // The refusals did not refresh the screen, which still offers to clear. Once the
             // winners exist again, screen and tables agree and the same button cancels normally.
             apura();
             dialogs.Expect(DialogKind::Confirmation, kCancelar, ui::mrYes);
             editor->b_vencedor->Click();
             // The editor has just cleared the winners and offers to determine them, while the
             // other buyer has already done so. The count taken before the click must be unchanged
             // after it.
             apura();
             const double vencedores = Vencedores();
             dialogs.Expect(DialogKind::Error,
                            "O Vencedor já foi apurado por outro usuário! " + saia);
             editor->b_vencedor->Click();
             EXPECT_EQ(Vencedores(), vencedores);
             rotina("CANCELAR_APURACAO_VENCEDOR", {cotacao});

             // The panel still shows participant 1 as closed, so the click means to reopen it,
             // which has already been done.
             participante(0);
             dialogs.Expect(DialogKind::Error,
                            "Cotação já Desfeita por Outro Usuário! Por favor, saia e entre "
                            "novamente neste Processo de Compra para Atualizar a sua tela! ");
             editor->EncerrarCotacao(1);
             // With the flag put back, panel and table agree and the reopening goes through.
             // Setting it to 1 once more creates the opposite conflict: the panel shows the
             // participant open, so the click means to close one already closed.
             participante(1);
             editor->EncerrarCotacao(1);
             EXPECT_EQ(Encerrada(1), 0);
             participante(1);
             dialogs.Expect(DialogKind::Error,
                            "Cotação já encerrada por Outro Usuário! Por favor, saia e entre "
                            "novamente neste Processo de Compra para Atualizar a sua tela! ");
             editor->EncerrarCotacao(1);

             // The last refusal leaves participant 1 closed in the table, so winners can be
             // determined and orders generated again. The count is taken after the other buyer's
             // closing, and the refused click must not add orders to it.
             apura();
             rotina("GERAR_ORDEM_COMPRA", {ano, numero});
             const double ordens = Ordens();
             dialogs.Expect(DialogKind::Error,
                            "Esta Compra já foi fechada por outro usuário! " + saia);
             editor->b_FecharCotacao->Click();
             EXPECT_EQ(Ordens(), ordens);

             // Reopened meanwhile (orders gone, winners kept): closing proceeds.
             rotina("EXCLUIR_ORDEM_COMPRA", {ano, numero});
             dialogs.Expect(DialogKind::Confirmation, "Deseja fechar a compra?", ui::mrYes);
             // The window is left without releasing anything, yet the orders exist afterwards and
             // the button offers to reopen. Confirming the closing is what creates the orders;
             // releasing them is a separate step.
             QuandoModal<TF_CotacaoCompraDetalheFechamento>(
                 *editor,
                 [](TF_CotacaoCompraDetalheFechamento& janela) { janela.B_Sair->Click(); });
             editor->b_FecharCotacao->Click();
             EXPECT_EQ(Ordens(), ordens);
             EXPECT_EQ(editor->b_FecharCotacao->Caption(), "&Reabrir Compra");
             // The reverse conflict: the editor shows a closed purchase whose orders are gone. The
             // error comes in place of the reopening question, so no window steps are registered.
             rotina("EXCLUIR_ORDEM_COMPRA", {ano, numero});
             dialogs.Expect(DialogKind::Error,
                            "Esta Compra já foi reaberta por outro usuário! " + saia);
             editor->b_FecharCotacao->Click();
         },
         [&] { Sai(); }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// In a Spanish session the editor's own buttons read Spanish, and they do what they do in
// Portuguese: the winner button cancels and determines the winners, and "&Cerrar Compra"
// asks to close the purchase.
TEST_F(FechamentoTest, TheSpanishEditorsButtonsWorkAsThePortugueseOnes) {
    // Without bands, the number of participants cannot refuse the determination, which leaves the
    // language as the one difference this test examines.
    Session().execute(
        "DELETE FROM ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE WHERE ID_PARAMETRO_MATERIAIS = 1");
    // Set before the editor is opened, so that its captions are already Spanish when the first
    // step reads them.
    SetLanguage(2);
    NoEditor(kCaixas, {[&] {
                           EXPECT_EQ(editor->B_Novo->Caption(), "&Nuevo");
                           EXPECT_EQ(editor->B_Grava->Caption(), "&Graba");
                           EXPECT_EQ(editor->b_vencedor->Caption(), "Limpiar Ganad&or");
                           EXPECT_EQ(editor->b_FecharCotacao->Caption(), "&Cerrar Compra");
                           // The winner button does two things according to its state, so both are
                           // clicked in Spanish. A handler that told them apart by the Portuguese
                           // caption would take the wrong branch here.
                           dialogs.Expect(DialogKind::Confirmation, kCancelar, ui::mrYes);
                           support::Click(*editor->b_vencedor);
                           EXPECT_EQ(Vencedores(), 0);
                           EXPECT_EQ(editor->b_vencedor->Caption(), "&Obtener Ganador");
                           dialogs.Expect(DialogKind::Confirmation, kApurar, ui::mrYes);
                           support::Click(*editor->b_vencedor);
                           EXPECT_GT(Vencedores(), 0);
                           EXPECT_EQ(editor->b_vencedor->Caption(), "Limpiar Ganad&or");
                           // Answering no is enough to show that the button means closing. No
                           // window steps are registered, and the order count at the end confirms
                           // that nothing was created.
                           dialogs.Expect(DialogKind::Confirmation, "Deseja fechar a compra?",
                                          ui::mrNo);
                           support::Click(*editor->b_FecharCotacao);
                       },
                       [&] {
                           // The language goes back to 1 before the editor is left, so leaving
                           // runs under the same setting as in the other tests.
                           SetLanguage(1);
                           Sai();
                       }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    ExpectSemErros();
    EXPECT_EQ(Ordens(), 0);
}

// Another buyer closes the purchase into orders after the editor opened: the header's save
// says so and writes nothing, and closing offers to drop the typing; the orders stay.
TEST_F(FechamentoTest, AHeaderSavedAfterAnotherBuyerClosedThePurchaseIsRefused) {
    const std::unique_ptr<db::Session> outro = OutroComprador();
    // The row holds year and number in the order the package routine takes them, so it can be
    // passed whole as the arguments.
    const auto processo = Session().query(
        "SELECT ANO_PROCESSO, NUMERO_PROCESSO FROM ZEVRA_MAT.PROCESSO_COMPRA WHERE DESCRICAO = :1",
        {kCaixas});
    const std::string fechada =
        "Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste "
        "Processo de Compra para Atualizar sua tela! ";
    // Declared outside the step because it is read while the editor is open and compared again
    // after it has closed.
    double ordens = 0;
    NoEditor(kCaixas, {[&] {
                 // The orders are generated once the editor is open, so its loaded data predates
                 // them. The ASSERT makes sure there is a closed purchase to conflict with.
                 outro->execute(
                     "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.GERAR_ORDEM_COMPRA(:1, :2); END;",
                     processo.at(0));
                 ordens = Ordens();
                 ASSERT_GT(ordens, 0);
                 // Real clicks and keys are used so that the field changes as it would under the
                 // buyer's hands. End moves the cursor behind the existing text, so the typing is
                 // appended to it.
                 support::Click(*editor->DBEdit2);
                 support::Press(Qt::Key_End);
                 support::Type(" revisto");
                 dialogs.Expect(DialogKind::Error, fechada);
                 support::Click(*editor->B_Grava);
                 // A refused save must not close the editor, as the typed text is still in it and
                 // the buyer has yet to decide what to do with it.
                 EXPECT_TRUE(editor->Modal());
                 // Three dialogs in this order: yes to saving leads to the same refusal, and only
                 // then does the editor offer to discard the changes. Without that last offer, a
                 // buyer whose save is refused could not leave this way.
                 dialogs
                     .Expect(DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                             ui::mrYes)
                     .Expect(DialogKind::Error, fechada)
                     .Expect(DialogKind::Confirmation,
                             "Não foi possível gravar as alterações. Deseja descartá-las e "
                             "fechar a tela?",
                             ui::mrYes);
                 // There is no step with Sai here, because closing by the title bar is what is
                 // being tested; the check after it confirms that the editor is gone.
                 support::CloseByTitleBar(*editor);
             }});
    EXPECT_FALSE(editor->Modal());
    EXPECT_EQ(dialogs.Pending(), 0u);
    ExpectSemErros();
    EXPECT_EQ(Ordens(), ordens);
    // Looks for the original description. Had the typed " revisto" been saved, no process would
    // match and the count would be 0.
    EXPECT_EQ(Session()
                  .queryValue("SELECT COUNT(*) FROM ZEVRA_MAT.PROCESSO_COMPRA WHERE DESCRICAO = :1",
                              {kCaixas})
                  .asInteger(),
              1)
        << "the description as it was";
}

// Under the BRC rule an item that no homologated supplier quoted gets no winner: the
// determination is rolled back with its message and the pivot shows no winner.
TEST_F(FechamentoTest, AnItemLeftWithoutAWinnerUnderTheBrcRuleRollsTheDeterminationBack) {
    const double cotacao = purchasing_test::IdCotacaoDoProcesso(Session(), kFarinha);
    const auto processo = Session().query(
        "SELECT ANO_PROCESSO, NUMERO_PROCESSO FROM ZEVRA_MAT.PROCESSO_COMPRA WHERE DESCRICAO = :1",
        {kFarinha});
    // The flour process starts closed into orders, so it is taken back in the reverse order of its
    // creation: first the orders, then the winners they came from.
    Session().execute("BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.EXCLUIR_ORDEM_COMPRA(:1, :2); END;",
                      {processo.at(0)[0], processo.at(0)[1]});
    Session().execute("BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.CANCELAR_APURACAO_VENCEDOR(:1); END;",
                      {cotacao});
    // There is no WHERE, so every homologation ended yesterday and none is current for any
    // supplier. The dates are relative to today, so the test does not age.
    Session().execute(
        "UPDATE ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR SET DATA_INICIAL = TRUNC(SYSDATE) - 400, "
        "DATA_FINAL = TRUNC(SYSDATE) - 1");
    NoEditor(kFarinha,
             {[&] {
                  // A precondition: without tracked items the process would have nothing for the
                  // rule to refuse, and the expected message could not appear.
                  ASSERT_GT(editor->FItensRastreados, 0);
                  dialogs.Expect(DialogKind::Confirmation, kApurar, ui::mrYes);
                  editor->b_vencedor->Click();
                  ASSERT_EQ(errors.size(), 1u);
                  // The beginning and the end of the message are checked separately because the
                  // material named between them comes from the data.
                  EXPECT_EQ(errors[0].rfind("ATENÇÃO. Não foi possível obter o Vendedor para o "
                                            "Material (",
                                            0),
                            0u)
                      << errors[0];
                  EXPECT_NE(errors[0].find(", não há fornecedor(es) informado(s) com homologação "
                                           "BRC Vigente."),
                            std::string::npos);
                  errors.clear();
                  // Counts the whole process and not just the item refused: materials that could
                  // have had a winner must not keep one either.
                  EXPECT_EQ(Vencedores(kFarinha), 0);
                  // The loop moves through each row of the editor's own pivot, so a winner left on
                  // screen after the rollback is found even when the table is clean.
                  data::TDataSet& pivot = *editor->Q_Material;
                  for (pivot.First(); !pivot.Eof(); pivot.Next())
                      EXPECT_EQ(pivot.FieldByName("VENCEDOR").AsInteger(), 0);
                  EXPECT_EQ(editor->b_vencedor->Caption(), "&Obter Vencedor");
              },
              [&] { Sai(); }});
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// The demo's flour process closed into one order; another buyer works on it while the
// closing window is open. Every write of the window reads the orders again and refuses when
// they are no longer those it shows: the release after a new closing (a new order whose
// instalments the window never checked), and an instalment change and the undo once the
// orders were released and approved.
TEST_F(FechamentoTest, AWindowLeftOpenRefusesToWriteOnOrdersChangedMeanwhile) {
    const std::unique_ptr<db::Session> outro = OutroComprador();
    const auto processo = Session().query(
        "SELECT ANO_PROCESSO, NUMERO_PROCESSO FROM ZEVRA_MAT.PROCESSO_COMPRA WHERE DESCRICAO = :1",
        {kFarinha});
    // Year and number, bound as :1 and :2 in the routines, in the state query and in the approval,
    // so that all of them concern the same process.
    const std::vector<db::Value> chave = processo.at(0);
    auto rotina = [&](const std::string& nome) {
        outro->execute("BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA." + nome + "(:1, :2); END;", chave);
    };
    // Sums up in one text what the window could change: the situation, then for each order its
    // number, its approval or "-", and the sum of its instalments. Situation D with unapproved
    // order 7 and instalments of 150 would read "D 7-150". Because of the join and GROUP BY, a
    // process without orders returns no row, so it is read only while orders exist.
    auto estado = [&] {
        return Session()
            .queryValue(
                "SELECT P.SITUACAO || ' ' || LISTAGG(O.NUMERO_ORDEM_COMPRA || NVL(O.APROVADO, "
                "'-') || (SELECT SUM(VALOR_PARCELA) FROM ZEVRA_MAT.PAGAMENTO_COMPRA PC WHERE "
                "PC.ANO_PROCESSO = O.ANO_PROCESSO AND PC.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND "
                "PC.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR), ',') WITHIN GROUP (ORDER BY "
                "O.NUMERO_ORDEM_COMPRA) FROM ZEVRA_MAT.PROCESSO_COMPRA P JOIN "
                "ZEVRA_MAT.ORDEM_COMPRA O ON O.ANO_PROCESSO = P.ANO_PROCESSO AND "
                "O.NUMERO_PROCESSO = P.NUMERO_PROCESSO WHERE P.ANO_PROCESSO = :1 AND "
                "P.NUMERO_PROCESSO = :2 GROUP BY P.SITUACAO",
                chave)
            .text();
    };
    // Opens the closing window by way of reopening and runs the given steps in it. The exit is
    // clicked only when the window is still open, so steps that close it themselves would also
    // work.
    auto reabre = [&](std::function<void(TF_CotacaoCompraDetalheFechamento&)> passos) {
        dialogs.Expect(DialogKind::Confirmation, "Deseja reabrir a compra?", ui::mrYes);
        QuandoModal<TF_CotacaoCompraDetalheFechamento>(
            *editor, [passos](TF_CotacaoCompraDetalheFechamento& janela) {
                passos(janela);
                if (janela.Modal())
                    janela.B_Sair->Click();
            });
        editor->b_FecharCotacao->Click();
    };
    NoEditor(
        kFarinha,
        {[&] {
             reabre([&](TF_CotacaoCompraDetalheFechamento& janela) {
                 // Deleting and generating again leaves an order that looks similar but is not the
                 // one on screen. The state is read after this, so the comparison below shows what
                 // the window's click did and not the other buyer's work.
                 rotina("EXCLUIR_ORDEM_COMPRA");
                 rotina("GERAR_ORDEM_COMPRA");
                 const std::string novo = estado();
                 // The orders are read again after the buyer's yes, so a change made while the
                 // question was on screen is caught too.
                 dialogs.Expect(DialogKind::Confirmation, kLiberar, ui::mrYes);
                 dialogs.Expect(DialogKind::Error, purchasing::kOrdensMudaram);
                 janela.btnEnviarParaAprovacao->Click();
                 EXPECT_EQ(estado(), novo) << "nothing released";
             });
             // The window is opened a second time and so starts from the new orders. The changes
             // that follow are made after it has loaded them.
             reabre([&](TF_CotacaoCompraDetalheFechamento& janela) {
                 rotina("LIBERAR_ORDEM_COMPRA");
                 outro->execute(
                     "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = 'S', DATA_APROVADO = SYSDATE "
                     "WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2",
                     chave);
                 const std::string aprovado = estado();
                 data::TDataSet& parcela = *janela.Q_CondicaoPagamento;
                 QuandoModal<purchasing::TF_CotacaoCompraDetalheFechamentoCondicao>(
                     janela, [&](purchasing::TF_CotacaoCompraDetalheFechamentoCondicao& condicao) {
                         // 1 is merely a value that would alter the sum in the state text if it
                         // were written.
                         parcela.FieldByName("VALOR_PARCELA").SetAsFloat(1);
                         dialogs.Expect(DialogKind::Error, purchasing::kOrdensMudaram);
                         condicao.B_Grava->Click();
                         // The refused value is still pending in the dataset. Cancelling drops it
                         // before the editor is left, so no unsaved change goes along to the next
                         // step.
                         parcela.Cancel();
                         condicao.B_Sair->Click();
                     });
                 janela.B_AlteraServico->Click();
                 // The undo follows the same order as the release: the question, then the new
                 // reading, then the refusal. The state text compared afterwards covers both this
                 // click and the refused instalment.
                 dialogs.Expect(DialogKind::Confirmation, kDesfazer, ui::mrYes);
                 dialogs.Expect(DialogKind::Error, purchasing::kOrdensMudaram);
                 janela.btnDesfazerFechamento->Click();
                 EXPECT_EQ(estado(), aprovado) << "no instalment changed, no order deleted";
             });
         },
         [&] { Sai(); }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// An order approved before the window opened: the undo is refused whole, with the approved
// order named, and the window stays open on the orders.
TEST_F(FechamentoTest, AnUndoAfterAnApprovalIsRefusedWithNothingDeleted) {
    // Approved before the editor opens, so the window shows the orders as they are. The refusal
    // expected is thus about the approval and not the one about orders that changed meanwhile.
    Session().execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA O SET APROVADO = 'S', DATA_APROVADO = SYSDATE WHERE "
        "EXISTS (SELECT 1 FROM ZEVRA_MAT.PROCESSO_COMPRA P WHERE P.DESCRICAO = :1 AND "
        "P.ANO_PROCESSO = O.ANO_PROCESSO AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO)",
        {kFarinha});
    // Counts the whole table, so a deletion in any process would show, not just in this one.
    const double ordens = Valor("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA");
    NoEditor(kFarinha,
             {[&] {
                  dialogs.Expect(DialogKind::Confirmation, "Deseja reabrir a compra?", ui::mrYes);
                  QuandoModal<TF_CotacaoCompraDetalheFechamento>(
                      *editor, [&](TF_CotacaoCompraDetalheFechamento& janela) {
                          dialogs.Expect(DialogKind::Confirmation, kDesfazer, ui::mrYes);
                          janela.btnDesfazerFechamento->Click();
                          // This refusal arrives in errors, so only the confirmation is queued as
                          // a dialog. ASSERT protects the reading of errors[0].
                          ASSERT_EQ(errors.size(), 1u);
                          EXPECT_NE(errors[0].find("não pode ser desfeito"), std::string::npos)
                              << errors[0];
                          errors.clear();
                          EXPECT_TRUE(janela.Modal());
                          janela.B_Sair->Click();
                      });
                  editor->b_FecharCotacao->Click();
                  // The button still offers to reopen, since a refused undo leaves the purchase
                  // closed.
                  EXPECT_EQ(editor->b_FecharCotacao->Caption(), "&Reabrir Compra");
              },
              [&] { Sai(); }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA"), ordens);
}

// Three bearings at 202.7633 (608.2899 of goods) with an ICMS of 1,000.00 typed as an
// amount, won by the dealer on 30/60 days: the closing window, the order's instalments and
// the order document all say 1,608.29.
TEST_F(FechamentoTest, TheQuotedAmountsReachTheWindowTheInstalmentsAndTheDocumentAlike) {
    // The process is built from scratch so that each amount is known. The rows follow their
    // dependencies: process, request, participant, quoted material, price, winner.
    constexpr int kNumero = 461;
    const std::string descricao = "Processo de teste 461";
    purchasing_test::Processos(Session()).Processo(kNumero, "D", 1, 1, descricao);
    // The quantity of 3 comes from this approved request, which is tied to the process by year and
    // number; the quoted price below is per unit.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, APROVADO, "
        "ANO_PROCESSO, NUMERO_PROCESSO) VALUES (1999, 46101, 1, TRUNC(SYSDATE), 301, 3, 'PC', "
        "'S', 1999, :1)",
        {kNumero});
    // The participant is inserted already closed (ENCERRADA = 1), so no bidding step is needed
    // before the winner is determined.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
        "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, CODIGO_MOEDA, ID_CONDICAO_PAGAMENTO_COMPRA, "
        "PRAZO_ENTREGA, ENCERRADA, VALOR_TOTAL) VALUES (:1, :2, 1005, 1, 1, 3, 10, 1, 1608.29)",
        {purchasing_test::IdParticipante(kNumero, 1), purchasing_test::IdCotacao(kNumero)});
    Session().execute(
        "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.GERA_COTACAO_MATERIAL(:1, 'M', 301); END;",
        {purchasing_test::IdCotacao(kNumero)});
    // The routine above creates the material's row, so this has to come after it. With
    // TIPO_IMPOSTO 'V', PERCENTUAL_ICMS holds an amount: 3 x 202.7633 = 608.2899, plus 1000 makes
    // 1608.2899, stored as 1608.29. Read as a percentage, 1000 would give a very different total.
    Session().execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VALOR_UNITARIO = 202.7633, "
        "TIPO_IMPOSTO = 'V', PERCENTUAL_ICMS = 1000, VALOR_TOTAL = 1608.29 "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {purchasing_test::IdParticipante(kNumero, 1)});
    Session().execute(
        "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.APURAR_VENCEDOR(:1, TRUNC(SYSDATE), 'N'); END;",
        {purchasing_test::IdCotacao(kNumero)});
    // Filled while the window is open and compared after it has closed, as its datasets are
    // reached only through the window.
    std::vector<std::string> janela;
    NoEditor(descricao,
             {[&] {
                  dialogs.Expect(DialogKind::Confirmation, "Deseja fechar a compra?", ui::mrYes);
                  QuandoModal<TF_CotacaoCompraDetalheFechamento>(
                      *editor, [&](TF_CotacaoCompraDetalheFechamento& fechamento) {
                          // DisplayText gives the amounts as the buyer sees them, with their
                          // separators and two decimals. There is one material, so its value, tax
                          // included, equals the order's total.
                          janela = {
                              fechamento.Q_OrdemCompra->FieldByName("TOTAL_ORDEM").DisplayText(),
                              fechamento.Q_OrdemCompra->FieldByName("TOTAL_ICMS").DisplayText(),
                              fechamento.Q_Materiais->FieldByName("VALOR").DisplayText()};
                          dialogs.Expect(DialogKind::Confirmation, kLiberar, ui::mrYes);
                          fechamento.btnEnviarParaAprovacao->Click();
                      });
                  editor->b_FecharCotacao->Click();
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(janela, (std::vector<std::string>{"1.608,29", "1.000,00", "1.608,29"}));
    const auto ordem = Session().query(
        "SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, VALOR_TOTAL FROM ZEVRA_MAT.ORDEM_COMPRA "
        "WHERE ANO_PROCESSO = 1999 AND NUMERO_PROCESSO = :1",
        {kNumero});
    // One supplier won the one material, so there must be exactly one order; the lines below read
    // its first row without checking again.
    ASSERT_EQ(ordem.size(), 1u);
    // The stored total is the rounded 1608.29, not 1608.2899. The instalments add up to the same
    // figure, which the release in the window required.
    EXPECT_EQ(ordem[0][2].asReal(), 1608.29);
    EXPECT_EQ(Valor("SELECT SUM(VALOR_PARCELA) FROM ZEVRA_MAT.PAGAMENTO_COMPRA "
                    "WHERE ANO_PROCESSO = 1999 AND NUMERO_PROCESSO = " +
                    std::to_string(kNumero)),
              1608.29);

    Session().execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = 'S' WHERE ANO_PROCESSO = 1999 AND "
        "NUMERO_PROCESSO = :1",
        {kNumero});
    orders::ListaOrdens(2, {{ordem[0][0].asReal(), ordem[0][1].asReal()}});
    // The folder object lives until the end of the test, so it outlasts both the export and the
    // reading of the PDF.
    const support::TempDir pasta;
    const std::string pdf = (pasta.path() / "ordem.pdf").string();
    orders::DocumentoOrdemCompra(2, ordem[0][0].asReal(), ordem[0][1].asReal()).ExportaPdf(pdf);
    const std::string documento = PdfTexto(pdf);
    // Text taken from a PDF can have varying blanks between a label and its amount, so the pattern
    // accepts any run of them.
    EXPECT_TRUE(std::regex_search(documento, std::regex("Total:\\s+1\\.608,29"))) << documento;
    EXPECT_TRUE(std::regex_search(documento, std::regex("ICMS:\\s+1\\.000,00"))) << documento;
    // Half of 1608.29 is 804.145, which cannot be paid in cents: the first instalment takes 804.15
    // and the second 804.14, and together they give 1608.29. [\s\S]* is used because a dot does
    // not match line breaks.
    EXPECT_TRUE(std::regex_search(documento, std::regex("804,15[\\s\\S]*804,14"))) << documento;
    // The unit price keeps its decimals in the document. Shown as 202,76, three units would give
    // 608.28, which no longer leads to the total.
    EXPECT_NE(documento.find("202,76330"), std::string::npos) << documento;
}

// The closing window and its instalment editor on the demo process closed into orders, for
// the picture gallery; "&Reabrir Compra" only shows the orders again.
TEST_F(FechamentoTest, GalleryClosingWindowAndInstalmentEditor) {
    NoEditor(kFarinha,
             {[&] {
                  ASSERT_EQ(editor->b_FecharCotacao->Caption(), "&Reabrir Compra");
                  // Taken before the window opens and compared after it closes, to confirm that
                  // looking at the orders and leaving does not delete them.
                  const double ordens = Valor("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA");
                  dialogs.Expect(DialogKind::Confirmation, "Deseja reabrir a compra?", ui::mrYes);
                  QuandoModal<TF_CotacaoCompraDetalheFechamento>(
                      *editor, [&](TF_CotacaoCompraDetalheFechamento& janela) {
                          support::Gallery(janela, "cotacao_compra_detalhe_fechamento");
                          // Registered after the window's own picture is taken and before
                          // B_AlteraServico opens the instalment editor. Both windows are left by
                          // B_Sair, so nothing is saved.
                          QuandoModal<purchasing::TF_CotacaoCompraDetalheFechamentoCondicao>(
                              janela,
                              [&](purchasing::TF_CotacaoCompraDetalheFechamentoCondicao& condicao) {
                                  EXPECT_TRUE(condicao.SpB_FormaPagamento->Visible());
                                  support::Gallery(condicao,
                                                   "cotacao_compra_detalhe_fechamento_condicao");
                                  condicao.B_Sair->Click();
                              });
                          janela.B_AlteraServico->Click();
                          janela.B_Sair->Click();
                      });
                  editor->b_FecharCotacao->Click();
                  EXPECT_EQ(Valor("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA"), ordens);
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
