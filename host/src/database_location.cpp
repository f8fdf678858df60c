/*
 * Sorts a database argument into file path or server URI, and refuses a URI that carries a
 * password.
 */
#include "host/database_location.h"

#include <string_view>

#include "db/session.h"
#include "host/arguments.h"

namespace host {
namespace {

bool namesPassword(std::string_view uri) {
    std::string_view rest = uri.substr(uri.find("://") + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?"));
    if (const auto at = authority.rfind('@');
        at != std::string_view::npos && authority.substr(0, at).find(':') != std::string_view::npos)
        return true;
    const auto query = rest.find('?');
    if (query == std::string_view::npos)
        return false;
    std::string_view parameters = rest.substr(query + 1);
    while (!parameters.empty()) {
        const std::string_view parameter = parameters.substr(0, parameters.find('&'));
        if (parameter.substr(0, parameter.find('=')) == "password")
            return true;
        // The last parameter has no '&' behind it, so size + 1 would run past the end of the view.
        parameters.remove_prefix(std::min(parameters.size(), parameter.size() + 1));
    }
    return false;
}

}  // namespace

DatabaseLocation databaseLocation(const std::string& argument) {
    if (!db::Session::isServerLocation(argument))
        return {argument, false};
    if (namesPassword(argument))
        throw UsageError(
            "a database URI names no password: give it with --password-file, "
            "ZEVRA_PASSWORD or at the prompt");
    return {argument, true};
}

}  // namespace host
