// Opening a connection to the server and telling why one was refused. libpq keeps no error
// fields of a connection that failed, only its message; the verbose message names the
// server's SQLSTATE ("FATAL:  3D000: database ..."), the same in every language of the
// server, which tells a refused password from a missing database.
#pragma once

struct pg_conn;

namespace db::server {

// As PQconnectdbParams, the connect_timeout of the parameters bounding the whole start. A
// password the server refuses (an unknown role is refused alike) is ORA-01017; anything else
// that keeps the connection from starting (no server there, no such database, a door of the
// server closed) is ORA-12154 naming database, folder and port and why, never the parameters,
// which may hold a password.
pg_conn* openConnection(const char* const* keywords, const char* const* values);

}  // namespace db::server
