// One registration table per database package: every stored routine of the package with
// its parameters and whether it writes to the database, one row each. The parameter helpers
// keep the rows short: in("P_CODIGO_MATERIAL", Number) is an IN parameter without default.
#pragma once

#include <vector>

#include "db/routines.h"

namespace database {

inline db::RoutineParam in(const char* name, db::OraType type) {
    return {name, db::ParamMode::In, type, false, {}};
}

// An IN parameter a caller may leave out; it then takes the value given here.
inline db::RoutineParam optional(const char* name, db::OraType type, db::Value value) {
    return {name, db::ParamMode::In, type, true, std::move(value)};
}

// A table of functions that only read: a query calling them takes no write lock.
inline std::vector<db::RoutineDef> readingOnly(std::vector<db::RoutineDef> routines) {
    for (auto& routine : routines)
        routine.access = db::RoutineAccess::ReadsOnly;
    return routines;
}

std::vector<db::RoutineDef> pkgZevraRoutines();
std::vector<db::RoutineDef> nlsRoutines();
std::vector<db::RoutineDef> pkgErroRoutines();
std::vector<db::RoutineDef> pkgInconsistenciaContabilRoutines();
std::vector<db::RoutineDef> zevraTextRoutines();
std::vector<db::RoutineDef> zevraCompanyRoutines();
std::vector<db::RoutineDef> indexValueRoutines();
std::vector<db::RoutineDef> pkgFinanceiroRoutines();
std::vector<db::RoutineDef> pkgTituloPagarRoutines();
std::vector<db::RoutineDef> pkgContaContabilRoutines();
std::vector<db::RoutineDef> materialRoutines();
std::vector<db::RoutineDef> stockRoutines();
std::vector<db::RoutineDef> paymentTermRoutines();
std::vector<db::RoutineDef> pkgSolicitacaoCompraRoutines();
std::vector<db::RoutineDef> pkgOrdemCompraRoutines();
std::vector<db::RoutineDef> pkgCotacaoCompraRoutines();
std::vector<db::RoutineDef> pkgCotacaoCompraMaterialRoutines();
std::vector<db::RoutineDef> pkgCotacaoCompraFornecedorRoutines();
std::vector<db::RoutineDef> pkgNotificacaoRoutines();
std::vector<db::RoutineDef> orderApproverRoutines();
std::vector<db::RoutineDef> pkgTabelaRateioItemRoutines();

}  // namespace database
