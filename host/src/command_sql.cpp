// erp-host sql DB [--user U [--password-file F]] [-c TEXT]: the database console on DB, logged
// in as U (login_arguments.h), or as the file's owner (the administrator) without --user; the
// script is TEXT or, without -c, standard input. Exit status 1 after the first failing statement;
// Ctrl+C cancels the statement running (console_cancel.h).
#include <filesystem>
#include <iostream>

#include "database/database.h"
#include "host/arguments.h"
#include "host/commands.h"
#include "host/console.h"
#include "host/console_cancel.h"
#include "host/database_location.h"
#include "host/login_arguments.h"

namespace host {
namespace {

std::unique_ptr<db::Session> openSession(const DatabaseLocation& database,
                                         const Arguments& arguments) {
    const std::optional<Login> login = loginFromArguments(arguments, database);
    // Opening a missing file would create an empty one.
    if (!database.server && !std::filesystem::exists(database.text))
        throw rtl::Exception("no database file " + database.text);
    if (!login)
        return db::Session::openAsOwner(database.text);
    return db::Session::login(database.text, login->user, login->password);
}

}  // namespace

int runSql(const std::vector<std::string>& args) {
    Arguments arguments(args, {kUserOption, kPasswordOption, kPasswordFileOption, {"-c", true}});
    const DatabaseLocation database = databaseLocation(arguments.single("database"));
    database::registerRoutines();
    std::unique_ptr<db::Session> session = openSession(database, arguments);

    ConsoleCancel cancel(*session);
    Console console(*session, std::cout, std::cerr);
    auto text = arguments.value("-c");
    bool succeeded = text ? console.run(*text) : console.run(std::cin);
    return succeeded ? 0 : 1;
}

}  // namespace host
