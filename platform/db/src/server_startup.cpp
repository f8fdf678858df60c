#include "server_startup.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "error_internal.h"

namespace db::server {
namespace {

constexpr std::string_view kRefusedPassword = "28P01";

// The connect_timeout that libpq would apply; none when it is not set.
std::optional<std::chrono::seconds> timeoutOf(PGconn* connection) {
    int seconds = 0;
    PQconninfoOption* options = PQconninfo(connection);
    for (PQconninfoOption* option = options; option && option->keyword; ++option) {
        if (std::strcmp(option->keyword, "connect_timeout") == 0 && option->val)
            seconds = std::atoi(option->val);
    }
    PQconninfoFree(options);
    if (seconds <= 0)
        return std::nullopt;
    return std::chrono::seconds(std::max(seconds, 2));  // libpq's least
}

// Polls the start to its end; what stopped it before (the time running out, the wait
// failing), or nothing.
std::string finishStart(PGconn* connection) {
    const auto timeout = timeoutOf(connection);
    const auto deadline =
        std::chrono::steady_clock::now() + timeout.value_or(std::chrono::seconds(0));
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (state == PGRES_POLLING_READING || state == PGRES_POLLING_WRITING) {
        pollfd socket{PQsocket(connection),
                      static_cast<short>(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        int wait = -1;
        if (timeout) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return "timeout expired";
            wait = static_cast<int>(left.count());
        }
        if (::poll(&socket, 1, wait) < 0 && errno != EINTR)
            return std::string("waiting for the server: ") + std::strerror(errno);
        state = PQconnectPoll(connection);  // which waits on, as long as nothing came
    }
    return {};
}

// Where "SEVERITY:  CODE: " has the code in the verbose message; npos when the server
// refused nothing (no server there, or the client gave up before it answered).
std::size_t stateAt(std::string_view message) {
    constexpr std::string_view kCodeChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t at = message.find(":  "); at != std::string_view::npos;
         at = message.find(":  ", at + 1)) {
        const std::string_view code = message.substr(at + 3, 7);
        if (code.size() == 7 && code.substr(5) == ": " &&
            code.substr(0, 5).find_first_not_of(kCodeChars) == std::string_view::npos)
            return at + 3;
    }
    return std::string_view::npos;
}

// "zevra on /run/zv port 5432"
std::string targetOf(const PGconn* connection) {
    auto text = [](const char* value) { return std::string(value ? value : ""); };
    return text(PQdb(connection)) + " on " + text(PQhost(connection)) + " port " +
           text(PQport(connection));
}

}  // namespace

pg_conn* openConnection(const char* const* keywords, const char* const* values) {
    PGconn* connection = PQconnectStartParams(keywords, values, 1);
    if (!connection)
        throw errors::internalError({"server connection", "out of memory"});
    std::string stopped;
    if (PQstatus(connection) != CONNECTION_BAD) {
        PQsetErrorVerbosity(connection, PQERRORS_VERBOSE);
        stopped = finishStart(connection);
    }
    if (stopped.empty() && PQstatus(connection) == CONNECTION_OK) {
        PQsetErrorVerbosity(connection, PQERRORS_DEFAULT);
        return connection;
    }
    std::string message = stopped.empty() ? PQerrorMessage(connection) : stopped;
    const std::string target = targetOf(connection);
    PQfinish(connection);
    const std::size_t state = stateAt(message);
    if (state != std::string::npos) {
        if (std::string_view(message).substr(state, 5) == kRefusedPassword)
            throw errors::oraError<1017>();
        // As the default verbosity writes it: the server's message without its code and the
        // lines of detail after it.
        const std::size_t end = message.find('\n', state);
        message = message.substr(0, state) + message.substr(state + 7, end - state - 7);
    }
    while (!message.empty() && message.back() == '\n')
        message.pop_back();
    throw errors::oraError<12154>(target + "\n" + message);
}

}  // namespace db::server
