// SQL functions that need the session: SYSDATE, USER, sequences, calls of stored functions,
// the checked write of a column value, and division with the server's zero check.
#pragma once

struct sqlite3;

namespace db {

class SessionImpl;

void registerEngineFunctions(sqlite3* db, SessionImpl* session);

}  // namespace db
