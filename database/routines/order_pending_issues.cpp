// ZEVRA_MAT.PKG_COTACAO_COMPRA.BUSCA_PENDENCIAS_OC(year, number): what a purchase order still
// waits for, by its situation (ZEVRA_MAT.V_SITUACAO_ORDEM_COMPRA), entries joined by "; ":
//   a pending direct order: what keeps it from being closed ("Fornecedor não informado; Sem
//   itens; Previsão de entrega não informada; Parcelas não geradas" or "Parcelas divergentes
//   do total"; "Justificativa não informada" when its category asks for one), else
//   "Aguardando fechamento"; a pending order of a process, "Aguardando liberação do processo";
//   "Aguardando aprovação de Eduarda Lima" (the users whose workflow answer is due);
//   "Reprovada por Eduarda Lima: preço acima do contrato"; "Aguardando envio ao fornecedor";
//   "Entrega prevista para 05/01/2027"; "Entrega atrasada há 3 dias"; "2 itens a receber";
// and, whatever the situation, "Divergência de recebimento em aberto" while a receiving
// occurrence of the order is unresolved. NULL when nothing is pending (received in full,
// written off) or the order does not exist. The windows remove every " - " from it.
#include <string>
#include <vector>

#include "order_texts.h"

namespace database::orders {
namespace {

constexpr const char* kOrder =
    "SELECT S.SITUACAO_COMPRA, O.DIRETA,\n"
    "       CASE WHEN O.CODIGO_FORNECEDOR IS NULL THEN 1 ELSE 0 END,\n"
    "       CASE WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ITEM_COMPRA I\n"
    "                          WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                            AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)\n"
    "            THEN 0 ELSE 1 END,\n"
    "       CASE WHEN O.PREVISAO_ENTREGA IS NULL THEN 1 ELSE 0 END,\n"
    "       (SELECT CASE WHEN COUNT(*) = 0 THEN 1\n"
    "                    WHEN SUM(P.VALOR_PARCELA) <> NVL(O.VALOR_TOTAL, 0) THEN 2 ELSE 0 END\n"
    "          FROM ZEVRA_MAT.PAGAMENTO_ORDEM P\n"
    "         WHERE P.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "           AND P.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA),\n"
    "       CASE WHEN C.SOLICITA_JUSTIFICATIVA = 1\n"
    "             AND (O.OBSERVACAO IS NULL OR LENGTH(O.OBSERVACAO) < 10) THEN 1 ELSE 0 END,\n"
    "       TO_CHAR(O.PREVISAO_ENTREGA, 'DD/MM/YYYY'), TRUNC(SYSDATE) - "
    "TRUNC(O.PREVISAO_ENTREGA),\n"
    "       (SELECT COUNT(*) FROM ZEVRA_MAT.ITEM_COMPRA I\n"
    "         WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "           AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
    "           AND I.APROVADO = 1 AND I.QUANTIDADE_RECEBIDA < I.QUANTIDADE),\n"
    "       CASE WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.NOTA_ENTRADA_OCORRENCIA X\n"
    "                          WHERE X.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                            AND X.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
    "                            AND X.SITUACAO <> 'R') THEN 1 ELSE 0 END,\n"
    "       O.SEQUENCIAL_ORDEM_COMPRA\n"
    "  FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
    "  JOIN ZEVRA_MAT.V_SITUACAO_ORDEM_COMPRA S\n"
    "    ON S.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND S.NUMERO_ORDEM_COMPRA = "
    "O.NUMERO_ORDEM_COMPRA\n"
    "  LEFT JOIN ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA C\n"
    "    ON C.ID_CATEGORIA_COMPRA_DIRETA = O.ID_CATEGORIA_COMPRA_DIRETA\n"
    " WHERE O.ANO_ORDEM_COMPRA = :1 AND O.NUMERO_ORDEM_COMPRA = :2";

// The columns of kOrder.
enum Column {
    kSituation,
    kDirect,
    kNoSupplier,
    kNoItems,
    kNoForecast,
    kInstalments,
    kNoJustification,
    kForecast,
    kDaysLate,
    kItemsToReceive,
    kOpenDivergence,
    kSequential,
};

std::string plural(std::int64_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// What keeps a pending direct order from being closed: the column of kOrder that holds it,
// the value that tells, and its text.
struct ClosingIssue {
    Column column;
    std::int64_t value;
    const char* text;
};

constexpr ClosingIssue kClosingIssues[] = {
    {kNoSupplier, 1, "Fornecedor não informado"},
    {kNoItems, 1, "Sem itens"},
    {kNoForecast, 1, "Previsão de entrega não informada"},
    {kInstalments, 1, "Parcelas não geradas"},
    {kInstalments, 2, "Parcelas divergentes do total"},
    {kNoJustification, 1, "Justificativa não informada"},
};

void closingIssues(const std::vector<db::Value>& order, std::vector<std::string>& issues) {
    for (const ClosingIssue& issue : kClosingIssues) {
        if (order[issue.column].asInteger() == issue.value)
            issues.push_back(issue.text);
    }
    if (issues.empty())
        issues.push_back("Aguardando fechamento");
}

std::string workflowAnswer(db::Session& session, const db::Value& sequential,
                           const std::string& answer) {
    return userNames(session,
                     "SELECT USERNAME USUARIO, ID_HISTORICO_WORKFLOW ORDEM\n"
                     "  FROM ZEVRA_GER.HISTORICO_WORKFLOW\n"
                     " WHERE ID_TABELA_BASE = 2 AND CHAVE = :1 AND " +
                         answer,
                     {sequential});
}

std::string rejection(db::Session& session, const db::Value& sequential) {
    const auto rows = session.query("SELECT " + shownName("H.USERNAME") +
                                        ", H.COMENTARIOS FROM ZEVRA_GER.HISTORICO_WORKFLOW H\n"
                                        " WHERE H.ID_TABELA_BASE = 2 AND H.CHAVE = :1\n"
                                        "   AND H.RESPOSTA = 'N'\n"
                                        " ORDER BY H.ID_HISTORICO_WORKFLOW DESC",
                                    {sequential});
    if (rows.empty())
        return "Reprovada";
    return "Reprovada por " + rows[0][0].text() +
           (rows[0][1].isNull() ? "" : ": " + rows[0][1].text());
}

std::vector<std::string> issuesOf(db::Session& session, const std::vector<db::Value>& order) {
    std::vector<std::string> issues;
    const std::string situation = order[kSituation].text();
    if (situation == "Pendente" && order[kDirect].asInteger() == 1) {
        closingIssues(order, issues);
    } else if (situation == "Pendente") {
        issues.push_back("Aguardando liberação do processo");
    } else if (situation == "Liberado Aprovação") {
        const std::string who = workflowAnswer(session, order[kSequential], "RESPOSTA IS NULL");
        issues.push_back("Aguardando aprovação" + (who.empty() ? "" : " de " + who));
    } else if (situation == "Reprovado") {
        issues.push_back(rejection(session, order[kSequential]));
    } else if (situation == "Aprovado") {
        issues.push_back("Aguardando envio ao fornecedor");
    } else if (situation == "Aguardando Recebimento" && !order[kForecast].isNull()) {
        issues.push_back("Entrega prevista para " + order[kForecast].text());
    } else if (situation == "Recebimento em Atraso") {
        issues.push_back("Entrega atrasada há " +
                         plural(order[kDaysLate].asInteger(), "dia", "dias"));
    } else if (situation == "Recebimento Parcial") {
        issues.push_back(
            plural(order[kItemsToReceive].asInteger(), "item a receber", "itens a receber"));
    }
    if (order[kOpenDivergence].asInteger() == 1)
        issues.push_back("Divergência de recebimento em aberto");
    return issues;
}

}  // namespace

db::Value buscaPendenciasOc(db::Session& session, std::vector<db::Value>& args) {
    const auto rows = session.query(kOrder, {args.at(0), args.at(1)});
    if (rows.empty())
        return {};
    std::string text;
    for (const std::string& issue : issuesOf(session, rows.front()))
        text += (text.empty() ? "" : "; ") + issue;
    return text.empty() ? db::Value() : db::Value(text);
}

}  // namespace database::orders
