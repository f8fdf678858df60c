// ZEVRA_MAT.F_CONDICAO_PAGAMENTO: the payment term of a purchase order in the words a
// supplier reads on it, from the order's own instalments (ZEVRA_MAT.PAGAMENTO_ORDEM, those of
// a direct order), else from those of the order's supplier in its process: the days of each
// instalment in order, "30/60/90 dias"; an instalment of 0 days reads "À vista", so 0 and 30
// days read "À vista/30 dias". NULL when the order has no instalments.
#include <string>

#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

constexpr const char* kDays =
    "SELECT F.DIAS, P.DATA_VENCIMENTO\n"
    "  FROM ZEVRA_MAT.PAGAMENTO_ORDEM P\n"
    "  JOIN ZEVRA_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO\n"
    " WHERE P.ANO_ORDEM_COMPRA = :1 AND P.NUMERO_ORDEM_COMPRA = :2\n"
    "UNION ALL\n"
    "SELECT F.DIAS, P.DATA_VENCIMENTO\n"
    "  FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
    "  JOIN ZEVRA_MAT.PAGAMENTO_COMPRA P ON P.ANO_PROCESSO = O.ANO_PROCESSO\n"
    "   AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    "  JOIN ZEVRA_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO\n"
    " WHERE O.ANO_ORDEM_COMPRA = :1 AND O.NUMERO_ORDEM_COMPRA = :2\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.PAGAMENTO_ORDEM Q\n"
    "                    WHERE Q.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                      AND Q.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)\n"
    " ORDER BY 1, 2";

db::Value condicaoPagamento(db::Session& session, std::vector<db::Value>& args) {
    std::string text;
    bool lastIsCash = true;
    for (const auto& row : session.query(kDays, {args.at(0), args.at(1)})) {
        const std::int64_t days = row[0].asInteger();
        lastIsCash = days == 0;
        text += (text.empty() ? "" : "/") +
                (lastIsCash ? std::string("À vista") : std::to_string(days));
    }
    if (text.empty())
        return {};
    return lastIsCash ? text : text + " dias";
}

}  // namespace

std::vector<db::RoutineDef> paymentTermRoutines() {
    using db::OraType;
    // clang-format off
    return readingOnly({
        // name                             parameters                                                                           function  result             body
        {"ZEVRA_MAT.F_CONDICAO_PAGAMENTO",  {in("P_ANO_ORDEM_COMPRA", OraType::Number), in("P_NUMERO_ORDEM_COMPRA", OraType::Number)}, true, OraType::Varchar2, condicaoPagamento},
    });
    // clang-format on
}

}  // namespace database
