// Built-in functions: each maps to the store's own function where the semantics agree, else
// to the engine's ora_* function; calls of stored functions become ora_call('NAME', ...) on
// the file, with the arguments in the routine's declared order, and a call the session makes
// before the statement on the server.
#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include "db/error.h"
#include "error_internal.h"
#include "routine_registry.h"
#include "rtl/ascii.h"
#include "translate_internal.h"

namespace db {
namespace {

// Guesses from a format whether an untyped argument is a date. The search ignores case and matches
// anywhere in the text: 'yyyy-mm' contains YY and is a date format, '999.99' contains no element
// and is not. A format that is not a literal cannot be read here and counts as no date format.
bool isDateFormat(const Typed& format) {
    if (!format.stringLiteral)
        return false;
    const std::string f = rtl::ascii::Upper(format.literal);
    for (const char* element :
         {"DD", "MM", "YY", "RR", "HH", "MI", "SS", "MON", "DAY", "DY", "Q", "J", "WW", "IW"}) {
        if (f.find(element) != std::string::npos)
            return true;
    }
    return false;
}

// Takes each argument's SQL as it stands, so any conversion must be applied to the arguments
// first.
std::string joinArgs(const std::vector<Typed>& args, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < args.size(); ++i) {
        if (i > from)
            out += ", ";
        out += args[i].sql;
    }
    return out;
}

// How one table entry is written. builtin checks the argument count against the two limits before
// it calls write, so write may index the arguments up to minArgs without testing. It gets them by
// reference and may rewrite them in place.
struct FunctionSpec {
    std::size_t minArgs;
    std::size_t maxArgs;
    std::function<Typed(std::vector<Typed>&)> write;
};

Typed make(std::string sql, OraType type) {
    Typed t;
    t.sql = std::move(sql);
    t.type.type = type;
    return t;
}

Typed plain(const std::string& fn, std::vector<Typed>& a, OraType type) {
    return make(fn + "(" + joinArgs(a) + ")", type);
}

// The argument list as numbers (text converts with the session formats).
std::vector<Typed>& numeric(std::vector<Typed>& a) {
    // Rewrites the arguments in place and returns the same list so that the call nests inside
    // plain(...). The types are left alone, so a second pass would wrap text arguments twice.
    for (auto& t : a)
        t.sql = Translator::Impl::asNumber(t);
    return a;
}

// Where the store types an argument of no known type by the value bound (a NULL there being
// text, which coalesce does not match with a date or a number), it takes the type of the
// first argument that is a date or a number.
void typedAsTheFirstTyped(std::vector<Typed>& a) {
    const auto typed = std::find_if(a.begin(), a.end(), [](const Typed& t) {
        return t.type.type == OraType::Date || t.type.type == OraType::Number;
    });
    // With no date or number among the arguments there is no type to lend, and they stay as they
    // came.
    if (typed == a.end())
        return;
    // The type is copied because the loop overwrites elements of the same list the iterator points
    // into.
    const ColumnInfo type = typed->type;
    for (auto& t : a) {
        if (t.untyped())
            t = Translator::Impl::convertTo(t, type);
    }
}

// GREATEST and LEAST compare in the first argument's type; a date there makes the others dates.
std::vector<Typed>& likeFirst(std::vector<Typed>& a) {
    // Only the SQL changes, not the types. The table entries rely on this: they pass likeFirst(a)
    // and a[0].type.type in one call, whose arguments may be evaluated in either order.
    if (a[0].type.type == OraType::Date) {
        for (auto& t : a)
            t.sql = Translator::Impl::asDate(t);
    }
    return a;
}

const std::map<std::string, FunctionSpec>& functionTable() {
    using T = std::vector<Typed>;
    using O = OraType;
    // Built once, on the first call, and only read afterwards. The writers capture nothing and see
    // only their arguments, so functions that need the dialect, the scope or the parsed call
    // (aggregates, TRIM, DECODE, EMPTY_BLOB) are handled in builtin before the lookup. Keys are in
    // upper case and are matched exactly.
    static const std::map<std::string, FunctionSpec> table = {
        {"NVL",
         {2, 2,
          [](T& a) {
              // The first argument gives the result its type, unless it is a NULL literal; then
              // the second does.
              Typed t = a[0].nullLiteral ? a[1] : a[0];
              // With a number first, NVL(n, '0') becomes coalesce(n, ora_implicit_number('0')).
              Typed second = Translator::Impl::convertTo(a[1], a[0].type);
              t.sql = "coalesce(" + a[0].sql + ", " + second.sql + ")";
              // The copied flags describe the argument, not the coalesce. If they stayed set, a
              // later comparison could take the result for a literal and replace its SQL with the
              // quoted text.
              t.nullLiteral = false;
              t.stringLiteral = false;
              t.type.name.clear();
              return t;
          }}},
        {"NVL2",
         {3, 3,
          [](T& a) {
              // The first argument is only tested for NULL, so the type comes from the second.
              Typed t = a[1];
              t.sql = "CASE WHEN " + a[0].sql + " IS NOT NULL THEN " + a[1].sql + " ELSE " +
                      a[2].sql + " END";
              t.type.name.clear();
              return t;
          }}},
        {"COALESCE",
         {1, 255,
          [](T& a) {
              Typed t = a[0];
              // SQLite's coalesce needs at least two arguments, so a single one is passed through
              // bare.
              t.sql = a.size() == 1 ? a[0].sql : "coalesce(" + joinArgs(a) + ")";
              t.type.name.clear();
              return t;
          }}},
        {"NULLIF",
         {2, 2,
          [](T& a) {
              // Copied before the coercion, so the result has the first argument's type whatever
              // the second one is. With a number n, NULLIF(n, '0') becomes nullif(n,
              // ora_implicit_number('0')).
              Typed t = a[0];
              Translator::Impl::coerceForComparison(a[0], a[1]);
              t.sql = "nullif(" + a[0].sql + ", " + a[1].sql + ")";
              t.type.name.clear();
              return t;
          }}},
        {"GREATEST",
         {1, 255, [](T& a) { return plain("ora_greatest", likeFirst(a), a[0].type.type); }}},
        {"LEAST", {1, 255, [](T& a) { return plain("ora_least", likeFirst(a), a[0].type.type); }}},
        {"TO_CHAR",
         {1, 3,
          [](T& a) {
              // A third argument is accepted but dropped; the ora_* functions are called with the
              // value and the format at most.
              a.resize(std::min<std::size_t>(a.size(), 2));
              // An untyped value is judged by its format: TO_CHAR(:x, 'YYYY') goes to
              // ora_to_char_date, TO_CHAR(:x, '999') to ora_to_char_number. Without a format it is
              // taken for a number.
              bool date = a[0].type.type == O::Date ||
                          (a[0].type.type == O::Unknown && a.size() > 1 && isDateFormat(a[1]));
              // Text is already what TO_CHAR would give, so no function is called.
              if (a[0].type.type == O::Varchar2 || a[0].type.type == O::Char) {
                  return make(a[0].sql, O::Varchar2);
              }
              return plain(date ? "ora_to_char_date" : "ora_to_char_number", a, O::Varchar2);
          }}},
        {"TO_DATE",
         {1, 3,
          [](T& a) {
              a.resize(std::min<std::size_t>(a.size(), 2));
              // A date or a number is read as the text the session's formats write of it.
              a[0].sql = Translator::Impl::asText(a[0]);
              return plain("ora_to_date", a, O::Date);
          }}},
        {"TO_NUMBER",
         {1, 3,
          [](T& a) {
              a.resize(std::min<std::size_t>(a.size(), 2));
              return plain("ora_to_number", a, O::Number);
          }}},
        {"TRUNC",
         {1, 2,
          [](T& a) {
              // An untyped value counts as a date only when a literal date format says so, as in
              // TRUNC(:x, 'MM'). Otherwise it is truncated as a number.
              bool date = a[0].type.type == O::Date ||
                          (a[0].type.type == O::Unknown && a.size() > 1 && isDateFormat(a[1]));
              if (date)
                  return plain("ora_trunc_date", a, O::Date);
              // Uses the integer form that arithmetic prepared for a whole quotient: with x known
              // to be whole, TRUNC(x / 10) becomes CAST(x / 10 AS INTEGER). The digit bound goes
              // along, so further sums on the result can stay integers too. A second argument asks
              // for decimal places or a date unit, which this form cannot give.
              if (a.size() == 1 && a[0].truncated && a[0].type.type == O::Number) {
                  Typed t = make(a[0].truncated->sql, O::Number);
                  t.wholeDigits = a[0].truncated->digits;
                  return t;
              }
              return plain("ora_trunc", numeric(a), O::Number);
          }}},
        {"ROUND",
         {1, 2,
          [](T& a) {
              bool date = a[0].type.type == O::Date ||
                          (a[0].type.type == O::Unknown && a.size() > 1 && isDateFormat(a[1]));
              if (date)
                  return plain("ora_round_date", a, O::Date);
              return plain("ora_round", numeric(a), O::Number);
          }}},
        {"SUBSTR", {2, 3, [](T& a) { return plain("ora_substr", a, O::Varchar2); }}},
        {"INSTR", {2, 4, [](T& a) { return plain("ora_instr", a, O::Number); }}},
        {"LENGTH", {1, 1, [](T& a) { return plain("ora_length", a, O::Number); }}},
        {"UPPER", {1, 1, [](T& a) { return plain("ora_upper", a, O::Varchar2); }}},
        {"LOWER", {1, 1, [](T& a) { return plain("ora_lower", a, O::Varchar2); }}},
        {"INITCAP", {1, 1, [](T& a) { return plain("ora_initcap", a, O::Varchar2); }}},
        {"LTRIM", {1, 2, [](T& a) { return plain("ora_ltrim", a, O::Varchar2); }}},
        {"RTRIM", {1, 2, [](T& a) { return plain("ora_rtrim", a, O::Varchar2); }}},
        {"LPAD", {2, 3, [](T& a) { return plain("ora_lpad", a, O::Varchar2); }}},
        {"RPAD", {2, 3, [](T& a) { return plain("ora_rpad", a, O::Varchar2); }}},
        {"REPLACE", {2, 3, [](T& a) { return plain("ora_replace", a, O::Varchar2); }}},
        {"TRANSLATE", {3, 3, [](T& a) { return plain("ora_translate", a, O::Varchar2); }}},
        {"CHR", {1, 1, [](T& a) { return plain("ora_chr", numeric(a), O::Varchar2); }}},
        {"ASCII", {1, 1, [](T& a) { return plain("ora_ascii", a, O::Number); }}},
        {"MOD", {2, 2, [](T& a) { return plain("ora_mod", numeric(a), O::Number); }}},
        {"ABS", {1, 1, [](T& a) { return plain("ora_abs", numeric(a), O::Number); }}},
        {"SIGN", {1, 1, [](T& a) { return plain("ora_sign", numeric(a), O::Number); }}},
        {"CEIL", {1, 1, [](T& a) { return plain("ora_ceil", numeric(a), O::Number); }}},
        {"FLOOR", {1, 1, [](T& a) { return plain("ora_floor", numeric(a), O::Number); }}},
        {"POWER", {2, 2, [](T& a) { return plain("ora_power", numeric(a), O::Number); }}},
        {"SQRT", {1, 1, [](T& a) { return plain("ora_sqrt", numeric(a), O::Number); }}},
        {"ADD_MONTHS",
         {2, 2,
          [](T& a) {
              a[0].sql = Translator::Impl::asDate(a[0]);
              a[1].sql = Translator::Impl::asNumber(a[1]);
              return plain("ora_add_months", a, O::Date);
          }}},
        {"LAST_DAY",
         {1, 1,
          [](T& a) {
              a[0].sql = Translator::Impl::asDate(a[0]);
              return plain("ora_last_day", a, O::Date);
          }}},
        {"MONTHS_BETWEEN",
         {2, 2,
          [](T& a) {
              a[0].sql = Translator::Impl::asDate(a[0]);
              a[1].sql = Translator::Impl::asDate(a[1]);
              return plain("ora_months_between", a, O::Number);
          }}},
        {"NEXT_DAY",
         {2, 2,
          [](T& a) {
              // Only the first argument is a date; the second names the weekday and passes through
              // as written.
              a[0].sql = Translator::Impl::asDate(a[0]);
              return plain("ora_next_day", a, O::Date);
          }}},
        {"EXTRACT",
         {2, 2,
          [](T& a) {
              // The date is the second argument here; the first is the field to take from it.
              a[1].sql = Translator::Impl::asDate(a[1]);
              return plain("ora_extract", a, O::Number);
          }}},
        {"EMPTY_CLOB", {0, 0, [](T&) { return make("NULL", O::Clob); }}},
    };
    return table;
}

// These names share the aggregate path in builtin, including its checks on where a call may stand.
bool isAnalytic(const std::string& name) {
    return name == "ROW_NUMBER" || name == "RANK" || name == "DENSE_RANK" || name == "LAG" ||
           name == "LEAD" || name == "FIRST_VALUE" || name == "LAST_VALUE" || name == "NTILE";
}

// A stored function called from SQL with arguments it does not take: the PL/SQL compiler's
// message under ORA-06553, its number written short as the server writes it there.
OraError wrongArgumentsInCall(const std::string& name) {
    return errors::oraError<6553>(306, errors::plsMessage<306>(name).text);
}

}  // namespace

bool isAggregateFunction(const std::string& name) {
    return name == "COUNT" || name == "SUM" || name == "AVG" || name == "MIN" || name == "MAX" ||
           name == "LISTAGG";
}

Typed Translator::Impl::function(const sql::Expr& e, Scope& scope) {
    // The order of lookup is the precedence of names: first the calls the session supplies, then
    // the built-in functions, then stored routines. The first two are tried only for a name of one
    // part, so a dotted name goes straight to the stored routines.
    const auto& parts = e.name.parts;
    if (parts.size() == 1) {
        if (auto local = externals.call(e))
            return externalCall(*local, scope);
        bool found = false;
        Typed t = builtin(parts[0], e, scope, found);
        // A function's value is whole only where TRUNC made it so: NVL and its kin copy an
        // argument's, which the other arguments need not share.
        t.truncated.reset();
        if (parts[0] != "TRUNC")
            t.wholeDigits = 0;
        if (found)
            return t;
    }
    if (const RoutineDef* routine = resolveRoutine(parts, user, catalog.rights())) {
        // A procedure has no value to use in an expression, so it is reported like an unknown
        // name, ORA-00904.
        if (!routine->isFunction) {
            throw errors::oraError<904>(errors::quotedName(parts.back()));
        }
        return routineCall(*routine, routine->name, &e, scope);
    }
    // Nothing matched: the message names the whole path, its parts joined by dots.
    std::string quoted;
    for (const auto& p : parts)
        quoted += (quoted.empty() ? "" : ".") + errors::quotedName(p);
    throw errors::oraError<904>(quoted);
}

Typed Translator::Impl::builtin(const std::string& name, const sql::Expr& e, Scope& scope,
                                bool& found) {
    // Set at the start because every branch returns a value or throws, except a miss in the
    // function table, which sets it back to false.
    found = true;
    if (isAggregateFunction(name) || isAnalytic(name)) {
        // With OVER the call is valid only in the select list (ORA-30483). Without it the call
        // needs groups, which WHERE and GROUP BY do not have yet (ORA-00934).
        if (e.over && scope.clause != Clause::Select)
            throw errors::oraError<30483>();
        if (!e.over && (scope.clause == Clause::Where || scope.clause == Clause::GroupBy))
            throw errors::oraError<934>();
        if (name == "LISTAGG")
            return listagg(e, scope);
        Typed t;
        std::vector<std::string> args;
        ColumnInfo argType;
        for (std::size_t i = 0; i < e.args.size(); ++i) {
            // Goes through groupedArgument so that an aggregate inside this one is moved to the
            // derived table.
            Typed a = groupedArgument(*e.args[i], scope);
            // The first argument alone can give the result its type; in LAG(d, 1) the offset has
            // no say.
            if (i == 0)
                argType = a.type;
            if ((name == "SUM" || name == "AVG") && i == 0)
                a.sql = asNumber(a);
            args.push_back(a.sql);
        }
        std::string inner;
        for (std::size_t i = 0; i < args.size(); ++i)
            inner += (i ? ", " : "") + args[i];
        // SUM and AVG add exactly, as decimals.
        const bool sum = name == "SUM" || name == "AVG";
        const std::string lower = rtl::ascii::Lower(name);
        // COUNT(DISTINCT x) becomes count(DISTINCT x). With no arguments the parentheses stay
        // empty, as in row_number().
        t.sql = (sum ? dialect.exactAggregate(lower) : lower) + "(" +
                (e.distinct ? "DISTINCT " : "") + inner + ")";
        if (e.over)
            t.sql += " " + window(*e.over, scope);
        // These functions return one of the values they are given, so MAX of a date is a date. The
        // rest count, rank or add, and give numbers.
        if (name == "MIN" || name == "MAX" || name == "LAG" || name == "LEAD" ||
            name == "FIRST_VALUE" || name == "LAST_VALUE") {
            t.type = argType;
            t.type.name.clear();
        } else {
            t.type.type = OraType::Number;
        }
        return t;
    }
    if (name == "CONCAT") {
        if (e.args.size() != 2)
            throw errors::oraError<909>();
        return concat({expr(*e.args[0], scope), expr(*e.args[1], scope)});
    }
    if (name == "TRIM") {
        // Parsed as TRIM(text [, char]) with the mode in e.text.
        Typed text = expr(*e.args[0], scope);
        std::string ch = e.args.size() > 1 ? expr(*e.args[1], scope).sql : "' '";
        Typed t;
        // Mode B and a blank are the defaults, so TRIM(x) becomes ora_trim(x, 'B', ' ').
        t.sql = "ora_trim(" + text.sql + ", '" + (e.text.empty() ? "B" : e.text) + "', " + ch + ")";
        t.type.type = OraType::Varchar2;
        return t;
    }
    if (name == "DECODE") {
        if (e.args.size() < 3)
            throw errors::oraError<938>();
        Typed subject = expr(*e.args[0], scope);
        std::string sqlText = "CASE";
        std::vector<Typed> results;
        std::size_t i = 1;
        // After the subject come pairs of search and result, and a single argument left over is
        // the default. DECODE(x, 1, 'a', 'b') has four arguments: the loop takes 1 and 'a', stops
        // at index 3, and 'b' becomes the ELSE. Without a default no ELSE is written and an
        // unmatched row gives NULL.
        for (; i + 1 < e.args.size(); i += 2) {
            // A fresh copy for each search value, so that conversions of the subject do not pile
            // up.
            Typed left = subject;
            Typed search = expr(*e.args[i], scope);
            coerceForComparison(left, search);
            results.push_back(expr(*e.args[i + 1], scope));
            // DECODE treats two NULLs as equal, which a plain = would not; hence the dialect's
            // NULL-safe comparison.
            sqlText += " WHEN " + dialect.nullSafeEqual(left.sql, search.sql) + " THEN " +
                       results.back().sql;
        }
        if (i < e.args.size()) {
            results.push_back(expr(*e.args[i], scope));
            sqlText += " ELSE " + results.back().sql;
        }
        Typed t;
        t.sql = sqlText + " END";
        // DECODE gives the type of its first result, converting the others to it.
        if (!results.empty()) {
            t.type = results.front().type;
            // DECODE(x, 1, NULL, 5) is therefore a number: the NULL says nothing and the 5
            // decides. If all results are NULL literals, the first one's type stays.
            if (results.front().nullLiteral) {
                for (const auto& r : results) {
                    if (!r.nullLiteral) {
                        t.type = r.type;
                        break;
                    }
                }
            }
        }
        t.type.name.clear();
        return t;
    }
    if (name == "EMPTY_BLOB") {
        if (!e.args.empty())
            throw errors::oraError<939>();
        return make(dialect.emptyBlob(), OraType::Blob);
    }
    auto it = functionTable().find(name);
    if (it == functionTable().end()) {
        // Not an error yet: the caller goes on to look for a stored routine of this name.
        found = false;
        return {};
    }
    const FunctionSpec& function = it->second;
    // Too few arguments raise ORA-00938, too many ORA-00939.
    if (e.args.size() < function.minArgs || e.args.size() > function.maxArgs) {
        if (e.args.size() < function.minArgs)
            throw errors::oraError<938>();
        throw errors::oraError<939>();
    }
    std::vector<Typed> args;
    for (const auto& a : e.args) {
        // Built-in functions take no named arguments. The test comes before expr, which would
        // raise a different error for the arrow.
        if (a->kind == sql::ExprKind::Binary && a->text == "=>")
            throw errors::oraError<909>();
        args.push_back(expr(*a, scope));
    }
    // Whether a lone untyped value is a date or a number shows only when it is bound, so it is
    // passed without a number conversion and the result stays Unknown. The table entry would
    // settle on a number here.
    if ((name == "TRUNC" || name == "ROUND") && args.size() == 1 && args[0].untyped() &&
        dialect.typesUntypedWhenRun()) {
        return make((name == "TRUNC" ? "ora_trunc(" : "ora_round(") + args[0].sql + ")",
                    OraType::Unknown);
    }
    // Must run before the entry is written, since the writers build their SQL from the arguments
    // as they find them.
    if ((name == "NVL" || name == "COALESCE") && dialect.typesUntypedWhenRun())
        typedAsTheFirstTyped(args);
    return function.write(args);
}

// An aggregate's argument. Inside MAX(SUM(X)) the inner SUM(X) is worked out per group in a
// derived table "$groups" of its own, and the outer MAX reads its column.
Typed Translator::Impl::groupedArgument(const sql::Expr& arg, Scope& scope) {
    // groupValues is null when no derived table is being collected; the argument is then an
    // ordinary expression, as is one that holds no aggregate.
    std::vector<std::string>* outer = groupValues;
    if (!outer || !containsAggregate(arg))
        return expr(arg, scope);
    // Cleared while the inner aggregate is translated, so that its own argument takes the ordinary
    // path above instead of being moved out as well.
    groupValues = nullptr;
    Typed inner = expr(arg, scope);
    groupValues = outer;
    // One level of nesting is allowed; MAX(SUM(COUNT(x))) raises ORA-00935.
    if (contains(arg, isNestedAggregate))
        throw errors::oraError<935>();
    // The counter keeps the names apart. When it reaches 1, the derived table gets the inner SQL
    // AS "$g1" and the outer aggregate reads "$groups"."$g1".
    const std::string name = "$g" + std::to_string(++derivedCount);
    outer->push_back(inner.sql + " AS " + quoteIdentifier(name));
    inner.sql = "\"$groups\"." + quoteIdentifier(name);
    return inner;
}

// LISTAGG(x, sep) WITHIN GROUP (ORDER BY k ...), each key by its direction and place of NULLs
// ("AL": ascending, NULLs last).
Typed Translator::Impl::listagg(const sql::Expr& e, Scope& scope) {
    if (e.args.empty() || e.args.size() > 2)
        throw errors::oraError<909>();
    if (e.over || e.distinct)
        throw errors::oraError<900>(": LISTAGG is supported as an aggregate of all its values");
    // The values are joined as text, so dates and numbers are converted first. A missing separator
    // is passed as NULL.
    const std::string value = asText(groupedArgument(*e.args[0], scope));
    const std::string separator = e.args.size() > 1 ? expr(*e.args[1], scope).sql : "NULL";
    std::string directions;
    std::vector<std::string> keys;
    // Each key adds exactly two letters, so the letters and the keys stay in step: ORDER BY a
    // DESC, b gives "DFAL" with keys a and b. Unless NULLS FIRST or LAST is written, a descending
    // key puts NULLs first.
    for (const sql::OrderItem& item : e.withinGroup) {
        directions += item.descending ? 'D' : 'A';
        directions += item.nullsFirst.value_or(item.descending) ? 'F' : 'L';
        keys.push_back(expr(*item.expr, scope).sql);
    }
    Typed t;
    t.sql = dialect.listagg(value, separator, directions, keys);
    t.type.type = OraType::Varchar2;
    t.type.size = 4000;
    return t;
}

Typed Translator::Impl::routineCall(const RoutineDef& routine, const std::string& name,
                                    const sql::Expr* callExpr, Scope& scope) {
    // values follows the declared order of the parameters and has a place for each one, while
    // valueExprs holds only the arguments that were written, in the order of the call.
    std::vector<std::string> values(routine.params.size());
    std::vector<const sql::Expr*> valueExprs;
    std::vector<bool> given(routine.params.size(), false);
    std::size_t position = 0;
    // Without a call expression the routine is called with no arguments, and each parameter must
    // then have a default.
    if (callExpr) {
        for (const auto& a : callExpr->args) {
            std::size_t index = position;
            const sql::Expr* valueExpr = a.get();
            if (a->kind == sql::ExprKind::Binary && a->text == "=>") {
                // Starting one past the last parameter means "not found", so an unknown name meets
                // the same error below as one positional argument too many. A named argument does
                // not move the position: in f(1, b => 2) the 1 takes the first place and the 2 the
                // place of b.
                index = routine.params.size();
                for (std::size_t p = 0; p < routine.params.size(); ++p) {
                    if (routine.params[p].name == a->args[0]->text)
                        index = p;
                }
                valueExpr = a->args[1].get();
            } else {
                ++position;
            }
            if (index >= routine.params.size()) {
                throw wrongArgumentsInCall(name);
            }
            values[index] = expr(*valueExpr, scope).sql;
            valueExprs.push_back(valueExpr);
            given[index] = true;
        }
    }
    for (std::size_t p = 0; p < routine.params.size(); ++p) {
        // A routine called in an expression may have IN parameters only; any other mode raises
        // ORA-06572, whether or not an argument was given for it.
        if (routine.params[p].mode != ParamMode::In) {
            throw errors::oraError<6572>(name);
        }
        if (given[p])
            continue;
        // A parameter left out must have a default, which is then written into the SQL as a
        // literal.
        if (!routine.params[p].hasDefault) {
            throw wrongArgumentsInCall(name);
        }
        const Value& d = routine.params[p].defaultValue;
        switch (d.kind()) {
            case ValueKind::Null:
                values[p] = "NULL";
                break;
            case ValueKind::Integer:
                values[p] = std::to_string(d.asInteger());
                break;
            case ValueKind::Date:
                // Where the dialect does not call back into the client, the default is written as
                // a date literal. Otherwise it falls through and is written as a plain number,
                // like a real.
                if (!dialect.callsClient()) {
                    values[p] = dialect.dateLiteral(d.dayNumber());
                    break;
                }
                [[fallthrough]];
            case ValueKind::Real: {
                // Seventeen digits round-trip; the text is SQL, so never the locale's comma.
                char buffer[64];
                const auto end = std::to_chars(buffer, buffer + sizeof buffer, d.asReal(),
                                               std::chars_format::general, 17)
                                     .ptr;
                values[p] = std::string(buffer, end);
                break;
            }
            case ValueKind::Text:
                values[p] = quoteLiteral(d.text());
                break;
            case ValueKind::Blob:
                values[p] = "NULL";
                break;
        }
    }
    out.callsStored = true;
    // Combined with the earlier value, so a read-only routine translated later does not clear the
    // mark left by one that writes.
    out.writes = out.writes || routine.access == RoutineAccess::Writes;
    ColumnInfo type;
    type.type = routine.returnType;
    // Here the statement cannot call the routine itself, so the call is handed to clientCall
    // together with the written arguments and the full list of values.
    if (!dialect.callsClient()) {
        ClientCall call;
        call.function = name;
        return clientCall(std::move(call), valueExprs, values, type, scope);
    }
    Typed t;
    // The routine's name is the first argument and the values follow in declared order: F(1, 'x')
    // becomes ora_call('F', 1, 'x').
    t.sql = "ora_call(" + quoteLiteral(name);
    for (const auto& v : values)
        t.sql += ", " + v;
    t.sql += ")";
    t.type = type;
    return t;
}

// Writes a call that the session's externals recognised. Where the dialect cannot call the client,
// it becomes a ClientCall of kind Block that carries the constants apart from the arguments;
// otherwise it is an ordinary SQL function call.
Typed Translator::Impl::externalCall(const ExternalCall& call, Scope& scope) {
    if (!dialect.callsClient()) {
        std::vector<std::string> args;
        for (const sql::Expr* arg : call.args)
            args.push_back(expr(*arg, scope).sql);
        ClientCall c;
        c.kind = ClientCall::Kind::Block;
        c.function = call.function;
        c.constants = call.constants;
        return clientCall(std::move(c), call.args, args, call.type, scope);
    }
    std::string list;
    // The constants come before the arguments and are inserted as they are, so they must already
    // be SQL text. For a function G with the constant 7 and the argument x the result is G(7, x).
    for (const std::string& constant : call.constants)
        list += (list.empty() ? "" : ", ") + constant;
    for (const sql::Expr* arg : call.args)
        list += (list.empty() ? "" : ", ") + expr(*arg, scope).sql;
    Typed t;
    t.sql = call.function + "(" + list + ")";
    t.type = call.type;
    return t;
}

}  // namespace db
