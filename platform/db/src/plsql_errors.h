// The errors of the block interpreter that the server's PL/SQL compiler would report: they
// come as ORA-06550 with the position first,
// "line 2, column 3:\nPLS-00201: identifier 'V_X' must be declared".
#pragma once

#include <string>

#include "ast.h"
#include "error_internal.h"

namespace db::plsql {

// An error the server finds when it compiles the block, before anything runs: a name that
// is not declared, a table that does not exist in embedded SQL. No handler of the block
// sees it.
class CompileError : public OraError {
  public:
    explicit CompileError(const OraError& error) : OraError(error) {}
};

// A compiler message of the table at a position of the block.
CompileError compileError(const errors::Message& message, sql::Pos pos);

// A tree the parser would never build: "ORA-06544: PL/SQL: internal error, arguments: [...]".
OraError malformed(const std::string& what, sql::Pos pos);

}  // namespace db::plsql
