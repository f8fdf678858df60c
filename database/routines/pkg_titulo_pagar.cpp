// ZEVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO: what is still owed on a payable title, never below
// zero: its value less the gross amounts of its payments, those made up to the base date when
// one is given; a title written off by then owes nothing. A title of 1.000,00 paid 400,00 on
// 10/03 owes 600,00 from that day and 1.000,00 the day before. With the convert flag 1 the
// amount is given in the national currency at the base date (ZEVRA_FIN.VALOR_INDICE), to the
// cent. The arithmetic stays in SQL, where amounts are exact.
#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

// The arguments come in as one row, so each is bound once, in the order of the call.
constexpr const char* kOpenAmount =
    "SELECT ROUND(CASE WHEN T.DATA_BAIXA IS NOT NULL\n"
    "             AND (A.DIA IS NULL OR T.DATA_BAIXA < TRUNC(A.DIA) + 1) THEN 0\n"
    "            ELSE GREATEST(0, T.VALOR - NVL((SELECT SUM(P.VALOR_BRUTO)\n"
    "                                              FROM ZEVRA_FIN.PAGAMENTO_FATURA P\n"
    "                                             WHERE P.SEQUENCIAL_TITULO_PAGAR =\n"
    "                                                   T.SEQUENCIAL_TITULO_PAGAR\n"
    "                                               AND (A.DIA IS NULL\n"
    "                                                    OR P.DATA < TRUNC(A.DIA) + 1)), 0))\n"
    "       END * CASE WHEN NVL(A.CONVERTE, 0) = 1\n"
    "                  THEN ZEVRA_FIN.VALOR_INDICE(T.CODIGO_INDICE, NVL(A.DIA, SYSDATE))\n"
    "                  ELSE 1 END, 2)\n"
    "  FROM (SELECT :TITULO TITULO, :DIA DIA, :CONVERTE CONVERTE FROM DUAL) A\n"
    "  JOIN ZEVRA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.TITULO";

db::Value valorAberto(db::Session& session, std::vector<db::Value>& args) {
    return session.queryValue(kOpenAmount, {args.at(0), args.at(1), args.at(2)});
}

}  // namespace

std::vector<db::RoutineDef> pkgTituloPagarRoutines() {
    using db::OraType;
    const auto titulo = in("P_SEQUENCIAL_TITULO_PAGAR", OraType::Number);
    const auto dataBase = optional("P_DATA_BASE", OraType::Date, {});
    const auto converte = optional("P_CONVERTE", OraType::Number, 0);
    // clang-format off
    return readingOnly({
        // name                                     parameters                      function  result           body
        {"ZEVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", {titulo, dataBase, converte},   true,     OraType::Number, valorAberto},
    });
    // clang-format on
}

}  // namespace database
