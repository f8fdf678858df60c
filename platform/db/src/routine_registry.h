// Lookup of registered stored routines by the partial names that statements use.
#pragma once

#include <string>
#include <vector>

#include "db/routines.h"

namespace db {

// SCHEMA.PACKAGE.NAME as written, else in the user's schema, else the only registered
// routine whose name ends with the given parts (as a public synonym would resolve it).
const RoutineDef* resolveRoutine(const std::vector<std::string>& parts, const std::string& user);

}  // namespace db
