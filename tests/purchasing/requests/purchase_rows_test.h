// The purchasing suites' fixture: a fresh demo database with the database suite's rows of
// their own (material 9001 in warehouse 9001 of company 1, suppliers, process 9001 with its
// quotation) and a purchase request of that material in 2026 made in one line.
#pragma once

#include <string>

#include "rtl/datetime.h"
#include "support/module_test.h"
#include "test_rows.h"

namespace purchasing_test {

// "DD/MM/YYYY" as a day number.
inline rtl::TDateTime Day(const std::string& text) {
    return rtl::EncodeDate(std::stoi(text.substr(6, 4)), std::stoi(text.substr(3, 2)),
                           std::stoi(text.substr(0, 2)));
}

struct Request {
    int number;
    rtl::TDateTime day;
    double quantity;
    const char* approved = "S";
    int material = test_rows::kMaterial;
};

class PurchaseRowsTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        test_rows::insertQuotation(Session());
        test_rows::insertWarehouses(Session());
    }

    void request(const Request& r) {
        Session().execute(
            "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
            "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_ALMOXARIFADO, APROVADO, "
            "OBSERVACAO) VALUES (2026, :1, 1, :2, :3, :4, :5, :6, 'Reposição')",
            {r.number, r.day, r.material, r.quantity, test_rows::kWarehouse, r.approved});
    }
};

}  // namespace purchasing_test
