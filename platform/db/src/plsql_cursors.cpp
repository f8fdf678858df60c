// Explicit cursors: CURSOR c (p NUMBER) IS SELECT ..., OPEN c(1), FETCH c INTO ..., CLOSE c,
// and the FOR loops over them. The one design decision: OPEN runs the query whole and keeps
// its rows, as a FOR loop does, so FETCH reads the rows as they were when the cursor opened
// (the server's read consistency) and no SQLite statement stays open between the block's
// statements: after OPEN c; DELETE FROM t; FETCH c INTO v; v holds the first row deleted.
#include "plsql_internal.h"

namespace db::plsql {

// The query is translated where the cursor is declared, with its parameters in scope, so
// that its names are those around the declaration wherever the cursor is opened.
void Interpreter::declareCursor(const sql::PlDeclaration& cursor) {
    if (!cursor.cursorQuery)
        throw malformed("cursor", cursor.pos);
    frame_.declareCursor(cursor);
    Frame::Scope scope(frame_, cursor.name);
    for (const sql::PlParameter& param : cursor.params)
        frame_.declare(&param, param.name, declaredType(param.type, param.pos, true), param.pos);
    preparedQuery(*cursor.cursorQuery);
}

Frame::Cursor Interpreter::cursorNamed(const sql::PlStatement& st) {
    auto cursor = frame_.findCursor(st.cursorName);
    if (!cursor)
        throw compileError(errors::plsMessage<201>(st.cursorName), st.pos);
    return *cursor;
}

// The arguments are evaluated where the cursor is opened, the defaults of the others with
// the parameters before them in scope.
std::vector<std::vector<Value>> Interpreter::cursorRows(const sql::PlDeclaration& cursor,
                                                        const sql::PlStatement& opening) {
    const auto& params = cursor.params;
    const std::vector<const sql::Expr*> written =
        matchArguments(arguments(opening), params, cursor.name, opening.pos);
    std::vector<Value> values(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (written[i])
            values[i] = evaluate(*written[i]);
    }
    Frame::Scope scope(frame_, cursor.name);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const sql::PlParameter& param = params[i];
        Variable& variable = frame_.declare(&param, param.name,
                                            declaredType(param.type, param.pos, true), param.pos);
        const Value given = written[i] ? values[i] : evaluate(*param.defaultValue);
        variable.value =
            fitVariable(given, variable.type, session_.nls(), session_.clock(), param.pos);
        variable.readOnly = true;
    }
    return session_.run(preparedQuery(*cursor.cursorQuery), frame_, true).rows;
}

void Interpreter::open(const sql::PlStatement& st) {
    Frame::Cursor cursor = cursorNamed(st);
    if (cursor.state->open)
        throw errors::oraError<6511>();
    std::vector<std::vector<Value>> rows = cursorRows(*cursor.declaration, st);
    *cursor.state = CursorState{true, std::move(rows), 0, std::nullopt};
}

// A FETCH after the last row changes no target and leaves %NOTFOUND true.
void Interpreter::fetch(const sql::PlStatement& st) {
    Frame::Cursor cursor = cursorNamed(st);
    const IntoList into = intoList(st.into, st.pos);
    const std::size_t columns =
        preparedQuery(*cursor.declaration->cursorQuery).translation.columns.size();
    if (into.width() != columns)
        throw compileError(errors::plsMessage<394>(), st.pos);
    CursorState& state = *cursor.state;
    if (!state.open)
        throw errors::oraError<1001>();
    state.found = state.fetched < state.rows.size();
    if (!*state.found)
        return;
    const std::vector<Value> row = std::move(state.rows[state.fetched++]);
    assignInto(into, row, st.pos);
}

void Interpreter::close(const sql::PlStatement& st) {
    Frame::Cursor cursor = cursorNamed(st);
    if (!cursor.state->open)
        throw errors::oraError<1001>();
    *cursor.state = CursorState{};
}

}  // namespace db::plsql
