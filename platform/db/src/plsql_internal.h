// Private structures of the block interpreter, shared by its files: variables and their
// types, the frame that gives every name of a block its parameter slot, and the interpreter.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ast.h"
#include "plsql_interpreter.h"
#include "session_impl.h"
#include "translator.h"

namespace db::plsql {

// A variable's type: a scalar with the column type SQL sees, BOOLEAN (held as 1 and 0 so
// that SQL conditions read it as they read a comparison), or a record of named fields.
struct VarType {
    enum class Kind { Scalar, Boolean, Record };
    Kind kind = Kind::Scalar;
    ColumnInfo info;                 // Scalar, Boolean
    std::vector<ColumnInfo> fields;  // Record
};

struct Variable {
    std::string name;
    VarType type;
    Value value;                // Scalar, Boolean
    std::vector<Value> fields;  // Record
    bool readOnly = false;      // CONSTANT, or the counter of a FOR loop
    bool notNull = false;
};

// Where an assignment, a SELECT INTO or an OUT argument writes.
struct Target {
    std::string name;  // as written, for messages
    std::string bind;  // a bind of the caller, when not empty
    Variable* variable = nullptr;
    int field = -1;  // the record's field, -1 for the variable itself
};

// An exception declared in a block; two declarations with one name stay two exceptions.
class UserException : public OraError {
  public:
    explicit UserException(const sql::PlDeclaration& declaration);
    const sql::PlDeclaration* declaration() const { return declaration_; }

  private:
    const sql::PlDeclaration* declaration_;
};

// How a statement ended: on to the next one, or leaving loops and blocks.
struct Flow {
    enum class Kind { Next, Exit, Continue, Return };
    Kind kind = Kind::Next;
    std::string label;  // EXIT/CONTINUE label; empty for the innermost loop
};

// The predefined exceptions (plsql_exceptions.cpp).
bool isPredefinedException(const std::string& name);
bool matchesPredefined(const std::string& name, const OraError& error);
OraError predefinedError(const std::string& name);
// SQLCODE and SQLERRM of an error: -1403 is +100, a user exception 1.
std::int64_t sqlCode(const OraError& error);
std::string sqlErrm(const OraError& error);

// Types and conversions of values written into variables (plsql_types.cpp).
std::optional<VarType> builtinType(const sql::TypeSpec& declared, sql::Pos pos);
// now, the session's statement time, completes a date written as incomplete text.
Value fitScalar(const Value& value, const ColumnInfo& type, const NlsSettings& nls, double now);
Value fitVariable(const Value& value, const VarType& type, const NlsSettings& nls, double now,
                  sql::Pos pos);

// The names of one run of a block and their values. The prepared statements of a cached
// block keep the slot numbers they were translated with, so every name has the same slot
// on every run: the caller's binds first (in the order of the statement's parameter names),
// then TRUE, FALSE, SQLCODE, SQLERRM and the SQL% attributes, then each variable declaration
// and FOR loop in the order of the text. Field f of a record with slot s is slot
// s + count × (f + 1), count being the number of slots without fields.
class Frame : public ExternalResolver, public SlotValues {
  public:
    Frame(const sql::PlBlock& top, const std::vector<std::string>& paramNames,
          std::vector<BlockParameter>& binds);

    // The names of a block or a loop, from construction to destruction.
    class Scope {
      public:
        Scope(Frame& frame, std::string label);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        Frame& frame_;
    };

    // Adds a name to the innermost scope; the variable starts as NULL.
    Variable& declare(const void* node, const std::string& name, VarType type, sql::Pos pos);
    void declareException(const sql::PlDeclaration& declaration);
    void declareCursor(const sql::PlDeclaration& declaration);
    const Variable* findVariable(const std::string& name) const;
    const sql::PlDeclaration* findException(const std::string& name) const;
    const sql::PlDeclaration* findCursor(const std::string& name) const;

    // A variable, record field or bind that may be written; PLS-00201 or PLS-00363 otherwise.
    Target target(const sql::Expr& expr);
    Value read(const Target& target);
    void writeBind(const std::string& name, Value value);

    void setRowCount(std::int64_t rows) { rowCount_ = rows; }

    // The error a handler runs for: SQLCODE, SQLERRM and a bare RAISE see it.
    struct Handled {
        std::exception_ptr error;
        std::int64_t code = 0;
        std::string message;
    };
    class Handling {
      public:
        Handling(Frame& frame, Handled handled);
        ~Handling();
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;

      private:
        Frame& frame_;
    };
    std::exception_ptr handledError() const;

    std::optional<ExternalRef> bind(const std::string& name) override;
    std::optional<ExternalRef> variable(const std::vector<std::string>& parts) override;
    std::optional<ExternalRef> attribute(const std::vector<std::string>& parts,
                                         const std::string& attribute) override;
    Value value(int slot) override;

  private:
    enum Pseudo { True, False, SqlCode, SqlErrm, RowCount, Found, NotFound, IsOpen, PseudoCount };

    struct Level {
        std::string label;
        std::vector<std::pair<std::string, int>> variables;  // name, index into variables_
        std::vector<const sql::PlDeclaration*> exceptions;
        std::vector<const sql::PlDeclaration*> cursors;
    };

    std::vector<BlockParameter>& binds_;
    const std::vector<std::string>& paramNames_;
    std::unordered_map<const void*, int> indexOf_;  // declaration or FOR loop → variables_
    std::vector<Variable> variables_;
    std::vector<Level> levels_;
    std::optional<std::int64_t> rowCount_;  // of the last DML or SELECT INTO
    std::vector<Handled> handling_;

    int firstVariableSlot() const;
    int slotCount() const;
    int variableSlot(int index, int field) const;
    std::optional<int> lookup(const std::string& name, const std::string& label = {}) const;
    BlockParameter& parameter(const std::string& name);
    Value pseudo(int which);
    void number(const sql::PlBlock& block);
    void number(const std::vector<sql::PlStatementPtr>& statements);
    void checkUnique(const std::string& name, sql::Pos pos) const;
};

class Interpreter {
  public:
    Interpreter(SessionImpl& session, CachedStatement& statement,
                std::vector<BlockParameter>& binds);
    void run();

  private:
    SessionImpl& session_;
    CachedStatement& statement_;
    Frame frame_;
    std::vector<std::string> loops_;  // labels of the loops running, the innermost last

    // blocks, statements, loops (plsql_interpreter.cpp)
    Flow block(const sql::PlBlock& block);
    Flow statements(const std::vector<sql::PlStatementPtr>& list);
    Flow statement(const sql::PlStatement& st);
    Flow ifStatement(const sql::PlStatement& st);
    Flow whileLoop(const sql::PlStatement& st);
    Flow rangeLoop(const sql::PlStatement& st);
    Flow queryLoop(const sql::PlStatement& st);
    [[noreturn]] void raise(const sql::PlStatement& st);
    void assignment(const sql::PlStatement& st);

    // declarations and assignments (plsql_types.cpp)
    void declare(const sql::PlDeclaration& declaration);
    VarType declaredType(const sql::TypeSpec& declared, sql::Pos pos);
    VarType percentType(const sql::TypeSpec& declared, sql::Pos pos);
    void assign(const Target& target, const Value& value, sql::Pos pos);
    void assignRow(const Target& target, const std::vector<Value>& row);
    // A value as a variable or parameter of the given type holds it.
    Value fitted(const Value& value, const ColumnInfo& type) const;

    // SQL (plsql_sql.cpp)
    Translator translator();
    PreparedSql& compiled(const void* node, const std::function<Translation()>& translate);
    Value evaluate(const sql::Expr& expr);
    bool holds(const sql::Expr& expr);
    PreparedSql& preparedQuery(const sql::Select& query);
    void embeddedSql(const sql::PlStatement& st);
    void selectInto(const sql::Statement& select, sql::Pos pos);
    void transactionEnd(bool commit);

    // calls (plsql_calls.cpp)
    void call(const sql::PlStatement& st);
    bool builtinCall(const sql::PlStatement& st);
    void executeImmediate(const sql::PlStatement& st);

    // handlers (plsql_exceptions.cpp)
    void checkHandlers(const sql::PlBlock& block) const;
    const sql::PlHandler* handlerFor(const sql::PlBlock& block, const OraError& error) const;
};

}  // namespace db::plsql
