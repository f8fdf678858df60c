// The demo's direct purchase orders: every situation of the order list has an order, in both
// companies and in two years, and their figures are what the windows compute, so the order
// list, the editor and the status query show the same totals: the stored total is the status
// query's sum of the items, taxes, freight, discounts and surcharges, the instalments add up
// to it, and every distributed item is distributed to the cent.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "demo_fixture.h"

namespace {

class DirectOrdersDemoTest : public DemoDatabaseTest {
  protected:
    void SetUp() override { session_ = loginAs("ANA"); }

    std::int64_t count(const std::string& sql) { return session_->queryValue(sql).asInteger(); }

    std::unique_ptr<db::Session> session_;
};

TEST_F(DirectOrdersDemoTest, EverySituationHasAnOrder) {
    std::set<std::string> situations;
    for (const auto& row :
         session_->query("SELECT DISTINCT SITUACAO_COMPRA FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA"))
        situations.insert(row[0].text());
    EXPECT_EQ(situations,
              (std::set<std::string>{"Pendente", "Liberado Aprovação", "Reprovado", "Aprovado",
                                     "Aguardando Recebimento", "Recebimento em Atraso",
                                     "Recebimento Parcial", "Recebimento Integral", "Baixado"}));
}

TEST_F(DirectOrdersDemoTest, OrdersOfTwoCompaniesAndTwoYears) {
    EXPECT_EQ(count("SELECT COUNT(DISTINCT CODIGO_EMPRESA) FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA"),
              2);
    EXPECT_GE(count("SELECT COUNT(DISTINCT ANO_ORDEM_COMPRA) FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA"),
              2);
}

// The status query's total of an order (items rounded, the order's IPI, the items' ST,
// freight, less discounts, plus surcharges) is the editor's total stored in VALOR_TOTAL, and the
// order's IPI is its items'.
TEST_F(DirectOrdersDemoTest, TheStatusTotalIsTheStoredTotal) {
    EXPECT_GT(count("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA WHERE DIRETA = 1 "
                    "AND VALOR_DESCONTOS > 0"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
                    "  JOIN (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,\n"
                    "               SUM(ROUND(VALOR_TOTAL, 2)) SUBTOTAL,\n"
                    "               SUM(NVL(VALOR_IPI, 0)) IPI, SUM(NVL(VALOR_ICMS_ST, 0)) ST\n"
                    "          FROM ZEVRA_MAT.ITEM_COMPRA\n"
                    "         GROUP BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) I\n"
                    "    ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
                    "   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
                    " WHERE O.DIRETA = 1\n"
                    "   AND (O.IPI <> I.IPI OR O.VALOR_TOTAL <> ROUND(I.SUBTOTAL + O.IPI + I.ST\n"
                    "        + O.FRETE - O.VALOR_DESCONTOS + O.VALOR_ACRESCIMOS, 2))"),
              0);
}

TEST_F(DirectOrdersDemoTest, TheInstalmentsAddUpToTheTotal) {
    EXPECT_GT(count("SELECT COUNT(DISTINCT NUMERO_ORDEM_COMPRA) FROM ZEVRA_MAT.PAGAMENTO_ORDEM"),
              10);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
                    " WHERE O.DIRETA = 1 AND EXISTS (SELECT 1 FROM ZEVRA_MAT.PAGAMENTO_ORDEM P\n"
                    "        WHERE P.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
                    "          AND P.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)\n"
                    "   AND O.VALOR_TOTAL <> (SELECT SUM(P.VALOR_PARCELA)\n"
                    "          FROM ZEVRA_MAT.PAGAMENTO_ORDEM P\n"
                    "         WHERE P.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
                    "           AND P.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)"),
              0);
}

TEST_F(DirectOrdersDemoTest, EveryItemOfDirectApplicationIsDistributedToTheCent) {
    EXPECT_GT(count("SELECT COUNT(*) FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZEVRA_MAT.ITEM_COMPRA I\n"
                    "  JOIN ZEVRA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA\n"
                    "   AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
                    " WHERE O.DIRETA = 1 AND I.TIPO_APLICACAO = 'A'\n"
                    "   AND I.VALOR_TOTAL <> (SELECT NVL(SUM(C.VALOR), 0)\n"
                    "          FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO C\n"
                    "         WHERE C.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA)"),
              0);
}

}  // namespace
