// The stock figures of a material on movements of its own in two warehouses of company 1 and
// one of company 2: stock at a moment, consumption between two days (only the exits that are
// consumption, both days whole), the quarter's average consumption, 0 where nothing moved,
// and the monthly balances agreeing with the consumption of each month.
#include <gtest/gtest.h>

#include "demo_fixture.h"
#include "test_rows.h"

namespace {

using namespace test_rows;

// Records one known set of movements before each test, so the expected figures can be added up by
// hand. The first warehouse ends at 100 - 30 - 45 - 5 - 15 - 2 + 50 = 53.
class StockFunctionsTest : public DemoDatabaseTest {
  protected:
    // The material goes in first because the stock rows of insertWarehouses name it, and the
    // movements then name those warehouses and movement types.
    void SetUp() override {
        session_ = db::Session::openAsOwner(path_);
        insertMaterial(*session_);
        insertWarehouses(*session_);
        move(*session_, kWarehouse, kEntry, "10/12/2025", 100);
        move(*session_, kWarehouse, kRequisition, "15/12/2025", 30);
        // The hour matters: a figure asked for 09:59 still has 100 - 30 = 70, one asked for 10:00
        // already has 25.
        move(*session_, kWarehouse, kRequisition, "20/01/2026 10:00", 45);
        move(*session_, kWarehouse, kTransfer, "25/01/2026", 5);
        move(*session_, kWarehouse, kRequisition, "05/02/2026", 15);
        move(*session_, kWarehouse, kReturn, "06/02/2026", 2);
        move(*session_, kWarehouse, kEntry, "01/03/2026", 50);
        move(*session_, kOtherWarehouse, kEntry, "01/02/2026", 20);
        // Late on the last day of February: SAIDAS up to 28/02 gives 15 + 8 = 23, up to 27/02 only
        // 15.
        move(*session_, kOtherWarehouse, kRequisition, "28/02/2026 23:00", 8);
        move(*session_, kBranchWarehouse, kEntry, "01/01/2026", 40);
        // Company 2 ends with 40 - 12 = 28; added to the 53 + 12 = 65 of company 1, company code 0
        // gives 93.
        move(*session_, kBranchWarehouse, kRequisition, "05/03/2026", 12);
    }

    std::unique_ptr<db::Session> session_;
};

struct Case {
    const char* name;
    const char* call;
    // Worked out from the movements in SetUp. The quarter before March is (30 + 45 + 23) / 3, held
    // here as 32.6667.
    double expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class StockFigureTest : public StockFunctionsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(StockFigureTest, IsWhatTheMovementsGive) {
    db::Value figure =
        session_->queryValue(std::string("SELECT ") + GetParam().call + " FROM DUAL");
    ASSERT_FALSE(figure.isNull()) << "0, not NULL, when nothing qualifies";
    // Compares within four units in the last place, so 98 / 3 passes as 32.6667 only when the
    // function itself rounds to four decimals.
    EXPECT_DOUBLE_EQ(figure.asReal(), GetParam().expected);
}

// clang-format off
const Case kFigures[] = {
    {"AWarehouseAtTheEndOfAYear",     "ZEVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(9001, 9001, TO_DATE('31/12/2025', 'DD/MM/YYYY'))", 70},
    {"JustBeforeARequisition",        "ZEVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(9001, 9001, TO_DATE('20/01/2026 09:59', 'DD/MM/YYYY HH24:MI'))", 70},
    {"AtTheRequisition",              "ZEVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(9001, 9001, TO_DATE('20/01/2026 10:00', 'DD/MM/YYYY HH24:MI'))", 25},
    {"AfterEveryMovement",            "ZEVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(9001, 9001, TO_DATE('31/12/2026', 'DD/MM/YYYY'))", 53},
    {"AWarehouseWithoutMovements",    "ZEVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(9001, 404, SYSDATE)", 0},
    {"TheWarehousesOfACompany",       "ZEVRA_MAT.ESTOQUE_ATUAL(9001, TO_DATE('31/12/2026', 'DD/MM/YYYY'), 1)", 65},
    {"TheBranch",                     "ZEVRA_MAT.ESTOQUE_ATUAL(9001, TO_DATE('31/12/2026', 'DD/MM/YYYY'), 2)", 28},
    {"EveryCompany",                  "ZEVRA_MAT.ESTOQUE_ATUAL(9001, TO_DATE('31/12/2026', 'DD/MM/YYYY'), 0)", 93},
    {"BeforeAnyMovement",             "ZEVRA_MAT.ESTOQUE_ATUAL(9001, TO_DATE('01/12/2025', 'DD/MM/YYYY'), 1)", 0},
    {"ConsumptionOfDecember",         "ZEVRA_MAT.SAIDAS(9001, TO_DATE('01/12/2025', 'DD/MM/YYYY'), TO_DATE('31/12/2025', 'DD/MM/YYYY'), 1)", 30},
    {"TransfersAndReturnsAreNone",    "ZEVRA_MAT.SAIDAS(9001, TO_DATE('21/01/2026', 'DD/MM/YYYY'), TO_DATE('04/02/2026', 'DD/MM/YYYY'), 1)", 0},
    {"TheLastDayCountsWhole",         "ZEVRA_MAT.SAIDAS(9001, TO_DATE('01/02/2026', 'DD/MM/YYYY'), TO_DATE('28/02/2026', 'DD/MM/YYYY'), 1)", 23},
    {"TheFirstDayCountsWhole",        "ZEVRA_MAT.SAIDAS(9001, TO_DATE('20/01/2026 18:00', 'DD/MM/YYYY HH24:MI'), TO_DATE('20/01/2026', 'DD/MM/YYYY'), 1)", 45},
    {"OneDayLess",                    "ZEVRA_MAT.SAIDAS(9001, TO_DATE('01/02/2026', 'DD/MM/YYYY'), TO_DATE('27/02/2026', 'DD/MM/YYYY'), 1)", 15},
    {"ConsumptionOfEveryCompany",     "ZEVRA_MAT.SAIDAS(9001, TO_DATE('01/12/2025', 'DD/MM/YYYY'), TO_DATE('31/03/2026', 'DD/MM/YYYY'), 0)", 110},
    {"NoConsumption",                 "ZEVRA_MAT.SAIDAS(9001, TO_DATE('01/06/2026', 'DD/MM/YYYY'), TO_DATE('30/06/2026', 'DD/MM/YYYY'), 1)", 0},
    {"TheQuarterBeforeMarch",         "ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.CONSUMO_MEDIO_TRIMESTRE(9001, TO_DATE('15/03/2026', 'DD/MM/YYYY'), 1)", 32.6667},
    {"TheMonthItselfDoesNotCount",    "ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.CONSUMO_MEDIO_TRIMESTRE(9001, TO_DATE('31/01/2026', 'DD/MM/YYYY'), 1)", 10},
    {"AQuarterWithoutConsumption",    "ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.CONSUMO_MEDIO_TRIMESTRE(9001, TO_DATE('15/03/2025', 'DD/MM/YYYY'), 1)", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Figures, StockFigureTest, ::testing::ValuesIn(kFigures),
                         [](const auto& info) { return std::string(info.param.name); });

// The setup inserts movements but no balances, so the SALDO_ESTOQUE rows read here are kept by the
// database. January of company 1 has to show 45 in both places, without the transfer of 5.
TEST_F(StockFunctionsTest, EachMonthlyBalanceIsTheConsumptionOfItsMonth) {
    auto months = session_->query(
        "SELECT CODIGO_EMPRESA, DATA, SUM(QUANTIDADE_SAIDA) FROM ZEVRA_MAT.SALDO_ESTOQUE "
        "WHERE CODIGO_MATERIAL = 9001 GROUP BY CODIGO_EMPRESA, DATA");
    // Company 1 has movements in December, January, February and March, company 2 in January and
    // March: 4 + 2. A month with only an entry still has its row, with consumption 0.
    ASSERT_EQ(months.size(), 6u);
    for (const auto& month : months) {
        // DATA has to be the first of its month for the range up to LAST_DAY to cover it whole.
        // The values go in as date, then company, the reverse of the query's columns.
        db::Value consumption = session_->queryValue(
            "SELECT ZEVRA_MAT.SAIDAS(9001, :1, LAST_DAY(:1), :2) FROM DUAL", {month[1], month[0]});
        EXPECT_EQ(shown(month[2]), shown(consumption)) << shown(month[1]);
    }
}

}  // namespace
