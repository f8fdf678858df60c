// The lookup of a supplier's ways of being paid, put together from the drawer's head and parts,
// run on the demo: the mill (1001) has a bank slip and an account, the packaging supplier
// (1002) two PIX keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orders/dados_pagamento.h"
#include "support/module_test.h"

namespace {

class PesquisaDadosPagamentoTest : public support::ModuleTest {
  protected:
    // The rows' "Forma Pagamento" and supplier, in the lookup's order.
    std::vector<std::string> Formas(const data::Variant& fornecedor) {
        const std::string sql = "SELECT P.\"Forma Pagamento\", V.CODIGO_FORNECEDOR FROM (" +
                                orders::PesquisaDadosPagamento(fornecedor) +
                                ") P JOIN ZEVRA_FIN.V_DADOS_FORMA_PAGAMENTO V"
                                " ON V.SEQUENCIAL = P.\"Seq.\"";
        std::vector<std::string> formas;
        for (const auto& row : Session().query(sql))
            formas.push_back(row[0].text() + " " + std::to_string(row[1].asInteger()));
        return formas;
    }
};

TEST_F(PesquisaDadosPagamentoTest, ListsTheSuppliersOwnWaysBySequence) {
    EXPECT_EQ(Formas(data::Variant(1001.0)),
              (std::vector<std::string>{"Boleto 1001", "Crédito em Conta 1001"}));
    EXPECT_EQ(Formas(data::Variant(1002.0)), (std::vector<std::string>{"PIX 1002", "PIX 1002"}));
}

TEST_F(PesquisaDadosPagamentoTest, NoSupplierListsNothing) {
    EXPECT_TRUE(Formas(data::Variant::Null()).empty());
}

}  // namespace
