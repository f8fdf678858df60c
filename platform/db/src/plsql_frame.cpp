// The frame of one run of a block: the scopes of its names, the parameter slot the
// translator writes for each of them, and the value each slot has when a statement runs.
// With one bind :EMP and one variable V_TOTAL, :EMP is slot 0, TRUE slot 1, V_TOTAL slot 9;
// in FOR r IN (SELECT A, B ...) declared next, r is slot 10 and r.B slot 10 + 11 × 2 = 32.
#include <algorithm>

#include "plsql_errors.h"
#include "plsql_internal.h"

namespace db::plsql {
namespace {

ColumnInfo numberInfo() {
    ColumnInfo info;
    info.type = OraType::Number;
    info.scale = 0;
    return info;
}

ColumnInfo textInfo() {
    ColumnInfo info;
    info.type = OraType::Varchar2;
    info.size = 512;
    return info;
}

Value truth(bool value) {
    return Value(value ? 1 : 0);
}

int fieldIndex(const VarType& record, const std::string& name) {
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (record.fields[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string written(const sql::Expr& expr) {
    if (expr.kind == sql::ExprKind::Column)
        return expr.name.joined();
    return expr.sourceText;
}

}  // namespace

Frame::Frame(const sql::PlBlock& top, const std::vector<std::string>& paramNames,
             std::vector<BlockParameter>& binds)
    : binds_(binds), paramNames_(paramNames) {
    number(top);
    variables_.resize(indexOf_.size());
}

void Frame::number(const sql::PlBlock& block) {
    for (const auto& declaration : block.declarations) {
        if (declaration.kind == sql::PlDeclaration::Kind::Variable) {
            indexOf_.emplace(&declaration, static_cast<int>(indexOf_.size()));
        }
    }
    number(block.body);
    for (const auto& handler : block.handlers)
        number(handler.body);
}

void Frame::number(const std::vector<sql::PlStatementPtr>& statements) {
    using K = sql::PlStatement::Kind;
    for (const auto& st : statements) {
        if (!st)
            continue;
        if (st->kind == K::ForRange || st->kind == K::ForQuery) {
            indexOf_.emplace(st.get(), static_cast<int>(indexOf_.size()));
        }
        number(st->body);
        for (const auto& branch : st->branches)
            number(branch);
        number(st->elseBranch);
        if (st->block)
            number(*st->block);
    }
}

int Frame::firstVariableSlot() const {
    return static_cast<int>(paramNames_.size()) + PseudoCount;
}

int Frame::slotCount() const {
    return firstVariableSlot() + static_cast<int>(variables_.size());
}

int Frame::variableSlot(int index, int field) const {
    return firstVariableSlot() + index + (field + 1) * slotCount();
}

// ---- scopes ----

Frame::Scope::Scope(Frame& frame, std::string label) : frame_(frame) {
    frame_.levels_.push_back(Level{std::move(label), {}, {}, {}});
}

Frame::Scope::~Scope() {
    frame_.levels_.pop_back();
}

void Frame::checkUnique(const std::string& name, sql::Pos pos) const {
    if (levels_.empty())
        throw malformed("declaration outside a block", pos);
    const Level& level = levels_.back();
    auto named = [&](const sql::PlDeclaration* d) { return d->name == name; };
    bool taken = std::any_of(level.variables.begin(), level.variables.end(),
                             [&](const auto& v) { return v.first == name; }) ||
                 std::any_of(level.exceptions.begin(), level.exceptions.end(), named) ||
                 std::any_of(level.cursors.begin(), level.cursors.end(), named);
    if (taken)
        throw compileError(errors::plsMessage<371>(name), pos);
}

Variable& Frame::declare(const void* node, const std::string& name, VarType type, sql::Pos pos) {
    auto it = indexOf_.find(node);
    if (it == indexOf_.end())
        throw malformed("variable outside the block", pos);
    checkUnique(name, pos);
    Variable& variable = variables_[it->second];
    variable = Variable{};
    variable.name = name;
    variable.fields.assign(type.fields.size(), Value());
    variable.type = std::move(type);
    levels_.back().variables.emplace_back(name, it->second);
    return variable;
}

void Frame::declareException(const sql::PlDeclaration& declaration) {
    checkUnique(declaration.name, declaration.pos);
    levels_.back().exceptions.push_back(&declaration);
}

void Frame::declareCursor(const sql::PlDeclaration& declaration) {
    checkUnique(declaration.name, declaration.pos);
    levels_.back().cursors.push_back(&declaration);
}

std::optional<int> Frame::lookup(const std::string& name, const std::string& label) const {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
        if (!label.empty() && level->label != label)
            continue;
        for (const auto& [declared, index] : level->variables) {
            if (declared == name)
                return index;
        }
        if (!label.empty())
            return std::nullopt;
    }
    return std::nullopt;
}

const Variable* Frame::findVariable(const std::string& name) const {
    auto index = lookup(name);
    return index ? &variables_[*index] : nullptr;
}

const sql::PlDeclaration* Frame::findException(const std::string& name) const {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
        for (const sql::PlDeclaration* d : level->exceptions) {
            if (d->name == name)
                return d;
        }
    }
    return nullptr;
}

const sql::PlDeclaration* Frame::findCursor(const std::string& name) const {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
        for (const sql::PlDeclaration* d : level->cursors) {
            if (d->name == name)
                return d;
        }
    }
    return nullptr;
}

// ---- targets and binds ----

Target Frame::target(const sql::Expr& expr) {
    Target t;
    t.name = written(expr);
    if (expr.kind == sql::ExprKind::Bind) {
        parameter(expr.text);
        t.name = ":" + expr.text;
        t.bind = expr.text;
        return t;
    }
    const auto& parts = expr.name.parts;
    if (expr.kind != sql::ExprKind::Column || parts.empty()) {
        throw compileError(errors::plsMessage<363>(t.name), expr.pos);
    }
    std::optional<int> index;
    if (parts.size() == 1) {
        index = lookup(parts[0]);
    } else if (parts.size() == 2) {
        if (auto record = lookup(parts[0])) {
            const Variable& v = variables_[*record];
            t.field = v.type.kind == VarType::Kind::Record ? fieldIndex(v.type, parts[1]) : -1;
            if (t.field < 0)
                throw compileError(errors::plsMessage<302>(parts[1]), expr.pos);
            index = record;
        } else {
            index = lookup(parts[1], parts[0]);
        }
    }
    if (!index)
        throw compileError(errors::plsMessage<201>(t.name), expr.pos);
    t.variable = &variables_[*index];
    if (t.variable->readOnly)
        throw compileError(errors::plsMessage<363>(t.name), expr.pos);
    return t;
}

Value Frame::read(const Target& target) {
    if (!target.bind.empty())
        return parameter(target.bind).value;
    if (target.field >= 0)
        return target.variable->fields[target.field];
    return target.variable->value;
}

void Frame::writeBind(const std::string& name, Value value) {
    parameter(name).value = std::move(value);
}

BlockParameter& Frame::parameter(const std::string& name) {
    for (BlockParameter& p : binds_) {
        if (p.name == name)
            return p;
    }
    throw errors::oraError<1008>();
}

// ---- the error being handled ----

Frame::Handling::Handling(Frame& frame, Handled handled) : frame_(frame) {
    frame_.handling_.push_back(std::move(handled));
}

Frame::Handling::~Handling() {
    frame_.handling_.pop_back();
}

std::exception_ptr Frame::handledError() const {
    return handling_.empty() ? nullptr : handling_.back().error;
}

// ---- names for the translator ----

std::optional<ExternalRef> Frame::bind(const std::string& name) {
    auto it = std::find(paramNames_.begin(), paramNames_.end(), name);
    if (it == paramNames_.end())
        return std::nullopt;
    return ExternalRef{static_cast<int>(it - paramNames_.begin()), {}};
}

std::optional<ExternalRef> Frame::variable(const std::vector<std::string>& parts) {
    const int pseudoBase = static_cast<int>(paramNames_.size());
    if (parts.size() == 1) {
        if (auto index = lookup(parts[0])) {
            const Variable& v = variables_[*index];
            if (v.type.kind == VarType::Kind::Record)
                return std::nullopt;
            return ExternalRef{variableSlot(*index, -1), v.type.info};
        }
        static const std::pair<const char*, Pseudo> names[] = {
            {"TRUE", True}, {"FALSE", False}, {"SQLCODE", SqlCode}, {"SQLERRM", SqlErrm}};
        for (const auto& [name, which] : names) {
            if (parts[0] == name) {
                return ExternalRef{pseudoBase + which,
                                   which == SqlErrm ? textInfo() : numberInfo()};
            }
        }
        return std::nullopt;
    }
    if (parts.size() != 2)
        return std::nullopt;
    if (auto index = lookup(parts[0])) {
        const Variable& v = variables_[*index];
        int field = v.type.kind == VarType::Kind::Record ? fieldIndex(v.type, parts[1]) : -1;
        if (field < 0)
            return std::nullopt;
        return ExternalRef{variableSlot(*index, field), v.type.fields[field]};
    }
    if (auto index = lookup(parts[1], parts[0])) {
        const Variable& v = variables_[*index];
        if (v.type.kind == VarType::Kind::Record)
            return std::nullopt;
        return ExternalRef{variableSlot(*index, -1), v.type.info};
    }
    return std::nullopt;
}

std::optional<ExternalRef> Frame::attribute(const std::vector<std::string>& parts,
                                            const std::string& attribute) {
    if (parts.size() != 1 || parts[0] != "SQL")
        return std::nullopt;
    static const std::pair<const char*, Pseudo> names[] = {
        {"ROWCOUNT", RowCount}, {"FOUND", Found}, {"NOTFOUND", NotFound}, {"ISOPEN", IsOpen}};
    for (const auto& [name, which] : names) {
        if (attribute == name) {
            return ExternalRef{static_cast<int>(paramNames_.size()) + which, numberInfo()};
        }
    }
    return std::nullopt;
}

Value Frame::value(int slot) {
    const int count = slotCount();
    if (slot < 0)
        throw malformed("slot " + std::to_string(slot), {});
    const int base = slot % count;
    const int field = slot / count - 1;
    const int binds = static_cast<int>(paramNames_.size());
    if (base < binds)
        return parameter(paramNames_[base]).value;
    if (base < firstVariableSlot())
        return pseudo(base - binds);
    const Variable& v = variables_[base - firstVariableSlot()];
    if (field < 0)
        return v.value;
    return field < static_cast<int>(v.fields.size()) ? v.fields[field] : Value();
}

Value Frame::pseudo(int which) {
    switch (which) {
        case True:
            return truth(true);
        case False:
            return truth(false);
        case SqlCode:
            return handling_.empty() ? Value(0) : Value(handling_.back().code);
        case SqlErrm:
            return handling_.empty() ? Value("ORA-0000: normal, successful completion")
                                     : Value(handling_.back().message);
        case RowCount:
            return rowCount_ ? Value(*rowCount_) : Value();
        case Found:
            return rowCount_ ? truth(*rowCount_ > 0) : Value();
        case NotFound:
            return rowCount_ ? truth(*rowCount_ == 0) : Value();
        default:
            return truth(false);
    }
}

}  // namespace db::plsql
