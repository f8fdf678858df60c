// Name resolution: columns of the FROM items (innermost query first), the pseudo columns,
// block variables, sequences and stored functions written without parentheses.
#include <atomic>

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
bool findInScope(const std::vector<std::string>& parts, const Scope& scope, const Dialect& dialect,
                 Typed& out) {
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
        out.sql = found->rowidSql(dialect);
        out.type = rowidType();
        return true;
    }
    out.sql = found->columnSql(info->name);
    out.type = *info;
    if (found->stored && info->type == OraType::Number && info->scale == 0)
        out.wholeDigits = wholeDigitsOf(info->precision);
    return true;
}

std::int64_t newStatementKey() {
    static std::atomic<std::int64_t> last{0};
    return ++last;
}

// The start of a call, which the row number argument completes.
std::string nextvalCall(const std::string& sequence) {
    return "ora_nextval(" + quoteLiteral(sequence) + ", ";
}
std::string currvalCall(const std::string& sequence) {
    return "ora_currval(" + quoteLiteral(sequence) + ", ";
}

}  // namespace

std::string Source::columnSql(const std::string& column) const {
    return (rowsAlias.empty() ? sqlAlias() : rowsAlias) + "." +
           quoteIdentifier(columnPrefix + column);
}

std::string Source::rowidSql(const Dialect& dialect) const {
    if (rowsAlias.empty())
        return dialect.rowid(sqlAlias());
    return rowsAlias + "." + quoteIdentifier(columnPrefix + "ROWID");
}

// The server gives one number per row for all NEXTVAL of a sequence in a statement, and
// CURRVAL in that row gives the same. Each place of the statement gets its own index, and the
// call takes the row number of its block where there is one: ora_nextval('ZEVRA.S', 7, 1,
// row_number() OVER ()) is the second place of statement 7. The session starts the next row
// at another row number, or without one ("0") at a place taken a second time.
Typed Translator::Impl::sequence(const std::string& sequence, bool next, const Scope& scope) {
    if (!scope.sequencesAllowed)
        throw errors::oraError<2287>();
    Typed t;
    t.type.type = OraType::Number;
    t.type.scale = 0;
    out.callsStored = true;
    out.writes = out.writes || next;
    if (auto own = dialect.sequenceValue(sequence, next)) {
        t.sql = *own;
        return t;
    }
    if (!next) {
        t.sql = currvalCall(sequence) + scope.rowNumber + ")";
        return t;
    }
    if (!out.statementKey)
        out.statementKey = newStatementKey();
    t.sql = nextvalCall(sequence) + std::to_string(out.statementKey) + ", " +
            std::to_string(sequencePlaces[sequence]++) + ", " + scope.rowNumber + ")";
    return t;
}

void Translator::Impl::finish() {
    for (auto& [sequence, places] : sequencePlaces) {
        const std::string currval = currvalCall(sequence);
        for (std::string& text : out.sqlite) {
            for (std::size_t at = text.find(currval); at != std::string::npos;
                 at = text.find(currval, at)) {
                const std::string place = nextvalCall(sequence) + std::to_string(out.statementKey) +
                                          ", " + std::to_string(places++) + ", ";
                text.replace(at, currval.size(), place);
                at += place.size();
            }
        }
    }
}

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
            if (findInScope(parts, *s, dialect, t))
                return t;
        }
    }
    if (parts.size() == 1) {
        const std::string& name = parts[0];
        if (name == "SYSDATE" || name == "SYSTIMESTAMP" || name == "CURRENT_DATE")
            return sessionValue(SessionValue::Sysdate, OraType::Date);
        if (name == "USER") {
            t = sessionValue(SessionValue::User, OraType::Varchar2);
            t.type.size = 30;
            return t;
        }
        if (name == "UID") {
            t = sessionValue(SessionValue::Uid, OraType::Number);
            t.type.scale = 0;
            return t;
        }
        if (name == "ROWNUM") {
            if (scope.clause != Clause::Select) {
                throw errors::oraError<900>(
                    ": ROWNUM is supported in a condition of its own, compared with a value");
            }
            t.sql = scope.rownum;
            t.type.type = OraType::Number;
            t.type.scale = 0;
            return t;
        }
    }
    if (auto ref = externals.variable(parts))
        return external(*ref);
    if (parts.size() == 1) {
        if (auto local = externals.call(e))
            return externalCall(*local, scope);
    }
    if (parts.size() >= 2 && (parts.back() == "NEXTVAL" || parts.back() == "CURRVAL")) {
        std::vector<std::string> seqParts(parts.begin(), parts.end() - 1);
        if (auto seq = catalog.resolveSequence(seqParts, user))
            return sequence(*seq, parts.back() == "NEXTVAL", scope);
        throw errors::oraError<2289>();
    }
    if (const RoutineDef* routine = resolveRoutine(parts, user, catalog.rights())) {
        if (routine->isFunction)
            return routineCall(*routine, routine->name, nullptr, scope);
    }
    throw errors::oraError<904>(quotedReference(parts));
}

}  // namespace db
