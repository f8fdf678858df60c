// SQL functions that need the session: SYSDATE, USER, UID, sequences, calls of stored functions,
// the checked write of a column value, MERGE's check that no target row is updated twice,
// and the row limit of ROWNUM conditions on bound values.
#pragma once

struct sqlite3;

namespace db {

class SessionImpl;

void registerEngineFunctions(sqlite3* db, SessionImpl* session);

}  // namespace db
