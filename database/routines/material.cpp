// ZEVRA_MAT's functions of one material. F_FATOR_CONVERSAO_COMPRA is the quantity of the
// material's own unit in one unit given (flour kept in KG: 50 for SC), 1 when the unit is the
// material's own or not one of its conversions. NOME_MATERIAL is the supplier's own name for
// the material, or NULL. ULTIMA_MATERIAL is the code a new material takes: the next after the
// highest in use, kept inside the supplies range while the configuration's code ranges are
// active (range 1 to 199 with 150 the highest gives 151), refused when the range is full.
#include <string>

#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

constexpr int kRangeFull = 20103;

db::Value fatorConversaoCompra(db::Session& session, std::vector<db::Value>& args) {
    db::Value factor = session.queryValue(
        "SELECT FATOR_CONVERSAO FROM ZEVRA_MAT.CONVERSAO_UNIDADE "
        "WHERE CODIGO_MATERIAL = :1 AND UNIDADE_MEDIDA_CONVERSAO = :2",
        {args.at(0), args.at(1)});
    return factor.isNull() ? db::Value(1) : factor;
}

db::Value nomeMaterial(db::Session& session, std::vector<db::Value>& args) {
    return session.queryValue(
        "SELECT NOME_MATERIAL_FORNECEDOR FROM ZEVRA_MAT.MATERIAL_FORNECEDOR "
        "WHERE CODIGO_MATERIAL = :1 AND CODIGO_FORNECEDOR = :2",
        {args.at(0), args.at(1)});
}

db::Value ultimaMaterial(db::Session& session, std::vector<db::Value>&) {
    auto rows = session.query(
        "SELECT C.FAIXA_NUMERICA_SUPRIMENTO_INI, C.FAIXA_NUMERICA_SUPRIMENTO_FIM,\n"
        "       (SELECT MAX(M.CODIGO_MATERIAL) FROM ZEVRA_MAT.MATERIAL M\n"
        "         WHERE M.CODIGO_MATERIAL BETWEEN C.FAIXA_NUMERICA_SUPRIMENTO_INI\n"
        "                                     AND C.FAIXA_NUMERICA_SUPRIMENTO_FIM)\n"
        "  FROM ZEVRA.CONFIG_ZEVRA C\n"
        " WHERE C.FAIXA_NUMERICA_ATIVAR = 1");
    if (rows.empty() || rows[0][0].isNull() || rows[0][1].isNull()) {
        return session.queryValue(
            "SELECT NVL(MAX(CODIGO_MATERIAL), 0) + 1 FROM ZEVRA_MAT.MATERIAL");
    }
    const std::int64_t first = rows[0][0].asInteger();
    const std::int64_t last = rows[0][1].asInteger();
    const std::int64_t next = rows[0][2].isNull() ? first : rows[0][2].asInteger() + 1;
    if (next > last) {
        db::raiseApplicationError(kRangeFull, "A faixa numérica de suprimentos (" +
                                                  std::to_string(first) + " a " +
                                                  std::to_string(last) + ") está completa.");
    }
    return next;
}

}  // namespace

std::vector<db::RoutineDef> materialRoutines() {
    using db::OraType;
    const auto material = in("P_CODIGO_MATERIAL", OraType::Number);
    // clang-format off
    return readingOnly({
        // name                                 parameters                                                   function  result             body
        {"ZEVRA_MAT.F_FATOR_CONVERSAO_COMPRA",  {material, in("P_CODIGO_UNIDADE_MEDIDA", OraType::Varchar2)}, true,    OraType::Number,   fatorConversaoCompra},
        {"ZEVRA_MAT.NOME_MATERIAL",             {material, in("P_CODIGO_FORNECEDOR", OraType::Number)},      true,     OraType::Varchar2, nomeMaterial},
        {"ZEVRA_MAT.ULTIMA_MATERIAL",           {},                                                          true,     OraType::Number,   ultimaMaterial},
    });
    // clang-format on
}

}  // namespace database
