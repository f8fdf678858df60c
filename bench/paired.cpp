// The pairs' runner: alternate timed passes in this process (or in each side's own), then the
// instructions of one pass of each side counted by callgrind in a second run of this program (its
// passes bracketed by client requests, each pass its own dump) or, for a side that is a program, in
// a run of that program under callgrind.
#include "paired.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace bench {
namespace {

struct Options {
    std::string filter;
    int rounds = 7;
    bool timeOnly = false;
    bool list = false;
    std::string countInto;  // set in the run under callgrind: the folder of its dumps
};

Options ParseOptions(int argc, char** argv, int defaultRounds) {
    Options options;
    options.rounds = defaultRounds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::runtime_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--filter")
            options.filter = value();
        else if (arg == "--rounds")
            options.rounds = std::max(1, std::stoi(value()));
        else if (arg == "--time-only")
            options.timeOnly = true;
        else if (arg == "--list")
            options.list = true;
        else if (arg == "--count-instructions")
            options.countInto = value();
        else
            throw std::runtime_error("unknown argument " + arg +
                                     " (--filter TEXT, --rounds N, --time-only, --list)");
    }
    return options;
}

class PrivateFolder {
  public:
    PrivateFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zv-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder like " + pattern);
        path_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

PrivateFolder& Folder() {
    static PrivateFolder folder;
    return folder;
}

std::map<std::string, double>* currentNotes = nullptr;

// Runs a command to its end, its output thrown away; its exit status (-1 when it did not run).
int Spawn(const std::vector<std::string>& command, bool quietErrors) {
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (quietErrors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A side ready to run: its work, or the program it runs.
struct Prepared {
    explicit Prepared(const Side& side) {
        if (side.program)
            program = side.program();
        else
            work = side.prepare();
    }
    Work work;
    std::vector<std::string> program;
};

void RunPass(const Prepared& side) {
    if (!side.program.empty()) {
        if (Spawn(side.program, false) != 0)
            throw std::runtime_error("failed: " + side.program.front());
        return;
    }
    side.work.pass();
}

void After(const Prepared& side) {
    if (side.work.after)
        side.work.after();
}

double TimedPass(const Prepared& side, std::map<std::string, double>& notes) {
    currentNotes = &notes;
    const auto start = std::chrono::steady_clock::now();
    RunPass(side);
    const auto end = std::chrono::steady_clock::now();
    currentNotes = nullptr;
    After(side);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Runs work in a forked process of its own (a side apart), its exit code the work's success;
// the child ends by _exit, without this program's exit handlers (which would remove the
// private folder the parent still uses).
[[noreturn]] void EndChild(const std::function<void()>& work) {
    int status = 0;
    try {
        work();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "a side's own process failed: %s\n", e.what());
        status = 1;
    }
    std::fflush(nullptr);
    _exit(status);
}

pid_t Fork() {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork a side's own process");
    return child;
}

void AwaitChild(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("a side's own process failed");
}

void RunApart(const std::function<void()>& work) {
    const pid_t child = Fork();
    if (child == 0)
        EndChild(work);
    AwaitChild(child);
}

// A side prepared and timed in a process of its own: each pass is asked for over one pipe
// and its time read back over another.
class SideApart {
  public:
    explicit SideApart(const Side& side) {
        int ask[2], answer[2];
        if (pipe(ask) != 0)
            throw std::runtime_error("cannot make a pipe to a side's own process");
        if (pipe(answer) != 0) {
            close(ask[0]);
            close(ask[1]);
            throw std::runtime_error("cannot make a pipe to a side's own process");
        }
        child_ = Fork();
        if (child_ == 0) {
            close(ask[1]);
            close(answer[0]);
            EndChild([&] { Serve(side, ask[0], answer[1]); });
        }
        close(ask[0]);
        close(answer[1]);
        ask_ = ask[1];
        answer_ = answer[0];
    }
    SideApart(const SideApart&) = delete;
    SideApart& operator=(const SideApart&) = delete;
    // Closing the pipe ends the child's loop.
    ~SideApart() {
        close(ask_);
        close(answer_);
        waitpid(child_, nullptr, 0);
    }
    double Pass() {
        const char go = 1;
        double ms = 0;
        if (write(ask_, &go, 1) != 1 || read(answer_, &ms, sizeof ms) != sizeof ms)
            throw std::runtime_error("a side's own process failed");
        return ms;
    }

  private:
    static void Serve(const Side& side, int ask, int answer) {
        const Prepared prepared(side);
        std::map<std::string, double> notes;
        char go = 0;
        while (read(ask, &go, 1) == 1) {
            const double ms = TimedPass(prepared, notes);
            if (write(answer, &ms, sizeof ms) != sizeof ms)
                throw std::runtime_error("cannot answer the runner");
        }
    }

    pid_t child_ = -1;
    int ask_ = -1, answer_ = -1;
};

// A side's timed passes, run in this process or in the side's own.
class TimedSide {
  public:
    TimedSide(const Side& side, bool apart, std::map<std::string, double>& notes) : notes_(notes) {
        if (apart)
            apart_.emplace(side);
        else
            here_.emplace(side);
    }
    double Pass() { return apart_ ? apart_->Pass() : TimedPass(*here_, notes_); }

  private:
    std::map<std::string, double>& notes_;
    std::optional<Prepared> here_;
    std::optional<SideApart> apart_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Timing {
    std::vector<double> anchorMs, projectMs, ratios;
    std::map<std::string, double> anchorNotes, projectNotes;
};

// A first pass of each side builds what the pair shares and warms the caches; then each round
// runs both, the anchor first in even rounds and the project first in odd ones.
Timing Time(const Pair& pair, int rounds) {
    Timing timing;
    if (pair.setUp)
        pair.setUp();
    TimedSide anchorSide(pair.anchor, pair.apart, timing.anchorNotes);
    TimedSide projectSide(pair.project, pair.apart, timing.projectNotes);
    if (pair.warmUp) {
        anchorSide.Pass();
        projectSide.Pass();
    }
    for (int round = 0; round < rounds; ++round) {
        double anchor = 0, project = 0;
        if (round % 2 == 0) {
            anchor = anchorSide.Pass();
            project = projectSide.Pass();
        } else {
            project = projectSide.Pass();
            anchor = anchorSide.Pass();
        }
        timing.anchorMs.push_back(anchor);
        timing.projectMs.push_back(project);
        timing.ratios.push_back(project / anchor);
    }
    return timing;
}

bool IsProgramPair(const Pair& pair) {
    return pair.anchor.program || pair.project.program;
}

// Whether the run under callgrind counts the pair's passes in this program (a side apart in
// a fork of it).
bool CountedInProcess(const Pair& pair) {
    return pair.countsInstructions && !IsProgramPair(pair);
}

std::string DumpLabel(std::size_t index, char side) {
    return std::to_string(index) + side;
}

// In the run under callgrind, which instruments only the counted passes (the rest runs
// several times faster uninstrumented): one warm pass and one counted pass of each side, each
// counted pass zeroed before and dumped after under its label.
void CountPasses(const std::vector<const Pair*>& pairs) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& pair = *pairs[i];
        if (!CountedInProcess(pair))
            continue;
        if (pair.setUp)
            pair.setUp();
        for (const auto& [side, label] : {std::pair{&pair.anchor, 'a'}, {&pair.project, 'p'}}) {
            const auto count = [&, side = side, label = label] {
                const Prepared prepared(*side);
                RunPass(prepared);
                After(prepared);
                CALLGRIND_START_INSTRUMENTATION;
                CALLGRIND_ZERO_STATS;
                RunPass(prepared);
                CALLGRIND_DUMP_STATS_AT(DumpLabel(i, label).c_str());
                CALLGRIND_STOP_INSTRUMENTATION;
                After(prepared);
            };
            if (pair.apart)
                RunApart(count);
            else
                count();
        }
    }
}

// The instructions of every dump in a folder, by the label its client request gave it (or
// "end" for the program's termination).
std::map<std::string, double> ReadDumps(const std::filesystem::path& folder) {
    std::map<std::string, double> totals;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream dump(entry.path());
        std::string line, label = "end";
        const std::string trigger = "desc: Trigger: Client Request: ";
        while (std::getline(dump, line)) {
            if (line.rfind(trigger, 0) == 0)
                label = line.substr(trigger.size());
            else if (line.rfind("summary: ", 0) == 0)
                totals[label] = std::stod(line.substr(9));
        }
    }
    return totals;
}

std::vector<std::string> Callgrind(const std::filesystem::path& out) {
    return {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out.string()};
}

struct Instructions {
    std::optional<double> anchor, project;  // per operation
};

std::map<std::string, Instructions> CountInstructions(const std::vector<const Pair*>& pairs,
                                                      const Options& options) {
    std::map<std::string, Instructions> counted;
    PrivateFolder dumps;
    // A file per process, for the sides counted in processes of their own.
    std::vector<std::string> self = Callgrind(dumps.path() / "cg.out.%p");
    self.push_back("--instr-atstart=no");
    self.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
    self.insert(self.end(), {"--count-instructions", dumps.path().string()});
    if (!options.filter.empty())
        self.insert(self.end(), {"--filter", options.filter});
    const bool inProcess = std::any_of(pairs.begin(), pairs.end(),
                                       [](const Pair* pair) { return CountedInProcess(*pair); });
    if (inProcess && Spawn(self, true) != 0)
        throw std::runtime_error("the run under callgrind failed (is valgrind installed?)");
    const std::map<std::string, double> totals = ReadDumps(dumps.path());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& pair = *pairs[i];
        Instructions& found = counted[pair.name];
        auto perOperation = [&](double total) { return total / pair.operations; };
        if (!pair.countsInstructions)
            continue;
        if (!IsProgramPair(pair)) {
            if (auto a = totals.find(DumpLabel(i, 'a')); a != totals.end())
                found.anchor = perOperation(a->second);
            if (auto p = totals.find(DumpLabel(i, 'p')); p != totals.end())
                found.project = perOperation(p->second);
            continue;
        }
        for (auto [side, into] :
             {std::pair{&pair.anchor, &found.anchor}, {&pair.project, &found.project}}) {
            if (!side->program)
                continue;
            PrivateFolder run;
            std::vector<std::string> command = Callgrind(run.path() / "cg.out");
            const std::vector<std::string> program = side->program();
            command.insert(command.end(), program.begin(), program.end());
            if (Spawn(command, true) == 0)
                *into = perOperation(ReadDumps(run.path()).at("end"));
        }
    }
    return counted;
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Milliseconds with three significant digits or more.
std::string Ms(double ms) {
    return Fixed(ms, ms >= 100 ? 0 : ms >= 10 ? 1 : 2);
}

std::string Grouped(double value) {
    std::string digits = Fixed(value, 0), grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string Spread(const std::vector<double>& ms) {
    const auto [low, high] = std::minmax_element(ms.begin(), ms.end());
    return Ms(Median(ms)) + " [" + Ms(*low) + "-" + Ms(*high) + "]";
}

void PrintNotes(const char* side, const std::map<std::string, double>& notes) {
    for (const auto& [name, value] : notes)
        std::printf("    %s %s = %s\n", side, name.c_str(),
                    Fixed(value, value < 100 ? 2 : 0).c_str());
}

int RunChosen(const Options& options, const std::vector<const Pair*>& chosen) {
    if (options.list) {
        for (const Pair* pair : chosen)
            std::printf("%s\n", pair->name.c_str());
        return 0;
    }
    if (!options.countInto.empty()) {
        CountPasses(chosen);
        return 0;
    }
    std::vector<Timing> timings;
    for (const Pair* pair : chosen) {
        std::fprintf(stderr, "timing %s\n", pair->name.c_str());
        timings.push_back(Time(*pair, options.rounds));
    }
    std::map<std::string, Instructions> counted;
    if (!options.timeOnly) {
        std::fprintf(stderr, "counting instructions under callgrind\n");
        counted = CountInstructions(chosen, options);
    }
    std::printf(
        "| pair | anchor ms | project ms | time ratio | instr/op anchor | project | ratio | "
        "goal |\n|---|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Pair& pair = *chosen[i];
        const Timing& t = timings[i];
        const Instructions& n = counted[pair.name];
        auto count = [](const std::optional<double>& c) {
            return c ? Grouped(*c) : std::string("-");
        };
        const std::string ratio =
            // An anchor that is all system calls (a file written and synced) counts no
            // instruction worth a ratio.
            n.anchor && n.project && *n.anchor >= 1 ? Fixed(*n.project / *n.anchor, 2)
                                                    : std::string("-");
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", pair.name.c_str(),
                    Spread(t.anchorMs).c_str(), Spread(t.projectMs).c_str(),
                    Fixed(Median(t.ratios), 2).c_str(), count(n.anchor).c_str(),
                    count(n.project).c_str(), ratio.c_str(),
                    pair.goal > 0 ? ("<= " + Fixed(pair.goal, 2)).c_str() : "");
    }
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (timings[i].anchorNotes.empty() && timings[i].projectNotes.empty())
            continue;
        std::printf("  %s:\n", chosen[i]->name.c_str());
        PrintNotes("anchor", timings[i].anchorNotes);
        PrintNotes("project", timings[i].projectNotes);
    }
    return 0;
}

}  // namespace

void Note(const std::string& name, double value) {
    if (currentNotes)
        (*currentNotes)[name] = value;
}

std::string PrivateFile(const std::string& name) {
    return (Folder().path() / name).string();
}

int Run(int argc, char** argv, const std::vector<Pair>& pairs, int defaultRounds) {
    try {
        const Options options = ParseOptions(argc, argv, defaultRounds);
        std::vector<const Pair*> chosen;
        for (const Pair& pair : pairs) {
            if (pair.name.find(options.filter) != std::string::npos)
                chosen.push_back(&pair);
        }
        return RunChosen(options, chosen);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        return 1;
    }
}

}  // namespace bench
