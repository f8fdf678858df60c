// The pending-requests window against the editor's figure: on requests of one material in
// every state (waiting, refused, written off before and after the base date, two on one day,
// bound to a process with or without orders, later than the base date), with write-off in use
// and without, the window lists the requests the figure counts and its footer is the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "purchase_rows_test.h"
#include "purchasing/requests/detalhe_solicitacao_compra2_novo.h"
#include "purchasing/requests/solicitacao_compra_lista.h"
#include "purchasing/requests/solicitacoes_pendentes.h"
#include "quando_modal.h"
#include "rtl/number_format.h"
#include "ui/application.h"
#include "ui/input.h"

namespace {

using namespace test_rows;
using purchasing::TF_SolicitacoesPendentes;
using purchasing_test::Day;

// Checks that the pending-requests window and the database function behind the editor's figure
// agree on which requests count and on their total. SetUp stores nine requests that differ in
// date, state, process and quantity; a test then chooses the write-off setting, fills the window
// for a base date and compares its rows and footer. Two further tests reach the window as a user
// does, through the modal call and through the editor's button. There the values have to be
// collected in a callback while the window is open.
constexpr int kOrderlessProcess = 9002;

// One run of the comparison. The numbers are expected in the order listed, which is by request
// date and then by number: 9107 of 01/03 comes before 9102 of 02/03.
struct Case {
    const char* name;
    int writeOffInUse;
    const char* base;  // DD/MM/YYYY
    int ownNumber;     // the request being edited, 0 none
    std::vector<std::string> numbers;
};

// GoogleTest finds this function by the type of its argument and prints the name in place of the
// raw bytes, so it has to stay in the same namespace as Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SolicitacoesPendentesTest : public purchasing_test::PurchaseRowsTest {
  protected:
    void SetUp() override {
        PurchaseRowsTest::SetUp();
        db::Session& s = Session();
        s.execute(
            "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, "
            "DATA_ABERTURA, CODIGO_EMPRESA) VALUES (:1, :2, SYSDATE, 1)",
            {kYear, kOrderlessProcess});
        // Both orders belong to process 9001; the second's own number equals process 9002's.
        insertOrder(s, 9001, kSupplier, "S");
        // A rule that matched on the order's number instead of its process would take 9108 for
        // already ordered, and the cases would show it.
        insertOrder(s, kOrderlessProcess, kOtherSupplier, "S");
        // Each row gives number, date, quantity and state letter. The added half day puts the
        // requests at noon, so that dates carrying a time are compared too. The quantities all
        // differ, which helps to tell from a wrong total which request was counted or missed.
        request({9101, Day("01/03/2026") + 0.5, 10, "S"});
        request({9102, Day("02/03/2026") + 0.5, 5, "P"});
        // The refused request: its number appears in none of the expected lists.
        request({9103, Day("02/03/2026") + 0.5, 7, "N"});
        request({9104, Day("03/03/2026") + 0.5, 4, "S"});
        request({9105, Day("04/03/2026") + 0.5, 3, "S"});
        request({9106, Day("04/03/2026") + 0.5, 6, "S"});
        request({9107, Day("01/03/2026") + 0.5, 2, "S"});
        request({9108, Day("01/03/2026") + 0.5, 8, "S"});
        // Later than every base date used here, so it must never be listed.
        request({9109, Day("20/03/2026") + 0.5, 9, "S"});
        // Written off in the afternoon, so a base date of 05/03 at midnight is earlier as a moment
        // but the same as a day.
        s.execute(
            "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET DATA_BAIXA = "
            "TO_DATE('05/03/2026 16:00', 'DD/MM/YYYY HH24:MI'), USUARIO_BAIXA = 'ANA' "
            "WHERE NUMERO_SOLICITACAO = 9104");
        bindToProcess(9107, kProcess);
        bindToProcess(9108, kOrderlessProcess);
        window = ui::CreateForm<TF_SolicitacoesPendentes>(nullptr);
    }
    void TearDown() override {
        window->Free();
        ModuleTest::TearDown();
    }

    // The year is fixed at 2026, so the process given must be one of that year.
    void bindToProcess(int number, int process) {
        Session().execute(
            "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = :1 "
            "WHERE NUMERO_SOLICITACAO = :2",
            {process, number});
    }
    // Has to be called before the window is filled, because the setting decides which requests are
    // listed.
    void useWriteOff(int inUse) {
        Session().execute("UPDATE ZEVRA.CONFIG_ZEVRA SET UTILIZA_BAIXA_SOLICIT_COMPRA = :1",
                          {inUse});
    }
    // Asks the database function directly, so the expected total does not depend on the window's
    // own query.
    double figure(rtl::TDateTime base, int ownNumber) {
        return Session()
            .queryValue(
                "SELECT zevra_mat.pkg_solicitacao_compra.quantidade_solicitacao(:1, :2, 1, :3, "
                "2026, :4) FROM DUAL",
                {kMaterial, kWarehouse, base, ownNumber})
            .asReal();
    }
    // Moves the window's own query and leaves it at the end; whoever needs a certain row
    // afterwards has to locate it.
    std::vector<std::string> listedNumbers() {
        std::vector<std::string> numbers;
        data::TQuery& list = *window->Q_SolicitacoesPendentes;
        for (list.First(); !list.Eof(); list.Next())
            numbers.push_back(list.FieldByName("NUMERO_SOLICITACAO").AsString());
        return numbers;
    }
    // The text of the quantity total, already formatted, so it is compared as text.
    std::string footer() { return window->cxGrid1DBTableView1->FooterText(4); }

    TF_SolicitacoesPendentes* window = nullptr;
};

class PendingListTest : public SolicitacoesPendentesTest,
                        public ::testing::WithParamInterface<Case> {};

TEST_P(PendingListTest, ListsWhatTheFigureCountsAndTheFooterIsTheFigure) {
    const Case& c = GetParam();
    useWriteOff(c.writeOffInUse);
    const rtl::TDateTime base = Day(c.base) + 0.75;  // a time of day is cut off
    // The window and the function get the same base date, time included, so both have to cut it to
    // the day.
    window->atualiza_Grid(kMaterial, 1, kWarehouse, base, 2026, c.ownNumber);
    EXPECT_EQ(listedNumbers(), c.numbers);
    EXPECT_EQ(footer(), rtl::FormatFloat("###,##0.00", figure(base, c.ownNumber)));
}

// clang-format off
const Case kCases[] = {
    // Without write-off: the process with an order leaves 9107; 9108's process has none
    // (only an order numbered like it); the edited request is left out.
    {"WithoutWriteOff",                  0, "10/03/2026", 0,
     {"9101", "9108", "9102", "9104", "9105", "9106"}},
    {"WithoutWriteOffTheOwnIsLeftOut",   0, "10/03/2026", 9101,
     {"9108", "9102", "9104", "9105", "9106"}},
    // With write-off: written off on or before the base date it is listed with 0.
    {"WithWriteOffTheOwnIsListed",       1, "10/03/2026", 9101,
     {"9101", "9107", "9108", "9102", "9104", "9105", "9106"}},
    {"WrittenOffAfterTheBaseCountsWhole", 1, "04/03/2026", 0,
     {"9101", "9107", "9108", "9102", "9104", "9105", "9106"}},
    {"BeforeEveryRequest",               1, "28/02/2026", 0, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Requests, PendingListTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SolicitacoesPendentesTest, AWriteOffOnTheBaseDayShowsNothingForIt) {
    useWriteOff(1);
    // Midnight of the day on which 9104 was written off at 16:00.
    window->atualiza_Grid(kMaterial, 1, kWarehouse, Day("05/03/2026"), 2026, 0);
    data::TQuery& list = *window->Q_SolicitacoesPendentes;
    // Stops the test if the row is missing, as the next line would otherwise read some other
    // request.
    ASSERT_TRUE(list.Locate("NUMERO_SOLICITACAO", 9104));
    EXPECT_EQ(list.FieldByName("QUANTIDADE").DisplayText(), "0,00");
    ASSERT_TRUE(list.Locate("NUMERO_SOLICITACAO", 9106));
    EXPECT_EQ(list.FieldByName("QUANTIDADE").DisplayText(), "6,00");
    // 10 + 2 + 8 + 5 + 0 + 3 + 6: the written-off 9104 adds nothing, and the refused 7 and the
    // later 9 are not in the list.
    EXPECT_EQ(footer(), "34,00");
}

TEST_F(SolicitacoesPendentesTest, TheEditorsRoadShowsTheListModallyAndEscClosesIt) {
    bool shown = false;
    std::string caption;
    std::vector<std::string> numbers;
    // Starts as true, so the check at the end also fails if the callback never ran.
    bool searchVisible = true;
    // Must be set up before the window is asked for, since that call returns only when the window
    // has closed. Everything to be checked is copied out here for the same reason.
    purchasing_test::QuandoModal<TF_SolicitacoesPendentes>(
        ui::Application(), [&](TF_SolicitacoesPendentes& w) {
            TF_SolicitacoesPendentes* shownWindow = &w;
            shown = shownWindow->Modal();
            caption = shownWindow->Caption();
            searchVisible = shownWindow->B_Localiza->Visible() ||
                            shownWindow->b_detalhe->Visible() || shownWindow->b_imprime->Visible();
            data::TQuery& list = *shownWindow->Q_SolicitacoesPendentes;
            for (list.First(); !list.Eof(); list.Next())
                numbers.push_back(list.FieldByName("NUMERO_SOLICITACAO").AsString());
            // Ends the modal state, which lets the call below return.
            ui::PressKey(*shownWindow->cxGrid1, ui::VK_ESCAPE);
        });
    // Request 9102 is the one being edited and leaves itself out. Of the others up to 02/03, 9103
    // is refused and 9107 has a process with an order, so 9101 and 9108 remain.
    purchasing::MostraSolicitacoesPendentes(&ui::Application(), {.codigoMaterial = kMaterial,
                                                                 .codigoEmpresa = 1,
                                                                 .codigoAlmoxarifado = kWarehouse,
                                                                 .data = Day("02/03/2026"),
                                                                 .anoSolicitacao = 2026,
                                                                 .numeroSolicitacao = 9102});
    EXPECT_TRUE(shown);
    EXPECT_EQ(caption, "Solicitações Pendentes");
    EXPECT_FALSE(searchVisible);
    EXPECT_EQ(numbers, (std::vector<std::string>{"9101", "9108"}));
}

// The demo's first flour request of company 1: the others pending there are listed (the
// biscuit line's of the same day among them), the request itself and the branch's are not.
using DemoEditorTest = support::ModuleTest;

TEST_F(DemoEditorTest, ThePendingButtonListsWhatItsFigureCounts) {
    // The editor works on this list, so the list has to live until the editor is freed at the end.
    purchasing::SolicitacaoCompraLista lista;
    auto* editor = ui::CreateForm<purchasing::TF_Detalhe_Solicitacao_Compra2_Novo>(nullptr);
    editor->SetLista(lista);
    const auto number = Session().queryValue(
        "SELECT MIN(NUMERO_SOLICITACAO) FROM ZEVRA_MAT.SOLICITACAO_COMPRA "
        "WHERE CODIGO_MATERIAL = 101 AND CODIGO_EMPRESA = 1");
    // The year is taken from two days before today, not from today: on 1 January 2027 it is still
    // 2026.
    lista.AbreSolicitacao(
        Session().queryValue("SELECT EXTRACT(YEAR FROM TRUNC(SYSDATE) - 2) FROM DUAL").asReal(),
        number.asReal());
    editor->Show();
    // The figure is read before the click; the footer stays empty until the callback fills it.
    std::string figure = editor->stSolicitacoesPendentes->Caption(), footer;
    std::vector<std::string> numbers;
    purchasing_test::QuandoModal<TF_SolicitacoesPendentes>(
        *editor, [&](TF_SolicitacoesPendentes& w) {
            // Lets waiting messages be handled before the footer and rows are read.
            ui::Application().ProcessMessages();
            footer = w.cxGrid1DBTableView1->FooterText(4);
            data::TQuery& list = *w.Q_SolicitacoesPendentes;
            // Keeps number and displayed quantity together in one text, so a single search can
            // check both.
            for (list.First(); !list.Eof(); list.Next())
                numbers.push_back(list.FieldByName("NUMERO_SOLICITACAO").AsString() + " " +
                                  list.FieldByName("QUANTIDADE").DisplayText());
            w.B_Sair->Click();
        });
    // Stops here if the button is hidden, because the click is what opens the window.
    ASSERT_TRUE(editor->B_SolicitacoesPendentes->Visible());
    // Comes back only after the callback has closed the window, so footer and numbers are filled
    // from here on.
    ui::ClickControl(*editor->B_SolicitacoesPendentes);
    EXPECT_EQ(footer, figure);
    // Builds the same "number quantity" text in SQL, with the quantity written as the grid
    // displays it.
    const std::string biscuits =
        Session()
            .queryValue(
                "SELECT NUMERO_SOLICITACAO || ' 1.200,00' FROM ZEVRA_MAT.SOLICITACAO_COMPRA "
                "WHERE OBSERVACAO = 'Linha de biscoitos recheados.'")
            .text();
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), biscuits), numbers.end()) << biscuits;
    // Compares the whole number up to the space, so that 12 would not be mistaken for the start of
    // 120.
    for (const std::string& listed : numbers)
        EXPECT_NE(listed.substr(0, listed.find(' ')), std::to_string(number.asInteger()))
            << "the edited request";
    editor->NO_Update = true;
    editor->Close();
    editor->Free();
}

}  // namespace
