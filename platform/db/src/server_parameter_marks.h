// The parameters a statement's text names: "?N" in the engine's own statements, written once
// for both stores, and "$N" in what the server takes. Marks inside quoted text and names are
// no parameters:
//   withServerParameters("SELECT '?1', ?2")  -> "SELECT '?1', $2"
//   namedParameters("SELECT $2")             -> {false, true}
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace db::server {

// "?1 + ?2" as "$1 + $2".
std::string withServerParameters(const std::string& sql);

// Which parameters the "$N" text names: element N - 1 for $N, up to the highest named.
std::vector<bool> namedParameters(const std::string& sql);

}  // namespace db::server
