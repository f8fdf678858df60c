// The login a command takes from its arguments. A password on the command line is readable by
// every local user (ps, /proc), so --user takes its password, in this order, from
// --password-file FILE (its first line), the environment variable ZEVRA_PASSWORD, or a prompt
// without echo when standard input is a terminal; --password P still works for scripts that
// accept the risk, on a file only: a server's login never takes its password from a command line.
//     erp-host sql demo.db --user ANA --password-file ~/.zevra-ana
#pragma once

#include <optional>

#include "host/arguments.h"
#include "host/database_location.h"
#include "host/module_host.h"

namespace host {

// The options a command that logs in declares.
inline constexpr OptionSpec kUserOption{"--user", true};
inline constexpr OptionSpec kPasswordOption{"--password", true};
inline constexpr OptionSpec kPasswordFileOption{"--password-file", true};

// Empty without --user; a password option without --user, or --user without any way to a
// password, is a usage error.
std::optional<Login> loginFromArguments(const Arguments& arguments,
                                        const DatabaseLocation& database);

}  // namespace host
