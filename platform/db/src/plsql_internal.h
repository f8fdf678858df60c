// Private structures of the block interpreter, shared by its files: variables and their
// types, the frame that gives every name of a block its parameter slot, and the interpreter.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ast.h"
#include "db/routines.h"
#include "plsql_errors.h"
#include "plsql_interpreter.h"
#include "plsql_native.h"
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

// Gives a variable a value until the end of the scope, and then back the one it had,
// however the scope ends.
template <class T>
class Restored {
  public:
    Restored(T& variable, T value) : variable_(variable), saved_(std::move(variable)) {
        variable_ = std::move(value);
    }
    ~Restored() { variable_ = std::move(saved_); }
    Restored(const Restored&) = delete;
    Restored& operator=(const Restored&) = delete;

  private:
    T& variable_;
    T saved_;
};

// An explicit cursor's state: the rows its query gave at OPEN, which FETCH reads in order.
struct CursorState {
    bool open = false;
    std::vector<std::vector<Value>> rows;
    std::size_t fetched = 0;
    std::optional<bool> found;  // of the last FETCH; none before the first
};

struct Variable {
    std::string name;
    VarType type;
    Value value;                // Scalar, Boolean
    std::vector<Value> fields;  // Record
    bool readOnly = false;      // CONSTANT, an IN parameter, or the counter of a FOR loop
    bool notNull = false;
    std::optional<CursorState> cursor;  // the state of a declared cursor
};

// A local function or procedure. Its parameters, locals and loops are the frame's variables
// [firstVariable, endVariable), which a call saves when the subprogram is already running.
struct Subprogram {
    const sql::PlDeclaration* definition = nullptr;
    int firstVariable = 0;
    int endVariable = 0;
    std::vector<VarType> params;    // as declared, set when the declaration runs
    std::optional<VarType> result;  // a function's
    std::size_t level = 0;          // the frame level it is declared in
    int running = 0;                // its calls under way
};

// An argument as a call writes it: named (p => v) or, with an empty name, positional.
struct Argument {
    std::string_view name;
    const sql::Expr* value = nullptr;
};
std::vector<Argument> arguments(const sql::PlStatement& call);
std::vector<Argument> arguments(const sql::Expr& call);

inline bool hasDefault(const RoutineParam& param) {
    return param.hasDefault;
}
inline bool hasDefault(const sql::PlParameter& param) {
    return param.defaultValue != nullptr;
}

// For each parameter the argument written for it, or nullptr where it takes its default:
// PLS-00312 for a positional argument after a named one, PLS-00306 for one that matches no
// parameter or one already matched, and for a parameter without argument or default.
template <class Param>
std::vector<const sql::Expr*> matchArguments(const std::vector<Argument>& args,
                                             const std::vector<Param>& params,
                                             const std::string& routine, sql::Pos pos) {
    std::vector<const sql::Expr*> actual(params.size(), nullptr);
    bool named = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!args[i].value)
            throw malformed("call argument", pos);
        std::size_t index = i;
        if (args[i].name.empty()) {
            if (named)
                throw compileError(errors::plsMessage<312>(), args[i].value->pos);
        } else {
            named = true;
            index = params.size();
            for (std::size_t p = 0; p < params.size(); ++p) {
                if (params[p].name == args[i].name)
                    index = p;
            }
        }
        if (index >= params.size() || actual[index])
            throw compileError(errors::plsMessage<306>(routine), pos);
        actual[index] = args[i].value;
    }
    for (std::size_t p = 0; p < params.size(); ++p) {
        if (!actual[p] && !hasDefault(params[p]))
            throw compileError(errors::plsMessage<306>(routine), pos);
    }
    return actual;
}

// Where an assignment, a SELECT INTO or an OUT argument writes.
struct Target {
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

// The predefined exceptions and the codes of declared ones (plsql_exceptions.cpp).
bool isPredefinedException(const std::string& name);
bool matchesPredefined(const std::string& name, const OraError& error);
OraError predefinedError(const std::string& name);
// The server's code of an exception bound by PRAGMA EXCEPTION_INIT: 1403 for SQLCODE 100.
int boundCode(const sql::PlDeclaration& exception);
// SQLCODE and SQLERRM of an error: -1403 is +100, a user exception 1.
std::int64_t sqlCode(const OraError& error);
std::string sqlErrm(const OraError& error);

// Types and conversions of values written into variables (plsql_types.cpp).
// A parameter's text types take no length: VARCHAR2 holds up to 32767 characters there.
std::optional<VarType> builtinType(const sql::TypeSpec& declared, sql::Pos pos,
                                   bool parameter = false);
// The session's statement time completes a date written as incomplete text.
Value fitScalar(const Value& value, const ColumnInfo& type, const NlsSettings& nls,
                const SessionClock& clock);
Value fitVariable(const Value& value, const VarType& type, const NlsSettings& nls,
                  const SessionClock& clock, sql::Pos pos);

// The names of one run of a block and their values. The prepared statements of a cached
// block keep the slot numbers they were translated with, so every name has the same slot
// on every run: the caller's binds first (in the order of the statement's parameter names),
// then TRUE, FALSE, SQLCODE, SQLERRM and the SQL% attributes, then each variable, cursor,
// parameter, FOR loop and CASE selector in the order of the text. Field f of a record with
// slot s is slot s + count × (f + 1), count being the number of slots without fields; a
// cursor's %FOUND, %NOTFOUND, %ROWCOUNT and %ISOPEN are its fields 0 to 3.
class Frame : public ExternalResolver, public SlotValues {
    struct Level {
        std::string label;
        std::vector<std::pair<std::string, int>> variables;  // name, index into variables_
        std::vector<const sql::PlDeclaration*> exceptions;
        std::vector<std::pair<const sql::PlDeclaration*, int>> cursors;  // and their state
        std::vector<std::pair<std::string, int>> subprograms;  // name, index into subprograms_
    };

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

    // A call of a local subprogram, in a scope of its own, labelled with its name: it sees
    // the names around its declaration only, and when it is running already (recursion)
    // its variables are put aside until the call ends.
    class Activation {
      public:
        Activation(Frame& frame, int subprogram);
        ~Activation();
        Activation(const Activation&) = delete;
        Activation& operator=(const Activation&) = delete;

      private:
        Frame& frame_;
        Subprogram& subprogram_;
        std::vector<Level> hidden_;
        std::vector<Variable> saved_;
    };

    // While an expression of PL/SQL is translated: only there may a local function be
    // called, SQL statements of the block refuse it.
    Restored<bool> inExpression() { return Restored<bool>(inExpression_, true); }

    // Adds a name to the innermost scope; the variable starts as NULL.
    Variable& declare(const void* node, const std::string& name, VarType type, sql::Pos pos);
    void declareException(const sql::PlDeclaration& declaration);
    // The cursor's state, closed.
    Variable& declareCursor(const sql::PlDeclaration& declaration);
    // The subprogram that declaration (its body, or a forward declaration) names and
    // definition defines; a body after its forward declaration names the same one.
    Subprogram& declareSubprogram(const sql::PlDeclaration& declaration,
                                  const sql::PlDeclaration& definition);
    const Variable* findVariable(const std::string& name) const;
    // A variable by its place, which a computed expression keeps as SQL keeps its slot.
    std::optional<int> variableIndex(const std::string& name) const { return lookup(name); }
    const Variable& variableAt(int index) const {
        return variables_[static_cast<std::size_t>(index)];
    }
    const sql::PlDeclaration* findException(const std::string& name) const;
    struct Cursor {
        const sql::PlDeclaration* declaration = nullptr;
        CursorState* state = nullptr;
    };
    std::optional<Cursor> findCursor(const std::string& name);
    std::optional<int> findSubprogram(const std::string& name) const;
    Subprogram& subprogram(int number) { return subprograms_.at(static_cast<std::size_t>(number)); }

    // A variable, record field or bind that may be written; PLS-00201 or PLS-00363 otherwise.
    Target target(const sql::Expr& expr);
    // What a slot of a target names.
    Target target(int slot);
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
    std::optional<ExternalCall> call(const sql::Expr& call) override;
    const Value& value(int slot, Value& scratch) override;

  private:
    enum Pseudo { True, False, SqlCode, SqlErrm, RowCount, Found, NotFound, IsOpen, PseudoCount };

    std::vector<BlockParameter>& binds_;
    const std::vector<std::string>& paramNames_;
    std::unordered_map<const void*, int> indexOf_;  // declaration, parameter, loop → variables_
    std::vector<Variable> variables_;
    std::vector<Subprogram> subprograms_;  // by the order of their bodies in the text
    std::vector<Level> levels_;
    std::optional<std::int64_t> rowCount_;  // of the last DML or SELECT INTO
    std::vector<Handled> handling_;
    bool inExpression_ = false;

    int firstVariableSlot() const;
    int slotCount() const;
    int variableSlot(int index, int field) const;
    int slotOf(const Target& target) const;
    // The variable of a declaration, reset, its name checked against the innermost scope.
    int claim(const void* node, const std::string& name, sql::Pos pos);
    std::optional<int> lookup(const std::string& name, const std::string& label = {}) const;
    const std::pair<const sql::PlDeclaration*, int>* cursorEntry(const std::string& name) const;
    BlockParameter& parameter(const std::string& name);
    Value pseudo(int which);
    void number(const sql::PlBlock& block);
    void number(const std::vector<sql::PlStatementPtr>& statements);
    void number(const std::vector<sql::PlParameter>& params);
    void checkUnique(const std::string& name, sql::Pos pos) const;
};

// The targets of an INTO list: variables, record fields and binds, or one whole record.
struct IntoList {
    std::vector<Target> targets;
    bool wholeRecord = false;
    std::size_t width() const;  // the values it takes
};

class Interpreter : public LocalFunctions {
  public:
    Interpreter(SessionImpl& session, CachedStatement& statement,
                std::vector<BlockParameter>& binds);
    void run();
    // ora_local(subprogram, given, OUT slots..., IN values...), as Frame::call writes it.
    Value callLocal(const std::vector<Value>& args) override;

  private:
    SessionImpl& session_;
    CachedStatement& statement_;
    Frame frame_;
    std::vector<std::string> loops_;   // labels of the loops running, the innermost last
    const VarType* result_ = nullptr;  // the result type of the function running
    std::optional<Value> returned_;    // what its RETURN gave
    std::exception_ptr pending_;       // a local function's error, which SQL saw as text
    NativeExpressions natives_;        // the expressions computed without SQL

    // blocks, statements, loops (plsql_interpreter.cpp)
    Flow block(const sql::PlBlock& block);
    // Declarations, statements and handlers in the scope already there.
    Flow blockBody(const sql::PlBlock& block);
    Flow statements(const std::vector<sql::PlStatementPtr>& list);
    Flow statement(const sql::PlStatement& st);
    Flow ifStatement(const sql::PlStatement& st);
    Flow caseStatement(const sql::PlStatement& st);
    Flow whileLoop(const sql::PlStatement& st);
    Flow rangeLoop(const sql::PlStatement& st);
    Flow queryLoop(const sql::PlStatement& st);
    Flow returnStatement(const sql::PlStatement& st);
    [[noreturn]] void raise(const sql::PlStatement& st);
    void assignment(const sql::PlStatement& st);

    // declarations and assignments (plsql_types.cpp)
    void declare(const sql::PlDeclaration& declaration, const sql::PlBlock& block);
    VarType declaredType(const sql::TypeSpec& declared, sql::Pos pos, bool parameter = false);
    VarType percentType(const sql::TypeSpec& declared, sql::Pos pos);
    void assign(const Target& target, const Value& value, sql::Pos pos);
    void assignRow(const Target& target, const std::vector<Value>& row);
    // A value as a variable or parameter of the given type holds it.
    Value fitted(const Value& value, const ColumnInfo& type) const;

    // cursors (plsql_cursors.cpp)
    void declareCursor(const sql::PlDeclaration& cursor);
    Frame::Cursor cursorNamed(const sql::PlStatement& st);
    // The rows of the cursor's query for the arguments of an OPEN or a FOR loop.
    std::vector<std::vector<Value>> cursorRows(const sql::PlDeclaration& cursor,
                                               const sql::PlStatement& opening);
    void open(const sql::PlStatement& st);
    void fetch(const sql::PlStatement& st);
    void close(const sql::PlStatement& st);

    // local subprograms (plsql_subprograms.cpp)
    void declareSubprogram(const sql::PlDeclaration& declaration, const sql::PlBlock& block);
    // Runs a subprogram with a value for each parameter (ignored for OUT and where given is
    // false: the default); values then holds what the OUT and IN OUT parameters ended with.
    Value invoke(int number, std::vector<Value>& values, const std::vector<bool>& given);

    // SQL (plsql_sql.cpp)
    Translator translator();
    PreparedSql& compiled(const void* node, const std::function<Translation()>& translate);
    PreparedSql& expression(const sql::Expr& expr);
    Value evaluate(const sql::Expr& expr);
    bool holds(const sql::Expr& expr);
    Value runExpression(PreparedSql& prepared);
    PreparedSql& preparedQuery(const sql::Select& query);
    void embeddedSql(const sql::PlStatement& st);
    IntoList intoList(const std::vector<sql::ExprPtr>& into, sql::Pos pos);
    void assignInto(const IntoList& into, const std::vector<Value>& row, sql::Pos pos);
    void selectInto(const sql::Statement& select, sql::Pos pos);
    void returningInto(const sql::PlStatement& st);
    void transactionEnd(bool commit);

    // calls (plsql_calls.cpp)
    // A call statement's arguments: the value of each IN and IN OUT one, the target of each
    // OUT and IN OUT one; written[p] is null where parameter p is left to its default.
    struct Actuals {
        std::vector<const sql::Expr*> written;
        std::vector<Value> values;
        std::vector<std::optional<Target>> outputs;
    };
    template <class Param>
    Actuals actuals(const sql::PlStatement& st, const std::vector<Param>& params,
                    const std::string& routine);
    // Writes the values that came back into the OUT and IN OUT arguments.
    void giveBack(const Actuals& actuals);
    void call(const sql::PlStatement& st);
    void localCall(int number, const sql::PlStatement& st);
    bool builtinCall(const sql::PlStatement& st);
    void executeImmediate(const sql::PlStatement& st);

    // handlers (plsql_exceptions.cpp)
    void checkHandlers(const sql::PlBlock& block) const;
    const sql::PlHandler* handlerFor(const sql::PlBlock& block, const OraError& error) const;
};

}  // namespace db::plsql
