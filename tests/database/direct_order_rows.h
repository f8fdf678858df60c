// Direct purchase orders of their own for the tests, numbered from 9101 in 2026 (the number is
// the order's sequential key too), of company 1 and the test supplier, in category 2 (the
// default one of the demo), issued today and pending; a test sets the columns of the state it
// needs. Items are of the test material, bought by the unit at 10.00.
#pragma once

#include <string>

#include "db/session.h"
#include "test_rows.h"

namespace direct_order_rows {

// A pending direct order, then `assignments` ("APROVADO = 'S', ENVIADA = 1") when given.
inline void order(db::Session& s, int number, const std::string& assignments = "") {
    s.execute(
        "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM, DIRETA, ORIGEM, ID_CATEGORIA_COMPRA_DIRETA, "
        "CODIGO_FORNECEDOR, CODIGO_EMPRESA, DATA_EMISSAO, USUARIO_CRIACAO) "
        "VALUES (2026, :1, :1, '2026/' || :1, 1, 'C', 2, :2, 1, TRUNC(SYSDATE), 'ANA')",
        {number, test_rows::kSupplier});
    if (!assignments.empty()) {
        s.execute(
            "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET " + assignments + " WHERE NUMERO_ORDEM_COMPRA = :1",
            {number});
    }
}

// An item of the order: `quantity` units at 10.00, `received` of them delivered, approved
// (1), left out (0) or awaiting approval (NULL, a negative `approved`).
inline void item(db::Session& s, int order, int id, double quantity, double received = 0,
                 int approved = -1) {
    s.execute(
        "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, TIPO_APLICACAO, QUANTIDADE, "
        "QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) "
        "VALUES (:1, 2026, :2, :3, 'TKG', 'E', :4, :5, 10, :4 * 10, :6)",
        {id, order, test_rows::kMaterial, quantity, received,
         approved < 0 ? db::Value() : db::Value(approved)});
}

// A delivery of the order recorded against the test supplier's invoice 9101.
inline void delivery(db::Session& s, int order) {
    s.execute(
        "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
        "CODIGO_FORNECEDOR, NUMERO_NOTA, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL) "
        "SELECT 9101, 1, :1, 9101, TRUNC(SYSDATE), TRUNC(SYSDATE), 1 FROM DUAL "
        "WHERE NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = "
        "9101)",
        {test_rows::kSupplier});
    s.execute("INSERT INTO ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE VALUES (2026, :1, 9101)", {order});
}

}  // namespace direct_order_rows
