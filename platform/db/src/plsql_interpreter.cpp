// Running a block: declarations, statements, loops and exception handlers. Control flow is
// a value each statement returns (next, EXIT, CONTINUE, RETURN, with the loop's label);
// errors are the OraError exceptions themselves, so that an error no handler takes leaves
// the block exactly as SQL raised it. A handler runs in its block's scope, after the
// block's statements have been left:
//     BEGIN INSERT ...; SELECT ... INTO v ...; EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END;
// keeps the row inserted and ends normally when the SELECT finds nothing.
#include <algorithm>

#include "plsql_errors.h"
#include "plsql_internal.h"

namespace db {

void runBlock(SessionImpl& session, CachedStatement& statement,
              std::vector<BlockParameter>& binds) {
    plsql::Interpreter(session, statement, binds).run();
}

namespace plsql {
namespace {

const sql::PlBlock& topBlock(const CachedStatement& statement) {
    if (!statement.tree || statement.tree->kind != sql::Statement::Kind::Block ||
        !statement.tree->block) {
        throw malformed("not a block", statement.tree ? statement.tree->pos : sql::Pos{});
    }
    return *statement.tree->block;
}

// The label of a running loop, for the EXIT and CONTINUE statements inside it.
class LoopGuard {
  public:
    LoopGuard(std::vector<std::string>& loops, const std::string& label) : loops_(loops) {
        loops_.push_back(label);
    }
    ~LoopGuard() { loops_.pop_back(); }
    LoopGuard(const LoopGuard&) = delete;
    LoopGuard& operator=(const LoopGuard&) = delete;

  private:
    std::vector<std::string>& loops_;
};

// After a loop's body: true to run the next iteration. Otherwise flow becomes what the
// loop statement ends with: EXIT of this loop is done with, RETURN and EXIT of an outer
// loop go on outwards.
bool nextIteration(Flow& flow, const std::string& loopLabel) {
    const bool thisLoop = flow.label.empty() || flow.label == loopLabel;
    switch (flow.kind) {
        case Flow::Kind::Next:
            return true;
        case Flow::Kind::Continue:
            if (!thisLoop)
                return false;
            flow = {};
            return true;
        case Flow::Kind::Exit:
            if (thisLoop)
                flow = {};
            return false;
        case Flow::Kind::Return:
            return false;
    }
    return false;
}

ColumnInfo counterType() {
    ColumnInfo info;
    info.type = OraType::Number;
    info.scale = 0;
    return info;
}

// A FOR loop over a declared cursor holds it open while it runs.
class OpenForLoop {
  public:
    explicit OpenForLoop(CursorState* cursor) : cursor_(cursor) {
        if (cursor_)
            *cursor_ = CursorState{true, {}, 0, std::nullopt};
    }
    ~OpenForLoop() {
        if (cursor_)
            *cursor_ = CursorState{};
    }
    OpenForLoop(const OpenForLoop&) = delete;
    OpenForLoop& operator=(const OpenForLoop&) = delete;

    void fetched() {
        if (cursor_) {
            ++cursor_->fetched;
            cursor_->found = true;
        }
    }

  private:
    CursorState* cursor_;
};

}  // namespace

Interpreter::Interpreter(SessionImpl& session, CachedStatement& statement,
                         std::vector<BlockParameter>& binds)
    : session_(session),
      statement_(statement),
      frame_(topBlock(statement), statement.paramNames, binds) {}

// The session calls back into this run for the local functions its expressions call; a
// block that a stored routine runs meanwhile takes the calls until it ends.
void Interpreter::run() {
    Restored<LocalFunctions*> calls(session_.localFunctions, this);
    block(topBlock(statement_));
}

Flow Interpreter::block(const sql::PlBlock& block) {
    Frame::Scope scope(frame_, block.label);
    return blockBody(block);
}

// Declarations run before the handlers apply: an error in them leaves the block.
Flow Interpreter::blockBody(const sql::PlBlock& block) {
    for (const auto& declaration : block.declarations)
        declare(declaration, block);
    checkHandlers(block);
    const sql::PlHandler* handler = nullptr;
    Frame::Handled handled;
    try {
        return statements(block.body);
    } catch (const OraError& error) {
        handler = handlerFor(block, error);
        if (!handler)
            throw;
        handled = {std::current_exception(), sqlCode(error), sqlErrm(error)};
    }
    Frame::Handling handling(frame_, std::move(handled));
    return statements(handler->body);
}

Flow Interpreter::statements(const std::vector<sql::PlStatementPtr>& list) {
    for (const auto& st : list) {
        if (!st)
            throw malformed("empty statement", {});
        Flow flow = statement(*st);
        if (flow.kind != Flow::Kind::Next)
            return flow;
    }
    return {};
}

Flow Interpreter::statement(const sql::PlStatement& st) {
    // A loop of PL/SQL alone never steps SQLite, so a cancel is looked for here too.
    session_.checkInterrupt();
    using K = sql::PlStatement::Kind;
    switch (st.kind) {
        case K::Null:
            return {};
        case K::Assign:
            assignment(st);
            return {};
        case K::Call:
            call(st);
            return {};
        case K::If:
            return ifStatement(st);
        case K::Loop:
        case K::While:
            return whileLoop(st);
        case K::ForRange:
            return rangeLoop(st);
        case K::ForQuery:
            return queryLoop(st);
        case K::Exit:
        case K::Continue: {
            if (loops_.empty())
                throw compileError(errors::plsMessage<376>(), st.pos);
            if (!st.label.empty() &&
                std::find(loops_.begin(), loops_.end(), st.label) == loops_.end()) {
                throw compileError(errors::plsMessage<373>(st.label), st.pos);
            }
            if (st.value && !holds(*st.value))
                return {};
            return {st.kind == K::Exit ? Flow::Kind::Exit : Flow::Kind::Continue, st.label};
        }
        case K::Raise:
            raise(st);
        case K::Return:
            return returnStatement(st);
        case K::Sql:
            embeddedSql(st);
            return {};
        case K::Block:
            if (!st.block)
                throw malformed("nested block", st.pos);
            return block(*st.block);
        case K::ExecuteImmediate:
            executeImmediate(st);
            return {};
        case K::Case:
            return caseStatement(st);
        case K::Open:
            open(st);
            return {};
        case K::Fetch:
            fetch(st);
            return {};
        case K::Close:
            close(st);
            return {};
    }
    throw malformed("statement kind", st.pos);
}

void Interpreter::assignment(const sql::PlStatement& st) {
    if (!st.target || !st.value)
        throw malformed("assignment", st.pos);
    Target target = frame_.target(*st.target);
    if (target.variable && target.field < 0 &&
        target.variable->type.kind == VarType::Kind::Record) {
        throw compileError(errors::plsMessage<382>(), st.pos);
    }
    assign(target, evaluate(*st.value), st.pos);
}

Flow Interpreter::ifStatement(const sql::PlStatement& st) {
    if (st.conditions.size() != st.branches.size())
        throw malformed("IF", st.pos);
    for (std::size_t i = 0; i < st.conditions.size(); ++i) {
        if (!st.conditions[i])
            throw malformed("IF condition", st.pos);
        if (holds(*st.conditions[i]))
            return statements(st.branches[i]);
    }
    return statements(st.elseBranch);
}

// A simple CASE evaluates its selector once, into the nameless variable its WHEN tests
// compare with; no branch taken and no ELSE is ORA-06592.
Flow Interpreter::caseStatement(const sql::PlStatement& st) {
    if (st.conditions.size() != st.branches.size())
        throw malformed("CASE", st.pos);
    std::optional<Frame::Scope> selectorScope;
    if (st.value) {
        Value selected = evaluate(*st.value);
        VarType type;
        type.info = expression(*st.value).translation.columns.front();
        selectorScope.emplace(frame_, std::string());
        frame_.declare(&st, std::string(), std::move(type), st.pos).value = std::move(selected);
    }
    for (std::size_t i = 0; i < st.conditions.size(); ++i) {
        if (!st.conditions[i])
            throw malformed("CASE condition", st.pos);
        if (holds(*st.conditions[i]))
            return statements(st.branches[i]);
    }
    if (st.elseBranch.empty())
        throw errors::oraError<6592>();
    return statements(st.elseBranch);
}

// LOOP and WHILE: a WHILE condition that is NULL ends the loop as FALSE does.
Flow Interpreter::whileLoop(const sql::PlStatement& st) {
    const bool isWhile = st.kind == sql::PlStatement::Kind::While;
    if (isWhile && !st.value)
        throw malformed("WHILE", st.pos);
    LoopGuard loop(loops_, st.label);
    for (;;) {
        if (isWhile && !holds(*st.value))
            return {};
        Flow flow = statements(st.body);
        if (!nextIteration(flow, st.label))
            return flow;
    }
}

// The bounds are evaluated once and rounded to integers; the counter is read-only.
Flow Interpreter::rangeLoop(const sql::PlStatement& st) {
    if (!st.low || !st.high)
        throw malformed("FOR range", st.pos);
    Value low = fitted(evaluate(*st.low), counterType());
    Value high = fitted(evaluate(*st.high), counterType());
    if (low.isNull() || high.isNull())
        throw errors::oraError<6502>("");
    const std::int64_t first = low.asInteger();
    const std::int64_t last = high.asInteger();

    Frame::Scope scope(frame_, st.label);
    VarType type;
    type.info = counterType();
    Variable& counter = frame_.declare(&st, st.loopVariable, std::move(type), st.pos);
    counter.readOnly = true;
    LoopGuard loop(loops_, st.label);
    if (first > last)
        return {};
    for (std::int64_t step = 0; step <= last - first; ++step) {
        counter.value = Value(st.reverse ? last - step : first + step);
        Flow flow = statements(st.body);
        if (!nextIteration(flow, st.label))
            return flow;
    }
    return {};
}

// The query runs whole before the first iteration; the record has one field per column.
// A declared cursor is open while the loop runs, counting its rows in %ROWCOUNT.
Flow Interpreter::queryLoop(const sql::PlStatement& st) {
    const sql::Select* query = st.query.get();
    CursorState* cursor = nullptr;
    std::vector<std::vector<Value>> rows;
    if (!st.cursorName.empty()) {
        Frame::Cursor declared = cursorNamed(st);
        if (declared.state->open)
            throw errors::oraError<6511>();
        query = declared.declaration->cursorQuery.get();
        rows = cursorRows(*declared.declaration, st);
        cursor = declared.state;
    } else if (query) {
        rows = session_.run(preparedQuery(*query), frame_, true).rows;
    }
    if (!query)
        throw malformed("FOR query", st.pos);
    PreparedSql& prepared = preparedQuery(*query);

    Frame::Scope scope(frame_, st.label);
    VarType type;
    type.kind = VarType::Kind::Record;
    type.fields = prepared.translation.columns;
    Variable& record = frame_.declare(&st, st.loopVariable, std::move(type), st.pos);
    LoopGuard loop(loops_, st.label);
    OpenForLoop open(cursor);
    for (auto& row : rows) {
        open.fetched();
        record.fields = std::move(row);
        Flow flow = statements(st.body);
        if (!nextIteration(flow, st.label))
            return flow;
    }
    return {};
}

// RETURN of a procedure or block, or RETURN value of a function, fitted to its result type.
Flow Interpreter::returnStatement(const sql::PlStatement& st) {
    if (!result_) {
        if (st.value)
            throw compileError(errors::plsMessage<372>(), st.pos);
        return {Flow::Kind::Return, {}};
    }
    if (!st.value)
        throw compileError(errors::plsMessage<503>(), st.pos);
    returned_ =
        fitVariable(evaluate(*st.value), *result_, session_.nls(), session_.clock(), st.pos);
    return {Flow::Kind::Return, {}};
}

// RAISE e for a declared exception, RAISE NO_DATA_FOUND and the like for the predefined
// ones, a bare RAISE inside a handler for the error being handled.
[[noreturn]] void Interpreter::raise(const sql::PlStatement& st) {
    const std::string& name = st.exceptionName;
    if (name.empty()) {
        std::exception_ptr handled = frame_.handledError();
        if (!handled)
            throw compileError(errors::plsMessage<367>(), st.pos);
        std::rethrow_exception(handled);
    }
    if (const sql::PlDeclaration* declared = frame_.findException(name)) {
        if (declared->errorCode)
            throw errors::withoutDetails(boundCode(*declared));
        throw UserException(*declared);
    }
    if (isPredefinedException(name))
        throw predefinedError(name);
    throw compileError(errors::plsMessage<201>(name), st.pos);
}

}  // namespace plsql
}  // namespace db
