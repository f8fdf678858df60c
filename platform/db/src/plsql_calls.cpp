// Procedure calls of a block: its own procedures, the built-ins (RAISE_APPLICATION_ERROR,
// DBMS_OUTPUT) and the registered stored routines, with positional and named arguments. In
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

// Runs the call statements of a block. call tries the possible meanings of a name in a fixed
// order; local procedures and stored routines then share one protocol: actuals turns the written
// arguments into one value per parameter and resolves the targets of OUT and IN OUT ones, the
// routine works on those values, and giveBack assigns them to the targets. An exception on the way
// skips giveBack, so no argument is assigned. executeImmediate works in the same steps, with binds
// in place of parameters.
ColumnInfo typeOf(OraType type) {
    ColumnInfo info;
    info.type = type;
    return info;
}

// Routine bodies and dynamic statements need the Session, while the interpreter holds the
// SessionImpl, so the pointer must be set before either runs.
Session& facade(SessionImpl& session, sql::Pos pos) {
    if (!session.facade)
        throw malformed("session without its facade", pos);
    return *session.facade;
}

}  // namespace

// The list borrows expressions from the statement's tree and must not outlive it. An empty name
// marks a positional argument.
std::vector<Argument> arguments(const sql::PlStatement& call) {
    if (call.argNames.size() != call.args.size())
        throw malformed("call arguments", call.pos);
    std::vector<Argument> list;
    for (std::size_t i = 0; i < call.args.size(); ++i)
        list.push_back({call.argNames[i], call.args[i].get()});
    return list;
}

// Within an expression a named argument is a binary => node: in f(p => 1) its left side gives the
// name and its right side the value. Any other form counts as positional.
std::vector<Argument> arguments(const sql::Expr& call) {
    std::vector<Argument> list;
    for (const auto& arg : call.args) {
        if (arg && arg->kind == sql::ExprKind::Binary && arg->text == "=>" && arg->args.size() == 2)
            list.push_back({arg->args[0]->text, arg->args[1].get()});
        else
            list.push_back({{}, arg.get()});
    }
    return list;
}

// A template because stored routines and local procedures describe their parameters with different
// types. The three vectors follow the order of params, not the order written; a parameter left out
// has a null written entry, and filling in its default is left to the code that called.
template <class Param>
Interpreter::Actuals Interpreter::actuals(const sql::PlStatement& st,
                                          const std::vector<Param>& params,
                                          const std::string& routine) {
    Actuals a;
    a.written = matchArguments(arguments(st), params, routine, st.pos);
    a.values.resize(params.size());
    a.outputs.resize(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
        const sql::Expr* written = a.written[i];
        if (!written)
            continue;
        if (params[i].mode == ParamMode::In) {
            a.values[i] = evaluate(*written);
            continue;
        }
        // An OUT argument only has its target resolved; its present value is read for IN OUT
        // alone.
        a.outputs[i] = frame_.target(*written);
        if (params[i].mode == ParamMode::InOut)
            a.values[i] = frame_.read(*a.outputs[i]);
    }
    return a;
}

// An output exists only where an argument was written, so written[i] can be dereferenced.
// Assignment follows parameter order: a variable given to two OUT parameters ends with the later
// value.
void Interpreter::giveBack(const Actuals& actuals) {
    for (std::size_t i = 0; i < actuals.outputs.size(); ++i) {
        if (actuals.outputs[i])
            assign(*actuals.outputs[i], actuals.values[i], actuals.written[i]->pos);
    }
}

// A local procedure first: its name hides the built-ins and the stored routines.
void Interpreter::call(const sql::PlStatement& st) {
    const auto& parts = st.callee.parts;
    if (parts.size() == 1) {
        if (auto local = frame_.findSubprogram(parts[0])) {
            localCall(*local, st);
            return;
        }
    }
    if (builtinCall(st))
        return;
    // Guards parts.back() below; builtinCall returns false for an empty name, so that case gets
    // this far.
    if (parts.empty())
        throw malformed("call without a name", st.pos);
    const RoutineDef* routine = resolveRoutine(parts, session_.user(), session_.catalog().rights());
    if (!routine)
        throw compileError(errors::plsMessage<201>(st.callee.joined()), st.pos);
    const std::string& shortName = parts.back();
    if (routine->isFunction)
        throw compileError(errors::plsMessage<221>(shortName), st.pos);

    const auto& params = routine->params;
    Actuals a = actuals(st, params, shortName);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const RoutineParam& param = params[i];
        if (!a.written[i]) {
            // The registered default goes in unconverted; only written IN arguments are fitted to
            // the parameter's type.
            a.values[i] = param.defaultValue;
        } else if (param.mode == ParamMode::In) {
            a.values[i] = fitted(a.values[i], typeOf(param.type));
        }
    }
    {
        // The inner block ends rights before giveBack, so it spans the routine's body and not the
        // assignments to the block's own variables.
        SessionImpl::OwnerRights rights(session_);
        routine->body(facade(session_, st.pos), a.values);
    }
    giveBack(a);
}

void Interpreter::localCall(int number, const sql::PlStatement& st) {
    const Subprogram& subprogram = frame_.subprogram(number);
    const sql::PlDeclaration& definition = *subprogram.definition;
    if (subprogram.result)
        throw compileError(errors::plsMessage<221>(definition.name), st.pos);
    Actuals a = actuals(st, definition.params, definition.name);
    // Tells invoke which parameters were written, since the value alone cannot tell an omitted
    // argument from one that is NULL.
    std::vector<bool> given(definition.params.size());
    for (std::size_t i = 0; i < given.size(); ++i)
        given[i] = a.written[i] != nullptr;
    invoke(number, a.values, given);
    giveBack(a);
}

// False sends call on to the stored routines. The SYS prefix is dropped from a copy, so the name
// in the statement stays whole for later lookup and messages.
bool Interpreter::builtinCall(const sql::PlStatement& st) {
    std::vector<std::string> parts = st.callee.parts;
    if (parts.size() > 1 && parts[0] == "SYS")
        parts.erase(parts.begin());
    if (parts.size() == 2 && parts[0] == "DBMS_OUTPUT") {
        for (const auto& arg : st.args) {
            // The result is discarded, but evaluating it still lets an error in the argument reach
            // the block.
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
    // Scale 0 makes the code a whole number, which asInteger then reads.
    integral.scale = 0;
    Value code = fitted(evaluate(*st.args[0]), integral);
    std::string text = valueToText(evaluate(*st.args[1]), session_.nls());
    // Any code beyond an int is out of range all the same; narrowed, -2^32 would be 0.
    const std::int64_t number = code.isNull() ? 0 : code.asInteger();
    // The clamp narrows without wrapping: 5000000000 becomes 999999 and stays out of range.
    raiseApplicationError(static_cast<int>(std::clamp<std::int64_t>(number, -999999, 999999)),
                          text);
}

// EXECUTE IMMEDIATE text [INTO targets] [USING [IN | OUT | IN OUT] values]: the values bind
// the statement's placeholders in the order of their first appearance; OUT and IN OUT ones
// take what a dynamic block leaves in its binds.
void Interpreter::executeImmediate(const sql::PlStatement& st) {
    if (!st.value || st.argModes.size() != st.args.size())
        throw malformed("EXECUTE IMMEDIATE", st.pos);
    const IntoList into = intoList(st.into, st.pos);
    // Both vectors run parallel to the USING list, which is evaluated before the statement text.
    std::vector<Value> values(st.args.size());
    std::vector<std::optional<Target>> outputs(st.args.size());
    for (std::size_t i = 0; i < st.args.size(); ++i) {
        if (!st.args[i])
            throw malformed("USING", st.pos);
        if (st.argModes[i] == ParamMode::In) {
            values[i] = evaluate(*st.args[i]);
            continue;
        }
        outputs[i] = frame_.target(*st.args[i]);
        if (st.argModes[i] == ParamMode::InOut)
            values[i] = frame_.read(*outputs[i]);
    }
    Value text = evaluate(*st.value);
    if (text.isNull())
        throw errors::oraError<6535>();
    auto dynamic = facade(session_, st.pos).prepare(valueToText(text, session_.nls()));
    const auto count = static_cast<std::size_t>(dynamic->paramCount());
    // The counts must match exactly, as the loops below index values, argModes and outputs by
    // placeholder.
    if (values.size() < count)
        throw errors::oraError<1008>();
    if (values.size() > count)
        throw errors::oraError<1006>();
    for (std::size_t i = 0; i < count; ++i) {
        dynamic->bind(static_cast<int>(i), values[i]);
        dynamic->setParamMode(static_cast<int>(i), st.argModes[i]);
    }
    try {
        dynamic->execute();
    } catch (const CompileError& error) {
        throw OraError(error.code(), error.text(),
                       error.account());  // compiled at run time: handlers see it
    }
    if (!into.targets.empty()) {
        if (!dynamic->isQuery() || static_cast<std::size_t>(dynamic->columnCount()) != into.width())
            throw errors::oraError<1007>();
        if (!dynamic->next())
            throw errors::oraError<1403>();
        std::vector<Value> row;
        for (int c = 0; c < dynamic->columnCount(); ++c)
            row.push_back(dynamic->value(c));
        // The row is copied out before this second step, which must find nothing. Checking ahead
        // of assignInto leaves the targets unchanged when there are two rows or more.
        if (dynamic->next())
            throw errors::oraError<1422>();
        frame_.setRowCount(1);
        assignInto(into, row, st.pos);
    } else if (!dynamic->isQuery()) {
        // A query without INTO is executed but no row is read here, and the row count keeps its
        // earlier value.
        frame_.setRowCount(dynamic->rowsAffected());
    }
    // Runs after INTO, so a variable named in both ends with the value of its bind.
    for (std::size_t i = 0; i < count; ++i) {
        if (outputs[i])
            assign(*outputs[i], dynamic->outValue(static_cast<int>(i)), st.args[i]->pos);
    }
}

}  // namespace db::plsql
