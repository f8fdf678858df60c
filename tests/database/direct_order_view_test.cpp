// The direct order list reads every column of ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA, adds four of
// its own, and writes the row back to ZEVRA_MAT.ORDEM_COMPRA leaving out the texts it shows
// beside the order: so every other column of the view must be a column of the table under
// the same name, and none may clash with the list's own. An item's IPI is the amount it
// stores in V_ITEM_COMPRA_VALOR, as the order editor counts it and the status window's item
// list shows it; an item that stores only a rate counts it on the unrounded goods.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "demo_fixture.h"
#include "direct_order_rows.h"
#include "support/column_names.h"

namespace {

class DirectOrderViewTest : public DemoDatabaseTest {
  protected:
    std::unique_ptr<db::Session> session_ = db::Session::openAsOwner(path_);
};

TEST_F(DirectOrderViewTest, EveryColumnTheListWritesIsTheOrdersOwn) {
    const auto view = support::ColumnNames(*session_, "ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA");
    const auto table = support::ColumnNames(*session_, "ZEVRA_MAT.ORDEM_COMPRA");
    ASSERT_FALSE(view.empty());
    const std::set<std::string> shown = {
        "ORIGEM_DESCRICAO",       "SITUACAO_COMPRA",     "RAZAO_SOCIAL_FORNECEDOR",
        "CODIGO_CATEGORIA",       "DESCRICAO_CATEGORIA", "APLICACAO",
        "SOLICITA_JUSTIFICATIVA", "DESCRICAO_MOEDA",     "CIFRA",
        "RAZAO_SOCIAL_EMPRESA",   "LOCAL_ENTREGA",       "RAZAO_SOCIAL_TRANSPORTADORA"};
    for (const std::string& column : view) {
        EXPECT_TRUE(table.count(column) == 1 || shown.count(column) == 1) << column;
        EXPECT_FALSE(table.count(column) == 1 && shown.count(column) == 1) << column;
    }
    for (const char* own :
         {"SELECIONADO", "DESCRICAO_EMPRESA", "DESCRICAO_MOEDA_CIFRA", "SITUACAO_COMPRA_DESCRICAO"})
        EXPECT_EQ(view.count(own), 0u) << own;
    for (const char* written :
         {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "SEQUENCIAL_ORDEM_COMPRA", "NUMERO_ORDEM",
          "ID_CATEGORIA_COMPRA_DIRETA", "DIRETA", "WORKFLOW", "ENVIADA", "DESCONTO2", "REDESPACHO",
          "VALOR_DESCONTOS", "VALOR_ACRESCIMOS", "IPI", "VALOR_TOTAL"})
        EXPECT_EQ(view.count(written), 1u) << written;
}

// 10,000 units at 10.00: an IPI typed as 1,234.56 keeps a percentage rounded to 1.23, which
// of the goods would be 1,230.00; a rate of 1.23 % is that. The order's amounts are the typed one.
TEST_F(DirectOrderViewTest, AnIpiTypedAsAnAmountIsThatAmount) {
    test_rows::insertQuotation(*session_);
    direct_order_rows::order(*session_, 9101);
    direct_order_rows::item(*session_, 9101, 9101, 10000);
    direct_order_rows::item(*session_, 9101, 9102, 10000);
    session_->execute(
        "UPDATE ZEVRA_MAT.ITEM_COMPRA SET TIPO_IPI = 'V', VALOR_IPI = 1234.56, "
        "PERCENTUAL_IPI = 1.23 WHERE ID_ITEM_COMPRA = 9101");
    session_->execute(
        "UPDATE ZEVRA_MAT.ITEM_COMPRA SET TIPO_IPI = 'P', VALOR_IPI = 1230, PERCENTUAL_IPI = 1.23 "
        "WHERE ID_ITEM_COMPRA = 9102");
    const auto rows = session_->query(
        "SELECT ID_ITEM_COMPRA, VALOR_MERCADORIA, VALOR_IPI, VALOR FROM "
        "ZEVRA_MAT.V_ITEM_COMPRA_VALOR WHERE NUMERO_ORDEM_COMPRA = 9101 ORDER BY 1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(shown(rows[0][2]), "1234.56");
    EXPECT_EQ(shown(rows[0][3]), "101234.56");
    EXPECT_EQ(shown(rows[1][2]), "1230");
}

// 1 x 100.005 at 50 %: the direct order's item stores 50.01 (of the goods rounded to 100.01),
// which the view took as 50.00 of the unrounded product; a quotation's item stores only its
// rate, 50 % of 100.005 is 50.00.
TEST_F(DirectOrderViewTest, AnIpiAtARateIsTheAmountTheItemStores) {
    test_rows::insertQuotation(*session_);
    direct_order_rows::order(*session_, 9101);
    direct_order_rows::item(*session_, 9101, 9101, 1);
    direct_order_rows::item(*session_, 9101, 9102, 1);
    session_->execute(
        "UPDATE ZEVRA_MAT.ITEM_COMPRA SET VALOR_UNITARIO = 100.005, VALOR_TOTAL = 100.01, "
        "TIPO_IPI = 'P', PERCENTUAL_IPI = 50, VALOR_IPI = CASE ID_ITEM_COMPRA WHEN 9101 THEN "
        "50.01 END WHERE NUMERO_ORDEM_COMPRA = 9101");
    const auto rows = session_->query(
        "SELECT V.VALOR_IPI, I.VALOR_IPI FROM ZEVRA_MAT.V_ITEM_COMPRA_VALOR V JOIN "
        "ZEVRA_MAT.ITEM_COMPRA I ON I.ID_ITEM_COMPRA = V.ID_ITEM_COMPRA WHERE "
        "V.NUMERO_ORDEM_COMPRA = 9101 ORDER BY V.ID_ITEM_COMPRA");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(shown(rows[0][0]), "50.01");
    EXPECT_EQ(shown(rows[0][0]), shown(rows[0][1])) << "the status window's figure";
    EXPECT_EQ(shown(rows[1][0]), "50");
}

}  // namespace
