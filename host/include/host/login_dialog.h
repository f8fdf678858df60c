// The host's login: user and password, proposed for the demo user from the host settings.
// Refused logins are shown with the database's Portuguese sentence for them and asked again.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "host/database_location.h"
#include "host/module_host.h"
#include "host/settings.h"

namespace db {
class Session;
}

namespace host {

struct LoggedIn {
    Login login;
    std::unique_ptr<db::Session> session;
};

// What the login window proposes: the settings' user, with the demo password on a file; on a
// server, whose accounts are the company's, the buyer types their own password.
Login proposedLogin(const DatabaseLocation& database, const HostSettings& settings);

// Empty when the user cancels.
std::optional<LoggedIn> askLogin(const std::string& database, const Login& proposed);

}  // namespace host
