// The windows the quotation editor opens for a participant or an item, offscreen on the demo
// quotation: the credits notice, the observations with a history observation longer than its
// grid shows, the closed participant that can only look, the supplier data written to every
// register of its entity, and an item's last purchases and adjusted quantities.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/fields.h"
#include "framework/preview.h"
#include "participante_fixture.h"
#include "pdf_texto.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/credits/cotacao_compra_detalhe_credito.h"
#include "purchasing/quotation/cotacao_compra_aviso_credito.h"
#include "purchasing/quotation/cotacao_compra_detalhe_fornecedor.h"
#include "purchasing/quotation/cotacao_compra_detalhe_justificativa.h"
#include "purchasing/quotation/cotacao_compra_observacao.h"
#include "purchasing/quotation/cotacao_compra_observacao_relatorio.h"
#include "purchasing/quotation/cotacao_compra_ultimas_compras.h"
#include "report/dataset_rows.h"
#include "report/pdf_device.h"
#include "support/real_input.h"
#include "ui/cx_grid.h"
#include "ui/input.h"
#include "ui/memo.h"
#include "ui/speed_button.h"

namespace {

using participante_test::kParticipanteAberto;
using participante_test::kParticipanteEncerrado;
using purchasing::TF_CotacaoCompraObservacao;

// Drives the participant and item windows as a user would and then checks what reached the tables.
// A test prepares rows as the schema owner, opens a window inside WhileModal, which takes the
// opening call and the steps to run while a modal window is up, and reads the result back with
// Gravado. The two helpers here serve the history tests: one plants a text in a known history line
// and returns its id, the other opens the window on that line. The tests change the same demo
// rows, so each prepares its own before opening anything.
class CotacaoCompraParticipante : public participante_test::ParticipanteTest {
  protected:
    // Gives the open participant's history line written by the supplier the text; its id.
    double ObservacaoDoFornecedor(const std::string& texto) {
        // The line is found by its user and participant, and its id is kept because the tests need
        // it twice: to locate the row in the window and to read the stored text afterwards.
        const double log = owner_
                               ->queryValue(
                                   "SELECT ID_COTACAO_COMPRA_MATERIAL_LOG FROM "
                                   "ZEVRA_MAT.COTACAO_COMPRA_MATERIAL_LOG WHERE USUARIO = "
                                   "'ZEVRA_WEB' AND ID_COTACAO_COMPRA_FORNECEDOR = :1",
                                   {kParticipanteAberto})
                               .asReal();
        owner_->execute(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL_LOG SET OBSERVACAO = :1 "
            "WHERE ID_COTACAO_COMPRA_MATERIAL_LOG = :2",
            {texto, log});
        return log;
    }

    // Opens the open participant's observations window on the history line and hands both on.
    void NaObservacao(
        double log, const std::function<void(TF_CotacaoCompraObservacao*, data::TQuery&)>& passo) {
        WhileModal(
            [&] { purchasing::MostraObservacaoParticipante(janelas_.get(), kParticipanteAberto); },
            {[&] {
                auto* janela = Modal<TF_CotacaoCompraObservacao>();
                ASSERT_NE(janela, nullptr);
                data::TQuery& historico = *janela->Q_Historico;
                // The step edits whichever record is current, so a failed search must end here.
                // The assertion leaves only this lambda, which means the step is skipped and the
                // caller's later checks still run.
                ASSERT_TRUE(historico.Locate("ID_COTACAO_COMPRA_MATERIAL_LOG", log));
                passo(janela, historico);
            }});
    }
};

TEST_F(CotacaoCompraParticipante, TheCreditsNoticeListsTheSuppliersPendingCredits) {
    // Only credits still to be identified count: supplier 1002 has two of them, and 1001 has a
    // credit but gets 0.
    EXPECT_EQ(purchasing::CreditosPendentes(1002), 2);
    EXPECT_EQ(purchasing::CreditosPendentes(1001), 0) << "the mill's credit is identified";
    participante_test::PainelParticipante painel(kParticipanteEncerrado);
    WhileModal([&] { purchasing::VerificarCreditos(janelas_.get(), *painel.query); }, {[&] {
                   auto* dialogo = Modal<purchasing::TF_CotacaoCompraDetalheCredito>();
                   ASSERT_NE(dialogo, nullptr);
                   // The notice has to list as many rows as CreditosPendentes counted for 1002, so
                   // the count and the list agree on what is pending.
                   EXPECT_EQ(dialogo->Q_Credito->RecordCount(), 2);
                   dialogo->Close();
               }});
}

TEST_F(CotacaoCompraParticipante, ALongHistoryObservationIsEditedAndSavedWhole) {
    // With 600 characters and a field that shows 250, the last 350 are out of the user's sight
    // while editing.
    const std::string longa(600, 'x');
    const double log = ObservacaoDoFornecedor(longa);
    NaObservacao(log, [&](TF_CotacaoCompraObservacao* janela, data::TQuery& historico) {
        EXPECT_EQ(janela->Caption(), "Observações e Histórico - Óleos Vegetais Paraná Ltda");
        EXPECT_TRUE(janela->B_Grava->Enabled());
        EXPECT_EQ(historico.FieldByName("USUARIO").AsString(), "Fornecedor");
        EXPECT_EQ(historico.FieldByName("OBSERVACAO").AsString().size(), 250u);
        historico.Edit();
        data::TField& observacao = historico.FieldByName("OBSERVACAO");
        // The field now holds 250 + 10 = 260 characters, and the record stays in edit with no Post
        // from the test.
        observacao.SetAsString(observacao.AsString() + " conferido");
        // Left in edit: saving closes the window, which posts it.
        ui::FocusByUser(*janela->DBMemo1);
        // Selecting everything first makes the typed text replace the memo's content; otherwise
        // the exact comparison below would depend on what the demo row held.
        ui::PressKey(*janela->DBMemo1, 'A', {.ctrl = true});
        ui::TypeText(*janela->DBMemo1, "Entrega única");
        ui::ClickControl(*janela->B_Grava);
    });
    // The addition must land after the hidden part: 600 + 10 = 610 characters. Storing the field
    // as it stood in the window would leave 260.
    EXPECT_EQ(Gravado("SELECT OBSERVACAO FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL_LOG "
                      "WHERE ID_COTACAO_COMPRA_MATERIAL_LOG = :1",
                      log),
              longa + " conferido");
    // The memo belongs to another table than the history, so this checks that one click on the
    // save button stores both edits.
    EXPECT_EQ(Gravado("SELECT OBSERVACAO FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
                      "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
                      kParticipanteAberto),
              "Entrega única");
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

// The user's hands in the history grid: the cell showed the first 250 characters, its edit
// started from them, and a 263-character text plus " ok" was stored as 253 characters.
TEST_F(CotacaoCompraParticipante, ALongHistoryObservationEditedInItsCellKeepsItsTail) {
    // Thirteen characters lie beyond the 250 shown, so a lost tail changes both the length and the
    // text.
    const std::string longa(263, 'y');
    const double log = ObservacaoDoFornecedor(longa);
    NaObservacao(log, [&](TF_CotacaoCompraObservacao* janela, data::TQuery& historico) {
        ui::TcxGridDBTableView& grade = *janela->cxGrid1DBTableView1;
        int coluna = 0;
        // The position is looked up by field name, so moving columns in the grid does not break
        // the test. The search relies on the observation column being visible.
        while (grade.VisibleColumn(coluna).FieldName != "OBSERVACAO")
            ++coluna;
        // Record numbers start at 1 and grid rows at 0, so the first record, number 1, is clicked
        // in row 0.
        support::DoubleClickCell(*janela->cxGrid1, historico.RecNo() - 1, coluna);
        // The caret must go to the end of the cell's text, so that the typed characters are
        // appended and not put in the middle or over a selection.
        support::Press(Qt::Key_End);
        support::Type(" ok");
        // Unlike the test above, the edit is ended in the cell before the save button is clicked.
        support::Press(Qt::Key_Return);
        support::Click(*janela->B_Grava);
    });
    // The full text plus three characters is expected, 263 + 3 = 266.
    EXPECT_EQ(Gravado("SELECT OBSERVACAO FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL_LOG "
                      "WHERE ID_COTACAO_COMPRA_MATERIAL_LOG = :1",
                      log),
              longa + " ok");
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

// A closed participant still gets the window and its history, but every way to change something is
// checked as shut: the save button, its menu item, the memo and the grid's cells. A new way to
// edit in that window needs its own check here.
TEST_F(CotacaoCompraParticipante, AClosedParticipantsObservationsAreOnlyShown) {
    WhileModal(
        [&] { purchasing::MostraObservacaoParticipante(janelas_.get(), kParticipanteEncerrado); },
        {[&] {
            auto* janela = Modal<TF_CotacaoCompraObservacao>();
            ASSERT_NE(janela, nullptr);
            EXPECT_FALSE(janela->B_Grava->Enabled());
            EXPECT_FALSE(janela->Grava1->Enabled);
            EXPECT_TRUE(janela->DBMemo1->ReadOnly());
            EXPECT_FALSE(janela->cxGrid1DBTableView1->Editing);
            EXPECT_EQ(janela->Q_Historico->RecordCount(), 1);
            ui::ClickControl(*janela->B_Sair);
        }});
}

TEST_F(CotacaoCompraParticipante, SupplierDataReachEveryRegisterOfTheEntity) {
    // Entity 3 is the carrier and a supplier; here it becomes a client too.
    Owner(
        "INSERT INTO ZEVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, FONE) "
        "VALUES (90, 3, 'Transportes Serra do Mar Ltda', '(41) 3667-3300')");
    Owner(
        "INSERT INTO ZEVRA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, CODIGO_TIPO_ENTIDADE) "
        "VALUES (3, 1)");
    // The window is opened by supplier code 1003, while the checks below read by entity 3. The
    // save has to go from the supplier to its entity and from there to the other registers.
    WhileModal([&] { purchasing::MostraDetalheFornecedor(janelas_.get(), 1003); }, {[&] {
                   auto* janela = Modal<purchasing::TF_CotacaoCompraDetalheFornecedor>();
                   ASSERT_NE(janela, nullptr);
                   // The company name is locked in this window, while the phone can be changed.
                   EXPECT_FALSE(janela->edtRazaoSocial->Enabled());
                   ui::FocusByUser(*janela->edtTelefone);
                   // The old number is selected so that typing replaces it; typed into the
                   // existing text, the number would not match below.
                   janela->edtTelefone->SelectAll();
                   ui::TypeText(*janela->edtTelefone, "(41) 3667-9999");
                   ui::ClickControl(*janela->B_Grava);
               }});
    // The same number must be in all four tables, and the carrier's names its column differently.
    // The client row was inserted with another phone, so a match there proves that the save wrote
    // it. A failure prints the select that did not match.
    for (const char* select :
         {"SELECT FONE FROM ZEVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :1",
          "SELECT FONE FROM ZEVRA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :1",
          "SELECT FONE FROM ZEVRA_FIN.CLIENTE WHERE ID_ENTIDADE = :1",
          "SELECT TELEFONE FROM ZEVRA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = :1"})
        EXPECT_EQ(Gravado(select, 3), "(41) 3667-9999") << select;
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(CotacaoCompraParticipante, LastPurchasesShowTheTenLatestAtTheirUnitValue) {
    // Eleven more entry lines of the palm fat, one a day, the oldest at 10.
    for (int dia = 1; dia <= 11; ++dia) {
        // Issue dates step back one day per note while the entry date is the same for all, so 9001
        // is the newest of these notes and 9011 the oldest.
        Owner(
            "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
            "CODIGO_FORNECEDOR, NUMERO_NOTA, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL) VALUES "
            "(ZEVRA_MAT.SQ_NOTA_ENTRADA.NEXTVAL, 1, 1009, " +
            std::to_string(9000 + dia) + ", TRUNC(SYSDATE) - " + std::to_string(dia) +
            ", TRUNC(SYSDATE), 1000)");
        // CURRVAL gives the number that the insert just above drew, so the two statements must run
        // in this order and in one session. The unit value is stored as 1 on purpose for the
        // check: the expected 2.5 can then come only from total and converted quantity. Day 4, for
        // instance, has a total of 1000 over 400.
        Owner(
            "INSERT INTO ZEVRA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_CONVERSAO, "
            "VALOR_UNITARIO, VALOR_TOTAL) VALUES (ZEVRA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, "
            "ZEVRA_MAT.SQ_NOTA_ENTRADA.CURRVAL, 122, 'KG', " +
            std::to_string(dia) + ", " + std::to_string(dia == 3 ? 0 : dia * 100) + ", 1, " +
            std::to_string(dia * 250) + ")");
    }
    // The window is opened after the inserts, so its queries already see the new notes.
    auto janela = UltimasComprasDaGordura();
    EXPECT_EQ(janela->edtQtdeSolicitada->Text(), "1.200,00 KG");
    data::TQuery& compras = *janela->Q_UltimasCompras;
    // Eleven notes were added, so exactly ten rows shows that the list is cut, and the loop below
    // shows that day 11 is the one left out.
    ASSERT_EQ(compras.RecordCount(), 10);
    int dia = 1;
    for (compras.First(); !compras.Eof(); compras.Next(), ++dia) {
        // The day advances with the rows, so this checks the order as well: the first row must be
        // note 9001 and the tenth 9010.
        EXPECT_EQ(compras.FieldByName("NOTA_ENTRADA").AsInteger(), 9000 + dia);
        // 250 a day over 100 a day, and over 1 where the converted quantity is 0.
        EXPECT_DOUBLE_EQ(compras.FieldByName("VALOR_ULTIMA_COMPRA").AsFloat(),
                         dia == 3 ? 750.0 : 2.5)
            << "day " << dia;
    }
    data::TQuery& ajustadas = *janela->Q_QtdeAjustada;
    // Only a supplier whose quantity differs from the requested 1.200,00 is listed; here that is
    // 1002, with 800,00.
    ASSERT_EQ(ajustadas.RecordCount(), 1) << "the oil plant quotes the quantity to buy";
    EXPECT_EQ(ajustadas.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 1002);
    EXPECT_EQ(ajustadas.FieldByName("QUANTIDADE_AJUSTADA").DisplayText(), "800,00");
    EXPECT_FALSE(janela->Q_Estoque->IsEmpty());
}

// "Alterar Remessa" edits the stored justification of an adjusted quantity without asking.
TEST_F(CotacaoCompraParticipante, AlterarRemessaEditsTheAdjustedQuantitysJustification) {
    auto janela = UltimasComprasDaGordura();
    // The text is copied before the dialog opens, because the field itself changes once the new
    // justification is accepted.
    const std::string anterior =
        janela->Q_QtdeAjustada->FieldByName("JUSTIFICATIVA_QUANTIDADE").AsString();
    const std::string nova = "Remessa dividida em duas entregas";
    WhileModal([&] { janela->btnAlterarRemessa->Click(); }, {[&] {
                   auto* justificativa = Modal<purchasing::TF_CotacaoCompraDetalheJustificativa>();
                   ASSERT_NE(justificativa, nullptr);
                   // The dialog has to start from the stored text, so that a user who only
                   // corrects a word does not lose the rest.
                   EXPECT_EQ(justificativa->Memo1->Text(), anterior);
                   justificativa->Memo1->SetText(nova);
                   justificativa->B_OK->Click();
               }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The test does not reopen the query: the window must show the new text by itself, and the
    // select below then proves that it was stored too.
    EXPECT_EQ(janela->Q_QtdeAjustada->FieldByName("JUSTIFICATIVA_QUANTIDADE").AsString(), nova);
    EXPECT_EQ(Gravado("SELECT JUSTIFICATIVA_QUANTIDADE FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL "
                      "WHERE CODIGO_MATERIAL = 122 AND ID_COTACAO_COMPRA_FORNECEDOR = :1",
                      kParticipanteEncerrado),
              nova);
}

TEST_F(CotacaoCompraParticipante, AlterarRemessaIsLockedWithoutUpdateRights) {
    EXPECT_TRUE(UltimasComprasDaGordura()->btnAlterarRemessa->Enabled());
    // The first check runs as the fixture's default user, who has the right. The window is opened
    // again after the change of user, so the second check sees the button as it is set up for
    // CARLA.
    Connect("CARLA", 1);
    EXPECT_FALSE(UltimasComprasDaGordura()->btnAlterarRemessa->Enabled());
}

TEST_F(CotacaoCompraParticipante, TheReportPrintsEachSectionUnderItsHeading) {
    const auto linhas = purchasing::AbreRelatorioObservacao(kParticipanteAberto);
    // The report reads its lines through this adapter over the dataset, so both have to stay alive
    // until the export has finished.
    report::DataSetRows rows(*linhas);
    framework::TF_Relatorio_Default relatorio;
    const std::string processo = purchasing::ProcessoCompra(kParticipanteAberto);
    purchasing::MontaRelatorioObservacao(relatorio, rows, processo, "Óleos Vegetais Paraná Ltda");
    const std::string pdf = (dir_.path() / "observacoes.pdf").string();
    report::ExportPdf(relatorio.Report, pdf);
    const std::string texto = PdfTexto(pdf);
    // Each search starts where the last match ended, which checks the order and not just the
    // presence. It also lets a text appear twice: the second "Fornecedor" must come after "Valor
    // Anterior", so the supplier line of the header cannot satisfy it.
    std::size_t anterior = 0;
    // In this order: the header, the history with the web change and the whole of its long
    // observation, then the proposal's and the supplier's observations.
    for (const std::string& esperado :
         {"Observações e Histórico do Processo " + processo,
          std::string("Fornecedor: Óleos Vegetais Paraná Ltda"),
          std::string("Histórico Alterações Materiais"), std::string("Valor Anterior"),
          std::string("Fornecedor"), std::string("entrega ficou mantido"),
          std::string("Observações Proposta"), std::string("Entrega em duas cargas"),
          std::string("Observações Fornecedor"), std::string("frete CIF até a fábrica")}) {
        const std::size_t onde = texto.find(esperado, anterior);
        // The test must stop at a missing text, since the next start position is worked out from
        // this one.
        ASSERT_NE(onde, std::string::npos) << esperado << "\n" << texto;
        anterior = onde + esperado.size();
    }
    // The loop has already proved that the proposal's heading is there, so this search starts at a
    // real position and covers the rest of the document.
    EXPECT_EQ(texto.find("Valor Anterior", texto.find("Observações Proposta")), std::string::npos)
        << "the history's titles print in its own section only";
    for (const char* rodape : {"Emissão:", "Pag.:"})
        EXPECT_NE(texto.find(rodape), std::string::npos) << rodape << "\n" << texto;
    // The page label is the short "Pag.:" checked above, and the long form must not be printed
    // anywhere.
    EXPECT_EQ(texto.find("Página:"), std::string::npos) << texto;
}

// Three steps follow the windows as they come to the front: the observations window, the preview
// that its print button opens, and the observations window again once the preview is closed. Their
// order matters, because each step asks for the modal window of its own type, and the last one has
// to close the window for WhileModal to end.
TEST_F(CotacaoCompraParticipante, ImprimeShowsTheParticipantsReport) {
    WhileModal(
        [&] { purchasing::MostraObservacaoParticipante(janelas_.get(), kParticipanteAberto); },
        {[&] { ui::ClickControl(*Modal<TF_CotacaoCompraObservacao>()->B_Imprime); },
         [&] {
             auto* preview = Modal<framework::TF_Preview>();
             ASSERT_NE(preview, nullptr);
             // The title carries the process number, so this also shows that the preview belongs
             // to the participant whose window was open.
             EXPECT_EQ(preview->Viewer->GetReport()->Title(),
                       "Observações e Histórico do Processo " +
                           purchasing::ProcessoCompra(kParticipanteAberto));
             preview->Close();
         },
         [&] { ui::ClickControl(*Modal<TF_CotacaoCompraObservacao>()->B_Sair); }});
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

}  // namespace
