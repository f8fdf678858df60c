// QUANTIDADE_SOLICITACAO against the rows it counts: on requests of its own in every state
// (approved, waiting, refused, in an order, written off, later, in another warehouse or
// company, bound to a process with orders), with write-off in use and without, the figure is
// the sum of the pending-requests list that the request editor opens beside it.
#include <gtest/gtest.h>

#include "demo_fixture.h"
#include "test_rows.h"

namespace {

using namespace test_rows;

// The pending-requests list of a request: its rows and, summed, its footer.
constexpr const char* kPendingList =
    "SELECT CODIGO_EMPRESA, NUMERO_SOLICITACAO, ANO_SOLICITACAO, DATA,\n"
    "       CASE WHEN DATA_BAIXA <= TRUNC(:BASE) THEN 0 ELSE QUANTIDADE END QUANTIDADE\n"
    "  FROM ZEVRA_MAT.V_SOLICITACAO_COMPRA_PENDENTE\n"
    " WHERE CODIGO_MATERIAL = :MATERIAL\n"
    "   AND (NVL(:EMPRESA, 0) = 0 OR CODIGO_EMPRESA = :EMPRESA)\n"
    "   AND (NVL(:ALMOXARIFADO, 0) = 0 OR CODIGO_ALMOXARIFADO = :ALMOXARIFADO)\n"
    "   AND DATA <= TRUNC(:BASE)\n"
    "   AND (CONTA_PROPRIA = 1 OR ANO_SOLICITACAO <> NVL(:ANO, 0)\n"
    "        OR NUMERO_SOLICITACAO <> NVL(:NUMERO, 0))\n"
    " ORDER BY CODIGO_EMPRESA, DATA, NUMERO_SOLICITACAO, ANO_SOLICITACAO";

// Compares one figure from the package with an expected number and with the sum of the list's
// rows. SetUp inserts nine requests whose quantities tell which of them were counted; the test
// then sets the write-off option, asks the function, runs the list with the same arguments and
// adds up its quantities. The option has to be set before both reads, since the figure and the
// list depend on it.
struct Case {
    const char* name;
    int writeOffInUse;
    const char* base;  // DD/MM/YYYY
    int warehouse;     // 0 any
    int company;       // 0 any
    int ownNumber;     // the request being edited, 0 none
    double expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PendingRequestsTest : public DemoDatabaseTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        session_ = db::Session::openAsOwner(path_);
        insertQuotation(*session_);
        insertWarehouses(*session_);
        // The order and its item must exist before request 9004 is tied to the item further down.
        insertOrder(*session_, 9001, kSupplier, "S");
        session_->execute(
            "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
            "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, "
            "VALOR_UNITARIO, VALOR_TOTAL) VALUES (9001, 2026, 9001, 9001, 'TKG', 8, "
            "1, 8)");
        // Without write-off, warehouse 9001 of company 1 gives 10 + 5 + 4 = 19 on 10/03: the
        // waiting request 9002 counts, while the refused 9003, the ordered 9004, the later 9006
        // and 9009, bound to a process with orders, do not. Any warehouse adds the 3 of 9007,
        // giving 22, and any company the 6 of 9008, giving 28.
        request(9001, "S", "01/03/2026", kWarehouse, 1, 10);
        request(9002, "P", "02/03/2026", kWarehouse, 1, 5);
        request(9003, "N", "02/03/2026", kWarehouse, 1, 7);
        request(9004, "S", "02/03/2026", kWarehouse, 1, 8);
        request(9005, "S", "03/03/2026", kWarehouse, 1, 4);
        request(9006, "S", "20/03/2026", kWarehouse, 1, 9);
        request(9007, "S", "03/03/2026", kOtherWarehouse, 1, 3);
        request(9008, "S", "03/03/2026", kBranchWarehouse, 2, 6);
        request(9009, "S", "01/03/2026", kWarehouse, 1, 2);
        session_->execute(
            "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ID_ITEM_COMPRA = 9001, "
            "ANO_PROCESSO = 2026, NUMERO_PROCESSO = 9001 WHERE NUMERO_SOLICITACAO = 9004");
        // The time of 16:00 shows that the day decides: with base date 05/03 the request already
        // counts as zero, with 04/03 it still counts its whole 4.
        session_->execute(
            "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET DATA_BAIXA = "
            "TO_DATE('05/03/2026 16:00', 'DD/MM/YYYY HH24:MI'), USUARIO_BAIXA = 'ANA' "
            "WHERE NUMERO_SOLICITACAO = 9005");
        // This request has a process but no order item of its own. Its 2 counts when write-off is
        // in use, 10 + 5 + 2 = 17, and is left out otherwise.
        session_->execute(
            "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_PROCESSO = 2026, "
            "NUMERO_PROCESSO = 9001 WHERE NUMERO_SOLICITACAO = 9009");
    }

    // The year is always 2026 and the material 9001. The + 0.5 stores the request at noon, so its
    // date carries a time. Note that the values are bound in another order than the parameters
    // come in.
    void request(int number, const char* approved, const char* day, int warehouse, int company,
                 double quantity) {
        session_->execute(
            "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
            "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_ALMOXARIFADO, APROVADO) "
            "VALUES (2026, :1, :2, TO_DATE(:3, 'DD/MM/YYYY') + 0.5, 9001, :4, :5, :6)",
            {number, company, day, quantity, warehouse, approved});
    }

    std::unique_ptr<db::Session> session_;
};

TEST_P(PendingRequestsTest, TheFigureIsTheSumOfThePendingList) {
    const Case& c = GetParam();
    // The update has no WHERE, so it sets the option for the whole configuration table.
    session_->execute("UPDATE ZEVRA.CONFIG_ZEVRA SET UTILIZA_BAIXA_SOLICIT_COMPRA = :1",
                      {c.writeOffInUse});
    const db::Value base =
        session_->queryValue("SELECT TO_DATE(:1, 'DD/MM/YYYY') FROM DUAL", {c.base});
    // The arguments go by position, warehouse before company, whereas the list below binds the
    // same values by name.
    db::Value figure = session_->queryValue(
        "SELECT zevra_mat.pkg_solicitacao_compra.quantidade_solicitacao(:1, :2, :3, :4, 2026, :5) "
        "FROM DUAL",
        {kMaterial, c.warehouse, c.company, base, c.ownNumber});
    // The fixed number is checked as well as the list, because the figure and the list could agree
    // on a wrong sum.
    EXPECT_DOUBLE_EQ(figure.asReal(), c.expected);

    auto list = session_->prepare(kPendingList);
    list->bind("BASE", base);
    list->bind("MATERIAL", kMaterial);
    list->bind("EMPRESA", c.company);
    list->bind("ALMOXARIFADO", c.warehouse);
    list->bind("ANO", 2026);
    // When no request is being edited this is 0, which matches no request number here, so nothing
    // is left out. With 9001 the list drops that request unless CONTA_PROPRIA is 1: 19 becomes 9
    // without write-off and 17 stays 17 with it.
    list->bind("NUMERO", c.ownNumber);
    list->execute();
    double footer = 0;
    // Columns count from 0, so value(4) is QUANTIDADE, which the query already turns into 0 for a
    // request written off by the base date.
    while (list->next())
        footer += list->value(4).asReal();
    EXPECT_DOUBLE_EQ(figure.asReal(), footer);
}

// clang-format off
const Case kCases[] = {
    // name                                  write-off  base          warehouse  company  own   expected
    {"WithoutWriteOffTheWriteOffIsIgnored",  0,         "10/03/2026", 9001,      1,       0,    19},
    {"WithoutWriteOffTheOwnRequestIsLeft",   0,         "10/03/2026", 9001,      1,       9001,  9},
    {"WithWriteOffAWrittenOffRequestIsNone", 1,         "10/03/2026", 9001,      1,       0,    17},
    {"WithWriteOffTheOwnRequestCounts",      1,         "10/03/2026", 9001,      1,       9001, 17},
    {"BeforeItsWriteOffARequestCountsWhole", 1,         "04/03/2026", 9001,      1,       0,    21},
    {"TheWriteOffDayItselfCountsNothing",    1,         "05/03/2026", 9001,      1,       0,    17},
    {"AnyWarehouseOfTheCompany",             0,         "10/03/2026", 0,         1,       0,    22},
    {"AnyCompany",                           0,         "10/03/2026", 0,         0,       0,    28},
    {"BeforeEveryRequest",                   0,         "28/02/2026", 0,         0,       0,     0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Requests, PendingRequestsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
