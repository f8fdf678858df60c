// The purchase orders of a process (ZEVRA_MAT.PKG_COTACAO_COMPRA). GERAR_ORDEM_COMPRA makes one
// order per winning supplier, numbered from SQ_NUMERO_ORDEM_COMPRA in the server's year (the
// number is its SEQUENCIAL_ORDEM_COMPRA too, as for a direct order), with the participant's
// terms and currency, awaiting approval and not sent; an item per item won
// (the bought quantity: the offered one, or each winner's own share when an item has several
// winners), the participant's payment condition with its instalments, and the process's
// requests linked to the items. The order's VALOR_TOTAL is the closing window's total:
// goods + IPI + ICMS + ST + freight - discounts + surcharges, each tax amount rounded to the
// cent per item; the instalments (order_payment.cpp) add up to it exactly.
// ALTERAR_ORDEM_COMPRA carries the participants' delivery days and payment conditions into
// the orders not yet approved or sent; LIBERAR_ORDEM_COMPRA releases the process for approval
// (SITUACAO E, a rejected order awaiting approval again); EXCLUIR_ORDEM_COMPRA deletes the orders
// not yet approved or sent, with their items and instalments, unlinks their requests and reopens
// the quotation (SITUACAO D), keeping the winners and the participants' closed bids.
#include <string>
#include <vector>

#include "order_payment.h"
#include "purchase_process.h"
#include "purchase_routines.h"

namespace database::purchase {
namespace {

// A winning row CM's bought quantity; `quotation` the bind that names the quotation.
std::string boughtQuantity(const std::string& quotation) {
    return "CASE WHEN (SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL W\n"
           "             JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WF\n"
           "               ON WF.ID_COTACAO_COMPRA_FORNECEDOR = W.ID_COTACAO_COMPRA_FORNECEDOR\n"
           "            WHERE WF.ID_COTACAO_COMPRA = " +
           quotation +
           " AND W.CODIGO_MATERIAL = CM.CODIGO_MATERIAL\n"
           "              AND W.VENCEDOR = 1) > 1\n"
           "     THEN CM.QUANTIDADE ELSE CM.QUANTIDADE_COMPRA END";
}

// Goods, ICMS and ST of an order O's items (the IPI is the order's own column), as
// V_ITEM_COMPRA_VALOR rounds them for every reader of the order.
constexpr const char* kGoodsIcmsSt =
    "(SELECT NVL(SUM(V.VALOR_MERCADORIA + V.VALOR_ICMS + V.VALOR_ST), 0)\n"
    "   FROM ZEVRA_MAT.V_ITEM_COMPRA_VALOR V\n"
    "  WHERE V.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "    AND V.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)";

std::vector<Winner> winnersOf(db::Session& session, const Process& process) {
    std::vector<Winner> winners;
    for (const auto& row :
         rows(session,
              "SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR, CF.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL,\n"
              "       CF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
              "  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
              "  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR\n"
              " WHERE CF.ID_COTACAO_COMPRA = :1\n"
              "   AND EXISTS (SELECT 1 FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
              "                WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR =\n"
              "                      CF.ID_COTACAO_COMPRA_FORNECEDOR AND CM.VENCEDOR = 1)\n"
              " ORDER BY CF.ORDEM",
              {process.quotation})) {
        winners.push_back({row[0], row[1], row[2], row[3]});
    }
    return winners;
}

void requireQuantities(db::Session& session, const Process& process, const Winner& winner) {
    const db::Value material = value(
        session,
        std::string("SELECT MIN(CM.CODIGO_MATERIAL) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
                    " WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR = :2 AND CM.VENCEDOR = 1\n"
                    "   AND NVL(") +
            boughtQuantity(":1") + ", 0) <= 0",
        {process.quotation, winner.participant});
    if (!material.isNull()) {
        db::raiseApplicationError(kInvalidWinner, "O vencedor " + winner.name.text() +
                                                      " do material " +
                                                      std::to_string(material.asInteger()) +
                                                      " não tem quantidade a comprar.");
    }
}

// An item with several winners buys each winner's share (QUANTIDADE): the shares must add up
// to what was requested, in the material's own unit, or to more when every winner carries the
// quantity justification the winners dialog asks for a larger total. Shares left as they
// were offered would buy the whole quantity from each winner.
void requireShares(db::Session& session, const Process& process) {
    const auto unmatched = rows(
        session,
        "SELECT X.CODIGO_MATERIAL, M.NOME, TO_CHAR(X.COTAS), TO_CHAR(X.PEDIDO), "
        "M.CODIGO_UNIDADE_MEDIDA\n"
        "  FROM (SELECT CM.CODIGO_MATERIAL,\n"
        "               ROUND(SUM(CM.QUANTIDADE * ZEVRA_MAT.F_FATOR_CONVERSAO_COMPRA(\n"
        "                   CM.CODIGO_MATERIAL, CM.CODIGO_UNIDADE_MEDIDA)), 4) COTAS,\n"
        "               MIN(CASE WHEN CM.JUSTIFICATIVA_QUANTIDADE IS NULL THEN 0 ELSE 1 END)\n"
        "                   JUSTIFICADAS,\n"
        "               (SELECT ROUND(NVL(SUM(S.QUANTIDADE * ZEVRA_MAT.F_FATOR_CONVERSAO_COMPRA(\n"
        "                           S.CODIGO_MATERIAL, S.CODIGO_UNIDADE_MEDIDA)), 0), 4)\n"
        "                  FROM ZEVRA_MAT.SOLICITACAO_COMPRA S\n"
        "                 WHERE S.ANO_PROCESSO = :2 AND S.NUMERO_PROCESSO = :3\n"
        "                   AND S.CODIGO_MATERIAL = CM.CODIGO_MATERIAL) PEDIDO\n"
        "          FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
        "          JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
        "            ON CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR\n"
        "         WHERE CF.ID_COTACAO_COMPRA = :1 AND CM.VENCEDOR = 1\n"
        "         GROUP BY CM.CODIGO_MATERIAL HAVING COUNT(*) > 1) X\n"
        "  JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = X.CODIGO_MATERIAL\n"
        " WHERE X.COTAS <> X.PEDIDO AND NOT (X.COTAS > X.PEDIDO AND X.JUSTIFICADAS = 1)\n"
        " ORDER BY X.CODIGO_MATERIAL",
        {process.quotation, process.year, process.number});
    if (unmatched.empty())
        return;
    const auto& item = unmatched.front();
    db::raiseApplicationError(
        kInvalidWinner,
        "As quantidades dos vencedores do material " + std::to_string(item[0].asInteger()) + " - " +
            item[1].text() + " somam " + item[2].text() + " " + item[4].text() +
            " e a quantidade solicitada é " + item[3].text() + " " + item[4].text() +
            ". Informe a quantidade de cada vencedor em \"Adicionar Vencedor\".");
}

// The order's items, one per item won, and the process's requests of their materials linked
// to them (to the first winner's item where an item has several); :1, :2 the process, :3
// the participant, :4, :5 the order, :6 the quotation. Amounts typed as values ('V') become
// percentages of the goods, as the order keeps them, unrounded: the order's amounts, each
// the goods times its percentage rounded to the cent, give back the amounts quoted.
void insertItems(db::Session& session, const Process& process, const db::Value& year,
                 const db::Value& number, const Winner& winner) {
    const std::vector<db::Value> keys = {process.year, process.number, winner.participant,
                                         year,         number,         process.quotation};
    run(session,
        std::string(
            "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA,\n"
            "       NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE,\n"
            "       QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, PERCENTUAL_ICMS,\n"
            "       PERCENTUAL_IPI, VALOR_ICMS_ST, MARCA, APROVADO)\n"
            "SELECT ZEVRA_MAT.SQ_ITEM_COMPRA.NEXTVAL, :4, :5, X.CODIGO_MATERIAL,\n"
            "       X.CODIGO_UNIDADE_MEDIDA, X.QTDE, 0, X.VALOR_UNITARIO,\n"
            "       ROUND(X.QTDE * X.VALOR_UNITARIO, 2),\n"
            "       CASE WHEN X.TIPO_IMPOSTO = 'P' THEN X.PERCENTUAL_ICMS\n"
            "            WHEN X.QTDE * X.VALOR_UNITARIO = 0 THEN 0\n"
            "            ELSE X.PERCENTUAL_ICMS * 100 / (X.QTDE * X.VALOR_UNITARIO) END,\n"
            "       CASE WHEN X.TIPO_IMPOSTO = 'P' THEN X.VALOR_IMPOSTO\n"
            "            WHEN X.QTDE * X.VALOR_UNITARIO = 0 THEN 0\n"
            "            ELSE X.VALOR_IMPOSTO * 100 / (X.QTDE * X.VALOR_UNITARIO) END,\n"
            "       X.VALOR_ICMS_ST, X.MARCA, 1\n"
            "  FROM (SELECT CM.CODIGO_MATERIAL, CM.CODIGO_UNIDADE_MEDIDA, CM.VALOR_UNITARIO,\n"
            "               CM.TIPO_IMPOSTO, CM.PERCENTUAL_ICMS, CM.VALOR_IMPOSTO,\n"
            "               CM.VALOR_ICMS_ST, CM.MARCA, ") +
            boughtQuantity(":6") +
            " QTDE\n"
            "          FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
            "         WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR = :3 AND CM.VENCEDOR = 1) X",
        keys);
    run(session,
        "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA S\n"
        "   SET ID_ITEM_COMPRA = (SELECT MIN(I.ID_ITEM_COMPRA) FROM ZEVRA_MAT.ITEM_COMPRA I\n"
        "                          WHERE I.ANO_ORDEM_COMPRA = :4 AND I.NUMERO_ORDEM_COMPRA = :5\n"
        "                            AND I.CODIGO_MATERIAL = S.CODIGO_MATERIAL)\n"
        " WHERE S.ANO_PROCESSO = :1 AND S.NUMERO_PROCESSO = :2 AND S.ID_ITEM_COMPRA IS NULL\n"
        "   AND S.CODIGO_MATERIAL IN (SELECT I.CODIGO_MATERIAL FROM ZEVRA_MAT.ITEM_COMPRA I\n"
        "                              WHERE I.ANO_ORDEM_COMPRA = :4\n"
        "                                AND I.NUMERO_ORDEM_COMPRA = :5)",
        keys);
}

// IPI, discounts, surcharges and the total of an order from its items and its participant :3.
void computeAmounts(db::Session& session, const db::Value& year, const db::Value& number,
                    const Winner& winner) {
    const std::vector<db::Value> keys = {year, number, winner.participant};
    const std::string order =
        " WHERE O.ANO_ORDEM_COMPRA = :1 AND O.NUMERO_ORDEM_COMPRA = :2 AND :3 IS NOT NULL";
    run(session,
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA O\n"
        "   SET IPI = (SELECT NVL(SUM(V.VALOR_IPI), 0) FROM ZEVRA_MAT.V_ITEM_COMPRA_VALOR V\n"
        "               WHERE V.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
        "                 AND V.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)" +
            order,
        keys);
    // The items' own discounts and surcharges, and the participant's, a percentage of the
    // items' amount or an amount.
    auto adjustment = [](const std::string& itemColumn, const std::string& rate,
                         const std::string& type) {
        return "ROUND((SELECT NVL(SUM(CM." + itemColumn +
               "), 0) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
               "        WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR = :3 AND CM.VENCEDOR = 1)\n"
               "     + (SELECT CASE WHEN CF." +
               type + " = 'V' THEN NVL(CF." + rate +
               ", 0)\n"
               "                    ELSE NVL(CF." +
               rate + ", 0) / 100 * (" + kGoodsIcmsSt +
               " + O.IPI\n"
               "                         + (SELECT NVL(SUM(CM.VALOR_ACRESCIMO - "
               "CM.VALOR_DESCONTO), 0)\n"
               "                              FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
               "                             WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR = :3\n"
               "                               AND CM.VENCEDOR = 1)) END\n"
               "          FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
               "         WHERE CF.ID_COTACAO_COMPRA_FORNECEDOR = :3), 2)";
    };
    run(session,
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA O\n   SET VALOR_DESCONTOS = " +
            adjustment("VALOR_DESCONTO", "DESCONTO", "TIPO_DESCONTO") +
            ",\n       VALOR_ACRESCIMOS = " +
            adjustment("VALOR_ACRESCIMO", "ACRESCIMO", "TIPO_ACRESCIMO") + order,
        keys);
    run(session,
        std::string("UPDATE ZEVRA_MAT.ORDEM_COMPRA O\n   SET VALOR_TOTAL = ROUND(") + kGoodsIcmsSt +
            " + O.IPI + NVL(O.FRETE, 0)\n"
            "                         - O.VALOR_DESCONTOS + O.VALOR_ACRESCIMOS, 2)" +
            order,
        keys);
}

void createOrder(db::Session& session, const Process& process, const Winner& winner) {
    const db::Value year = value(session, "SELECT EXTRACT(YEAR FROM SYSDATE) FROM DUAL");
    const db::Value number =
        value(session, "SELECT ZEVRA_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL FROM DUAL");
    run(session,
        "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,\n"
        "       SEQUENCIAL_ORDEM_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO, CODIGO_FORNECEDOR,\n"
        "       CODIGO_EMPRESA, APROVADO, ENVIADA, DATA_EMISSAO, PREVISAO_ENTREGA, PRAZO_ENTREGA,\n"
        "       TIPO_FRETE, FRETE, ACRESCIMOS, TIPO_ACRESCIMO, DESCONTO, TIPO_DESCONTO,\n"
        "       CODIGO_INDICE, SEQUENCIAL_LOCAL_ENTREGA, ID_CONDICAO_PAGAMENTO_COMPRA, OBSERVACAO,\n"
        "       USUARIO_CRIACAO)\n"
        "SELECT :1, :2, :2, :3, :4, CF.CODIGO_FORNECEDOR, :5, NULL, 0, TRUNC(SYSDATE),\n"
        "       TRUNC(SYSDATE) + NVL(CF.PRAZO_ENTREGA, 0), CF.PRAZO_ENTREGA,\n"
        "       NVL(CF.TIPO_FRETE, 'C'), NVL(CF.VALOR_FRETE, 0), NVL(CF.ACRESCIMO, 0),\n"
        "       DECODE(CF.TIPO_ACRESCIMO, 'V', 'V', 'P'), NVL(CF.DESCONTO, 0),\n"
        "       DECODE(CF.TIPO_DESCONTO, 'V', 'V', 'P'), CF.CODIGO_MOEDA,\n"
        "       NVL(CF.SEQUENCIAL_LOCAL_ENTREGA, :6), CF.ID_CONDICAO_PAGAMENTO_COMPRA,\n"
        "       SUBSTR(CF.OBSERVACAO, 1, 2000), USER\n"
        "  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
        " WHERE CF.ID_COTACAO_COMPRA_FORNECEDOR = :7",
        {year, number, process.year, process.number, process.company, process.deliveryPlace,
         winner.participant});
    insertItems(session, process, year, number, winner);
    computeAmounts(session, year, number, winner);
    writeInstalments(session, process, year, number, winner);
}

// The process's orders still open to change, with their participant.
std::vector<std::pair<std::vector<db::Value>, Winner>> openOrders(db::Session& session,
                                                                  const Process& process) {
    std::vector<std::pair<std::vector<db::Value>, Winner>> orders;
    for (const auto& row :
         rows(session,
              "SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, CF.ID_COTACAO_COMPRA_FORNECEDOR,\n"
              "       CF.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, CF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
              "  FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
              "  JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = :3\n"
              "   AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
              "  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
              " WHERE O.ANO_PROCESSO = :1 AND O.NUMERO_PROCESSO = :2\n"
              "   AND O.APROVADO IS NULL AND O.ENVIADA = 0\n"
              " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA",
              {process.year, process.number, process.quotation})) {
        orders.push_back({{row[0], row[1]}, {row[2], row[3], row[4], row[5]}});
    }
    return orders;
}

// The orders EXCLUIR_ORDEM_COMPRA may delete, as a condition over O; :1, :2 the process.
constexpr const char* kDeletable =
    " O.ANO_PROCESSO = :1 AND O.NUMERO_PROCESSO = :2\n"
    "   AND NVL(O.APROVADO, 'N') = 'N' AND O.ENVIADA = 0\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
    "                    WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                      AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)";

void setSituation(db::Session& session, const Process& process, const char* situation) {
    run(session,
        "UPDATE ZEVRA_MAT.PROCESSO_COMPRA SET SITUACAO = :3\n"
        " WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2",
        {process.year, process.number, situation});
}

void refuseWithoutOrders(db::Session& session, const Process& process) {
    if (!hasOrders(session, process)) {
        db::raiseApplicationError(
            kNoOrders, "O processo de compra " + process.text() + " não tem ordens de compra.");
    }
}

}  // namespace

db::Value gerarOrdemCompra(db::Session& session, std::vector<db::Value>& args) {
    const Process process = processByKey(session, args.at(0), args.at(1));
    refuseWhenOrdersExist(session, process);
    const std::vector<Winner> winners = winnersOf(session, process);
    if (winners.empty()) {
        db::raiseApplicationError(
            kNoWinner, "O processo de compra " + process.text() + " não tem vencedor apurado.");
    }
    for (const Winner& winner : winners) {
        requirePaymentCondition(session, winner);
        requireQuantities(session, process, winner);
    }
    requireShares(session, process);
    for (const Winner& winner : winners)
        createOrder(session, process, winner);
    return {};
}

db::Value alterarOrdemCompra(db::Session& session, std::vector<db::Value>& args) {
    const Process process = processByKey(session, args.at(0), args.at(1));
    const auto orders = openOrders(session, process);
    for (const auto& [order, winner] : orders)
        requirePaymentCondition(session, winner);
    for (const auto& [order, winner] : orders) {
        run(session,
            "UPDATE ZEVRA_MAT.ORDEM_COMPRA O\n"
            "   SET (PRAZO_ENTREGA, ID_CONDICAO_PAGAMENTO_COMPRA) =\n"
            "       (SELECT CF.PRAZO_ENTREGA, CF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
            "          FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
            "         WHERE CF.ID_COTACAO_COMPRA_FORNECEDOR = :3)\n"
            " WHERE O.ANO_ORDEM_COMPRA = :1 AND O.NUMERO_ORDEM_COMPRA = :2",
            {order[0], order[1], winner.participant});
        run(session,
            "UPDATE ZEVRA_MAT.ORDEM_COMPRA\n"
            "   SET PREVISAO_ENTREGA = DATA_EMISSAO + NVL(PRAZO_ENTREGA, 0)\n"
            " WHERE ANO_ORDEM_COMPRA = :1 AND NUMERO_ORDEM_COMPRA = :2",
            order);
        writeInstalments(session, process, order[0], order[1], winner);
    }
    return {};
}

db::Value liberarOrdemCompra(db::Session& session, std::vector<db::Value>& args) {
    const Process process = processByKey(session, args.at(0), args.at(1));
    refuseWithoutOrders(session, process);
    setSituation(session, process, "E");
    // A rejected order not yet sent goes back to awaiting approval; an approval stays.
    run(session,
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = NULL, DATA_APROVADO = NULL\n"
        " WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2 AND APROVADO = 'N' AND ENVIADA = 0",
        {process.year, process.number});
    return {};
}

db::Value excluirOrdemCompra(db::Session& session, std::vector<db::Value>& args) {
    const Process process = processByKey(session, args.at(0), args.at(1));
    refuseWithoutOrders(session, process);
    const std::vector<db::Value> key = {process.year, process.number};
    // Undoing part of a closing would leave orders that neither a new closing nor the
    // cancelling of the winners could match again: one order past approval keeps them all.
    const db::Value kept =
        value(session,
              std::string("SELECT MIN(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA)\n"
                          "  FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
                          " WHERE O.ANO_PROCESSO = :1 AND O.NUMERO_PROCESSO = :2 AND NOT (") +
                  kDeletable + ")",
              key);
    if (!kept.isNull()) {
        db::raiseApplicationError(kOrdersExist,
                                  "O fechamento do processo de compra " + process.text() +
                                      " não pode ser desfeito: a ordem de compra " + kept.text() +
                                      " já foi aprovada, enviada ou recebida.");
    }
    run(session,
        std::string(
            "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ID_ITEM_COMPRA = NULL\n"
            " WHERE ID_ITEM_COMPRA IN (SELECT I.ID_ITEM_COMPRA\n"
            "                            FROM ZEVRA_MAT.ITEM_COMPRA I\n"
            "                            JOIN ZEVRA_MAT.ORDEM_COMPRA O\n"
            "                              ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA\n"
            "                             AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
            "                           WHERE") +
            kDeletable + ")",
        key);
    run(session,
        std::string("DELETE FROM ZEVRA_MAT.PAGAMENTO_COMPRA P\n"
                    " WHERE P.ANO_PROCESSO = :1 AND P.NUMERO_PROCESSO = :2\n"
                    "   AND P.CODIGO_FORNECEDOR IN (SELECT O.CODIGO_FORNECEDOR\n"
                    "                                 FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE") +
            kDeletable + ")",
        key);
    run(session, std::string("DELETE FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE") + kDeletable, key);
    setSituation(session, process, "D");
    return {};
}

}  // namespace database::purchase
