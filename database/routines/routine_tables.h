// One registration table per database package: every stored routine of the package with
// its parameters and whether it writes to the database, one row each.
#pragma once

#include <vector>

#include "db/routines.h"

namespace database {

std::vector<db::RoutineDef> pkgZevraRoutines();
std::vector<db::RoutineDef> nlsRoutines();
std::vector<db::RoutineDef> pkgErroRoutines();
std::vector<db::RoutineDef> pkgInconsistenciaContabilRoutines();

}  // namespace database
