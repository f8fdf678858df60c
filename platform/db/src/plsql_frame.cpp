// The frame of one run of a block: the scopes of its names, the parameter slot the
// translator writes for each of them, and the value each slot has when a statement runs.
// With one bind :EMP and one variable V_TOTAL, :EMP is slot 0, TRUE slot 1, V_TOTAL slot 9;
// in FOR r IN (SELECT A, B ...) declared next, r is slot 10 and r.B slot 10 + 11 × 2 = 32.
// A local subprogram's names have their slots as any others; a recursive call puts the
// values of the running one aside, so the slots always hold the innermost call's values.
#include <algorithm>

#include "plsql_errors.h"
#include "plsql_internal.h"

namespace db::plsql {
namespace {

// Scale 0 marks these as whole numbers: truth values, SQLCODE and the cursor attributes all go to
// the translator with this type.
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

// A cursor's attributes, as the fields of its slot.
enum CursorAttribute { AttributeFound, AttributeNotFound, AttributeRowCount, AttributeIsOpen };

// The enum values, not the order of this table, are the field numbers: attribute() puts them into
// a slot and value() hands them back to cursorAttribute(). Renumbering them changes the slots.
constexpr std::pair<const char*, CursorAttribute> kCursorAttributes[] = {
    {"FOUND", AttributeFound},
    {"NOTFOUND", AttributeNotFound},
    {"ROWCOUNT", AttributeRowCount},
    {"ISOPEN", AttributeIsOpen}};

// %ISOPEN of any cursor; the others of an open one only, ORA-01001 otherwise. %FOUND and
// %NOTFOUND are NULL before the first FETCH.
Value cursorAttribute(const CursorState& cursor, int attribute) {
    if (attribute == AttributeIsOpen)
        return truth(cursor.open);
    if (!cursor.open)
        throw errors::oraError<1001>();
    if (attribute == AttributeRowCount)
        return Value(static_cast<std::int64_t>(cursor.fetched));
    if (!cursor.found)
        return Value();
    // One comparison serves both attributes: after a FETCH that found nothing, found is false, so
    // %FOUND is false == true, hence 0, and %NOTFOUND is false == false, hence 1.
    return truth(*cursor.found == (attribute == AttributeFound));
}

// The first field of that name, or -1. Because -1 also means "the variable itself" in a Target or
// a slot, callers have to test for it before they build either.
int fieldIndex(const VarType& record, const std::string& name) {
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (record.fields[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// Names the expression in an error message: a column by its joined parts, anything else by its
// source text.
std::string written(const sql::Expr& expr) {
    if (expr.kind == sql::ExprKind::Column)
        return expr.name.joined();
    return expr.sourceText;
}

}  // namespace

// Both vectors are kept by reference, so they must outlive the frame. All numbering happens here
// and variables_ gets its final size at once; since it doesn't grow later, pointers to its
// elements, as a Target holds, stay valid while blocks run.
Frame::Frame(const sql::PlBlock& top, const std::vector<std::string>& paramNames,
             std::vector<BlockParameter>& binds)
    : binds_(binds), paramNames_(paramNames) {
    number(top);
    variables_.resize(indexOf_.size());
}

// Walks the tree in a fixed order (declarations, body, handlers) and keys each index by the node's
// address. The same tree thus gives the same slots on every run, and the nodes must stay where
// they are while the frame lives.
void Frame::number(const sql::PlBlock& block) {
    using K = sql::PlDeclaration::Kind;
    for (const auto& declaration : block.declarations) {
        switch (declaration.kind) {
            case K::Variable:
            case K::Cursor:
                // The size is read before the insertion, so the first node gets index 0 and the
                // indexes have no gaps.
                indexOf_.emplace(&declaration, static_cast<int>(indexOf_.size()));
                number(declaration.params);
                break;
            case K::Function:
            case K::Procedure: {
                // A forward declaration has no body and gets no entry; its parameters are numbered
                // with the definition that has one.
                if (!declaration.body)
                    break;
                Subprogram subprogram;
                subprogram.definition = &declaration;
                // The range opens before the parameters and closes after the body, so it also
                // takes in the variables of nested blocks and nested subprograms, and a recursive
                // call saves them all.
                subprogram.firstVariable = static_cast<int>(indexOf_.size());
                number(declaration.params);
                number(*declaration.body);
                subprogram.endVariable = static_cast<int>(indexOf_.size());
                // Added after its body was walked, so a nested subprogram comes first: with Q
                // declared inside P, Q is number 0 and P number 1.
                subprograms_.push_back(std::move(subprogram));
                break;
            }
            // An exception holds no value and needs no slot.
            case K::Exception:
                break;
        }
    }
    number(block.body);
    for (const auto& handler : block.handlers)
        number(handler.body);
}

void Frame::number(const std::vector<sql::PlParameter>& params) {
    for (const auto& param : params)
        indexOf_.emplace(&param, static_cast<int>(indexOf_.size()));
}

void Frame::number(const std::vector<sql::PlStatementPtr>& statements) {
    using K = sql::PlStatement::Kind;
    for (const auto& st : statements) {
        if (!st)
            continue;
        // These statements need a variable of their own, keyed by the statement node: the loop's
        // counter or record, or the selector of a CASE. A CASE without a selector has nothing to
        // keep.
        if (st->kind == K::ForRange || st->kind == K::ForQuery ||
            (st->kind == K::Case && st->value)) {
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

// The step between a slot and its fields. It depends on the number of binds and variables, both
// fixed once the constructor ends; a change afterwards would give every translated field slot
// another meaning.
int Frame::slotCount() const {
    return firstVariableSlot() + static_cast<int>(variables_.size());
}

// Field -1 adds nothing and leaves the plain slot. With one bind and two variables the count is
// 11, so %ROWCOUNT (field 2) of a cursor at index 0 is 9 + 0 + 3 × 11 = 42.
int Frame::variableSlot(int index, int field) const {
    return firstVariableSlot() + index + (field + 1) * slotCount();
}

// ---- scopes ----

Frame::Scope::Scope(Frame& frame, std::string label) : frame_(frame) {
    frame_.levels_.push_back(Level{std::move(label), {}, {}, {}, {}});
}

Frame::Scope::~Scope() {
    // Removes the names but not the values, which stay in variables_ until claim() resets them.
    // Scopes must end in the reverse order of their construction, since the last level is the one
    // dropped.
    frame_.levels_.pop_back();
}

// Levels 0 to the declaring one stay visible and the rest are set aside. For a subprogram declared
// at level 0 and called from level 2, levels 1 and 2 are hidden and the call's own names become
// the new level 1.
Frame::Activation::Activation(Frame& frame, int subprogram)
    : frame_(frame), subprogram_(frame.subprogram(subprogram)) {
    auto& levels = frame_.levels_;
    const auto declaring = static_cast<std::ptrdiff_t>(subprogram_.level) + 1;
    // Tested before anything is moved, because a constructor that throws gets no destructor call
    // to put the levels back.
    if (declaring > static_cast<std::ptrdiff_t>(levels.size()))
        throw malformed("call outside the declaring scope", subprogram_.definition->pos);
    hidden_.assign(std::make_move_iterator(levels.begin() + declaring),
                   std::make_move_iterator(levels.end()));
    levels.erase(levels.begin() + declaring, levels.end());
    // The first call has no earlier values to keep, so saved_ stays empty. A recursive one copies
    // rather than moves them: the slots go on reading the outer call's values until the new call
    // declares its own names.
    if (subprogram_.running++ > 0) {
        saved_.assign(frame_.variables_.begin() + subprogram_.firstVariable,
                      frame_.variables_.begin() + subprogram_.endVariable);
    }
    // With the subprogram's name as label, its body can write P.V for its own variable V.
    levels.push_back(Level{subprogram_.definition->name, {}, {}, {}, {}});
}

// The call's level has to go before the hidden ones return on top, or the wrong level would be
// popped. Scopes opened during the call must have ended by now. For an outermost call saved_ is
// empty and no variable is touched.
Frame::Activation::~Activation() {
    auto& levels = frame_.levels_;
    levels.pop_back();
    std::move(saved_.begin(), saved_.end(), frame_.variables_.begin() + subprogram_.firstVariable);
    --subprogram_.running;
    levels.insert(levels.end(), std::make_move_iterator(hidden_.begin()),
                  std::make_move_iterator(hidden_.end()));
}

// Variables, exceptions, cursors and subprograms share one set of names per level, so a cursor C
// beside a variable C is PLS-00371. Outer levels aren't searched: an inner block may reuse their
// names.
void Frame::checkUnique(const std::string& name, sql::Pos pos) const {
    if (levels_.empty())
        throw malformed("declaration outside a block", pos);
    const Level& level = levels_.back();
    auto named = [&](const auto& entry) { return entry.first == name; };
    bool taken = std::any_of(level.variables.begin(), level.variables.end(), named) ||
                 std::any_of(level.exceptions.begin(), level.exceptions.end(),
                             [&](const sql::PlDeclaration* d) { return d->name == name; }) ||
                 std::any_of(level.cursors.begin(), level.cursors.end(),
                             [&](const auto& c) { return c.first->name == name; }) ||
                 std::any_of(level.subprograms.begin(), level.subprograms.end(), named);
    if (taken)
        throw compileError(errors::plsMessage<371>(name), pos);
}

// Finds the variable numbered for the node and clears it, but leaves it to the caller to enter the
// name in the level.
int Frame::claim(const void* node, const std::string& name, sql::Pos pos) {
    auto it = indexOf_.find(node);
    if (it == indexOf_.end())
        throw malformed("variable outside the block", pos);
    checkUnique(name, pos);
    Variable& variable = variables_[it->second];
    // Clears what an earlier run of the same declaration left: a block inside a loop starts with
    // NULL again, and without the old readOnly and notNull marks.
    variable = Variable{};
    variable.name = name;
    return it->second;
}

Variable& Frame::declare(const void* node, const std::string& name, VarType type, sql::Pos pos) {
    const int index = claim(node, name, pos);
    Variable& variable = variables_[index];
    // The fields are counted before type is moved from on the next line.
    variable.fields.assign(type.fields.size(), Value());
    variable.type = std::move(type);
    levels_.back().variables.emplace_back(name, index);
    return variable;
}

// Kept by address: handlerFor() compares this pointer with the one in the UserException, which
// tells two exceptions of one name apart.
void Frame::declareException(const sql::PlDeclaration& declaration) {
    checkUnique(declaration.name, declaration.pos);
    levels_.back().exceptions.push_back(&declaration);
}

// Entered among the level's cursors and not its variables, so lookup() doesn't find it and a
// cursor can't be an assignment's target.
Variable& Frame::declareCursor(const sql::PlDeclaration& declaration) {
    const int index = claim(&declaration, declaration.name, declaration.pos);
    levels_.back().cursors.emplace_back(&declaration, index);
    // findCursor() and value() rely on this state being there for a declared cursor; a fresh one
    // is closed and has no rows.
    variables_[index].cursor.emplace();
    return variables_[index];
}

// The definition's address identifies the subprogram, so a forward declaration and the later body
// lead to the same entry.
Subprogram& Frame::declareSubprogram(const sql::PlDeclaration& declaration,
                                     const sql::PlDeclaration& definition) {
    auto it = std::find_if(subprograms_.begin(), subprograms_.end(),
                           [&](const Subprogram& s) { return s.definition == &definition; });
    if (it == subprograms_.end())
        throw malformed("subprogram outside the block", declaration.pos);
    const int number = static_cast<int>(it - subprograms_.begin());
    Level& level = levels_.back();
    // Name and number must both agree. A second subprogram of the same name has another number and
    // goes on to checkUnique(), which refuses it.
    for (const auto& [name, declared] : level.subprograms) {
        if (name == declaration.name && declared == number)
            return *it;  // the body of a forward declaration
    }
    checkUnique(declaration.name, declaration.pos);
    level.subprograms.emplace_back(declaration.name, number);
    // The depth is known only when the declaration runs; Activation uses it to decide which levels
    // the call may see.
    it->level = levels_.size() - 1;
    return *it;
}

// Searches from the innermost level outwards, so an inner name hides an outer one. With a label,
// just the nearest level of that label is searched.
std::optional<int> Frame::lookup(const std::string& name, const std::string& label) const {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
        if (!label.empty() && level->label != label)
            continue;
        for (const auto& [declared, index] : level->variables) {
            if (declared == name)
                return index;
        }
        // The labelled level lacks the name, and an outer block with the same label isn't tried.
        if (!label.empty())
            return std::nullopt;
    }
    return std::nullopt;
}

const Variable* Frame::findVariable(const std::string& name) const {
    auto index = lookup(name);
    return index ? &variables_[*index] : nullptr;
}

// The nearest declaration wins. Since handlerFor() asks here before it tries the predefined names,
// a declared NO_DATA_FOUND hides the predefined one.
const sql::PlDeclaration* Frame::findException(const std::string& name) const {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
        for (const sql::PlDeclaration* d : level->exceptions) {
            if (d->name == name)
                return d;
        }
    }
    return nullptr;
}

// The pointer leads into the level's own list, which may move when another cursor is declared
// there, so it is for immediate use.
const std::pair<const sql::PlDeclaration*, int>* Frame::cursorEntry(const std::string& name) const {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
        for (const auto& entry : level->cursors) {
            if (entry.first->name == name)
                return &entry;
        }
    }
    return nullptr;
}

std::optional<Frame::Cursor> Frame::findCursor(const std::string& name) {
    const auto* entry = cursorEntry(name);
    if (!entry)
        return std::nullopt;
    // The state lies in variables_, so unlike the entry it isn't moved by later declarations.
    return Cursor{entry->first, &*variables_[entry->second].cursor};
}

std::optional<int> Frame::findSubprogram(const std::string& name) const {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
        for (const auto& [declared, number] : level->subprograms) {
            if (declared == name)
                return number;
        }
    }
    return std::nullopt;
}

// ---- targets and binds ----

Target Frame::target(const sql::Expr& expr) {
    // The name as written is built only for a message: assignments run far more often.
    Target t;
    if (expr.kind == sql::ExprKind::Bind) {
        // Called for its check alone: a bind the caller didn't give raises ORA-01008 here, before
        // anything is written.
        parameter(expr.text);
        t.bind = expr.text;
        return t;
    }
    const auto& parts = expr.name.parts;
    if (expr.kind != sql::ExprKind::Column || parts.empty()) {
        throw compileError(errors::plsMessage<363>(written(expr)), expr.pos);
    }
    std::optional<int> index;
    if (parts.size() == 1) {
        index = lookup(parts[0]);
    } else if (parts.size() == 2) {
        // A.B is a record's field first and a labelled variable second. Once a variable A is
        // visible, a missing field B is PLS-00302, even if a block labelled A has a variable B.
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
    // Also reached by names of three or more parts, for which no lookup was made.
    if (!index)
        throw compileError(errors::plsMessage<201>(written(expr)), expr.pos);
    t.variable = &variables_[*index];
    if (t.variable->readOnly)
        throw compileError(errors::plsMessage<363>(written(expr)), expr.pos);
    return t;
}

// The reverse of slotOf(). With a count of 11 and one bind, slot 32 has base 32 % 11 = 10, hence
// variable 10 - 9 = 1, and field 32 / 11 - 1 = 1. Read-only variables aren't tested here, as
// call() refused them when it wrote the slot.
Target Frame::target(int slot) {
    const int count = slotCount();
    const int base = slot % count;
    const int binds = static_cast<int>(paramNames_.size());
    Target t;
    if (slot >= 0 && base < binds) {
        t.bind = paramNames_[base];
        return t;
    }
    // Slots of TRUE, SQLCODE and the other pseudo-names can be read but not written.
    if (slot < 0 || base < firstVariableSlot())
        throw malformed("target slot " + std::to_string(slot), {});
    t.variable = &variables_[base - firstVariableSlot()];
    t.field = slot / count - 1;
    return t;
}

int Frame::slotOf(const Target& target) const {
    if (!target.bind.empty()) {
        auto it = std::find(paramNames_.begin(), paramNames_.end(), target.bind);
        return static_cast<int>(it - paramNames_.begin());
    }
    // The index comes from pointer subtraction, so the target's variable must be an element of
    // this frame's variables_.
    return variableSlot(static_cast<int>(target.variable - variables_.data()), target.field);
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

// Looks the bind up by name, so the order of binds_ needn't match that of paramNames_, which
// decides the slots.
BlockParameter& Frame::parameter(const std::string& name) {
    for (BlockParameter& p : binds_) {
        if (p.name == name)
            return p;
    }
    throw errors::oraError<1008>();
}

// ---- the error being handled ----

Frame::Handling::Handling(Frame& frame, Handled handled) : frame_(frame) {
    // A stack, because a handler's body may contain a block whose own handler runs: SQLCODE shows
    // the inner error until that handler ends, then the outer one again.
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
    // The column type is left at its defaults: a bind's type isn't stated here.
    return ExternalRef{static_cast<int>(it - paramNames_.begin()), {}};
}

std::optional<ExternalRef> Frame::variable(const std::vector<std::string>& parts) {
    const int pseudoBase = static_cast<int>(paramNames_.size());
    if (parts.size() == 1) {
        // Variables come before the pseudo-names, so a variable called SQLERRM hides the built-in
        // one.
        if (auto index = lookup(parts[0])) {
            const Variable& v = variables_[*index];
            // A whole record has no single value that SQL could read.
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
    // The same order as in target(), record before label, so reading and writing A.B mean the same
    // variable. Here a failure is an empty result and not an error.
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
    if (parts.size() != 1)
        return std::nullopt;
    // SQL stands for the implicit cursor, whose attributes are pseudo slots; any other name must
    // be a declared cursor, whose attributes are fields of its slot.
    if (parts[0] != "SQL") {
        const auto* cursor = cursorEntry(parts[0]);
        for (const auto& [name, which] : kCursorAttributes) {
            if (cursor && attribute == name)
                return ExternalRef{variableSlot(cursor->second, which), numberInfo()};
        }
        return std::nullopt;
    }
    static const std::pair<const char*, Pseudo> names[] = {
        {"ROWCOUNT", RowCount}, {"FOUND", Found}, {"NOTFOUND", NotFound}, {"ISOPEN", IsOpen}};
    for (const auto& [name, which] : names) {
        if (attribute == name) {
            return ExternalRef{static_cast<int>(paramNames_.size()) + which, numberInfo()};
        }
    }
    return std::nullopt;
}

// ora_local(subprogram, given, OUT slots..., IN arguments...): bit p of given is set when
// parameter p has an argument; OUT and IN OUT arguments are the slots of their targets.
std::optional<ExternalCall> Frame::call(const sql::Expr& expr) {
    // Gives nothing for a qualified or unknown name, and throws once the name is known to be a
    // local subprogram that can't be called here.
    if (expr.name.parts.size() != 1)
        return std::nullopt;
    const std::string& name = expr.name.parts[0];
    const std::optional<int> number = findSubprogram(name);
    if (!number)
        return std::nullopt;
    const Subprogram& subprogram = subprograms_[*number];
    const sql::PlDeclaration& definition = *subprogram.definition;
    if (!inExpression_)
        throw compileError(errors::plsMessage<231>(name), expr.pos);
    if (!subprogram.result)
        throw compileError(errors::plsMessage<222>(name), expr.pos);
    const auto& params = definition.params;
    // With at most 62 parameters the highest bit of given is 61, so the mask stays a positive
    // 64-bit number.
    if (params.size() > 62)
        throw compileError(errors::plsMessage<306>(name), expr.pos);
    std::vector<const sql::Expr*> actual = matchArguments(arguments(expr), params, name, expr.pos);
    ExternalCall c;
    c.function = "ora_local";
    c.type = subprogram.result->info;
    // The empty text holds the place of given, which is complete only after the loop; the OUT
    // slots are appended behind it.
    c.constants = {std::to_string(*number), ""};
    std::int64_t given = 0;
    // For F(a IN, b OUT, c IN DEFAULT) called with two arguments, bits 0 and 1 make given 3: the
    // constants are the number, 3 and b's slot, and a is the one entry in args.
    for (std::size_t p = 0; p < params.size(); ++p) {
        if (!actual[p])
            continue;
        given |= std::int64_t{1} << p;
        if (params[p].mode == ParamMode::In) {
            c.args.push_back(actual[p]);
        } else {
            // target() throws if the argument can't be written, so a constant or an expression
            // passed to an OUT parameter fails at translation.
            c.constants.push_back(std::to_string(slotOf(target(*actual[p]))));
        }
    }
    c.constants[1] = std::to_string(given);
    return c;
}

// Stored values are returned by reference without a copy, computed ones through scratch. The
// result therefore holds only until scratch is reused or the variable is written.
const Value& Frame::value(int slot, Value& scratch) {
    const int count = slotCount();
    if (slot < 0)
        throw malformed("slot " + std::to_string(slot), {});
    const int base = slot % count;
    const int field = slot / count - 1;
    const int binds = static_cast<int>(paramNames_.size());
    if (base < binds)
        return parameter(paramNames_[base]).value;
    if (base < firstVariableSlot())
        return scratch = pseudo(base - binds);
    const Variable& v = variables_[base - firstVariableSlot()];
    // Tested before the field number, as a cursor's fields are computed from its state and its
    // fields vector is empty.
    if (v.cursor)
        return scratch = cursorAttribute(*v.cursor, field);
    if (field < 0)
        return v.value;
    // A field number past the end of the record reads as NULL.
    if (field < static_cast<int>(v.fields.size()))
        return v.fields[static_cast<std::size_t>(field)];
    return scratch = Value();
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
            // NULL until setRowCount() is first called. After a statement that touched no row,
            // %ROWCOUNT is 0, %FOUND 0 and %NOTFOUND 1.
            return rowCount_ ? Value(*rowCount_) : Value();
        case Found:
            return rowCount_ ? truth(*rowCount_ > 0) : Value();
        case NotFound:
            return rowCount_ ? truth(*rowCount_ == 0) : Value();
        // %ISOPEN of the implicit cursor, which is closed again by the time a block can ask.
        default:
            return truth(false);
    }
}

}  // namespace db::plsql
