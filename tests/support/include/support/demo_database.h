// Every test that touches the database gets its own copy of the demo database, made from the
// real schema and demo data by erp-host init once per build, and again on a later day.
#pragma once

#include <string>

#include "support/temp_dir.h"

namespace support {

// Copies the template into the folder and returns the copy's path; on the server store
// (support/test_store.h) a copy of the cluster's demo template, made by erp-host init, and
// returns its URI.
std::string freshDemoDatabase(const TempDir& dir);

// The throwaway passwords the template was made with, and the settings folder
// (XDG_CONFIG_HOME) that holds them.
const std::string& demoPassword();
const std::string& rolePassword();
const std::string& testConfigHome();

}  // namespace support
