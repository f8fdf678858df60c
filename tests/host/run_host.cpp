#include "run_host.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "support/demo_database.h"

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

}  // namespace

HostRun runHost(const support::TempDir& dir, const std::vector<std::string>& args,
                const std::string& input, const std::vector<std::string>& env) {
    const std::string in = dir.file("host.in"), out = dir.file("host.out"),
                      err = dir.file("host.err");
    std::ofstream(in, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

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
    int status = 0;
    waitpid(pid, &status, 0);

    HostRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(out);
    run.err = readFile(err);
    return run;
}
