// The interpreter's compile errors and its internal error, positioned in the block.
#include "plsql_errors.h"

namespace db::plsql {

CompileError compileError(const errors::Message& message, sql::Pos pos) {
    return CompileError(errors::syntax(message, pos.line, pos.column));
}

OraError malformed(const std::string& what, sql::Pos pos) {
    const std::string where =
        "line " + std::to_string(pos.line) + ", column " + std::to_string(pos.column);
    return errors::oraError<6544>(errors::argumentList({what, where}));
}

}  // namespace db::plsql
