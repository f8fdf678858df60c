// Values that only the session has: SYSDATE, USER and UID, and the calls of functions that
// are the engine's own (stored routines registered in C++, a block's own functions). The
// file's SQLite calls back into the engine for them; the server cannot, so there they become
// parameters that the session binds: SYSDATE as the statement's one clock reading, a call
// made once before the statement runs, with arguments that are the same for every row, or
// with values of the rows, asked of the session per distinct arguments (ClientCall::perRow).
#include "error_internal.h"
#include "translate_internal.h"

namespace db {
namespace {

bool isSequenceValue(const sql::Expr& e) {
    return e.kind == sql::ExprKind::Column && e.name.parts.size() >= 2 &&
           (e.name.parts.back() == "NEXTVAL" || e.name.parts.back() == "CURRVAL");
}

// A parameter that no bind or variable fills; the session's own value goes there.
std::size_t sessionParameter(Translation& out) {
    out.slots.push_back(-1);
    out.sessionValues.resize(out.slots.size(), SessionValue::None);
    return out.slots.size();
}

}  // namespace

Typed Translator::Impl::sessionValue(SessionValue value, OraType type) {
    Typed t;
    t.type.type = type;
    if (auto text = dialect.sessionValue(value)) {
        t.sql = *text;
        return t;
    }
    // One parameter for the statement: every place reads the same clock.
    std::size_t number = 0;
    for (std::size_t i = 0; i < out.sessionValues.size() && !number; ++i) {
        if (out.sessionValues[i] == value)
            number = i + 1;
    }
    if (!number) {
        number = sessionParameter(out);
        out.sessionValues.back() = value;
    }
    t.sql = dialect.parameter(number, t.type);
    return t;
}

Typed Translator::Impl::clientCall(ClientCall call, const std::vector<const sql::Expr*>& args,
                                   const std::vector<std::string>& argumentSql,
                                   const ColumnInfo& type, Scope& scope) {
    bool perRow = false;
    for (const sql::Expr* arg : args) {
        if (!sameForEveryRow(*arg, scope) || containsAggregate(*arg) ||
            contains(*arg, isSequenceValue)) {
            perRow = true;
        }
    }
    if (perRow && call.kind == ClientCall::Kind::Block) {
        throw errors::oraError<900>(
            ": a function of the block is called with values of the "
            "rows, which the server store does not support");
    }
    if (perRow) {
        std::string list;
        for (const std::string& sql : argumentSql)
            list += (list.empty() ? "" : ", ") + ("CAST(" + sql + " AS text)");
        call.perRow = true;
        call.parameter = static_cast<int>(out.clientCalls.size());
        out.clientCalls.push_back(std::move(call));
        Typed t;
        t.type = type;
        const std::string text = "ora_client(" + std::to_string(out.clientCalls.size() - 1) +
                                 ", ARRAY[" + list + "]::text[])";
        t.sql = type.type == OraType::Number ? "CAST(" + text + " AS numeric)"
                : type.type == OraType::Date ? "CAST(" + text + " AS timestamp(0))"
                                             : text;
        return t;
    }
    for (const std::string& sql : argumentSql)
        call.arguments += (call.arguments.empty() ? "SELECT " : ", ") + sql;
    const std::size_t number = sessionParameter(out);
    call.parameter = static_cast<int>(number - 1);
    out.clientCalls.push_back(std::move(call));
    Typed t;
    t.type = type;
    t.sql = dialect.parameter(number, type);
    return t;
}

}  // namespace db
