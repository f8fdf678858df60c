// The status window's searches on a real database: what each filter lists of the fixture's
// orders (status_fixture.h), the sums per order and over the list to the cent, the footers and
// the situation totals, the demo's orders of both kinds at the totals their editors stored,
// and the company a search takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/fields.h"
#include "status_fixture.h"

namespace {

using orderstatus::TF_Consulta_Ordem_Compra_Situacao;
using status_test::Dia;
using Lista = std::vector<std::string>;

// Runs the window's searches against a database holding the fixture's orders and compares what is
// listed, summed and shown in the footers. SetUp inserts the orders and then opens the window; a
// test sets the filters, searches, and reads the result through Ordens, Texto and Rodape. The
// table-driven suite checks which orders pass each filter. The single tests cover the sums, the
// dates, the state after showing again, the demo's own orders and the choice of company.
class ConsultaOrdemCompraTest : public status_test::StatusWindowTest {
  protected:
    void SetUp() override {
        StatusWindowTest::SetUp();
        InsereOrdens();
        AbreJanela();
    }

  public:
    // Public because the lambdas of the case table call it through a reference to the fixture.
    void Define(const char* campo, const data::Variant& valor) {
        janela->Filtros->Edit();
        janela->Filtros->FieldByName(campo).SetValue(valor);
        janela->Filtros->Post();
    }

  protected:
    // The view hands out footer texts by visible position, so the column is first searched for by
    // its address.
    std::string Rodape(ui::TcxGridColumn* coluna) {
        auto& view = *janela->cxGridOrdemCompraDBTableView;
        for (int i = 0; i < view.VisibleColumnCount(); ++i) {
            if (&view.VisibleColumn(i) == coluna)
                return view.FooterText(i);
        }
        // A hidden column yields a text that equals no expected footer, so the failure message
        // names the cause.
        return "(not shown)";
    }
    // The current row's text of a column.
    std::string Texto(const char* campo) { return Campo(campo).DisplayText(); }
    void VaiPara(int numero) {
        // Searches by number without the year, so the number must occur once in the list. The
        // assertion ends this helper only, not the test that called it.
        ASSERT_TRUE(janela->Q_OrdemCompra->Locate("NUMERO_ORDEM_COMPRA", numero)) << numero;
    }
};

struct FiltroCase {
    const char* name;
    // Only sets filters; the test itself runs the search afterwards.
    std::function<void(ConsultaOrdemCompraTest&, TF_Consulta_Ordem_Compra_Situacao&)> filtra;
    // Compared as a sequence, so the order of the rows counts too: with every company listed, 9104
    // comes after 9106.
    Lista ordens;
};

// Lets GoogleTest print the case's name in place of the struct's bytes.
void PrintTo(const FiltroCase& c, std::ostream* os) {
    *os << c.name;
}

class FiltroTest : public ConsultaOrdemCompraTest,
                   public ::testing::WithParamInterface<FiltroCase> {};

TEST_P(FiltroTest, ListsTheOrdersThatPass) {
    GetParam().filtra(*this, *janela);
    LocalizaMarco();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Ordens(), GetParam().ordens);
}

// clang-format off
const FiltroCase kFiltroCases[] = {
    {"ApprovedOfTheCompanyByDefault", [](auto&, auto&) {}, {"2020/9101", "2020/9106"}},
    {"AwaitingApproval", [](auto&, auto& j) { j.rbAguardando->SetChecked(true); }, {"2020/9102"}},
    {"Rejected", [](auto&, auto& j) { j.rbNaoAprovadas->SetChecked(true); }, {"2020/9103"}},
    {"EverySituation", [](auto&, auto& j) { j.rbTodas->SetChecked(true); },
     {"2020/9101", "2020/9102", "2020/9103", "2020/9106"}},
    {"ByTheApprovalDay", [](auto&, auto& j) { j.RdBtnAprovacao->SetChecked(true); },
     {"2020/9101", "2020/9105", "2020/9106"}},
    {"EveryCompany", [](auto& t, auto& j) { t.EscolheEmpresa(0); j.rbTodas->SetChecked(true); },
     {"2020/9101", "2020/9102", "2020/9103", "2020/9106", "2020/9104"}},
    {"Supplier", [](auto& t, auto& j) {
         // Todas opens the search to all four orders of the company, so that the supplier alone
         // narrows it to 9102. The cases below widen the situation for the same reason.
         j.rbTodas->SetChecked(true); t.Define("CODIGO_FORNECEDOR", test_rows::kOtherSupplier); },
     {"2020/9102"}},
    {"BuyerAndTheOrdersWithoutOne", [](auto& t, auto& j) {
         j.rbTodas->SetChecked(true); t.Define("USUARIO", "BRUNO"); },
     {"2020/9102", "2020/9103"}},
    {"AnItemOfTheMaterial", [](auto& t, auto& j) {
         // One matching item is enough for an order to be listed; 9102 drops out.
         j.rbTodas->SetChecked(true); t.Define("CODIGO_MATERIAL", status_test::kOutroMaterial); },
     {"2020/9101", "2020/9103", "2020/9106"}},
    {"ReceiptOfAnyCompany", [](auto& t, auto& j) {
         // Company 0 stands for all of them, which this receipt needs because its order belongs to
         // another company than the session's.
         t.EscolheEmpresa(0); j.rbTodas->SetChecked(true);
         t.Define("NOTA_ENTRADA", status_test::kNotaEntrada); },
     {"2020/9104"}},
    {"ReceiptOfAnotherCompany", [](auto& t, auto& j) {
         // The same receipt with the session's company still chosen: the two filters apply
         // together, and nothing is left.
         j.rbTodas->SetChecked(true); t.Define("NOTA_ENTRADA", status_test::kNotaEntrada); },
     {}},
    // No period applies to a single order: it was issued in February.
    {"SingleOrder", [](auto& t, auto& j) {
         // The year is set after the mode is checked, because checking it fills in the current
         // year.
         j.CkB_OrdemCompra->SetChecked(true); j.Edit_Ano_Ordem->SetText("2020");
         t.Define("NUMERO_ORDEM", 9105); },
     {"2020/9105"}},
    {"ApprovedRequisitionsOfTheList", [](auto&, auto& j) {
         j.CkB_SolicitacoesCompra->SetChecked(true); j.Edt_Ano_Solicitacao->SetText("2020");
         // Only 9102 comes from this list: 9303 adds no order, as it adds none beside 9302 in the
         // test of the sums by requisition.
         j.M_Solicitacao->Lines().SetText("9301\n9303\n"); },
     {"2020/9102"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Filtros, FiltroTest, ::testing::ValuesIn(kFiltroCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every situation: each order's sums, the list's footers and the situation totals, to the
// cent; the totals line shows only after such a search.
TEST_F(ConsultaOrdemCompraTest, TheSumsOfEveryOrderAndOfTheList) {
    EXPECT_FALSE(janela->pnlTotais->Visible()) << "before the first search";
    janela->rbTodas->SetChecked(true);
    LocalizaMarco();
    // Fatal on failure, since the figures below hold for exactly these four orders.
    ASSERT_EQ(Ordens(), (Lista{"2020/9101", "2020/9102", "2020/9103", "2020/9106"}));

    VaiPara(9101);
    EXPECT_EQ(Texto("EMPRESA"), "(  1) Zevra Alimentos Ltda");
    // The number is padded with zeros to nine digits after the year, as is the process number
    // further down.
    EXPECT_EQ(Texto("ORDEM_COMPRA"), "2020/ 000009101");
    EXPECT_EQ(Texto("RAZAO_SOCIAL"), "9001 - Fornecedor 9001");
    EXPECT_EQ(Texto("SITUACAO"), "APROVADA");
    EXPECT_EQ(Texto("ENVIADA"), "SIM");
    // An order without a payment condition shows one blank, not an empty text.
    EXPECT_EQ(Texto("CONDICAO_PAGAMENTO"), " ");
    // The goods, 136,67, plus 3,00 of tax and 1,25 of TOTAL_ST give 140,92. Adding 10,00 of
    // freight and 2,50 of surcharge and taking off 5,00 of discount gives 148,42.
    EXPECT_EQ(Texto("SUBTOTAL"), "136,67");
    EXPECT_EQ(Texto("TOTAL_ST"), "1,25");
    EXPECT_EQ(Texto("TOTAL_ITEM_IMPOSTO"), "140,92");
    EXPECT_EQ(Texto("VALOR_TOTAL_ORDEM"), "148,42");
    EXPECT_EQ(Texto("TOTAL_OC"), "148,42") << "the total the editor stored";
    VaiPara(9102);
    EXPECT_EQ(Texto("SITUACAO"), "PENDENTE");
    EXPECT_EQ(Texto("ENVIADA"), "NÃO");
    EXPECT_EQ(Texto("PROCESSO"), "2020/ 000009001");
    VaiPara(9103);
    EXPECT_EQ(Texto("SITUACAO"), "REPROVADA");

    // The situations add up to the whole: 148,42 and 420,00 approved make 568,42, and with 50,00
    // pending and 99,99 rejected the total is 718,41.
    for (const auto& [campo, valor] :
         std::vector<std::pair<const char*, const char*>>{{"TOTAL_APROVADO", "568,42"},
                                                          {"TOTAL_PENDENTE", "50,00"},
                                                          {"TOTAL_REPROVADA", "99,99"},
                                                          {"TOTAL_GERAL_OC", "718,41"},
                                                          {"TOTAL_GERAL_ITEM", "686,66"},
                                                          {"TOTAL_GERAL_FRETE", "30,00"},
                                                          {"TOTAL_GERAL_IMPOSTO", "3,00"},
                                                          {"TOTAL_VALOR_DESCONTO", "5,00"},
                                                          {"TOTAL_VALOR_ACRESCIMO", "2,50"}})
        EXPECT_EQ(Texto(campo), valor) << campo;
    // This column's footer carries the label for the sums beside it.
    EXPECT_EQ(Rodape(janela->colEnviada), "Total");
    EXPECT_EQ(Rodape(janela->colSubTotal), "686,66");
    EXPECT_EQ(Rodape(janela->colFretes), "30,00");
    EXPECT_EQ(Rodape(janela->colImpostos), "3,00");
    EXPECT_EQ(Rodape(janela->colDescontos), "5,00");
    EXPECT_EQ(Rodape(janela->colAcrescimos), "2,50");
    // The footers repeat the query's totals: 686,66 + 30,00 + 3,00 - 5,00 + 2,50 comes to 717,16,
    // and the 1,25 of TOTAL_ST makes it 718,41.
    EXPECT_EQ(Rodape(janela->colTotal), "718,41");
    EXPECT_TRUE(janela->pnlTotais->Visible());
    EXPECT_EQ(janela->txtTotalAprovado->Caption(), "568,42");
    EXPECT_EQ(janela->txtTotalPendente->Caption(), "50,00");
    EXPECT_EQ(janela->txtTotalReprovada->Caption(), "99,99");

    // A multiset keeps repeated values, so the two approved orders are counted and not merged into
    // one.
    std::multiset<std::string> situacoes;
    for (janela->Q_OrdemCompra->First(); !janela->Q_OrdemCompra->Eof();
         janela->Q_OrdemCompra->Next())
        situacoes.insert(Texto("SITUACAO"));
    EXPECT_EQ(situacoes,
              (std::multiset<std::string>{"APROVADA", "APROVADA", "PENDENTE", "REPROVADA"}));

    // Going back to a single situation must hide the totals line that the search before it brought
    // up.
    janela->rbAprovada->SetChecked(true);
    LocalizaMarco();
    EXPECT_FALSE(janela->pnlTotais->Visible()) << "after a search of one situation";
}

// By the approval day the date shown is that day, without its time.
TEST_F(ConsultaOrdemCompraTest, ByApprovalTheDateIsTheApprovalDay) {
    janela->RdBtnAprovacao->SetChecked(true);
    LocalizaMarco();
    VaiPara(9101);
    // Compares the whole date value, so a time of day left in it would fail the test.
    EXPECT_EQ(Campo("DATA_EMISSAO").AsDateTime(), Dia(4));
}

// Listed by requisitions, an order sums only the items of its approved listed requisitions.
TEST_F(ConsultaOrdemCompraTest, ByRequisitionsTheSumsCoverTheirItemsOnly) {
    janela->CkB_SolicitacoesCompra->SetChecked(true);
    janela->Edt_Ano_Solicitacao->SetText("2020");
    // Of these two only 9302 leads to an order; 9303 contributes neither a row nor an amount.
    janela->M_Solicitacao->Lines().SetText("9302\n9303\n");
    LocalizaMarco();
    ASSERT_EQ(Ordens(), Lista{"2020/9106"});
    // The order's goods come to 400,00 in the full list; 300,00 of them belong to the listed
    // requisition.
    EXPECT_EQ(Texto("SUBTOTAL"), "300,00");
    // The 20,00 on top of the goods is added whole and not in proportion to the items: 300,00 +
    // 20,00, against 400,00 + 20,00 in the stored total.
    EXPECT_EQ(Texto("VALOR_TOTAL_ORDEM"), "320,00");
    EXPECT_EQ(Texto("TOTAL_OC"), "420,00") << "the order's own total stays";
}

// The first search after showing: the session's company, today, approved orders.
TEST_F(ConsultaOrdemCompraTest, TheFirstSearchIsTodaysApprovedOrdersOfTheSessionsCompany) {
    // All three are issued today, so 9103 can be kept out only by its situation and 9104 only by
    // its company.
    Session().execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET DATA_EMISSAO = TRUNC(SYSDATE) "
        "WHERE NUMERO_ORDEM_COMPRA IN (9101, 9103, 9104)");
    // An approved order of the right company from yesterday, which only the period can keep out.
    Session().execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET DATA_EMISSAO = TRUNC(SYSDATE) - 1 "
        "WHERE NUMERO_ORDEM_COMPRA = 9106");
    // SetUp has already shown the window, so it is closed and shown again to get the period of a
    // fresh showing.
    janela->Close();
    janela->Show();
    EXPECT_EQ(janela->DBLookupComboBox1->Text(), "( 01) Zevra Alimentos Ltda");
    EXPECT_EQ(janela->DateEdit1->Date(), rtl::Date());
    EXPECT_EQ(janela->DateEdit2->Date(), rtl::Date());
    // Clicks the search directly, so that the period stays as the showing set it.
    janela->b_executa->Click();
    const Lista ordens = Ordens();
    // Looks for single orders instead of comparing the whole list, because the demo's own orders
    // may also be dated today.
    EXPECT_NE(std::find(ordens.begin(), ordens.end(), "2020/9101"), ordens.end());
    for (const char* fora : {"2020/9103", "2020/9104", "2020/9106"})
        EXPECT_EQ(std::find(ordens.begin(), ordens.end(), fora), ordens.end()) << fora;
    // Whatever else is listed must meet the same three conditions, row by row.
    for (janela->Q_OrdemCompra->First(); !janela->Q_OrdemCompra->Eof();
         janela->Q_OrdemCompra->Next()) {
        EXPECT_EQ(Campo("CODIGO_EMPRESA").AsInteger(), 1);
        EXPECT_EQ(Texto("SITUACAO"), "APROVADA");
        EXPECT_EQ(Campo("DATA_EMISSAO").AsDateTime(), rtl::Date());
    }
}

// Showing again puts the period, the order year and both page controls back where a first
// showing has them, and keeps the other filters.
TEST_F(ConsultaOrdemCompraTest, ShowingAgainResetsThePeriodTheYearAndTheTabs) {
    // Each value is moved away from its state after showing, so that a reset can be told from a
    // value that was not touched.
    janela->DateEdit1->SetDate(rtl::EncodeDate(2020, 3, 1));
    janela->Edit_Ano_Ordem->SetText("2020");
    janela->Edit1->SetText("ANA");
    janela->pgcDetalhes->SetActivePage(janela->tsSolicitacoes);
    janela->pgcTextosSolicitacao->SetActivePage(janela->tsUsoInterno);
    janela->Close();
    janela->Show();
    EXPECT_EQ(janela->DateEdit1->Date(), rtl::Date());
    EXPECT_EQ(janela->Edit_Ano_Ordem->Text(), "0");
    // The buyer is the filter that must survive, in contrast to the period and the year.
    EXPECT_EQ(janela->Edit1->Text(), "ANA");
    EXPECT_EQ(janela->pgcDetalhes->ActivePageIndex(), 0);
    EXPECT_EQ(janela->pgcTextosSolicitacao->ActivePage(), janela->tsObservacao);
}

// The demo's orders of every situation, direct and of quotations, listed at the totals their
// editors stored: every order with items, each at its stored total.
TEST_F(ConsultaOrdemCompraTest, TheDemoOrdersAtTheTotalsTheirEditorsStored) {
    EscolheEmpresa(0);
    janela->rbTodas->SetChecked(true);
    // Starting in 2021 leaves out the fixture's orders of 2020, in step with the year condition of
    // the count below.
    janela->DateEdit1->SetDate(rtl::EncodeDate(2021, 1, 1));
    janela->DateEdit2->SetDate(rtl::EncodeDate(2100, 12, 31));
    janela->b_executa->Click();
    // Counted straight from the tables as an independent figure. Orders without items are left
    // out, because the list does not show them.
    const std::int64_t comItens =
        Session()
            .queryValue(
                "SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE O.ANO_ORDEM_COMPRA > 2020 "
                "AND EXISTS (SELECT 1 FROM ZEVRA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = "
                "O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)")
            .asInteger();
    EXPECT_EQ(janela->Q_OrdemCompra->RecordCount(), comItens);
    std::set<std::string> situacoes, tipos;
    for (janela->Q_OrdemCompra->First(); !janela->Q_OrdemCompra->Eof();
         janela->Q_OrdemCompra->Next()) {
        // The sum worked out by the query against the total stored with the order, both as
        // displayed text and so compared to the cent.
        EXPECT_EQ(Texto("VALOR_TOTAL_ORDEM"), Texto("TOTAL_OC")) << Texto("ORDEM_COMPRA");
        situacoes.insert(Texto("SITUACAO"));
        // An order without a process year counts as direct, and one with a process as coming from
        // a quotation.
        tipos.insert(Campo("ANO_PROCESSO").IsNull() ? "direta" : "cotação");
    }
    // Shows that the loop met each situation, and the next line both kinds, so the comparison of
    // totals did not pass on a narrow sample.
    EXPECT_EQ(situacoes, (std::set<std::string>{"APROVADA", "PENDENTE", "REPROVADA"}));
    EXPECT_EQ(tipos, (std::set<std::string>{"direta", "cotação"}));
}

// A user without the session's company sees the first company of the list, and the search
// takes that company; "<Todas>" is the companies the user may see.
TEST_F(ConsultaOrdemCompraTest, ACompanyTheUserLacksShowsTheOneSearched) {
    // The session is moved to company 2, which this user may not see; the window must be shown
    // again to take up the new user.
    Connect("CARLA", 2);
    janela->Close();
    janela->Show();
    EXPECT_EQ(janela->DBLookupComboBox1->Text(), "( 01) Zevra Alimentos Ltda");
    // The company shown and the one the search takes must agree; here both are 1 and not the
    // session's 2.
    EXPECT_EQ(janela->EmpresaSelecionada(), 1);
    janela->rbTodas->SetChecked(true);
    LocalizaMarco();
    EXPECT_EQ(Ordens(), (Lista{"2020/9101", "2020/9102", "2020/9103", "2020/9106"}));
    // Choosing all companies gives the same four orders, without the 9104 that the other user gets
    // in the EveryCompany case.
    EscolheEmpresa(0);
    LocalizaMarco();
    EXPECT_EQ(Ordens(), (Lista{"2020/9101", "2020/9102", "2020/9103", "2020/9106"}))
        << "the branch is not CARLA's";
}

}  // namespace
