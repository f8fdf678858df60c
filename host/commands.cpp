// The command table and the one place that turns a failure into a message and an exit
// status: "erp-host: ..." on standard error, 2 for a wrong command line, 1 for the rest.
#include <exception>
#include <iostream>
#include <string_view>

#include "arguments.h"
#include "commands.h"

namespace host {
namespace {

// One row of the table: usage serves both the full help and the message after a wrong command
// line, and run receives the arguments without the command's name.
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
    {"sql",  "sql DB [--user U --password P] [-c TEXT]",
     "run SQL and PL/SQL from standard input or TEXT (as the administrator without --user)", runSql},
};
// clang-format on

void printUsage(std::ostream& out) {
    out << "usage:\n";
    for (const Command& command : kCommands) {
        out << "  erp-host " << command.usage << "\n      " << command.summary << "\n";
    }
}

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown name.
const Command* findCommand(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

}  // namespace

int runCommandLine(int argc, char** argv) {
    // Skips the program's name, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    // The empty test comes first, which keeps args[0] valid. Help that was asked for goes to
    // standard output with status 0; a missing command prints the same text to standard error with
    // status 2.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        printUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    const Command* command = findCommand(args[0]);
    if (!command) {
        std::cerr << "erp-host: unknown command " << args[0] << "\n";
        printUsage(std::cerr);
        return 2;
    }
    try {
        return command->run({args.begin() + 1, args.end()});
    } catch (const UsageError& e) {
        // This handler stands before the general one because the first match wins; it adds the
        // command's usage line.
        std::cerr << "erp-host " << command->name << ": " << e.what() << "\n"
                  << "usage: erp-host " << command->usage << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "erp-host " << command->name << ": " << e.what() << "\n";
        return 1;
    }
}

}  // namespace host
