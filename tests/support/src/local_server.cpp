/*
 * Runs the cluster script through runProgram and turns the result into a string or an exception;
 * it also swaps the database name inside a socket URI by text search.
 */
#include "local_server.h"

#include <stdexcept>

#include "support/run_program.h"

namespace support {

std::string localServer(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {ZV_LOCAL_SERVER};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ProgramRun run = runProgram(command);
    if (!run.succeeded) {
        std::string words;
        for (const std::string& word : command)
            words += (words.empty() ? "" : " ") + word;
        throw std::runtime_error(words + " failed:\n" + run.output);
    }
    // Just one line break goes, so a printed URI can be used as it stands.
    if (!run.output.empty() && run.output.back() == '\n')
        run.output.pop_back();
    return run.output;
}

// "postgresql:///postgres?host=…" -> "postgresql:///DATABASE?host=…"
std::string withDatabase(const std::string& uri, std::string_view database) {
    const std::size_t start = uri.find("///");
    const std::size_t end = uri.find('?');
    if (start == std::string::npos || end == std::string::npos || end < start)
        throw std::runtime_error("not a URI of a cluster's socket: " + uri);
    return uri.substr(0, start + 3) + std::string(database) + uri.substr(end);
}

}  // namespace support
