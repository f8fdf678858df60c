// The translator turns one parsed Oracle statement into the SQL of a store (SQLite on the
// file, PostgreSQL on the server: dialect.h). It resolves every name against the catalog
// (columns, sequences, stored functions, and, inside blocks, variables), infers the Oracle
// type of each expression, and inserts the conversions the server would make implicitly:
// '18/12/2026' compared with a DATE column becomes ora_implicit_date('18/12/2026'), a value
// written to NUMBER(15,2) passes ora_store.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ast.h"
#include "catalog.h"
#include "db/types.h"
#include "dialect.h"

namespace db {

// A value that the statement takes as a parameter: a bind of the caller (":NAME") or, inside
// a block, a variable of the block. Each distinct slot is one "?N" (or "$N") parameter.
struct ExternalRef {
    int slot = -1;
    ColumnInfo type;
};

// A call of a block's own function in an expression: function(constants..., args...), the
// constants and the order of the arguments being the block's business.
struct ExternalCall {
    std::string function;
    std::vector<std::string> constants;
    std::vector<const sql::Expr*> args;
    ColumnInfo type;  // of the result
};

// Resolves the names a block adds to its SQL. Top-level SQL has only binds.
class ExternalResolver {
  public:
    virtual ~ExternalResolver() = default;
    virtual std::optional<ExternalRef> bind(const std::string& name) = 0;
    // A variable, record field (R.COL) or cursor attribute (SQL%ROWCOUNT: parts {"SQL"},
    // attribute "ROWCOUNT"); nullopt when the name is no variable.
    virtual std::optional<ExternalRef> variable(const std::vector<std::string>& parts) = 0;
    virtual std::optional<ExternalRef> attribute(const std::vector<std::string>& parts,
                                                 const std::string& attribute) = 0;
    // A function of the block, called with or without arguments; nullopt for other names.
    virtual std::optional<ExternalCall> call(const sql::Expr&) { return std::nullopt; }
};

// Binds of a top-level statement: distinct names, in order of first appearance.
class BindNames : public ExternalResolver {
  public:
    BindNames() = default;
    // Slots follow the given order (the names in the statement's text).
    explicit BindNames(std::vector<std::string> names) : names_(std::move(names)) {}
    std::optional<ExternalRef> bind(const std::string& name) override;
    std::optional<ExternalRef> variable(const std::vector<std::string>&) override {
        return std::nullopt;
    }
    std::optional<ExternalRef> attribute(const std::vector<std::string>&,
                                         const std::string&) override {
        return std::nullopt;
    }
    const std::vector<std::string>& names() const { return names_; }

  private:
    std::vector<std::string> names_;
};

// A value of the session that a parameter of the server's statement holds (SYSDATE, USER,
// UID), bound by the session as the statement runs.
enum class SessionValue { None, Sysdate, User, Uid };

// A call that the server cannot make, since the function is the engine's (a stored routine
// registered in C++, or a block's own): the session makes it before the statement runs, with
// the values of `arguments` (a query of one row over the statement's own parameters), and
// binds its result to the parameter.
struct ClientCall {
    enum class Kind { Routine, Block };
    Kind kind = Kind::Routine;
    std::string function;                // the routine's name, or the block's function
    std::vector<std::string> constants;  // the block's leading arguments
    std::string arguments;               // "SELECT a, b", or empty without arguments
    int parameter = 0;                   // index of the $N parameter (N = index + 1)
    // A routine called with values of the rows: the statement asks ora_client(call, args)
    // for each row, which answers what the session computed for those arguments and notes
    // the ones it has not; the session computes those and runs the statement again.
    bool perRow = false;
};

struct Translation {
    enum class Mode { Query, Dml, Ddl, Commit, Rollback, SetRole, Savepoint, RollbackTo, Block };
    Mode mode = Mode::Dml;
    std::vector<std::string> sqlite;  // run in order; a query has exactly one
    std::vector<int> slots;           // external slot of each ?N parameter (N = index + 1)
    // The column (store id) whose check the value of a ?N parameter passes as it is bound,
    // where ora_store would check it in SQLite: a bare value of INSERT ... VALUES (-1: none).
    std::vector<int> storedParameters;
    // Of each parameter, the session's value it holds (None: a bind or variable of its slot,
    // or a client call's value); None past its end. Such a parameter's slot is -1.
    std::vector<SessionValue> sessionValues;
    std::vector<ClientCall> clientCalls;  // in the order they must be made
    std::vector<ColumnInfo> columns;      // result columns of a query
    bool callsStored = false;             // calls a sequence or a stored function
    bool writes = false;                  // NEXTVAL or a stored function that writes: a query too
    // The key under which the session keeps the sequence numbers of the current row of a
    // statement that takes NEXTVAL (0: none); unique in the process.
    std::int64_t statementKey = 0;
    bool isDelete = false;  // for constraint error texts
    bool isUpdate = false;
    std::string targetTable;  // DML target, qualified
};

class Translator {
  public:
    Translator(const Catalog& catalog, std::string user, ExternalResolver& externals,
               const Dialect& dialect = fileDialect());

    Translation translate(const sql::Statement& statement);
    // A query on its own (a block's cursor or FOR loop query).
    Translation query(const sql::Select& select);
    // A lone expression as "SELECT <expr>": the block interpreter evaluates with it.
    Translation expression(const sql::Expr& expr);
    // A condition as a query giving 1, 0 or NULL.
    Translation condition(const sql::Expr& expr);

    struct Impl;  // the writer, shared by the translator's files

  private:
    const Catalog& catalog_;
    std::string user_;
    ExternalResolver& externals_;
    const Dialect& dialect_;
};

}  // namespace db
