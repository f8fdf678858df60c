/*
 * Starts a program with posix_spawn, collects its standard output and error in one string and
 * reports how it ended. The environment and argument strings are copied into vectors first, and
 * the pointer arrays built over them must not outlive them. The parent reads the pipe to its end
 * before it waits for the child.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace support {
namespace {

std::string_view variableName(std::string_view entry) {
    return entry.substr(0, entry.find('='));
}

// A setting replaces an inherited entry of the same name: with "TZ=UTC" given, an inherited
// "TZ=CET" is left out and "TZ=UTC" is added at the end.
std::vector<std::string> environmentWith(const std::vector<std::string>& settings) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        bool replaced = false;
        for (const std::string& setting : settings)
            replaced = replaced || variableName(setting) == variableName(*entry);
        if (!replaced)
            environment.emplace_back(*entry);
    }
    environment.insert(environment.end(), settings.begin(), settings.end());
    return environment;
}

// The pointers refer into words, so words must not change while they are in use; the closing null
// is what posix_spawn expects.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ProgramRun runProgram(std::vector<std::string> command, const std::vector<std::string>& settings) {
    std::vector<std::string> environment = environmentWith(settings);
    std::vector<char*> argv = pointersTo(command);
    std::vector<char*> envp = pointersTo(environment);
    int pipe[2];
    // Both ends close when the child starts its program; the copies made by dup2 lack that flag
    // and stay open as its output and error.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for " + command.front());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent's write end must be closed before reading, or read would never report the end of
    // the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        throw std::runtime_error("cannot start " + command.front());
    }
    ProgramRun run;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
        // A read interrupted by a signal is tried again; end of file or another error ends the
        // loop.
        if (got > 0)
            run.output.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(pipe[0]);
    // Waiting comes after reading, since a child blocked on a full pipe would never exit.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    // A child killed by a signal counts as failed, whatever it printed.
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.status = status;
    return run;
}

// Runs the current test binary again for the chosen test, so that settings apply from the start of
// a fresh process.
ProgramRun runOwnCase(const std::string& test, const std::vector<std::string>& settings) {
    return runProgram({"/proc/self/exe", "--gtest_filter=" + test}, settings);
}

}  // namespace support
