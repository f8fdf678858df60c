// ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.RETORNA_UNIDADE_COTACAO: the unit a material is quoted
// in within a quotation, the first that exists: the unit its quoted rows already carry, the
// material's purchase unit (the conversion marked UNIDADE_COMPRA), the unit given, the
// material's own unit. Flour kept in KG and bought in SC is quoted in SC whatever unit its
// requests name. None of the answers depends on the unit given once an earlier rule holds, so
// applying the function to its own answer gives that answer again. The package's routines
// that write (the quotation rows and the winners of a material) are in quotation_items.cpp
// and quotation_winners.cpp.
#include <string>

#include "db/session.h"
#include "purchase_routines.h"
#include "routine_tables.h"

namespace database {
namespace {

db::Value retornaUnidadeCotacao(db::Session& session, std::vector<db::Value>& args) {
    return session.queryValue(
        "SELECT COALESCE(\n"
        "         (SELECT MAX(CM.CODIGO_UNIDADE_MEDIDA)\n"
        "            FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
        "            JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
        "              ON CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR\n"
        "           WHERE CF.ID_COTACAO_COMPRA = :1 AND CM.CODIGO_MATERIAL = :2),\n"
        "         (SELECT MAX(C.UNIDADE_MEDIDA_CONVERSAO) FROM ZEVRA_MAT.CONVERSAO_UNIDADE C\n"
        "           WHERE C.CODIGO_MATERIAL = :2 AND C.UNIDADE_COMPRA = 1),\n"
        "         :3,\n"
        "         (SELECT M.CODIGO_UNIDADE_MEDIDA FROM ZEVRA_MAT.MATERIAL M\n"
        "           WHERE M.CODIGO_MATERIAL = :2))\n"
        "  FROM DUAL",
        {args.at(0), args.at(1), args.at(2)});
}

}  // namespace

std::vector<db::RoutineDef> pkgCotacaoCompraMaterialRoutines() {
    using db::OraType;
    using namespace purchase;
    const std::string p = "ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL";
    const auto quotation = in("P_ID_COTACAO_COMPRA", OraType::Number);
    const auto material = in("P_CODIGO_MATERIAL", OraType::Number);
    const auto justification = in("P_JUSTIFICATIVA", OraType::Varchar2);
    // clang-format off
    std::vector<db::RoutineDef> routines = readingOnly({
        // name                              parameters                                                          function  result             body
        {p + ".RETORNA_UNIDADE_COTACAO",     {quotation, material, in("P_CODIGO_UNIDADE_MEDIDA", OraType::Varchar2)}, true, OraType::Varchar2, retornaUnidadeCotacao},
    });
    std::vector<db::RoutineDef> writing = {
        {p + ".GERA_COTACAO_MATERIAL",       {quotation, in("P_TIPO", OraType::Varchar2), in("P_CHAVE", OraType::Number)}, false, OraType::Unknown, geraCotacaoMaterial},
        {p + ".MUDAR_VENCEDOR",              {quotation, in("P_ID_COTACAO_COMPRA_FORNECEDOR", OraType::Number), material, justification}, false, OraType::Unknown, mudarVencedor},
        {p + ".ADICIONAR_VENCEDOR",          {quotation, material, justification},                              false,    OraType::Unknown,  adicionarVencedor},
    };
    // clang-format on
    routines.insert(routines.end(), writing.begin(), writing.end());
    return routines;
}

}  // namespace database
