// Local functions and procedures of a block's declarations, their calls and their RETURN.
// The one design decision: a function called in an expression is called by SQL itself,
// through ora_local, so the expression keeps SQL's order of evaluation: in
//     FUNCTION fat(n NUMBER) RETURN NUMBER IS
//     BEGIN RETURN CASE WHEN n < 2 THEN 1 ELSE n * fat(n - 1) END; END;
// fat is called again only where CASE takes its ELSE, and fat(3) is 6. The call's frame is
// the block's own (Frame::Activation), so the body runs with the slots it was translated with.
#include "engine_limits.h"
#include "plsql_internal.h"

namespace db::plsql {

// A forward declaration names the body that follows it in the same section; from then on
// both name one subprogram.
void Interpreter::declareSubprogram(const sql::PlDeclaration& declaration,
                                    const sql::PlBlock& block) {
    const sql::PlDeclaration* definition = &declaration;
    if (!declaration.body) {
        definition = nullptr;
        const auto& all = block.declarations;
        for (auto it = all.begin() + (&declaration - all.data()) + 1; it != all.end(); ++it) {
            if (it->body && it->kind == declaration.kind && it->name == declaration.name) {
                definition = &*it;
                break;
            }
        }
        if (!definition)
            throw compileError(errors::plsMessage<328>(declaration.name), declaration.pos);
    }
    std::vector<VarType> params;
    for (const sql::PlParameter& param : definition->params)
        params.push_back(declaredType(param.type, param.pos, true));
    std::optional<VarType> result;
    if (definition->kind == sql::PlDeclaration::Kind::Function)
        result = declaredType(definition->type, definition->pos, true);
    Subprogram& subprogram = frame_.declareSubprogram(declaration, *definition);
    subprogram.params = std::move(params);
    subprogram.result = std::move(result);
}

// OUT parameters start NULL; IN ones are read-only. The values of OUT and IN OUT parameters
// go back only when the call ends normally, as the server copies them.
Value Interpreter::invoke(int number, std::vector<Value>& values, const std::vector<bool>& given) {
    // Each call nests the C++ stack of the interpreter and of SQLite, a few kilobytes; a
    // runaway recursion, also one through dynamic blocks, ends with the server's error for
    // exhausted memory before the stack does.
    if (session_.callDepth >= limits::kCallDepth)
        throw errors::oraError<6500>();
    Restored<int> depth(session_.callDepth, session_.callDepth + 1);
    Frame::Activation activation(frame_, number);
    const Subprogram& subprogram = frame_.subprogram(number);
    const sql::PlDeclaration& definition = *subprogram.definition;
    const auto& params = definition.params;
    if (values.size() != params.size() || given.size() != params.size() || !definition.body)
        throw malformed("call of " + definition.name, definition.pos);
    Restored<std::vector<std::string>> loops(loops_, {});
    Restored<const VarType*> result(result_, subprogram.result ? &*subprogram.result : nullptr);
    Restored<std::optional<Value>> returned(returned_, std::nullopt);

    std::vector<Variable*> variables;
    for (std::size_t i = 0; i < params.size(); ++i) {
        const sql::PlParameter& param = params[i];
        Variable& variable = frame_.declare(&param, param.name, subprogram.params[i], param.pos);
        variables.push_back(&variable);
        if (param.mode == ParamMode::Out)
            continue;
        const Value value = given[i] ? values[i] : evaluate(*param.defaultValue);
        variable.value =
            fitVariable(value, variable.type, session_.nls(), session_.clock(), param.pos);
        variable.readOnly = param.mode == ParamMode::In;
    }
    blockBody(*definition.body);
    if (result_ && !returned_)
        throw errors::oraError<6503>();
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].mode != ParamMode::In)
            values[i] = variables[i]->value;
    }
    return returned_ ? std::move(*returned_) : Value();
}

// A DATE reaches SQL as a day number; a parameter of type DATE takes it back as a date.
Value Interpreter::callLocal(const std::vector<Value>& args) {
    try {
        if (args.size() < 2)
            throw malformed("ora_local", {});
        const int number = static_cast<int>(args[0].asInteger());
        const std::int64_t mask = args[1].asInteger();
        const Subprogram& subprogram = frame_.subprogram(number);
        const auto& params = subprogram.definition->params;
        std::vector<Value> values(params.size());
        std::vector<bool> given(params.size());
        std::vector<std::optional<Target>> outputs(params.size());
        std::size_t next = 2;
        for (std::size_t p = 0; p < params.size(); ++p) {
            given[p] = (mask >> p & 1) != 0;
            if (!given[p] || params[p].mode == ParamMode::In)
                continue;
            outputs[p] = frame_.target(static_cast<int>(args.at(next++).asInteger()));
            if (params[p].mode == ParamMode::InOut)
                values[p] = frame_.read(*outputs[p]);
        }
        for (std::size_t p = 0; p < params.size(); ++p) {
            if (!given[p] || params[p].mode != ParamMode::In)
                continue;
            values[p] = args.at(next++);
            if (subprogram.params[p].info.type == OraType::Date && values[p].isNumber())
                values[p] = Value::date(values[p].asReal());
        }
        Value result = invoke(number, values, given);
        for (std::size_t p = 0; p < params.size(); ++p) {
            if (outputs[p])
                assign(*outputs[p], values[p], params[p].pos);
        }
        return result;
    } catch (...) {
        pending_ = std::current_exception();
        throw;
    }
}

}  // namespace db::plsql
