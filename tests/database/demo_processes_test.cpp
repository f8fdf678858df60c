// The demo's purchase processes: the quotation list finds one in each of its nine
// situations, the general restocking is there to try the editor with, and what the routines
// made of them holds: every order's instalments add up to its total.
#include <gtest/gtest.h>

#include <set>

#include "demo_fixture.h"
#include "purchase_flow.h"

namespace {

// Logs in as the buyer before each test, with the role enabled, since the processes and orders are
// read through it.
class DemoProcessesTest : public DemoDatabaseTest {
  protected:
    void SetUp() override { session_ = loginAs("ANA"); }

    std::unique_ptr<db::Session> session_;
};

TEST_F(DemoProcessesTest, ShowEveryOneOfTheNineSituations) {
    // A set, because several processes may share a situation and their order does not matter.
    // Comparing it whole also fails on a value outside 1 to 9, not just on a missing one.
    std::set<std::int64_t> situations;
    for (const auto& row :
         session_->query("SELECT " + purchaseSituation() + " FROM ZEVRA_MAT.PROCESSO_COMPRA P"))
        situations.insert(row.at(0).asInteger());
    EXPECT_EQ(situations, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(DemoProcessesTest, OfferAQuotationOfFiveParticipantsAndTwentyItemsToTheEditor) {
    // The process is found by its exact description, so rewording it in the demo data breaks this
    // test. Participants count only while ENCERRADA is 0; requests are matched by the year and
    // number of the process.
    const auto row = session_->query(
        "SELECT (SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
        "         WHERE CF.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA AND CF.ENCERRADA = 0),\n"
        "       (SELECT COUNT(*) FROM ZEVRA_MAT.SOLICITACAO_COMPRA S\n"
        "         WHERE S.ANO_PROCESSO = P.ANO_PROCESSO AND S.NUMERO_PROCESSO = "
        "P.NUMERO_PROCESSO)\n"
        "  FROM ZEVRA_MAT.PROCESSO_COMPRA P JOIN ZEVRA_MAT.COTACAO_COMPRA C\n"
        "    ON C.ANO_PROCESSO = P.ANO_PROCESSO AND C.NUMERO_PROCESSO = P.NUMERO_PROCESSO\n"
        " WHERE P.DESCRICAO = 'Reposição geral do almoxarifado'");
    // Guards the indexing below, and fails if the description matches no process or more than one
    // quotation.
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(shown(row[0][0]) + " " + shown(row[0][1]), "5 20") << "open participants, requests";
}

TEST_F(DemoProcessesTest, EveryProcessOrdersInstalmentsAddUpToItsTotal) {
    // Without orders the count of mismatches below would be 0 as well.
    EXPECT_GT(session_->queryValue("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA").asInteger(), 0);
    // Counts the orders whose total differs. NVL makes absent instalments 0, so an order of 100
    // without them is counted; compared with NULL it would drop out unnoticed.
    EXPECT_EQ(session_
                  ->queryValue(
                      "SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE O.DIRETA = 0\n"
                      "   AND O.VALOR_TOTAL <> (SELECT NVL(SUM(P.VALOR_PARCELA), 0)\n"
                      "                           FROM ZEVRA_MAT.PAGAMENTO_COMPRA P\n"
                      "                          WHERE P.ANO_PROCESSO = O.ANO_PROCESSO\n"
                      "                            AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
                      "                            AND P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR)")
                  .asInteger(),
              0);
}

}  // namespace
