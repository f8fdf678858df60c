// The process of a purchasing call and the checks every routine of the flow makes on it.
// Every routine of the flow writes, and the process row is its lock: finding the process
// writes its row first, so the call holds the database's write lock before it reads
// anything it checks. Two buyers closing one purchase outside a transaction then run one
// after the other, and the second finds the first one's orders.
#include "purchase_process.h"

namespace database::purchase {
namespace {

constexpr const char* kProcessColumns =
    "SELECT P.ANO_PROCESSO, P.NUMERO_PROCESSO, P.CODIGO_EMPRESA, C.ID_COTACAO_COMPRA,\n"
    "       P.SEQUENCIAL_LOCAL_ENTREGA\n"
    "  FROM ZEVRA_MAT.PROCESSO_COMPRA P\n"
    "  LEFT JOIN ZEVRA_MAT.COTACAO_COMPRA C ON C.ANO_PROCESSO = P.ANO_PROCESSO\n"
    "   AND C.NUMERO_PROCESSO = P.NUMERO_PROCESSO\n";

// `lock` touches the process row that `where` then reads (an update that changes nothing).
Process firstProcess(db::Session& session, const std::string& lock, const std::string& where,
                     const std::vector<db::Value>& binds, const std::string& named) {
    run(session, "UPDATE ZEVRA_MAT.PROCESSO_COMPRA P SET SITUACAO = SITUACAO" + lock, binds);
    const auto found = rows(session, kProcessColumns + where, binds);
    if (found.empty())
        db::raiseApplicationError(kUnknownProcess, named + " não existe.");
    const auto& row = found.front();
    return {row[0], row[1], row[2], row[3], row[4]};
}

std::string numberText(const db::Value& value) {
    return value.isNull() ? "" : std::to_string(value.asInteger());
}

}  // namespace

void bindNumbered(db::Statement& statement, const std::vector<db::Value>& binds) {
    for (std::size_t i = 0; i < binds.size(); ++i) {
        const int index = statement.paramIndex(std::to_string(i + 1));
        if (index >= 0)
            statement.bind(index, binds[i]);
    }
}

std::unique_ptr<db::Statement> prepared(db::Session& session, const std::string& sql,
                                        const std::vector<db::Value>& binds) {
    auto statement = session.prepare(sql);
    bindNumbered(*statement, binds);
    return statement;
}

std::int64_t run(db::Session& session, const std::string& sql,
                 const std::vector<db::Value>& binds) {
    auto statement = prepared(session, sql, binds);
    statement->execute();
    return statement->rowsAffected();
}

std::vector<std::vector<db::Value>> rows(db::Session& session, const std::string& sql,
                                         const std::vector<db::Value>& binds) {
    auto statement = prepared(session, sql, binds);
    statement->execute();
    std::vector<std::vector<db::Value>> result;
    while (statement->next()) {
        auto& row = result.emplace_back();
        for (int column = 0; column < statement->columnCount(); ++column)
            row.push_back(statement->value(column));
    }
    return result;
}

db::Value value(db::Session& session, const std::string& sql, const std::vector<db::Value>& binds) {
    auto result = rows(session, sql, binds);
    return result.empty() || result.front().empty() ? db::Value() : result.front().front();
}

std::string Process::text() const {
    return numberText(year) + "/" + numberText(number);
}

Process processOfQuotation(db::Session& session, const db::Value& quotation) {
    return firstProcess(session,
                        " WHERE EXISTS (SELECT 1 FROM ZEVRA_MAT.COTACAO_COMPRA C\n"
                        "                WHERE C.ID_COTACAO_COMPRA = :1\n"
                        "                  AND C.ANO_PROCESSO = P.ANO_PROCESSO\n"
                        "                  AND C.NUMERO_PROCESSO = P.NUMERO_PROCESSO)",
                        " WHERE C.ID_COTACAO_COMPRA = :1", {quotation},
                        "A cotação de compra " + numberText(quotation));
}

Process processByKey(db::Session& session, const db::Value& year, const db::Value& number) {
    const std::string key = " WHERE P.ANO_PROCESSO = :1 AND P.NUMERO_PROCESSO = :2";
    return firstProcess(session, key, key, {year, number},
                        "O processo de compra " + numberText(year) + "/" + numberText(number));
}

bool hasOrders(db::Session& session, const Process& process) {
    return value(session,
                 "SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA "
                 "WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2",
                 {process.year, process.number})
               .asInteger() > 0;
}

void refuseWhenOrdersExist(db::Session& session, const Process& process) {
    if (hasOrders(session, process)) {
        db::raiseApplicationError(
            kOrdersExist, "O processo de compra " + process.text() + " já tem ordens de compra.");
    }
}

}  // namespace database::purchase
