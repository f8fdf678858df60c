// ZEVRA_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE: what the purchase orders of a company still
// have to deliver of a material, in the material's own unit: for each item of an order that is
// neither rejected nor written off (the items of an order awaiting approval, the approved items
// of an approved one), its quantity less what was received, never below zero, times the
// factor of its unit. 10 SC of 50 kg ordered and 4 received are 300 KG pending.
#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

db::Value quantidadePendente(db::Session& session, std::vector<db::Value>& args) {
    return session.queryValue(
        "SELECT NVL(SUM(GREATEST(I.QUANTIDADE - I.QUANTIDADE_RECEBIDA, 0)\n"
        "               * ZEVRA_MAT.F_FATOR_CONVERSAO_COMPRA(I.CODIGO_MATERIAL,\n"
        "                                                    I.CODIGO_UNIDADE_MEDIDA)), 0)\n"
        "  FROM ZEVRA_MAT.ITEM_COMPRA I\n"
        "  JOIN ZEVRA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA\n"
        "   AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
        " WHERE I.CODIGO_MATERIAL = :1\n"
        "   AND (NVL(:2, 0) = 0 OR O.CODIGO_EMPRESA = :2)\n"
        "   AND O.DATA_BAIXA IS NULL\n"
        "   AND (O.APROVADO IS NULL OR (O.APROVADO = 'S' AND I.APROVADO = 1))",
        {args.at(0), args.at(1)});
}

}  // namespace

std::vector<db::RoutineDef> pkgOrdemCompraRoutines() {
    using db::OraType;
    // clang-format off
    return readingOnly({
        // name                                           parameters                                                                     function  result           body
        {"ZEVRA_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE", {in("P_CODIGO_MATERIAL", OraType::Number), in("P_CODIGO_EMPRESA", OraType::Number)}, true, OraType::Number, quantidadePendente},
    });
    // clang-format on
}

}  // namespace database
