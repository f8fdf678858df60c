// Runs the built erp-host as a user would: arguments, standard input, and an environment
// whose settings folder is the tests' own unless a test gives another.
#pragma once

#include <string>
#include <vector>

#include "support/temp_dir.h"

struct HostRun {
    int status = -1;  // the exit status, -1 when a signal ended it
    int signal = 0;   // the signal that ended it
    std::string out;
    std::string err;
};

// env entries "NAME=value" set a variable, a bare "NAME" removes it. The streams pass
// through files in dir.
HostRun runHost(const support::TempDir& dir, const std::vector<std::string>& args,
                const std::string& input = {}, const std::vector<std::string>& env = {});

// The options that give a login's password as a user would: on the command line for a file,
// in a file of `dir` for a server, which takes no password from the command line.
std::vector<std::string> passwordOptions(const support::TempDir& dir, const std::string& password);

// erp-host with a terminal for its standard input, as a user at a console has: `typed` is
// typed there once the program has turned the terminal's echo off (or after a few seconds);
// `shown` is what the terminal showed of it.
struct TerminalRun {
    HostRun run;
    std::string shown;
};
TerminalRun runHostAtTerminal(const support::TempDir& dir, const std::vector<std::string>& args,
                              const std::string& typed);

// erp-host reading its standard input from a pipe, for a test that types at it and signals it
// while it runs.
class HostProcess {
  public:
    HostProcess(const support::TempDir& dir, const std::vector<std::string>& args);
    ~HostProcess();  // closes the input and waits for the end
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    void type(const std::string& text);
    void signal(int number);
    std::string outSoFar() const;
    // Closes the input, waits for the end.
    HostRun finish();

  private:
    const support::TempDir& dir_;
    int pid_ = -1;
    int input_ = -1;
};
