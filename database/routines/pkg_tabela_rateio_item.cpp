// ZEVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA(table, item): the financial
// distribution of a purchase item made anew from a distribution table. Each line of the
// table gives a row of its commitment and cost object worth its percentage of the item's
// VALOR_TOTAL rounded to the cent; the line of the largest percentage (the last of them on a
// tie) takes what the rounding left, so the rows add up to the item (1000.00 over 33.3333 %,
// 33.3333 % and 33.3334 %: 333.33, 333.33, 333.34). A line whose share rounds to nothing
// gives no row. Refused, writing nothing: an unknown table
// or item, a table without lines or whose lines do not make 100 % (to a hundredth of a
// point), an item without value. The caller commits.
#include <string>

#include "db/session.h"
#include "purchase_process.h"
#include "routine_tables.h"

namespace database {
namespace {

constexpr int kUnknownTable = 20120;
constexpr int kUnknownItem = 20121;
constexpr int kIncompleteTable = 20122;
constexpr int kNothingToDistribute = 20123;

std::string numberText(const db::Value& value) {
    return value.isNull() ? "" : std::to_string(value.asInteger());
}

void requireTable(db::Session& session, const db::Value& table) {
    const auto rows = session.query(
        "SELECT COUNT(L.ID_TABELA_RATEIO_ITEM),\n"
        "       CASE WHEN ABS(NVL(SUM(L.PERCENTUAL), 0) - 100) < 0.01 THEN 1 ELSE 0 END,\n"
        "       TO_CHAR(NVL(SUM(L.PERCENTUAL), 0))\n"
        "  FROM ZEVRA_GER.TABELA_RATEIO T\n"
        "  LEFT JOIN ZEVRA_GER.TABELA_RATEIO_ITEM L ON L.ID_TABELA_RATEIO = T.ID_TABELA_RATEIO\n"
        " WHERE T.ID_TABELA_RATEIO = :1\n"
        " GROUP BY T.ID_TABELA_RATEIO",
        {table});
    const std::string named = "A tabela de rateio " + numberText(table);
    if (rows.empty())
        db::raiseApplicationError(kUnknownTable, named + " não existe.");
    if (rows[0][0].asInteger() == 0)
        db::raiseApplicationError(kIncompleteTable, named + " não tem linhas.");
    if (rows[0][1].asInteger() == 0) {
        db::raiseApplicationError(kIncompleteTable,
                                  named + " soma " + rows[0][2].text() + " %, não 100 %.");
    }
}

void requireItemValue(db::Session& session, const db::Value& item) {
    const auto rows = session.query(
        "SELECT CASE WHEN VALOR_TOTAL > 0 THEN 1 ELSE 0 END FROM ZEVRA_MAT.ITEM_COMPRA\n"
        " WHERE ID_ITEM_COMPRA = :1",
        {item});
    const std::string named = "O item de compra " + numberText(item);
    if (rows.empty())
        db::raiseApplicationError(kUnknownItem, named + " não existe.");
    if (rows[0][0].asInteger() == 0)
        db::raiseApplicationError(kNothingToDistribute, named + " não tem valor a distribuir.");
}

db::Value incluirDistribuicaoCompra(db::Session& session, std::vector<db::Value>& args) {
    const db::Value& table = args.at(0);
    const db::Value& item = args.at(1);
    requireTable(session, table);
    requireItemValue(session, item);
    session.execute("DELETE FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = :1", {item});
    const db::Value remainderLine =
        session
            .query(
                "SELECT ID_TABELA_RATEIO_ITEM FROM ZEVRA_GER.TABELA_RATEIO_ITEM\n"
                " WHERE ID_TABELA_RATEIO = :1 ORDER BY PERCENTUAL DESC, ID_TABELA_RATEIO_ITEM DESC",
                {table})
            .front()
            .front();
    // Binds by number: :3 comes first in the text.
    purchase::run(
        session,
        "INSERT INTO ZEVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA,\n"
        "       CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)\n"
        "SELECT ZEVRA_MAT.SQ_ITEM_COMPRA_CUSTO.NEXTVAL, X.ID_ITEM_COMPRA, X.CODIGO_EMPENHO,\n"
        "       X.CODIGO_OBJETO_CUSTO, X.VALOR\n"
        "  FROM (SELECT I.ID_ITEM_COMPRA, L.CODIGO_EMPENHO, L.CODIGO_OBJETO_CUSTO,\n"
        "               CASE WHEN L.ID_TABELA_RATEIO_ITEM = :3\n"
        "                    THEN I.VALOR_TOTAL\n"
        "                         - (SELECT NVL(SUM(ROUND(I.VALOR_TOTAL * O.PERCENTUAL / 100, 2)), "
        "0)\n"
        "                              FROM ZEVRA_GER.TABELA_RATEIO_ITEM O\n"
        "                             WHERE O.ID_TABELA_RATEIO = L.ID_TABELA_RATEIO\n"
        "                               AND O.ID_TABELA_RATEIO_ITEM <> L.ID_TABELA_RATEIO_ITEM)\n"
        "                    ELSE ROUND(I.VALOR_TOTAL * L.PERCENTUAL / 100, 2) END VALOR\n"
        "          FROM ZEVRA_GER.TABELA_RATEIO_ITEM L, ZEVRA_MAT.ITEM_COMPRA I\n"
        "         WHERE L.ID_TABELA_RATEIO = :1 AND I.ID_ITEM_COMPRA = :2) X\n"
        " WHERE X.VALOR > 0",
        {table, item, remainderLine});
    return {};
}

}  // namespace

std::vector<db::RoutineDef> pkgTabelaRateioItemRoutines() {
    using db::OraType;
    const std::vector<db::RoutineParam> params = {in("P_ID_TABELA_RATEIO", OraType::Number),
                                                  in("P_ID_ITEM_COMPRA", OraType::Number)};
    // clang-format off
    return {
        // name                                                        parameters  function  result            body
        {"ZEVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA", params,     false,    OraType::Unknown, incluirDistribuicaoCompra},
    };
    // clang-format on
}

}  // namespace database
