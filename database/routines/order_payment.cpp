// The instalments of a purchase order; see order_payment.h.
#include "order_payment.h"

#include <string>
#include <vector>

namespace database::purchase {

// A payment condition whose instalments are not about 100 % would leave an order unpaid or
// overpaid; rounding (3 × 33.33 %) is what the last instalment absorbs.
void requirePaymentCondition(db::Session& session, const Winner& winner) {
    const std::string who = winner.name.text();
    // Checked before the sum below, so a participant with no condition gets its own message
    // instead of the one about instalments that do not add up.
    if (winner.condition.isNull()) {
        db::raiseApplicationError(kInvalidTerms,
                                  "O participante " + who + " não tem condição de pagamento.");
    }
    // NVL turns a condition without any lines into 0 %, which is refused like any other wrong sum.
    // The limit is strict: 33.33 three times gives 99.99, 0.01 away, and passes, while exactly
    // 99.5 or 100.5 is refused.
    const bool whole = value(session,
                             "SELECT CASE WHEN ABS(NVL(SUM(PERCENTUAL_PAGAMENTO), 0) - 100) < 0.5\n"
                             "            THEN 1 ELSE 0 END\n"
                             "  FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM\n"
                             " WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :1",
                             {winner.condition})
                           .asInteger() == 1;
    if (!whole) {
        db::raiseApplicationError(kInvalidTerms,
                                  "As parcelas da condição de pagamento do "
                                  "participante " +
                                      who + " não somam 100 %.");
    }
}

// The instalments of an order's supplier in its process, anew; :1, :2 the order.
void writeInstalments(db::Session& session, const Process& process, const db::Value& year,
                      const db::Value& number, const Winner& winner) {
    // Instalments are keyed by process and supplier, not by order, so these three values select
    // the rows in the delete and in the look-up of the last instalment.
    const std::vector<db::Value> supplier = {process.year, process.number, winner.supplier};
    // Must run before the insert: rows left from an earlier call would be counted in the sum that
    // the final update compares with the order's total.
    run(session,
        "DELETE FROM ZEVRA_MAT.PAGAMENTO_COMPRA\n"
        " WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2 AND CODIGO_FORNECEDOR = :3",
        supplier);
    // The grouping gives one row per payment form: two lines of a condition with the same form, 20
    // % and 30 %, become a single instalment of 50 %, on the earliest fixed date if the form uses
    // one. A form marked for a fixed date whose lines carry none falls back to the forecast plus
    // its days. MAX keeps each payment data subquery to one value when a supplier has several
    // preferred entries, and gives NULL when it has none.
    run(session,
        "INSERT INTO ZEVRA_MAT.PAGAMENTO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO,\n"
        "       CODIGO_FORMA_PAGAMENTO, CODIGO_FORNECEDOR, DATA_VENCIMENTO, VALOR_PARCELA,\n"
        "       FORMA_PAGAMENTO, DADOS_PAGAMENTO)\n"
        "SELECT O.ANO_PROCESSO, O.NUMERO_PROCESSO, CI.CODIGO_FORMA_PAGAMENTO,\n"
        "       O.CODIGO_FORNECEDOR,\n"
        "       ZEVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(O.CODIGO_EMPRESA,\n"
        "           CASE WHEN FP.DATA = 1 AND MIN(CI.DATA) IS NOT NULL THEN MIN(CI.DATA)\n"
        "                ELSE O.PREVISAO_ENTREGA + FP.DIAS END),\n"
        "       ROUND(O.VALOR_TOTAL * SUM(CI.PERCENTUAL_PAGAMENTO) / 100, 2),\n"
        "       (SELECT MAX(D.FORMA_PAGAMENTO) FROM ZEVRA_FIN.V_DADOS_FORMA_PAGAMENTO D\n"
        "         WHERE D.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR AND D.PREFERENCIAL = 1),\n"
        "       (SELECT MAX(D.DADOS_PAGAMENTOS) FROM ZEVRA_FIN.V_DADOS_FORMA_PAGAMENTO D\n"
        "         WHERE D.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR AND D.PREFERENCIAL = 1)\n"
        "  FROM ZEVRA_MAT.ORDEM_COMPRA O, ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM CI\n"
        "  JOIN ZEVRA_MAT.FORMA_PAGAMENTO FP\n"
        "    ON FP.CODIGO_FORMA_PAGAMENTO = CI.CODIGO_FORMA_PAGAMENTO\n"
        " WHERE O.ANO_ORDEM_COMPRA = :1 AND O.NUMERO_ORDEM_COMPRA = :2\n"
        "   AND CI.ID_CONDICAO_PAGAMENTO_COMPRA = :3\n"
        " GROUP BY O.ANO_PROCESSO, O.NUMERO_PROCESSO, O.CODIGO_FORNECEDOR, O.CODIGO_EMPRESA,\n"
        "          O.PREVISAO_ENTREGA, O.VALOR_TOTAL, CI.CODIGO_FORMA_PAGAMENTO, FP.DATA, FP.DIAS",
        {year, number, winner.condition});
    // Several instalments can share the latest due date; the highest payment form code among them
    // is taken, so exactly one row receives the remainder.
    const db::Value last =
        value(session,
              "SELECT MAX(CODIGO_FORMA_PAGAMENTO) FROM ZEVRA_MAT.PAGAMENTO_COMPRA P\n"
              " WHERE P.ANO_PROCESSO = :1 AND P.NUMERO_PROCESSO = :2 AND P.CODIGO_FORNECEDOR = :3\n"
              "   AND P.DATA_VENCIMENTO = (SELECT MAX(Q.DATA_VENCIMENTO)\n"
              "                              FROM ZEVRA_MAT.PAGAMENTO_COMPRA Q\n"
              "                             WHERE Q.ANO_PROCESSO = :1 AND Q.NUMERO_PROCESSO = :2\n"
              "                               AND Q.CODIGO_FORNECEDOR = :3)",
              supplier);
    // Adds the order's total minus the sum of the rounded instalments, which may be negative:
    // 33.34 % three times of 100.00 sums to 100.02, so the last becomes 33.32. The binds go by
    // number, not by place in the text, hence the order's year and number come last in the list.
    run(session,
        "UPDATE ZEVRA_MAT.PAGAMENTO_COMPRA\n"
        "   SET VALOR_PARCELA = VALOR_PARCELA\n"
        "       + (SELECT VALOR_TOTAL FROM ZEVRA_MAT.ORDEM_COMPRA\n"
        "           WHERE ANO_ORDEM_COMPRA = :5 AND NUMERO_ORDEM_COMPRA = :6)\n"
        "       - (SELECT SUM(VALOR_PARCELA) FROM ZEVRA_MAT.PAGAMENTO_COMPRA\n"
        "           WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2 AND CODIGO_FORNECEDOR = :3)\n"
        " WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2 AND CODIGO_FORNECEDOR = :3\n"
        "   AND CODIGO_FORMA_PAGAMENTO = :4",
        {process.year, process.number, winner.supplier, last, year, number});
}

}  // namespace database::purchase
