// ZEVRA.PERMISSAO_EMPRESA: 1 when the connected user may see the company, else 0. It reads
// the view ZEVRA.EMPRESAS_PERMITIDAS, the one source of the companies a user sees, so a
// company is listed by the view exactly when this answers 1 for it.
#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

db::Value permissaoEmpresa(db::Session& session, std::vector<db::Value>& args) {
    return session.queryValue(
        "SELECT COUNT(*) FROM ZEVRA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :1", {args.at(0)});
}

}  // namespace

std::vector<db::RoutineDef> zevraCompanyRoutines() {
    using db::OraType;
    // clang-format off
    return readingOnly({
        // name                       parameters                                 function  result           body
        {"ZEVRA.PERMISSAO_EMPRESA",   {in("P_CODIGO_EMPRESA", OraType::Number)}, true,     OraType::Number, permissaoEmpresa},
    });
    // clang-format on
}

}  // namespace database
