// The engine's functions installed in a database of the server, in schema zevra_engine.
#pragma once

namespace db::server {

class ServerConnection;

// Creates the ora_* functions the server dialect's statements call, with the names and
// argument order of the file's.
void installServerFunctions(ServerConnection& connection);

}  // namespace db::server
