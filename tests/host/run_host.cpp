#include "run_host.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <thread>

#include "support/demo_database.h"
#include "support/test_store.h"

extern char** environ;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> childEnvironment(const std::vector<std::string>& changes) {
    std::map<std::string, std::string> variables;  // name -> "NAME=value"
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        variables[entry.substr(0, entry.find('='))] = entry;
    }
    std::vector<std::string> all = {"XDG_CONFIG_HOME=" + support::testConfigHome()};
    all.insert(all.end(), changes.begin(), changes.end());
    for (const std::string& change : all) {
        std::size_t equals = change.find('=');
        if (equals == std::string::npos) {
            variables.erase(change);
        } else {
            variables[change.substr(0, equals)] = change;
        }
    }
    std::vector<std::string> result;
    for (auto& [name, entry] : variables)
        result.push_back(entry);
    return result;
}

// Starts erp-host with args and the tests' environment; its streams as actions sets them.
pid_t spawnHost(const std::vector<std::string>& args, const std::vector<std::string>& env,
                posix_spawn_file_actions_t& actions) {
    std::vector<std::string> argStrings = {ZV_ERP_HOST};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = childEnvironment(env);
    std::vector<char*> envp;
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    int failed = posix_spawn(&pid, ZV_ERP_HOST, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error(std::string("cannot start ") + ZV_ERP_HOST);
    return pid;
}

void addOutputFiles(posix_spawn_file_actions_t& actions, const support::TempDir& dir) {
    posix_spawn_file_actions_addopen(&actions, 1, dir.file("host.out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, dir.file("host.err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
}

HostRun ended(pid_t pid, const support::TempDir& dir) {
    int status = 0;
    waitpid(pid, &status, 0);
    HostRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.out = readFile(dir.file("host.out"));
    run.err = readFile(dir.file("host.err"));
    return run;
}

}  // namespace

HostRun runHost(const support::TempDir& dir, const std::vector<std::string>& args,
                const std::string& input, const std::vector<std::string>& env) {
    const std::string in = dir.file("host.in");
    std::ofstream(in, std::ios::binary) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    addOutputFiles(actions, dir);
    return ended(spawnHost(args, env, actions), dir);
}

std::vector<std::string> passwordOptions(const support::TempDir& dir, const std::string& password) {
    if (!support::onServer())
        return {"--password", password};
    const std::string file = dir.file("password");
    std::ofstream(file) << password << "\n";
    return {"--password-file", file};
}

TerminalRun runHostAtTerminal(const support::TempDir& dir, const std::vector<std::string>& args,
                              const std::string& typed) {
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0)
        throw std::runtime_error("no terminal for erp-host");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, ::ptsname(terminal), O_RDWR | O_NOCTTY, 0);
    addOutputFiles(actions, dir);
    const pid_t pid = spawnHost(args, {}, actions);
    // The terminal's settings are one for both its ends.
    for (int attempt = 0; attempt < 500; ++attempt) {
        termios settings{};
        if (::tcgetattr(terminal, &settings) == 0 && (settings.c_lflag & ECHO) == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const bool typedAll =
        ::write(terminal, typed.data(), typed.size()) == static_cast<ssize_t>(typed.size());
    TerminalRun result{ended(pid, dir), {}};
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
        result.shown.append(buffer, static_cast<std::size_t>(n));
    ::close(terminal);
    if (!typedAll)
        throw std::runtime_error("cannot type at erp-host's terminal");
    return result;
}

HostProcess::HostProcess(const support::TempDir& dir, const std::vector<std::string>& args)
    : dir_(dir) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe for erp-host");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    addOutputFiles(actions, dir);
    try {
        pid_ = spawnHost(args, {}, actions);
    } catch (...) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        throw;
    }
    ::close(pipeEnds[0]);
    input_ = pipeEnds[1];
}

HostProcess::~HostProcess() {
    if (pid_ > 0)
        finish();
}

void HostProcess::type(const std::string& text) {
    if (::write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("erp-host stopped reading");
}

void HostProcess::signal(int number) {
    ::kill(pid_, number);
}

std::string HostProcess::outSoFar() const {
    return readFile(dir_.file("host.out"));
}

HostRun HostProcess::finish() {
    ::close(input_);
    input_ = -1;
    HostRun run = ended(pid_, dir_);
    pid_ = -1;
    return run;
}
