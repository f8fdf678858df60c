// scripts/local-server, the one way the tests start, stop and name a cluster of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

// Runs the script with `arguments` and returns its output without the last line break;
// throws std::runtime_error with that output when it fails.
std::string localServer(const std::vector<std::string>& arguments);

// The URI `uri` of one database of a cluster with `database` in its place.
std::string withDatabase(const std::string& uri, std::string_view database);

}  // namespace support
