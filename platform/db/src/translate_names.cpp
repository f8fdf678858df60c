// Name resolution: columns of the FROM items (innermost query first), the pseudo columns,
// block variables, sequences and stored functions written without parentheses.
#include "error_internal.h"
#include "routine_registry.h"
#include "translate_internal.h"

namespace db {
namespace {

std::string quotedReference(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty())
            out += '.';
        out += "\"" + p + "\"";
    }
    return out;
}

ColumnInfo rowidType() {
    ColumnInfo info;
    info.type = OraType::Rowid;
    return info;
}

// Finds the column in one scope level. Returns false when no source of the level has it.
bool findInScope(const std::vector<std::string>& parts, const Scope& scope, Typed& out) {
    const std::string& column = parts.back();
    const Source* found = nullptr;
    const ColumnInfo* info = nullptr;
    for (const Source& source : scope.sources) {
        if (parts.size() == 2 && source.name != parts[0])
            continue;
        if (parts.size() == 3 &&
            (source.aliased || source.owner != parts[0] || source.table != parts[1])) {
            continue;
        }
        if (column == "ROWID" && source.hasRowid) {
            if (found)
                throw errors::oraError<918>();
            found = &source;
            info = nullptr;
            continue;
        }
        for (const ColumnInfo& c : source.columns) {
            if (c.name != column)
                continue;
            if (found)
                throw errors::oraError<918>();
            found = &source;
            info = &c;
            break;
        }
    }
    if (!found)
        return false;
    if (!info) {
        out.sql = "CAST(" + found->sqlAlias() + ".rowid AS TEXT)";
        out.type = rowidType();
        return true;
    }
    out.sql = found->sqlAlias() + "." + quoteIdentifier(info->name);
    out.type = *info;
    return true;
}

}  // namespace

Typed Translator::Impl::column(const sql::Expr& e, Scope& scope) {
    const auto& parts = e.name.parts;
    Typed t;
    if (parts.size() == 1 && scope.allowOutputNames) {
        for (const auto& name : scope.outputNames) {
            if (name == parts[0]) {
                t.sql = quoteIdentifier(name);
                return t;
            }
        }
    }
    if (parts.size() <= 3) {
        for (Scope* s = &scope; s; s = s->parent) {
            if (findInScope(parts, *s, t))
                return t;
        }
    }
    if (parts.size() == 1) {
        const std::string& name = parts[0];
        if (name == "SYSDATE" || name == "SYSTIMESTAMP" || name == "CURRENT_DATE") {
            t.sql = "ora_sysdate()";
            t.type.type = OraType::Date;
            return t;
        }
        if (name == "USER") {
            t.sql = "ora_user()";
            t.type.type = OraType::Varchar2;
            t.type.size = 30;
            return t;
        }
        if (name == "UID") {
            t.sql = "ora_uid()";
            t.type.type = OraType::Number;
            t.type.scale = 0;
            return t;
        }
        if (name == "ROWNUM") {
            t.sql = "row_number() OVER ()";
            t.type.type = OraType::Number;
            return t;
        }
    }
    if (auto ref = externals.variable(parts))
        return external(*ref);
    if (parts.size() >= 2 && (parts.back() == "NEXTVAL" || parts.back() == "CURRVAL")) {
        std::vector<std::string> seqParts(parts.begin(), parts.end() - 1);
        if (auto seq = catalog.resolveSequence(seqParts, user)) {
            t.sql = std::string(parts.back() == "NEXTVAL" ? "ora_nextval(" : "ora_currval(") +
                    quoteLiteral(*seq) + ")";
            t.type.type = OraType::Number;
            t.type.scale = 0;
            out.mayWrite = true;
            return t;
        }
        throw errors::oraError<2289>();
    }
    if (const RoutineDef* routine = resolveRoutine(parts, user)) {
        if (routine->isFunction)
            return routineCall(*routine, routine->name, nullptr, scope);
    }
    throw errors::oraError<904>(quotedReference(parts));
}

}  // namespace db
