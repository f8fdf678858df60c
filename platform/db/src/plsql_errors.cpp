// The interpreter's error texts as the server writes them.
#include "plsql_errors.h"

#include "error_internal.h"

namespace db::plsql::errors {
namespace {

CompileError compile(const std::string& message, sql::Pos pos) {
    return CompileError(db::errors::syntax(message, pos.line, pos.column));
}

}  // namespace

CompileError notDeclared(const std::string& name, sql::Pos pos) {
    return compile("PLS-00201: identifier '" + name + "' must be declared", pos);
}
CompileError componentNotDeclared(const std::string& name, sql::Pos pos) {
    return compile("PLS-00302: component '" + name + "' must be declared", pos);
}
CompileError notAssignable(const std::string& name, sql::Pos pos) {
    return compile("PLS-00363: expression '" + name + "' cannot be used as an assignment target",
                   pos);
}
CompileError wrongArguments(const std::string& routine, sql::Pos pos) {
    return compile("PLS-00306: wrong number or types of arguments in call to '" + routine + "'",
                   pos);
}
CompileError positionalAfterNamed(sql::Pos pos) {
    return compile(
        "PLS-00312: a positional parameter association may not follow a named association", pos);
}
CompileError notProcedure(const std::string& routine, sql::Pos pos) {
    return compile("PLS-00221: '" + routine + "' is not a procedure or is undefined", pos);
}
CompileError duplicateDeclaration(const std::string& name, sql::Pos pos) {
    return compile("PLS-00371: at most one declaration for '" + name + "' is permitted", pos);
}
CompileError constantWithoutValue(const std::string& name, sql::Pos pos) {
    return compile("PLS-00322: declaration of a constant '" + name +
                       "' must contain an initialization assignment",
                   pos);
}
CompileError notNullWithoutValue(sql::Pos pos) {
    return compile("PLS-00218: a variable declared NOT NULL must have an initialization assignment",
                   pos);
}
CompileError stringLengthRange(sql::Pos pos) {
    return compile("PLS-00215: String length constraints must be in range (1 .. 32767)", pos);
}
CompileError wrongType(sql::Pos pos) {
    return compile("PLS-00382: expression is of wrong type", pos);
}
CompileError exitOutsideLoop(sql::Pos pos) {
    return compile("PLS-00376: illegal EXIT/CONTINUE statement; it must appear inside a loop", pos);
}
CompileError exitLabelNotLoop(const std::string& label, sql::Pos pos) {
    return compile("PLS-00373: EXIT label '" + label + "' must label a LOOP statement", pos);
}
CompileError raiseOutsideHandler(sql::Pos pos) {
    return compile(
        "PLS-00367: a RAISE statement with no exception name must be inside an exception handler",
        pos);
}
CompileError returnWithValue(sql::Pos pos) {
    return compile("PLS-00372: In a procedure, RETURN statement cannot contain an expression", pos);
}

OraError unhandledUserException() {
    return OraError(6510, "PL/SQL: unhandled user-defined exception");
}
OraError numericOrValue() {
    return OraError(6502, "PL/SQL: numeric or value error");
}
OraError uniqueViolated() {
    return OraError(1, "unique constraint (.) violated");
}
OraError divisorIsZero() {
    return OraError(1476, "divisor is equal to zero");
}
OraError bufferTooSmall() {
    return db::errors::valueError("character string buffer too small");
}
OraError numberPrecisionTooLarge() {
    return db::errors::valueError("number precision too large");
}
OraError characterToNumber() {
    return db::errors::valueError("character to number conversion error");
}
OraError nullStatementText() {
    return OraError(6535, "statement string in EXECUTE IMMEDIATE is NULL or 0 length");
}
CompileError tooManyValues() {
    return CompileError(OraError(913, "too many values"));
}
CompileError notEnoughValues() {
    return CompileError(OraError(947, "not enough values"));
}
OraError notAllVariablesBound() {
    return OraError(1008, "not all variables bound");
}
OraError bindVariableDoesNotExist() {
    return OraError(1006, "bind variable does not exist");
}
OraError malformed(const std::string& what, sql::Pos pos) {
    return OraError(6544, "PL/SQL: internal error, arguments: [" + what + "], [line " +
                              std::to_string(pos.line) + ", column " + std::to_string(pos.column) +
                              "]");
}

}  // namespace db::plsql::errors
