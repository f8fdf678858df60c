// The engine's SQL functions on the server store: the ora_* functions the translator writes,
// as SQL and PL/pgSQL functions over the server's own types (NUMBER numeric, DATE
// timestamp(0), text, bytea) in the schema zevra_engine, with the file's answers and error
// texts. They read the session's formats from the settings zevra.nls_date_format and
// zevra.nls_numeric_characters (the engine's defaults when unset):
//   SET zevra.nls_numeric_characters = '.,';
//   SELECT zevra_engine.ora_to_char_number(1.5)   -> '1.5'
// An error is raised under SQLSTATE ZV000 with the full "ORA-nnnnn: text" as its message,
// which the store reads back as that OraError.
#pragma once

namespace db::server {

class ServerConnection;

// Creates or replaces every function, so a second install on the same database succeeds and
// brings an older one up to date.
void installServerFunctions(ServerConnection& connection);

}  // namespace db::server
