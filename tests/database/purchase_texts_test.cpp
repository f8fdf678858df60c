// The purchase functions the lists and documents show, on a process of their own with orders
// in every state: the orders' texts, the payment term of an order, what the orders still have
// to deliver of a material, the last purchase's unit value, and the remarks of a material's
// requests.
#include <gtest/gtest.h>

#include "demo_fixture.h"
#include "test_rows.h"

namespace {

using namespace test_rows;

class PurchaseTextsTest : public DemoDatabaseTest {
  protected:
    void SetUp() override {
        session_ = db::Session::openAsOwner(path_);
        insertQuotation(*session_);
        // The last argument is the decision on the order: nullptr for none yet, "S" approved, "N"
        // rejected. Together with the sent mark, the write-off and the items below, the five
        // orders end in five different states.
        insertOrder(*session_, 41, kSupplier, nullptr);
        insertOrder(*session_, 42, kOtherSupplier, "S");
        insertOrder(*session_, 43, kSupplier, "N");
        insertOrder(*session_, 44, kSupplier, "S");
        insertOrder(*session_, 45, kSupplier, "S");
        execute(
            "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET ENVIADA = 1 WHERE NUMERO_ORDEM_COMPRA IN (42, 44)");
        execute(
            "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET DATA_BAIXA = SYSDATE WHERE NUMERO_ORDEM_COMPRA = "
            "45");
        // The arguments are id, order, unit, ordered, received and item approval. Item 9003 is
        // unapproved in an approved order, 9005 received 12 of 10, and 9006 is 6 short: the
        // pending quantity has to tell them apart.
        item(9001, 41, "TSC", 10, 4, 0);
        item(9002, 42, "TKG", 8, 0, 1);
        item(9003, 42, "TKG", 5, 0, 0);
        item(9004, 43, "TKG", 100, 0, 1);
        item(9005, 44, "TKG", 10, 12, 1);
        item(9006, 44, "TKG", 10, 4, 1);
        item(9007, 45, "TKG", 7, 0, 1);
        // The invoice goes in first, as the delivery row below names it by its key 9000.
        execute(
            "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
            "CODIGO_FORNECEDOR, NUMERO_NOTA, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL) "
            "VALUES (9000, 1, 9001, 9000, SYSDATE, SYSDATE, 1)");
        execute("INSERT INTO ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE VALUES (2026, 44, 9000)");
    }

    void execute(const std::string& sql, const std::vector<db::Value>& binds = {}) {
        session_->execute(sql, binds);
    }

    // The unit price is fixed at 1, so :4 serves as both quantity and total, and six binds fill
    // seven places.
    void item(int id, int order, const char* unit, double quantity, double received, int approved) {
        execute(
            "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
            "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, "
            "QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) "
            "VALUES (:1, 2026, :2, 9001, :3, :4, :5, 1, :4, :6)",
            {id, order, unit, quantity, received, approved});
    }

    db::Value value(const std::string& expression) {
        return session_->queryValue("SELECT " + expression + " FROM DUAL");
    }

    std::unique_ptr<db::Session> session_;
};

TEST_F(PurchaseTextsTest, TheOrdersOfAProcessInNumberOrder) {
    EXPECT_EQ(value("ZEVRA_MAT.PKG_COTACAO_COMPRA.CONCATENA_ORDEM_COMPRA(2026, 9001)"),
              db::Value("2026/41; 2026/42; 2026/43; 2026/44; 2026/45"));
    EXPECT_EQ(value("ZEVRA_MAT.PKG_COTACAO_COMPRA.CONCATENA_PENDENCIAS_OC(2026, 9001)"),
              db::Value("2026/41 - Fornecedor 9001 - Aguardando Aprovação; "
                        "2026/42 - Fornecedor 9002 - Aguardando Recebimento; "
                        "2026/43 - Fornecedor 9001 - Reprovada; "
                        "2026/44 - Fornecedor 9001 - Recebida Parcialmente; "
                        "2026/45 - Fornecedor 9001 - Baixada"));
    for (const char* f : {"CONCATENA_ORDEM_COMPRA", "CONCATENA_PENDENCIAS_OC"}) {
        EXPECT_TRUE(
            value(std::string("ZEVRA_MAT.PKG_COTACAO_COMPRA.") + f + "(2026, 404)").isNull())
            << f << " of a process without orders";
    }
}

TEST_F(PurchaseTextsTest, AnOrderEveryItemOfWhichArrivedIsReceived) {
    // Item 9006, with 4 of 10, was the only one short in order 44. Item 9005 already had 12 of 10,
    // and what came beyond the order must not keep it partial.
    execute(
        "UPDATE ZEVRA_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = QUANTIDADE WHERE ID_ITEM_COMPRA = "
        "9006");
    // The semicolon in the searched text keeps "Recebida Parcialmente" from matching.
    EXPECT_NE(shown(value("ZEVRA_MAT.PKG_COTACAO_COMPRA.CONCATENA_PENDENCIAS_OC(2026, 9001)"))
                  .find("2026/44 - Fornecedor 9001 - Recebida;"),
              std::string::npos);
}

TEST_F(PurchaseTextsTest, WhatTheOrdersStillHaveToDeliverInTheMaterialsUnit) {
    // 6 sacks of 50 kg awaiting approval and 8 kg approved; the unapproved item, the rejected
    // and the written-off orders do not count, nor what arrived beyond the order.
    EXPECT_EQ(shown(value("ZEVRA_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE(9001, 1)")),
              shown(300 + 8 + 6));
    EXPECT_EQ(shown(value("ZEVRA_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE(9001, 2)")), shown(0));
    EXPECT_EQ(shown(value("ZEVRA_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE(404, 1)")), shown(0));
}

TEST_F(PurchaseTextsTest, ThePaymentTermOfAnOrderFromItsInstalments) {
    for (auto [code, days] : {std::pair{9001, 0}, std::pair{9002, 30}, std::pair{9003, 60}}) {
        execute(
            "INSERT INTO ZEVRA_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) "
            "VALUES (:1, 'Parcela', :2)",
            {code, days});
    }
    // The first supplier's instalments go in as 60, 0 and 30 days, with one due date for all, so
    // the order of the text can come neither from the insertion nor from the date.
    for (auto [supplier, code] :
         {std::pair{kSupplier, 9003}, std::pair{kSupplier, 9001}, std::pair{kSupplier, 9002},
          std::pair{kOtherSupplier, 9002}, std::pair{kOtherSupplier, 9003}}) {
        execute(
            "INSERT INTO ZEVRA_MAT.PAGAMENTO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, "
            "CODIGO_FORMA_PAGAMENTO, CODIGO_FORNECEDOR, DATA_VENCIMENTO, VALOR_PARCELA) "
            "VALUES (2026, 9001, :1, :2, SYSDATE, 100)",
            {code, supplier});
    }
    // Instalments carry the process and the supplier, not an order number, so order 41 reads those
    // of supplier 9001 and order 42 those of 9002. A term of 0 days reads "À vista".
    EXPECT_EQ(value("ZEVRA_MAT.F_CONDICAO_PAGAMENTO(2026, 41)"), db::Value("À vista/30/60 dias"));
    EXPECT_EQ(value("ZEVRA_MAT.F_CONDICAO_PAGAMENTO(2026, 42)"), db::Value("30/60 dias"));
    // Leaves cash instalments only: "dias" goes away for order 41, and order 42, whose supplier
    // had none, is left with NULL.
    execute("DELETE ZEVRA_MAT.PAGAMENTO_COMPRA WHERE CODIGO_FORMA_PAGAMENTO <> 9001");
    EXPECT_EQ(value("ZEVRA_MAT.F_CONDICAO_PAGAMENTO(2026, 41)"), db::Value("À vista"));
    EXPECT_TRUE(value("ZEVRA_MAT.F_CONDICAO_PAGAMENTO(2026, 42)").isNull());
}

TEST_F(PurchaseTextsTest, TheRemarksOfAMaterialsRequestsEachOnce) {
    int number = 9001;
    // The type is spelt out because nullptr and the string literals give no single type to deduce.
    // The list holds an empty remark and a repeated one, both of which must drop out of the text.
    for (const char* remark : std::initializer_list<const char*>{
             "Urgente", nullptr, "Entregar no portão 2", "Urgente"}) {
        execute(
            "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
            "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, ANO_PROCESSO, NUMERO_PROCESSO, "
            "OBSERVACAO) VALUES (2026, :1, 1, SYSDATE, 9001, 1, 2026, 9001, :2)",
            {number++, remark ? db::Value(remark) : db::Value()});
    }
    EXPECT_EQ(value("zevra_mat.pkg_solicitacao_compra.observacao(2026, 9001, 9001)"),
              db::Value("Urgente\r\nEntregar no portão 2"));
    EXPECT_TRUE(value("zevra_mat.pkg_solicitacao_compra.observacao(2026, 404, 9001)").isNull());
}

// Company 0 stands for all companies, and a null expected value for no purchase found.
struct LastPurchase {
    const char* name;
    const char* asOf;  // DD/MM/YYYY
    int company;
    db::Value expected;
};

// GoogleTest finds this by the argument's type and prints the case's name on a failure in place of
// the struct's bytes.
void PrintTo(const LastPurchase& c, std::ostream* os) {
    *os << c.name;
}

class LastPurchaseTest : public PurchaseTextsTest,
                         public ::testing::WithParamInterface<LastPurchase> {
  protected:
    // The base comes first: the invoices need its session, suppliers and material.
    void SetUp() override {
        PurchaseTextsTest::SetUp();
        // Invoice, company, supplier, number, emission day, quantity in KG, line total.
        invoice(9001, 1, kSupplier, 100, "01/02/2026", 500, 1250);
        // The unit values are 1250 / 500 = 2.5, 1100 / 400 = 2.75, 1000 / 500 = 2 and 30 / 1 = 30,
        // a quantity of 0 counting as 1. Two invoices share 10/02, and number 200 must win over
        // 150 although the latter has the higher key and went in later.
        invoice(9002, 1, kOtherSupplier, 200, "10/02/2026", 400, 1100);
        invoice(9003, 1, kSupplier, 150, "10/02/2026", 500, 1000);
        invoice(9004, 2, kSupplier, 300, "20/02/2026", 0, 30);
    }

    void invoice(int id, int company, int supplier, int number, const char* day, double quantity,
                 double total) {
        execute(
            "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
            "CODIGO_FORNECEDOR, NUMERO_NOTA, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL) "
            "VALUES (:1, :2, :3, :4, TO_DATE(:5, 'DD/MM/YYYY'), TO_DATE(:5, 'DD/MM/YYYY'), :6)",
            {id, company, supplier, number, day, total});
        // The line says quantity 1 at price 1, and the quantity in KG stands in
        // QUANTIDADE_CONVERSAO; a figure taken from VALOR_UNITARIO would show as 1.
        execute(
            "INSERT INTO ZEVRA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_CONVERSAO, "
            "VALOR_UNITARIO, VALOR_TOTAL) VALUES (:1, :1, 9001, 'TKG', 1, :2, 1, :3)",
            {id, quantity, total});
    }
};

TEST_P(LastPurchaseTest, IsTheFirstRowOfTheLastPurchasesList) {
    const LastPurchase& c = GetParam();
    const std::string asOf = std::string("TO_DATE('") + c.asOf + "', 'DD/MM/YYYY')";
    db::Value figure = value("ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.VALOR_ULTIMA_COMPRA(9001, " + asOf +
                             ", " + std::to_string(c.company) + ")");
    EXPECT_EQ(shown(figure), shown(c.expected));
    // Reads the answer again from the view, newest day first and then the highest invoice number,
    // so that function and list cannot drift apart. A 0 in :1 lifts the company filter.
    auto list = session_->query(
        "SELECT VALOR_ULTIMA_COMPRA FROM ZEVRA_MAT.V_ULTIMA_COMPRA_MATERIAL "
        "WHERE CODIGO_MATERIAL = 9001 AND DATA <= " +
            asOf +
            " AND (:1 = 0 OR CODIGO_EMPRESA = :1) "
            "ORDER BY DATA DESC, NOTA_ENTRADA DESC",
        {c.company});
    // An empty list stands for the function's NULL, as in NoPurchaseYet, where the first invoice
    // is one day later than the date asked.
    EXPECT_EQ(shown(figure), list.empty() ? "NULL" : shown(list[0][0]));
}

// clang-format off
const LastPurchase kLastPurchases[] = {
    {"TheLatestDayAndTheHighestInvoice",  "15/02/2026", 1, 2.75},
    {"OnlyPurchasesUpToTheRequest",       "05/02/2026", 1, 2.5},
    {"NoPurchaseYet",                     "31/01/2026", 1, db::Value()},
    {"AQuantityOfZeroCountsAsOne",        "25/02/2026", 0, 30},
    {"TheBranchsOwn",                     "25/02/2026", 2, 30},
    {"TheCompanysOwn",                    "25/02/2026", 1, 2.75},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Purchases, LastPurchaseTest, ::testing::ValuesIn(kLastPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
