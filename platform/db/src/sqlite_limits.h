// SQLite's own limits on a statement (nesting, compound queries, joined tables, arguments) and
// on a value, which a translated statement may reach where the server's SQL has none, and
// SQLite's other refusals of a statement that the server names with an error of its own.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Raises the ORA error that names the limit when SQLite's message tells of one; returns
// otherwise, for the caller's own error.
void raiseIfSqliteLimit(sqlite3* db, const std::string& message);

// ORA-01731 for SQLite's "view ... is circularly defined", ORA-00934 for its "misuse of
// aggregate"; returns otherwise.
void raiseIfRefusedStatement(const std::string& message);

// The error of a value SQLite would not take as a parameter (result code rc): ORA-22813 naming
// the largest value it stores when the value of `bytes` bytes is larger.
[[noreturn]] void raiseBindFailure(sqlite3_stmt* statement, int rc, std::uint64_t bytes);

}  // namespace db
