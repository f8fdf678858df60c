// The server store's errors as the engine's: one table from PostgreSQL's SQLSTATE to the ORA
// number the windows and routines expect, its details taken from the fields the server
// reports, and the server's own message kept beside the ORA text (OraError::account),
// so that a window shows the text the file gives:
//   23505 on constraint "t_pkey" of schema "public"
//   -> ORA-00001: unique constraint (public.t_pkey) violated
//      (the server's: duplicate key value violates unique constraint "t_pkey")
#pragma once

#include <string>
#include <string_view>

#include "db/error.h"

namespace db::server {

// The SQLSTATE under which the engine's own functions on the server raise their ORA errors.
inline constexpr std::string_view kEngineSqlState = "ZV000";
// The SQLSTATE under which ora_client, told to, refuses a row it has no answer for, with
// "call:{arguments}" as the message; the session computes the answer and runs again.
inline constexpr std::string_view kClientAnswerSqlState = "ZV001";

struct MissingClientAnswer {
    int call = 0;
    std::string arguments;  // the text array of the arguments
};

enum class WriteKind { None, Insert, Update, Delete };

// What a statement writes, as the engine's translation knows it. The server names the
// referencing table for both sides of a broken foreign key and one SQLSTATE for a NULL put
// into a mandatory column, where the ORA numbers tell an insert from an update or delete.
struct StatementWrites {
    WriteKind kind = WriteKind::None;
    std::string table;  // "schema.table" as the server names them
};

// What the server reported about a failed statement.
struct ServerError {
    std::string sqlState;
    std::string message;  // the primary message
    std::string schema, table, column, constraint;
    int position = 0;  // of the offending token, in characters of the statement from 1; 0: none
};

OraError oraErrorOf(const ServerError& error, std::string_view statement,
                    const StatementWrites& writes);

// The connection went away while a call used it (ORA-03113), or a call found it gone
// (ORA-03114); `why` is the client library's account of it.
OraError connectionLost(std::string_view why);
OraError notConnected(std::string_view why);

}  // namespace db::server
