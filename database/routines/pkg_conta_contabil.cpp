// ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS: 1 when some account names the given one as its
// parent, 0 for an account of the last level (also for one that does not exist). It runs
// once per row of every account list, so it is one indexed look-up of CODIGO_CONTA_PAI.
#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

db::Value possuiFilhos(db::Session& session, std::vector<db::Value>& args) {
    return session.queryValue(
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM ZEVRA_FIS.CONTA_CONTABIL C "
        "WHERE C.CODIGO_CONTA_PAI = :1) THEN 1 ELSE 0 END FROM DUAL",
        {args.at(0)});
}

}  // namespace

std::vector<db::RoutineDef> pkgContaContabilRoutines() {
    using db::OraType;
    // clang-format off
    return readingOnly({
        // name                                        parameters                                        function  result           body
        {"ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", {in("P_CODIGO_CONTA_CONTABIL", OraType::Number)}, true,     OraType::Number, possuiFilhos},
    });
    // clang-format on
}

}  // namespace database
