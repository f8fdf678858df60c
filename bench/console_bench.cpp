// The database console against the sqlite3 shell: `erp-host sql DB -c "SELECT ..."` printing a
// 100,000-row select (a number, a text and an amount per row) beside `sqlite3 -header
// -separator ' | ' DB "SELECT ..."` printing the same rows in the same shape, each a whole
// process from start to exit with its output thrown away, timed by the wall clock. Both read
// one file made once before the first case; the shell's own program is the anchor, so its case
// fails when it is not installed (scripts/setup installs it).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "db/session.h"
#include "item_table.h"

extern char** environ;

namespace {

constexpr int kRows = 100000;

std::string PrepareDatabase() {
    const std::string path = freshBenchFile("zv-bench-console.db");
    CreateItems(*db::Session::create(path), kRows, false);
    return path;
}

const std::string& SharedDatabase() {
    static const std::string path = PrepareDatabase();
    return path;
}

// Runs a program to its end with its standard output on /dev/null; false when it failed.
bool RunQuietly(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void RunCommand(benchmark::State& state, const std::vector<std::string>& command) {
    for (auto _ : state) {
        if (!RunQuietly(command)) {
            state.SkipWithError(("failed: " + command[0]).c_str());
            break;
        }
    }
}

void ConsoleSelect(benchmark::State& state) {
    RunCommand(state, {ZV_ERP_HOST, "sql", SharedDatabase(), "-c",
                       "SELECT ID, NOME, VALOR FROM ZEVRA.ITEM"});
}

void Sqlite3ShellSelect(benchmark::State& state) {
    const std::string shell = ZV_SQLITE3_SHELL;
    if (shell.empty()) {
        state.SkipWithError("the sqlite3 shell is not installed");
        return;
    }
    RunCommand(state, {shell, "-header", "-separator", " | ", SharedDatabase(),
                       "SELECT \"ID\", \"NOME\", \"VALOR\" FROM \"ZEVRA.ITEM\""});
}

BENCHMARK(ConsoleSelect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Sqlite3ShellSelect)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
