// SQLite's own limits on a statement (nesting, compound queries, joined tables, arguments),
// which a translated statement may reach where the server's SQL has none.
#pragma once

#include <string>

struct sqlite3;

namespace db {

// Raises the ORA error that names the limit when SQLite's message tells of one; returns
// otherwise, for the caller's own error.
void raiseIfSqliteLimit(sqlite3* db, const std::string& message);

}  // namespace db
