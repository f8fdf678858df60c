// The commands of erp-host, one file each, and the dispatch by the first argument.
#pragma once

#include <string>
#include <vector>

namespace host {

// Every command gets the arguments after its name and returns the exit status; a wrong
// command line is a UsageError (exit status 2), any other failure an exception (1).
int runInit(const std::vector<std::string>& args);
int runSql(const std::vector<std::string>& args);
int runRun(const std::vector<std::string>& args);
int runJobs(const std::vector<std::string>& args);
// No command: the main window, on the database given or the demo database.
int runGui(const std::vector<std::string>& args);

int runCommandLine(int argc, char** argv);

}  // namespace host
