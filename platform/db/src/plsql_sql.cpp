// What a block hands to SQL: expressions and conditions as one-row queries (unless the
// interpreter computes them itself, plsql_native.cpp), queries of
// cursors, embedded DML (with RETURNING INTO) and SELECT INTO, and the transaction
// statements. Each node is translated with the frame as resolver the first time it runs and
// stays prepared in the cached block, keyed by the node. A translation error is what the
// server's compiler would have refused before the block ran, so no handler of the block
// takes it. An expression is PL/SQL's own: its conversions raise VALUE_ERROR, so
// v := TO_NUMBER('x') is ORA-06502 where SELECT TO_NUMBER('x') INTO v is ORA-01722.
#include <utility>

#include "plsql_errors.h"
#include "plsql_internal.h"
#include "translate_internal.h"

namespace db {

namespace plsql {
namespace {

Value firstValue(const RunResult& result) {
    if (result.rows.empty() || result.rows.front().empty())
        return Value();
    return result.rows.front().front();
}

// A statement that the block refuses after SQLite ran it is undone to the savepoint
// before it.
class StatementSavepoint {
  public:
    explicit StatementSavepoint(SessionImpl& session) : session_(session) {
        session_.beforeWrite();  // the block's transaction, not a deferred one of SQLite's
        session_.exec("SAVEPOINT zv_statement");
    }
    ~StatementSavepoint() {
        if (released_)
            return;
        try {
            session_.exec("ROLLBACK TO zv_statement; RELEASE zv_statement");
        } catch (const OraError&) {
            // the error that ends the statement is the one to report
        }
    }
    StatementSavepoint(const StatementSavepoint&) = delete;
    StatementSavepoint& operator=(const StatementSavepoint&) = delete;

    void release() {
        session_.exec("RELEASE zv_statement");
        released_ = true;
    }

  private:
    SessionImpl& session_;
    bool released_ = false;
};

}  // namespace

Translator Interpreter::translator() {
    return Translator(session_.catalog(), session_.user(), frame_, session_.dialect());
}

PreparedSql& Interpreter::compiled(const void* node,
                                   const std::function<Translation()>& translate) {
    return session_.embedded(statement_, node, [&] {
        try {
            return translate();
        } catch (const CompileError&) {
            throw;
        } catch (const OraError& error) {
            throw CompileError(error);
        }
    });
}

PreparedSql& Interpreter::expression(const sql::Expr& expr) {
    return compiled(&expr, [&] {
        auto inExpression = frame_.inExpression();
        return translator().expression(expr);
    });
}

Value Interpreter::evaluate(const sql::Expr& expr) {
    if (const NativeExpressions::Plan* plan = natives_.plan(expr, frame_))
        return natives_.value(*plan, frame_, session_.nls());
    return runExpression(expression(expr));
}

bool Interpreter::holds(const sql::Expr& expr) {
    if (const NativeExpressions::Plan* plan = natives_.conditionPlan(expr, frame_))
        return natives_.holds(*plan, frame_, session_.nls());
    PreparedSql& prepared = compiled(&expr, [&] {
        auto inExpression = frame_.inExpression();
        return translator().condition(expr);
    });
    Value truth = runExpression(prepared);
    return truth.isNumber() && truth.asReal() != 0;
}

// An expression that a local function it calls runs again takes a copy of its statement.
// The error of such a function comes back as it was raised, not as SQL's text of it.
Value Interpreter::runExpression(PreparedSql& prepared) {
    PreparedSql* idle = &prepared;
    while (idle->running) {
        if (!idle->reentry)
            idle->reentry = session_.prepare(idle->translation);
        idle = idle->reentry.get();
    }
    Restored<bool> running(idle->running, true);
    try {
        return firstValue(session_.run(*idle, frame_, true));
    } catch (const OraError& error) {
        if (pending_)
            std::rethrow_exception(std::exchange(pending_, nullptr));
        // A stored function's own SQL may fail with ORA-01722; it keeps that error.
        if (error.code() == 1722 && !idle->translation.callsStored)
            throw errors::oraError<6502>(": character to number conversion error");
        throw;
    }
}

PreparedSql& Interpreter::preparedQuery(const sql::Select& query) {
    return compiled(&query, [&] { return translator().query(query); });
}

void Interpreter::embeddedSql(const sql::PlStatement& st) {
    if (!st.sql)
        throw malformed("SQL statement", st.pos);
    const sql::Statement& sql = *st.sql;
    using K = sql::Statement::Kind;
    switch (sql.kind) {
        case K::Select:
            selectInto(sql, st.pos);
            return;
        case K::Insert:
        case K::Update:
        case K::Delete:
            if (!sql.returning.empty()) {
                returningInto(st);
                return;
            }
            [[fallthrough]];
        case K::Merge: {
            PreparedSql& prepared = compiled(&sql, [&] { return translator().translate(sql); });
            frame_.setRowCount(session_.run(prepared, frame_, true).rowsAffected);
            return;
        }
        case K::Commit:
            transactionEnd(true);
            return;
        case K::Rollback:
            transactionEnd(false);
            return;
        case K::Savepoint:
            session_.savepoint(sql.savepointName);
            return;
        case K::RollbackToSavepoint:
            session_.rollbackToSavepoint(sql.savepointName);
            return;
        default:
            throw malformed("SQL statement in a block", st.pos);
    }
}

IntoList Interpreter::intoList(const std::vector<sql::ExprPtr>& into, sql::Pos pos) {
    IntoList list;
    for (const auto& target : into) {
        if (!target)
            throw malformed("INTO", pos);
        list.targets.push_back(frame_.target(*target));
    }
    const Target* first = list.targets.empty() ? nullptr : &list.targets.front();
    list.wholeRecord = list.targets.size() == 1 && first->variable && first->field < 0 &&
                       first->variable->type.kind == VarType::Kind::Record;
    return list;
}

std::size_t IntoList::width() const {
    return wholeRecord ? targets.front().variable->type.fields.size() : targets.size();
}

void Interpreter::assignInto(const IntoList& into, const std::vector<Value>& row, sql::Pos pos) {
    if (into.wholeRecord) {
        assignRow(into.targets.front(), row);
        return;
    }
    for (std::size_t i = 0; i < into.targets.size() && i < row.size(); ++i)
        assign(into.targets[i], row[i], pos);
}

// One row into the targets: none is ORA-01403, more than one ORA-01422 (after which
// SQL%ROWCOUNT says 1, as on the server). A lone record target takes the whole row.
void Interpreter::selectInto(const sql::Statement& select, sql::Pos pos) {
    if (!select.select || select.select->blocks.empty() || !select.select->blocks.front() ||
        select.select->blocks.front()->into.empty()) {
        throw malformed("SELECT INTO", pos);
    }
    const IntoList into = intoList(select.select->blocks.front()->into, pos);
    PreparedSql& prepared = compiled(&select, [&] { return translator().translate(select); });
    const std::size_t columns = prepared.translation.columns.size();
    if (!into.wholeRecord && columns > into.width())
        throw CompileError(errors::oraError<913>());
    if (!into.wholeRecord && columns < into.width())
        throw CompileError(errors::oraError<947>());

    std::vector<std::vector<Value>> rows = session_.run(prepared, frame_, true).rows;
    frame_.setRowCount(rows.empty() ? 0 : 1);
    if (rows.empty())
        throw db::errors::oraError<1403>();
    if (rows.size() > 1)
        throw db::errors::oraError<1422>();
    assignInto(into, rows[0], pos);
}

// INSERT ... VALUES, UPDATE or DELETE ... RETURNING values INTO targets: the row written (or
// deleted) into the targets, NULL when there is none; more than one row is ORA-01422 and
// undoes the statement, as the server does.
void Interpreter::returningInto(const sql::PlStatement& st) {
    const sql::Statement& sql = *st.sql;
    const IntoList into = intoList(st.into, st.pos);
    PreparedSql& prepared = compiled(&sql, [&] { return translator().translate(sql); });
    const std::size_t columns = prepared.translation.columns.size();
    if (columns > into.width())
        throw CompileError(errors::oraError<913>());
    if (columns < into.width())
        throw CompileError(errors::oraError<947>());
    std::optional<StatementSavepoint> savepoint;
    if (sql.kind != sql::Statement::Kind::Insert)
        savepoint.emplace(session_);
    std::vector<std::vector<Value>> rows = session_.run(prepared, frame_, true).rows;
    frame_.setRowCount(static_cast<std::int64_t>(rows.size()));
    if (rows.size() > 1)
        throw db::errors::oraError<1422>();
    if (savepoint)
        savepoint->release();
    assignInto(into, rows.empty() ? std::vector<Value>(columns) : rows.front(), st.pos);
}

// COMMIT and ROLLBACK end the whole session's transaction, the caller's explicit one too;
// the session starts the block's atomic scope over, so that an error after a COMMIT undoes
// only what followed it.
void Interpreter::transactionEnd(bool commit) {
    if (commit) {
        session_.commit();
    } else {
        session_.rollback();
    }
    frame_.setRowCount(0);
}

}  // namespace plsql
}  // namespace db
