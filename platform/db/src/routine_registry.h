// Lookup of registered stored routines by the partial names that statements use.
#pragma once

#include <string>
#include <vector>

#include "db/routines.h"
#include "privileges.h"

namespace db {

// SCHEMA.PACKAGE.NAME as written, else in the user's schema, else the only registered
// routine whose name ends with the given parts (as a public synonym would resolve it); none
// when the session may not execute it, as the server hides it.
const RoutineDef* resolveRoutine(const std::vector<std::string>& parts, const std::string& user,
                                 const Rights& rights);

// Whether a registered routine is the object or lies inside it: "ZEVRA.PKG_ZEVRA" holds
// ZEVRA.PKG_ZEVRA.GET_EMPRESA, "ZEVRA" every routine of the schema.
bool hasRoutineIn(const std::string& qualifiedName);

}  // namespace db
