// The situation of a direct purchase order as the order list reads it from
// ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA, for each combination of the stored approval, workflow,
// sending, receipt and write-off columns: the first rule that holds decides, a forecast of
// today is not late, and only approved items count as still to receive. Orders of a process
// are not in the view, and take their release from the process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_fixture.h"
#include "direct_order_rows.h"

namespace {

// One purchase item of the case's order. In these cases `approved` is 1 for an approved item, 0
// for one left out or rejected, and -1 while the order has no decision.
struct Item {
    double quantity;
    double received;
    int approved;
};

// `assignments` is an SQL SET list that direct_order_rows::order applies to the order; an empty
// one leaves the order as that helper makes it.
struct SituationCase {
    const char* name;
    const char* assignments;
    std::vector<Item> items;
    // Set by hand to match `received`: the cases with a received quantity also ask for a delivery
    // row, the others do not.
    bool delivered;
    const char* situation;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// dump the bytes of the struct, pointers included.
void PrintTo(const SituationCase& c, std::ostream* os) {
    *os << c.name;
}

// Names no PREVISAO_ENTREGA, so a case that uses it tests sending and receipt without a forecast
// set by the case.
constexpr const char* kApprovedAndSent = "APROVADO = 'S', WORKFLOW = 1, ENVIADA = 1";

// clang-format off
const SituationCase kCases[] = {
    {"ANewOrder",                       "",                                  {},                          false, "Pendente"},
    {"ANewOrderWithItems",              "",                                  {{10, 0, -1}},               false, "Pendente"},
    {"HandedToTheWorkflow",             "WORKFLOW = 1",                      {{10, 0, -1}},               false, "Liberado Aprovação"},
    {"RejectedInTheWorkflow",           "WORKFLOW = 1, APROVADO = 'N'",      {{10, 0, 0}},                false, "Reprovado"},
    {"ApprovedNotSent",                 "WORKFLOW = 1, APROVADO = 'S'",      {{10, 0, 1}},                false, "Aprovado"},
    {"SentWithoutForecast",             kApprovedAndSent,                    {{10, 0, 1}},                false, "Aguardando Recebimento"},
    {"SentDueToday",                    "APROVADO = 'S', ENVIADA = 1, PREVISAO_ENTREGA = TRUNC(SYSDATE)",
                                                                             {{10, 0, 1}},                false, "Aguardando Recebimento"},
    {"SentDueYesterday",                "APROVADO = 'S', ENVIADA = 1, PREVISAO_ENTREGA = TRUNC(SYSDATE) - 1",
                                                                             {{10, 0, 1}},                false, "Recebimento em Atraso"},
    {"PartlyDeliveredAndLate",          "APROVADO = 'S', ENVIADA = 1, PREVISAO_ENTREGA = TRUNC(SYSDATE) - 1",
                                                                             {{10, 4, 1}, {5, 5, 1}},     true,  "Recebimento Parcial"},
    {"DeliveredInFull",                 kApprovedAndSent,                    {{10, 10, 1}, {5, 6, 1}},    true,  "Recebimento Integral"},
    {"AnItemLeftOutIsNotAwaited",       kApprovedAndSent,                    {{10, 10, 1}, {3, 0, 0}},    true,  "Recebimento Integral"},
    {"WrittenOffWithoutReceipt",        "APROVADO = 'S', ENVIADA = 1, DATA_BAIXA = TRUNC(SYSDATE)",
                                                                             {{10, 0, 1}},                false, "Baixado"},
    {"WrittenOffAfterAPartialReceipt",  "APROVADO = 'S', ENVIADA = 1, DATA_BAIXA = TRUNC(SYSDATE)",
                                                                             {{10, 4, 1}},                true,  "Baixado"},
};
// clang-format on

class DirectOrderSituationTest : public DemoDatabaseTest,
                                 public ::testing::WithParamInterface<SituationCase> {
  protected:
    // Runs anew before each case. All the cases insert order 9101, so they rely on the database at
    // path_ not holding the order of an earlier case.
    void SetUp() override {
        session_ = db::Session::openAsOwner(path_);
        test_rows::insertQuotation(*session_);
    }

    std::unique_ptr<db::Session> session_;
};

// A case has to hold several conditions at once to show which rule comes first.
// PartlyDeliveredAndLate has 4 of 10 units received and a forecast of yesterday, and must read as
// partly received, not late; with DATA_BAIXA set, the same 4 of 10 read as written off.
TEST_P(DirectOrderSituationTest, TheFirstRuleThatHoldsNamesIt) {
    const SituationCase& c = GetParam();
    // The order goes in first, because the items and the delivery that follow refer to its number.
    direct_order_rows::order(*session_, 9101, c.assignments);
    // Item ids count up from 9101 on their own: a case with two items gets 9101 and 9102, both
    // under order 9101.
    int id = 9101;
    for (const Item& item : c.items)
        direct_order_rows::item(*session_, 9101, id++, item.quantity, item.received, item.approved);
    // The quantities received are already on the items; this adds the delivery itself, which the
    // receipt cases need besides them.
    if (c.delivered)
        direct_order_rows::delivery(*session_, 9101);
    EXPECT_EQ(session_
                  ->queryValue("SELECT SITUACAO_COMPRA FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA "
                               "WHERE ANO_ORDEM_COMPRA = 2026 AND NUMERO_ORDEM_COMPRA = 9101")
                  .text(),
              c.situation);
}

// The case's name becomes the last part of the test's name, so each `name` must be unique and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Columns, DirectOrderSituationTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ProcessOrderSituationTest = DirectOrderSituationTest;

// A plain TEST_F on the same fixture, under an alias that gives it a suite name of its own. SetUp
// runs as usual, but there is no parameter, so GetParam() must not be called here.
TEST_F(ProcessOrderSituationTest, IsReleasedWithItsProcessAndStaysOutOfTheDirectView) {
    test_rows::insertOrder(*session_, 9102, test_rows::kSupplier, nullptr);
    const std::string situation =
        "SELECT SITUACAO_COMPRA FROM ZEVRA_MAT.V_SITUACAO_ORDEM_COMPRA "
        "WHERE ANO_ORDEM_COMPRA = 2026 AND NUMERO_ORDEM_COMPRA = 9102";
    // The state before the process moves on; without this check the later one could pass on an
    // order that was released from the start.
    EXPECT_EQ(session_->queryValue(situation).text(), "Pendente");
    // Changes the process row alone. The order's own columns stay as inserted, so a new situation
    // can come from nowhere else.
    session_->execute(
        "UPDATE ZEVRA_MAT.PROCESSO_COMPRA SET SITUACAO = 'E' WHERE NUMERO_PROCESSO = :1",
        {test_rows::kProcess});
    EXPECT_EQ(session_->queryValue(situation).text(), "Liberado Aprovação");
    // COUNT(*) gives a row even when nothing matches, so absence reads as 0. No year is named, so
    // an order 9102 of another year would be found too.
    EXPECT_EQ(session_
                  ->queryValue("SELECT COUNT(*) FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA "
                               "WHERE NUMERO_ORDEM_COMPRA = 9102")
                  .asInteger(),
              0);
}

}  // namespace
