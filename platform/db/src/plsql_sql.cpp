// What a block hands to SQL: expressions and conditions as one-row queries, queries of
// cursors, embedded DML and SELECT INTO, and the transaction statements. Each node is
// translated with the frame as resolver the first time it runs and stays prepared in the
// cached block, keyed by the node. A translation error is what the server's compiler would
// have refused before the block ran, so no handler of the block takes it.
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

}  // namespace

Translator Interpreter::translator() {
    return Translator(session_.catalog(), session_.user(), frame_);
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

Value Interpreter::evaluate(const sql::Expr& expr) {
    PreparedSql& prepared = compiled(&expr, [&] { return translator().expression(expr); });
    return firstValue(session_.run(prepared, frame_, true));
}

bool Interpreter::holds(const sql::Expr& expr) {
    PreparedSql& prepared = compiled(&expr, [&] { return translator().condition(expr); });
    Value truth = firstValue(session_.run(prepared, frame_, true));
    return truth.isNumber() && truth.asReal() != 0;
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

// One row into the targets: none is ORA-01403, more than one ORA-01422 (after which
// SQL%ROWCOUNT says 1, as on the server). A lone record target takes the whole row.
void Interpreter::selectInto(const sql::Statement& select, sql::Pos pos) {
    if (!select.select || select.select->blocks.empty() || !select.select->blocks.front() ||
        select.select->blocks.front()->into.empty()) {
        throw malformed("SELECT INTO", pos);
    }
    std::vector<Target> targets;
    for (const auto& into : select.select->blocks.front()->into) {
        if (!into)
            throw malformed("INTO", pos);
        targets.push_back(frame_.target(*into));
    }
    const bool wholeRecord = targets.size() == 1 && targets[0].variable && targets[0].field < 0 &&
                             targets[0].variable->type.kind == VarType::Kind::Record;
    PreparedSql& prepared = compiled(&select, [&] { return translator().translate(select); });
    const std::size_t columns = prepared.translation.columns.size();
    if (!wholeRecord && columns > targets.size())
        throw CompileError(errors::oraError<913>());
    if (!wholeRecord && columns < targets.size())
        throw CompileError(errors::oraError<947>());

    std::vector<std::vector<Value>> rows = session_.run(prepared, frame_, true).rows;
    frame_.setRowCount(rows.empty() ? 0 : 1);
    if (rows.empty())
        throw db::errors::oraError<1403>();
    if (rows.size() > 1)
        throw db::errors::oraError<1422>();
    if (wholeRecord) {
        assignRow(targets[0], rows[0]);
        return;
    }
    for (std::size_t i = 0; i < targets.size(); ++i)
        assign(targets[i], rows[0][i], pos);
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
