// Runs the built erp-host as a user would: arguments, standard input, and an environment
// whose settings folder is the tests' own unless a test gives another.
#pragma once

#include <string>
#include <vector>

#include "support/temp_dir.h"

struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
};

// env entries "NAME=value" set a variable, a bare "NAME" removes it. The streams pass
// through files in dir.
HostRun runHost(const support::TempDir& dir, const std::vector<std::string>& args,
                const std::string& input = {}, const std::vector<std::string>& env = {});
