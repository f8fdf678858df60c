// The consumption and purchase history as the buyer uses it: the selection's refusals, a page
// per selected request with its own material's months, stock, last purchases and last requests
// (read back from the printed PDF), 1,500 requests selected at once, and the request-item
// picker's road that previews or says that nothing was requested in the period.
#include <gtest/gtest.h>

#include <string>

#include "framework/preview.h"
#include "purchase_rows_test.h"
#include "purchasing/requests/historico_consumo_compras.h"
#include "quando_modal.h"
#include "readback.h"
#include "ui/application.h"
#include "ui/input.h"

namespace {

using namespace test_rows;
using purchasing::TF_Historico_Consumo_Compras;
using report_test::LineWith;
using report_test::PdfPageCount;
using report_test::PdfPageText;

// This material and the undelivered order below share the number 9002 but are keys of different
// tables, so they don't collide. Materials, orders, invoices and receipts in the fixture all reuse
// 9001 and 9002.
constexpr int kQuietMaterial = 9002;  // no movement, no receipt
constexpr int kOpenOrder = 9002;

// Takes the day first, as the printed dates do, and turns the order round for EncodeDate: Day(5,
// 1) is 5 January 2026.
rtl::TDateTime Day(int day, int month, int year = 2026) {
    return rtl::EncodeDate(year, month, day);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Builds one material with a full history and one with none, requests each of them once, and opens
// the form on top of those rows. The figures asserted on the printed pages follow from the amounts
// inserted here, so changing one means reworking the expectations.
class HistoricoConsumoComprasTest : public purchasing_test::PurchaseRowsTest {
  protected:
    // The base fixture goes first because the updates below need its supplier and material rows.
    // The form is created last, once the data is in place.
    void SetUp() override {
        PurchaseRowsTest::SetUp();
        db::Session& s = Session();
        // The tax number is later used to find the purchase line in the page text, and the
        // seller's name is expected beside "Contato:".
        s.execute(
            "UPDATE ZEVRA_MAT.FORNECEDOR SET CGC = '12.345.678/0001-90', FONE = '(41) 3333-0000', "
            "NOME_VENDEDOR = 'Marta' WHERE CODIGO_FORNECEDOR = :1",
            {kSupplier});
        s.execute(
            "UPDATE ZEVRA_MAT.MATERIAL SET ESTOQUE_MINIMO = 20, LEAD_TIME = 7 "
            "WHERE CODIGO_MATERIAL = :1",
            {kMaterial});
        // Must exist before request 9202, which refers to it.
        s.execute(
            "INSERT INTO ZEVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO, "
            "CODIGO_UNIDADE_MEDIDA) VALUES (:1, 'Material sem movimento', 9001, 1, 'TKG')",
            {kQuietMaterial});
        // Three months of consumption after an entry of 100.
        move(s, kWarehouse, kEntry, "05/01/2026", 100);
        // The three outflows add up to 30 + 12.5 + 7.5 = 50, which leaves 50 of the 100 in stock.
        // They fall in different months so that each one gets its own figure on the page.
        move(s, kWarehouse, kRequisition, "10/01/2026", 30);
        move(s, kWarehouse, kRequisition, "15/02/2026", 12.5);
        move(s, kWarehouse, kRequisition, "20/03/2026", 7.5);
        // The entry came with an invoice for the delivered order 9001.
        insertOrder(s, 9001, kSupplier, "S");
        // The second bind value serves both dates, so the invoice is issued and entered on 5
        // January, the day of the stock entry.
        s.execute(
            "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
            "CODIGO_FORNECEDOR, NUMERO_NOTA, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL) "
            "VALUES (9001, 1, :1, 123, :2, :2, 250)",
            {kSupplier, Day(5, 1)});
        // 100 units at 2.50 make the invoice total of 250 and match the quantity of the stock
        // entry.
        s.execute(
            "INSERT INTO ZEVRA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_CONVERSAO, "
            "VALOR_UNITARIO, VALOR_TOTAL) VALUES (9001, 9001, :1, 'TKG', 100, 100, 2.5, 250)",
            {kMaterial});
        // No columns are named, so the values depend on the table's column order. This row is what
        // sets order 9001 apart from 9002, which gets none and is expected on the page as not
        // delivered.
        s.execute("INSERT INTO ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE VALUES (2026, 9001, 9001)");
        // Order 9002 waits for its delivery.
        insertOrder(s, kOpenOrder, kSupplier, "S");
        s.execute(
            "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
            "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, "
            "VALOR_UNITARIO, VALOR_TOTAL) VALUES (9002, 2026, :1, :2, 'TKG', 60, 2.5, 150)",
            {kOpenOrder, kMaterial});
        // No material is given, so the helper's default applies; the print test expects this page
        // to show "Material de teste".
        request({.number = 9201, .day = Day(15, 4), .quantity = 40});
        request({.number = 9202, .day = Day(16, 4), .quantity = 5, .material = kQuietMaterial});
        // Created without an owner, so TearDown has to free it.
        window = ui::CreateForm<TF_Historico_Consumo_Compras>(nullptr);
        // Sends the print to a file, which the tests read back or check for absence.
        window->Impressao = {.outputFile = pdf};
    }
    void TearDown() override {
        window->Free();
        ModuleTest::TearDown();
    }

    // The period and number range of the test's requests, every material and company.
    void search(int firstNumber = 9201, int lastNumber = 9299) {
        // April holds both fixture requests, dated the 15th and 16th, and the default numbers 9201
        // to 9299 take in both. The material and company fields stay as the form opened them.
        window->DateEdit1->SetDate(Day(1, 4));
        window->DateEdit2->SetDate(Day(30, 4));
        window->Edit_Ano_Sol_Inicial->SetValue(2026);
        window->Edit_Numero_Sol_Inicial->SetValue(firstNumber);
        window->Edit_Ano_Sol_Final->SetValue(2026);
        window->Edit_Numero_Sol_Final->SetValue(lastNumber);
        window->SpeedButton2->Click();
    }

    // Initialised when the fixture is constructed, before SetUp runs, so the base class's
    // directory must already exist by then.
    const std::string pdf = (dir_.path() / "historico.pdf").string();
    TF_Historico_Consumo_Compras* window = nullptr;
};

TEST_F(HistoricoConsumoComprasTest, APeriodMissingOrReversedIsRefusedBeforeAnyQuery) {
    struct Case {
        rtl::TDateTime first, last;
        const char* message;
    };
    // The cases share one window, so a query opened by an earlier case would also fail the later
    // ones.
    for (const Case& c :
         {Case{ui::NullDate, Day(30, 4), "Data Inicial ou Data Final não pode ser nula !"},
          Case{Day(1, 4), ui::NullDate, "Data Inicial ou Data Final não pode ser nula !"},
          Case{Day(30, 4), Day(1, 4), "Data Inicial não pode ser maior que Data Final !"}}) {
        window->DateEdit1->SetDate(c.first);
        window->DateEdit2->SetDate(c.last);
        // Registered before the click because the dialog appears while the click is being handled.
        dialogs.Expect(ui::DialogKind::Error, c.message);
        window->SpeedButton2->Click();
        EXPECT_FALSE(window->Q_Solicitacao->Active()) << c.message;
        EXPECT_FALSE(window->Button1->Enabled()) << c.message;
    }
}

TEST_F(HistoricoConsumoComprasTest, TypedCodesShowTheirNamesAndEmptyOnesShowAll) {
    window->Show();
    // A code is looked up when the focus leaves its field, so each step types in one edit and then
    // moves to the other.
    ui::FocusByUser(*window->Edit2);
    ui::TypeText(*window->Edit2, "1");
    ui::FocusByUser(*window->Edit1);
    EXPECT_EQ(window->Label8->Caption(), "Zevra Alimentos Ltda");
    ui::TypeText(*window->Edit1, "9001");
    ui::FocusByUser(*window->Edit2);
    EXPECT_EQ(window->Label4->Caption(), "Material de teste");
    window->Edit2->SelectAll();
    ui::PressKey(*window->Edit2, ui::VK_DELETE);
    ui::FocusByUser(*window->Edit1);
    EXPECT_EQ(window->Label8->Caption(), "< Todas >");
    dialogs.Expect(ui::DialogKind::Error, "Material não cadastrado!");
    // The field still holds 9001; selecting it makes the new code replace the old one instead of
    // joining it.
    window->Edit1->SelectAll();
    ui::TypeText(*window->Edit1, "123456");
    ui::FocusByUser(*window->Edit2);
    // A refused code keeps the user in the field, even though the focus was sent to Edit2.
    EXPECT_EQ(window->ActiveControl(), window->Edit1);
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(HistoricoConsumoComprasTest, NothingSelectedIsRefused) {
    search();
    ASSERT_EQ(window->Q_Solicitacao->RecordCount(), 2);
    EXPECT_TRUE(window->Button1->Enabled());
    dialogs.Expect(ui::DialogKind::Error, "É necessário selecionar as solicitações !");
    window->B_Imprime->Click();
    // The refusal has to come before printing starts, so no file may be left behind.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(HistoricoConsumoComprasTest, EachSelectedRequestPrintsItsOwnMaterialsPage) {
    search();
    // Selects all the rows found, which is why two pages are expected next.
    window->Button1->Click();
    window->B_Imprime->Click();
    ASSERT_EQ(PdfPageCount(pdf), 2);

    const std::string first = PdfPageText(pdf, 1);
    EXPECT_TRUE(Contains(LineWith(first, "Solicitação:"), "2026/9201")) << first;
    EXPECT_TRUE(Contains(LineWith(first, "Empresa:"), "(01) ")) << first;
    EXPECT_TRUE(Contains(LineWith(first, "Material:"), "Material de teste")) << first;
    // March, February and January once each; the six-month average counts the rest as 0.
    int months = 0;
    // Each search resumes one character after the last hit, so a month printed twice would raise
    // the count to 4.
    for (auto at = first.find("/2026: "); at != std::string::npos;
         at = first.find("/2026: ", at + 1))
        ++months;
    EXPECT_EQ(months, 3) << first;
    // The colon and the dash pin both ends of the number, so 7,50 can't match inside a longer
    // figure such as 17,50.
    for (const char* outflow : {"/2026: 7,50 -", "/2026: 12,50 -", "/2026: 30,00 -"})
        EXPECT_TRUE(Contains(first, outflow)) << outflow << first;
    // The average is 50 / 6 = 8.33; dividing by just the three months with movement would give
    // 16.67.
    const std::string figures = LineWith(first, "Média de Consumo:");
    EXPECT_TRUE(Contains(figures, "8,33")) << figures;
    EXPECT_TRUE(Contains(figures, "20,00")) << "minimum: " << figures;
    EXPECT_TRUE(Contains(figures, "50,00")) << "stock 100 - 50: " << figures;
    EXPECT_TRUE(Contains(first, "Lead Time:")) << first;
    const std::string purchase = LineWith(first, "12.345.678/0001-90");
    EXPECT_TRUE(Contains(purchase, "05/01/2026")) << purchase;
    EXPECT_TRUE(Contains(purchase, "Fornecedor 9001")) << purchase;
    EXPECT_TRUE(Contains(purchase, "2,50")) << purchase;
    EXPECT_TRUE(Contains(LineWith(first, "Contato:"), "Marta")) << first;
    EXPECT_TRUE(Contains(LineWith(first, "Ordem Compra:"), "2026/9001")) << first;
    EXPECT_TRUE(Contains(first, "ORDEM_COMPRA NÃO ENTREGUE, Nº:2026/9002")) << first;
    EXPECT_TRUE(Contains(first, "PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:2026/9201")) << first;

    const std::string second = PdfPageText(pdf, 2);
    EXPECT_TRUE(Contains(LineWith(second, "Solicitação:"), "2026/9202")) << second;
    EXPECT_TRUE(Contains(LineWith(second, "Média de Consumo:"), "0,00")) << second;
    // The heading is printed even when the material has no purchases to list under it.
    EXPECT_TRUE(Contains(second, "3 Últimas Compras")) << second;
    // Guards against the first page's purchases carrying over to the next request.
    EXPECT_FALSE(Contains(second, "Fornecedor 9001")) << "no receipt of its own: " << second;
    EXPECT_TRUE(Contains(second, "PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:2026/9202")) << second;
    EXPECT_FALSE(Contains(second, "2026/9201")) << second;
}

TEST_F(HistoricoConsumoComprasTest, FifteenHundredSelectedRequestsPrintAPageEach) {
    auto insert = Session().prepare(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, APROVADO) "
        "VALUES (2027, :1, 1, :2, :3, 1, 'S')");
    // In May, away from the other requests: the range compares joined numbers, so 2026/9201
    // lies between 2027/1 and 2027/999999.
    for (int number = 1; number <= 1500; ++number) {
        // Bind positions count from 0, so index 0 fills :1. The statement is prepared once and run
        // again with new values for each row.
        insert->bind(0, number);
        insert->bind(1, Day(10, 5));
        insert->bind(2, kQuietMaterial);
        insert->execute();
    }
    // The search helper is bypassed because it fixes April and 2026. The May dates are what keep
    // out 2026/9201, whose joined number 20269201 lies between 20271 and 2027999999.
    window->DateEdit1->SetDate(Day(1, 5));
    window->DateEdit2->SetDate(Day(31, 5));
    window->Edit_Ano_Sol_Inicial->SetValue(2027);
    window->Edit_Ano_Sol_Final->SetValue(2027);
    window->SpeedButton2->Click();
    ASSERT_EQ(window->Q_Solicitacao->RecordCount(), 1500);
    window->Button1->Click();
    window->B_Imprime->Click();
    EXPECT_EQ(PdfPageCount(pdf), 1500);
    // The last page carries the last number, so the pages follow the request order to the end.
    EXPECT_TRUE(Contains(PdfPageText(pdf, 1500), "2027/1500"));
}

TEST_F(HistoricoConsumoComprasTest, ThePickersRoadPreviewsTheRequest) {
    int pages = 0;
    // Must be set up before the call below, which doesn't return until the modal preview closes.
    // The handler notes the page count and then leaves through the exit button; if no preview
    // opened, the count would stay 0.
    purchasing_test::QuandoModal<framework::TF_Preview>(ui::Application(),
                                                        [&](framework::TF_Preview& preview) {
                                                            pages = preview.ppViewer1->PageCount();
                                                            preview.B_Sair->Click();
                                                        });
    purchasing::MostraHistoricoConsumoCompras({.codigoMaterial = kMaterial,
                                               .codigoEmpresa = 1,
                                               .data = Day(15, 4),
                                               .anoSolicitacao = 2026,
                                               .numeroSolicitacao = 9201});
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(HistoricoConsumoComprasTest, ThePickersRoadSaysWhenThePeriodHasNoRequest) {
    // The period runs six months back from the given date, 15 April 2026. The quiet material's
    // request is dated 16 April, one day past its end, so nothing is found.
    dialogs.Expect(ui::DialogKind::Information,
                   "Não Houve Compras no Período de 15/10/2025 à 15/04/2026");
    purchasing::MostraHistoricoConsumoCompras({.codigoMaterial = kQuietMaterial,
                                               .codigoEmpresa = 1,
                                               .data = Day(15, 4),
                                               .anoSolicitacao = 2026,
                                               .numeroSolicitacao = 9201});
    // Nothing pending means the expected message really was shown.
    EXPECT_EQ(dialogs.Pending(), 0u);
}

}  // namespace
