// ZEVRA_MAT's stock figures of a material, all read from the movements of
// ZEVRA_MAT.V_MOVIMENTO_ESTOQUE so that they agree with the monthly balances:
// ESTOQUE_ATUAL_ALMOXARIFADO is the stock of one warehouse at a moment (entries less exits up
// to it), ESTOQUE_ATUAL the same over a company's warehouses, SAIDAS the consumption between
// two days, both included (exits whose type counts as consumption: 12 KG taken by a
// requisition on 05/03 count in 01/03 to 31/03). A company 0 or NULL means every company.
// Each answers 0 when nothing qualifies.
#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

constexpr const char* kCompany = "(NVL(:COMPANY, 0) = 0 OR V.CODIGO_EMPRESA = :COMPANY)";

db::Value estoqueAtualAlmoxarifado(db::Session& session, std::vector<db::Value>& args) {
    return session.queryValue(
        "SELECT NVL(SUM(V.SALDO), 0) FROM ZEVRA_MAT.V_MOVIMENTO_ESTOQUE V "
        "WHERE V.CODIGO_MATERIAL = :1 AND V.CODIGO_ALMOXARIFADO = :2 "
        "AND (:3 IS NULL OR V.DATA <= :3)",
        {args.at(0), args.at(1), args.at(2)});
}

db::Value estoqueAtual(db::Session& session, std::vector<db::Value>& args) {
    static const std::string sql =
        std::string(
            "SELECT NVL(SUM(V.SALDO), 0) FROM ZEVRA_MAT.V_MOVIMENTO_ESTOQUE V "
            "WHERE V.CODIGO_MATERIAL = :MATERIAL AND (:MOMENT IS NULL OR V.DATA <= :MOMENT) "
            "AND ") +
        kCompany;
    return session.queryValue(sql, {args.at(0), args.at(1), args.at(2)});
}

db::Value saidas(db::Session& session, std::vector<db::Value>& args) {
    static const std::string sql =
        std::string(
            "SELECT NVL(SUM(V.CONSUMO), 0) FROM ZEVRA_MAT.V_MOVIMENTO_ESTOQUE V "
            "WHERE V.CODIGO_MATERIAL = :MATERIAL AND V.DATA >= TRUNC(:FIRST_DAY) "
            "AND V.DATA < TRUNC(:LAST_DAY) + 1 AND ") +
        kCompany;
    return session.queryValue(sql, {args.at(0), args.at(1), args.at(2), args.at(3)});
}

}  // namespace

std::vector<db::RoutineDef> stockRoutines() {
    using db::OraType;
    const auto material = in("P_CODIGO_MATERIAL", OraType::Number);
    const auto company = in("P_CODIGO_EMPRESA", OraType::Number);
    const auto moment = in("P_DATA", OraType::Date);
    // clang-format off
    return readingOnly({
        // name                                   parameters                                                                  function  result           body
        {"ZEVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO",  {material, in("P_CODIGO_ALMOXARIFADO", OraType::Number), moment},          true,     OraType::Number, estoqueAtualAlmoxarifado},
        {"ZEVRA_MAT.ESTOQUE_ATUAL",               {material, moment, company},                                               true,     OraType::Number, estoqueAtual},
        {"ZEVRA_MAT.SAIDAS",                      {material, in("P_DATA_INICIAL", OraType::Date), in("P_DATA_FINAL", OraType::Date), company}, true, OraType::Number, saidas},
    });
    // clang-format on
}

}  // namespace database
