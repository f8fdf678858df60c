// The command table and the one place that turns a failure into a message and an exit
// status: "erp-host: ..." on standard error, 2 for a wrong command line, 1 for the rest. A
// first argument that names no command is the database file of the main window.
#include <exception>
#include <iostream>
#include <string_view>

#include "host/arguments.h"
#include "host/commands.h"

namespace host {
namespace {

// One row of the command table. The name is compared with the first word of the command line, the
// usage text serves both the full help and the reminder after a wrong command line, and the run
// function returns the process's exit status. An empty name marks the main window, which has no
// command word.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    int (*run)(const std::vector<std::string>& args);
};

// clang-format off
constexpr Command kCommands[] = {
    {"init", "init DB [--force] [--no-demo]",
     "create a database file with the schema and the demo data", runInit},
    {"sql",  "sql DB [--user U [--password-file F]] [-c TEXT]",
     "run SQL and PL/SQL from standard input or TEXT (as the administrator without --user)", runSql},
    {"run",  "run DB --module NAME --export EXPORT [--modal] [--language N] [--company N]\n"
             "      [--user U [--password-file F]] [--screenshot FILE.png] [--clock-offset DAYS]",
     "open one module window as the main window would, without it", runRun},
    {"jobs", "jobs DB",
     "run the due jobs of the database's job queue once (for a timer)", runJobs},
};
// clang-format on

constexpr Command kMainWindow = {"", "[DB]",
                                 "the main window on DB, or on the settings' database, or on "
                                 "the demo database (created on first use)",
                                 runGui};

void printUsage(std::ostream& out) {
    out << "usage:\n  erp-host " << kMainWindow.usage << "\n      " << kMainWindow.summary << "\n";
    for (const Command& command : kCommands) {
        out << "  erp-host " << command.usage << "\n      " << command.summary << "\n";
    }
    out << "DB is a database file or a server's URI without password\n"
           "(postgresql://host/zevra, postgresql:///zevra?host=/run/zevra&user=ana)\n"
           "the password of --user comes from --password-file F (its first line), the\n"
           "environment variable ZEVRA_PASSWORD, or a prompt on a terminal; --password P also\n"
           "works for a file, but every local user can read a command line\n";
}

// The match is exact and case-sensitive; null tells the caller that the word is no command.
const Command* findCommand(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

}  // namespace

// Chooses the command, strips its name from the arguments and runs it, turning exceptions into
// exit statuses. Help is recognised only as the first word; anywhere else it goes to the command's
// own parser.
int runCommandLine(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        printUsage(std::cout);
        return 0;
    }
    const Command* command = args.empty() ? &kMainWindow : findCommand(args[0]);
    // With no arguments the command is already the main window, so args[0] exists whenever command
    // is null here. A leading dash is refused rather than taken for a database name.
    if (!command && args[0].starts_with("-")) {
        std::cerr << "erp-host: unknown option " << args[0] << "\n";
        printUsage(std::cerr);
        return 2;
    }
    // A command name wins over a file of the same name: "init" runs the command, while "./init"
    // matches no row and is opened as a database.
    if (!command)
        command = &kMainWindow;
    std::string prefix = "erp-host";
    if (!command->name.empty())
        prefix += " " + std::string(command->name);
    try {
        // For the main window the first word is the database and must stay; for a command it is
        // the name and is dropped. So "sql demo.db -c X" passes on "demo.db", "-c" and "X".
        auto first = args.begin() + (command == &kMainWindow ? 0 : 1);
        return command->run({first, args.end()});
    } catch (const UsageError& e) {
        // The prefix names the command, as in "erp-host sql: ...", and only that command's usage
        // follows, not the whole help.
        std::cerr << prefix << ": " << e.what() << "\n"
                  << "usage: erp-host " << command->usage << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << prefix << ": " << e.what() << "\n";
        return 1;
    }
}

}  // namespace host
