/* The handle through which the host hands its open database session to a module (the second
 * argument of DBSync). It is an opaque pointer to the host's db::Session; host and modules
 * share the database library, so the session crosses the library boundary as is. */
#ifndef ZV_DB_HOST_SESSION_H
#define ZV_DB_HOST_SESSION_H

#include "db/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct zv_db_session zv_db_session;

/* The database file the session is open on, and the user logged in; NULL for a NULL handle. */
ZV_DB_API const char* zv_db_session_path(const zv_db_session* handle);
ZV_DB_API const char* zv_db_session_user(const zv_db_session* handle);

#ifdef __cplusplus
}

namespace db {
class Session;
inline zv_db_session* toHandle(Session* session) {
    return reinterpret_cast<zv_db_session*>(session);
}
inline Session* fromHandle(zv_db_session* handle) {
    return reinterpret_cast<Session*>(handle);
}
}  // namespace db
#endif

#endif
