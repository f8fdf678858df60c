// ZEVRA_FIN.VALOR_INDICE: the factor that turns an amount in a currency into the national
// currency at a date, from the currency's latest quotation on or before that day. The dollar
// quoted 5,4321 on 02/03/2026 and 5,50 on 10/03/2026 gives 5,4321 for 09/03/2026. The national
// currency (the configuration's MOEDA_NACIONAL) is 1 at any date. A currency without such a
// quotation, or unknown, is refused with its own message, since a silent 1 would misprice.
#include <string>

#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

constexpr int kNoQuotation = 20101;
constexpr int kUnknownCurrency = 20102;

// The arguments come in as one row, so each is bound once, in the order of the call.
constexpr const char* kFactor =
    "SELECT I.DESCRICAO,\n"
    "       CASE WHEN I.CODIGO_INDICE = (SELECT MOEDA_NACIONAL FROM ZEVRA.CONFIG_ZEVRA) THEN 1\n"
    "            ELSE (SELECT C.VALOR FROM ZEVRA_FIN.COTACAO_INDICE C\n"
    "                   WHERE C.CODIGO_INDICE = I.CODIGO_INDICE\n"
    "                     AND C.DATA = (SELECT MAX(D.DATA) FROM ZEVRA_FIN.COTACAO_INDICE D\n"
    "                                    WHERE D.CODIGO_INDICE = I.CODIGO_INDICE\n"
    "                                      AND D.DATA < TRUNC(A.DIA) + 1)) END,\n"
    "       TO_CHAR(A.DIA, 'DD/MM/YYYY')\n"
    "  FROM (SELECT :MOEDA MOEDA, :DIA DIA FROM DUAL) A\n"
    "  JOIN ZEVRA_FIN.INDICE I ON I.CODIGO_INDICE = A.MOEDA";

db::Value valorIndice(db::Session& session, std::vector<db::Value>& args) {
    const db::Value& currency = args.at(0);
    if (currency.isNull() || args.at(1).isNull())
        return {};
    auto rows = session.query(kFactor, {currency, args.at(1)});
    const std::string code = std::to_string(currency.asInteger());
    if (rows.empty())
        db::raiseApplicationError(kUnknownCurrency, "A moeda " + code + " não está cadastrada.");
    if (rows[0][1].isNull()) {
        db::raiseApplicationError(kNoQuotation, "A moeda " + code + " - " + rows[0][0].text() +
                                                    " não tem cotação em " + rows[0][2].text() +
                                                    " nem antes dessa data.");
    }
    return rows[0][1];
}

}  // namespace

std::vector<db::RoutineDef> indexValueRoutines() {
    using db::OraType;
    // clang-format off
    return readingOnly({
        // name                     parameters                                                                 function  result           body
        {"ZEVRA_FIN.VALOR_INDICE",  {in("P_CODIGO_INDICE", OraType::Number), in("P_DATA", OraType::Date)},    true,     OraType::Number, valorIndice},
    });
    // clang-format on
}

}  // namespace database
