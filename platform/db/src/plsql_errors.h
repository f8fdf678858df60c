// The errors of the block interpreter, one constructor each so that every text reads as the
// server writes it. What the server's PL/SQL compiler would refuse comes as ORA-06550 with
// the position first: "line 2, column 3:\nPLS-00201: identifier 'V_X' must be declared".
#pragma once

#include <string>

#include "ast.h"
#include "db/error.h"

namespace db::plsql {

// An error the server finds when it compiles the block, before anything runs: a name that
// is not declared, a table that does not exist in embedded SQL. No handler of the block
// sees it.
class CompileError : public OraError {
  public:
    explicit CompileError(const OraError& error) : OraError(error) {}
};

}  // namespace db::plsql

namespace db::plsql::errors {

CompileError notDeclared(const std::string& name, sql::Pos pos);           // PLS-00201
CompileError componentNotDeclared(const std::string& name, sql::Pos pos);  // PLS-00302
CompileError notAssignable(const std::string& name, sql::Pos pos);         // PLS-00363
CompileError wrongArguments(const std::string& routine, sql::Pos pos);     // PLS-00306
CompileError positionalAfterNamed(sql::Pos pos);                           // PLS-00312
CompileError notProcedure(const std::string& routine, sql::Pos pos);       // PLS-00221
CompileError duplicateDeclaration(const std::string& name, sql::Pos pos);  // PLS-00371
CompileError constantWithoutValue(const std::string& name, sql::Pos pos);  // PLS-00322
CompileError notNullWithoutValue(sql::Pos pos);                            // PLS-00218
CompileError stringLengthRange(sql::Pos pos);                              // PLS-00215
CompileError wrongType(sql::Pos pos);                                      // PLS-00382
CompileError exitOutsideLoop(sql::Pos pos);                                // PLS-00376
CompileError exitLabelNotLoop(const std::string& label, sql::Pos pos);     // PLS-00373
CompileError raiseOutsideHandler(sql::Pos pos);                            // PLS-00367
CompileError returnWithValue(sql::Pos pos);                                // PLS-00372

OraError unhandledUserException();    // ORA-06510
OraError numericOrValue();            // ORA-06502 without detail
OraError uniqueViolated();            // ORA-00001, as RAISE DUP_VAL_ON_INDEX gives it
OraError divisorIsZero();             // ORA-01476
OraError bufferTooSmall();            // ORA-06502
OraError numberPrecisionTooLarge();   // ORA-06502
OraError characterToNumber();         // ORA-06502
OraError nullStatementText();         // ORA-06535
CompileError tooManyValues();         // ORA-00913
CompileError notEnoughValues();       // ORA-00947
OraError notAllVariablesBound();      // ORA-01008
OraError bindVariableDoesNotExist();  // ORA-01006
// A tree the parser would never build: "ORA-06544: PL/SQL: internal error, arguments: [...]".
OraError malformed(const std::string& what, sql::Pos pos);

}  // namespace db::plsql::errors
