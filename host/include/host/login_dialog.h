// The host's login: user and password, proposed for the demo user from the host settings.
// Refused logins are shown with the database's Portuguese sentence for them and asked again.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "host/module_host.h"

namespace db {
class Session;
}

namespace host {

struct LoggedIn {
    Login login;
    std::unique_ptr<db::Session> session;
};

// Empty when the user cancels.
std::optional<LoggedIn> askLogin(const std::string& database, const Login& proposed);

}  // namespace host
