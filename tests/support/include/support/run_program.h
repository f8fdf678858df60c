// Runs a program to its end, as the support library's helpers do (erp-host init, the cluster's
// script) and as a test runs one of its own cases in a child it may kill, with what it writes
// to its standard output and error.
#pragma once

#include <string>
#include <vector>

namespace support {

struct ProgramRun {
    bool succeeded = false;  // ended by itself with status 0
    std::string output;      // its standard output and error, as they came
    int status = 0;          // as waitpid gives it (WIFSIGNALED for a child killed)
};

// `settings` ("NAME=value") replace the same variables of this process's environment.
ProgramRun runProgram(std::vector<std::string> command,
                      const std::vector<std::string>& settings = {});

// This test program's case `test` ("Suite.Case") run alone in a child process.
ProgramRun runOwnCase(const std::string& test, const std::vector<std::string>& settings = {});

}  // namespace support
