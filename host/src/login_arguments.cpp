/*
 * Works out the login from the command line. The first source present gives the password:
 * --password, --password-file, the environment variable, then the terminal. Options that
 * contradict each other are refused before a file is read or a prompt shown.
 */
#include "host/login_arguments.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace host {
namespace {

constexpr const char* kPasswordVariable = "ZEVRA_PASSWORD";

std::string firstLineOf(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw rtl::Exception("cannot read the password file " + path);
    std::string line;
    std::getline(in, line);
    // A file with CRLF line ends leaves the '\r' on the line: "zevra\r\n" must give "zevra". An
    // empty file gives an empty password, not an error.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// Read from the terminal with its echo off, so that the password is never shown.
std::string prompted(const std::string& user) {
    std::cerr << "Senha de " << user << ": " << std::flush;
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    // Only ECHO is cleared in the copy, so line editing still works; saved restores the terminal
    // afterwards.
    termios silent = saved;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    std::string line;
    std::getline(std::cin, line);
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // The Enter key was not echoed either, so the line is ended here.
    std::cerr << "\n";
    return line;
}

}  // namespace

std::optional<Login> loginFromArguments(const Arguments& arguments,
                                        const DatabaseLocation& database) {
    const auto user = arguments.value("--user");
    const auto password = arguments.value("--password");
    const auto file = arguments.value("--password-file");
    if (!user) {
        if (password || file)
            throw UsageError("--password and --password-file go with --user");
        // No login named is not an error: the caller decides what to do.
        return std::nullopt;
    }
    if (password && database.server)
        throw UsageError(
            "a server's password is not taken from the command line: "
            "--password-file FILE, " +
            std::string(kPasswordVariable) + " or the prompt");
    if (password && file)
        throw UsageError("--password and --password-file exclude each other");
    if (password)
        return Login{*user, *password};
    if (file)
        return Login{*user, firstLineOf(*file)};
    // A variable that is set but empty counts as an empty password and prevents the prompt.
    if (const char* fromEnvironment = std::getenv(kPasswordVariable))
        return Login{*user, fromEnvironment};
    // Piped input is not taken for a password; without a terminal the call fails.
    if (isatty(STDIN_FILENO))
        return Login{*user, prompted(*user)};
    throw UsageError("--user " + *user + " needs a password: --password-file FILE, " +
                     kPasswordVariable + " or a terminal to ask on");
}

}  // namespace host
