// SQLite's limit messages as the engine's errors. One design decision: the limit is named
// with SQLite's own words and, where they give no number, the number SQLite holds, so that
// SELECT ... UNION ALL ... with 501 members reads "ORA-22813: operand value exceeds system
// limits: too many terms in compound SELECT (at most 500)"; too many arguments of one
// function is the server's own ORA-00939.
#include "sqlite_limits.h"

#include <sqlite3.h>

#include <string_view>

#include "error_internal.h"

namespace db {
namespace {

struct LimitMessage {
    std::string_view start;  // how SQLite's message begins
    int limit;               // the SQLITE_LIMIT_ whose number to add, or -1
    std::string_view note = {};
};

constexpr LimitMessage kLimitMessages[] = {
    {"parser stack overflow", -1, " (sub-queries or parentheses nested too deeply)"},
    {"Expression tree is too large", -1},  // its number is in the message
    {"too many terms in compound SELECT", SQLITE_LIMIT_COMPOUND_SELECT},
    {"at most ", -1},  // "at most 64 tables in a join"
    {"too many FROM clause terms", -1},
    {"too many columns", SQLITE_LIMIT_COLUMN},
    {"too many terms in", SQLITE_LIMIT_COLUMN},  // ORDER BY, GROUP BY
    {"too many SQL variables", SQLITE_LIMIT_VARIABLE_NUMBER},
    {"too many references to", -1},
    {"LIKE or GLOB pattern too complex", SQLITE_LIMIT_LIKE_PATTERN_LENGTH},
    {"string or blob too big", SQLITE_LIMIT_LENGTH},
    {"statement too long", SQLITE_LIMIT_SQL_LENGTH},
};

}  // namespace

void raiseIfSqliteLimit(sqlite3* db, const std::string& message) {
    if (message.starts_with("too many arguments on function"))
        throw errors::oraError<939>();
    if (message == "integer overflow")
        throw errors::oraError<1426>();
    for (const LimitMessage& m : kLimitMessages) {
        if (!message.starts_with(m.start))
            continue;
        std::string detail = ": " + message + std::string(m.note);
        if (m.limit >= 0)
            detail += " (at most " + std::to_string(sqlite3_limit(db, m.limit, -1)) + ")";
        throw errors::oraError<22813>(detail);
    }
}

void raiseIfRefusedStatement(const std::string& message) {
    if (message.starts_with("view ") && message.ends_with(" is circularly defined"))
        throw errors::oraError<1731>();
    // An aggregate where no aggregate may stand, also one of an outer query's columns inside
    // a sub-query of that query's WHERE, which makes it the outer query's.
    if (message.starts_with("misuse of aggregate"))
        throw errors::oraError<934>();
}

void raiseBindFailure(sqlite3_stmt* statement, int rc, std::uint64_t bytes) {
    sqlite3* db = sqlite3_db_handle(statement);
    if (rc == SQLITE_TOOBIG)
        throw errors::valueTooLarge(bytes, sqlite3_limit(db, SQLITE_LIMIT_LENGTH, -1));
    throw errors::internalError({"bind", sqlite3_errstr(rc)});
}

}  // namespace db
