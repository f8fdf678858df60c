// Until the functions land, a database of the server gets none: plain statements, which call
// no engine function, run without them.
#include "server_functions.h"

namespace db::server {

void installServerFunctions(ServerConnection&) {}

}  // namespace db::server
