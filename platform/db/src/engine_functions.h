// SQL functions that need the session: SYSDATE, USER, sequences, calls of stored functions and
// the checked write of a column value.
#pragma once

struct sqlite3;

namespace db {

class SessionImpl;

void registerEngineFunctions(sqlite3* db, SessionImpl* session);

}  // namespace db
