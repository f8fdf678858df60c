// Procedure calls of a block: the built-ins (RAISE_APPLICATION_ERROR, DBMS_OUTPUT) and the
// registered stored routines, with positional and named arguments. In
//     pkg_cotacao_compra.apurar_vencedor(:ano, p_id_cotacao => v_id);
// the first argument goes to the first parameter, the second to P_ID_COTACAO, any other
// parameter takes its default; OUT and IN OUT arguments are variables or binds that receive
// the routine's values when it returns. EXECUTE IMMEDIATE runs its text through the session.
#include <algorithm>

#include "convert.h"
#include "db/routines.h"
#include "plsql_errors.h"
#include "plsql_internal.h"
#include "routine_registry.h"

namespace db::plsql {
namespace {

ColumnInfo typeOf(OraType type) {
    ColumnInfo info;
    info.type = type;
    return info;
}

Session& facade(SessionImpl& session, sql::Pos pos) {
    if (!session.facade)
        throw malformed("session without its facade", pos);
    return *session.facade;
}

// For each declared parameter the actual argument written for it, or nullptr.
std::vector<const sql::Expr*> matchArguments(const sql::PlStatement& st,
                                             const std::vector<RoutineParam>& params,
                                             const std::string& routine) {
    if (st.argNames.size() != st.args.size())
        throw malformed("call arguments", st.pos);
    std::vector<const sql::Expr*> actual(params.size(), nullptr);
    bool named = false;
    for (std::size_t i = 0; i < st.args.size(); ++i) {
        if (!st.args[i])
            throw malformed("call argument", st.pos);
        std::size_t index = i;
        if (st.argNames[i].empty()) {
            if (named)
                throw compileError(errors::plsMessage<312>(), st.args[i]->pos);
        } else {
            named = true;
            auto it = std::find_if(params.begin(), params.end(),
                                   [&](const RoutineParam& p) { return p.name == st.argNames[i]; });
            index = static_cast<std::size_t>(it - params.begin());
        }
        if (index >= params.size() || actual[index]) {
            throw compileError(errors::plsMessage<306>(routine), st.pos);
        }
        actual[index] = st.args[i].get();
    }
    return actual;
}

}  // namespace

void Interpreter::call(const sql::PlStatement& st) {
    if (builtinCall(st))
        return;
    const auto& parts = st.callee.parts;
    if (parts.empty())
        throw malformed("call without a name", st.pos);
    const RoutineDef* routine = resolveRoutine(parts, session_.user());
    if (!routine)
        throw compileError(errors::plsMessage<201>(st.callee.joined()), st.pos);
    const std::string& shortName = parts.back();
    if (routine->isFunction)
        throw compileError(errors::plsMessage<221>(shortName), st.pos);

    const auto& params = routine->params;
    std::vector<const sql::Expr*> actual = matchArguments(st, params, shortName);
    std::vector<Value> values(params.size());
    std::vector<std::optional<Target>> outputs(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
        const RoutineParam& param = params[i];
        if (!actual[i]) {
            if (!param.hasDefault)
                throw compileError(errors::plsMessage<306>(shortName), st.pos);
            values[i] = param.defaultValue;
        } else if (param.mode == ParamMode::In) {
            values[i] = fitted(evaluate(*actual[i]), typeOf(param.type));
        } else {
            outputs[i] = frame_.target(*actual[i]);
            if (param.mode == ParamMode::InOut)
                values[i] = frame_.read(*outputs[i]);
        }
    }
    routine->body(facade(session_, st.pos), values);
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (outputs[i])
            assign(*outputs[i], values[i], actual[i]->pos);
    }
}

bool Interpreter::builtinCall(const sql::PlStatement& st) {
    std::vector<std::string> parts = st.callee.parts;
    if (parts.size() > 1 && parts[0] == "SYS")
        parts.erase(parts.begin());
    if (parts.size() == 2 && parts[0] == "DBMS_OUTPUT") {
        for (const auto& arg : st.args) {
            if (arg)
                evaluate(*arg);
        }
        return true;
    }
    if (parts.size() != 1 || parts[0] != "RAISE_APPLICATION_ERROR")
        return false;
    const bool named = std::any_of(st.argNames.begin(), st.argNames.end(),
                                   [](const std::string& n) { return !n.empty(); });
    if (st.args.size() < 2 || st.args.size() > 3 || named || !st.args[0] || !st.args[1]) {
        throw compileError(errors::plsMessage<306>(parts[0]), st.pos);
    }
    ColumnInfo integral = typeOf(OraType::Number);
    integral.scale = 0;
    Value code = fitted(evaluate(*st.args[0]), integral);
    std::string text = valueToText(evaluate(*st.args[1]), session_.nls());
    raiseApplicationError(code.isNull() ? 0 : static_cast<int>(code.asInteger()), text);
}

void Interpreter::executeImmediate(const sql::PlStatement& st) {
    if (!st.value)
        throw malformed("EXECUTE IMMEDIATE", st.pos);
    Value text = evaluate(*st.value);
    if (text.isNull())
        throw errors::oraError<6535>();
    std::vector<Value> values;
    for (const auto& arg : st.args) {
        if (!arg)
            throw malformed("USING", st.pos);
        values.push_back(evaluate(*arg));
    }
    auto dynamic = facade(session_, st.pos).prepare(valueToText(text, session_.nls()));
    const auto count = static_cast<std::size_t>(dynamic->paramCount());
    if (values.size() < count)
        throw errors::oraError<1008>();
    if (values.size() > count)
        throw errors::oraError<1006>();
    for (std::size_t i = 0; i < count; ++i)
        dynamic->bind(static_cast<int>(i), values[i]);
    try {
        dynamic->execute();
    } catch (const CompileError& error) {
        throw OraError(error.code(), error.text());  // compiled at run time: handlers see it
    }
    if (!dynamic->isQuery())
        frame_.setRowCount(dynamic->rowsAffected());
}

}  // namespace db::plsql
