// Expressions: names, literals, operators with the server's implicit conversions, and the
// built-in functions mapped to SQLite or to the engine's ora_* functions.
#include <algorithm>

#include "error_internal.h"
#include "rtl/datetime.h"
#include "translate_internal.h"

namespace db {
namespace {

ColumnInfo typeOf(OraType t) {
    ColumnInfo info;
    info.type = t;
    return info;
}

ColumnInfo numberType() {
    return typeOf(OraType::Number);
}
ColumnInfo textType() {
    return typeOf(OraType::Varchar2);
}
ColumnInfo dateType() {
    return typeOf(OraType::Date);
}

bool isText(const ColumnInfo& t) {
    return t.type == OraType::Varchar2 || t.type == OraType::Char || t.type == OraType::Clob;
}
bool isDate(const ColumnInfo& t) {
    return t.type == OraType::Date;
}
bool isNumber(const ColumnInfo& t) {
    return t.type == OraType::Number;
}
bool isUnknown(const ColumnInfo& t) {
    return t.type == OraType::Unknown;
}

// An empty function name gives a bare parenthesised list, which is how a row value is written:
// call("", {"1", "2"}) yields (1, 2).
std::string call(const std::string& fn, const std::vector<std::string>& args) {
    std::string out = fn + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i)
            out += ", ";
        out += args[i];
    }
    return out + ")";
}

}  // namespace

// Each double quote inside the name is doubled, so a"b becomes "a""b" and the name cannot end its
// own quoting early.
std::string quoteIdentifier(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// Each apostrophe is doubled, so it's becomes 'it''s'. The caller passes the raw text, never text
// that is already quoted, or the quotes would become part of the value.
std::string quoteLiteral(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

// Only text and untyped values are wrapped. A NULL literal stays bare, since there is nothing to
// parse, and any other type, a number included, passes through unchanged.
std::string Translator::Impl::asDate(const Typed& t) {
    if (isText(t.type) || isUnknown(t.type)) {
        if (t.nullLiteral)
            return t.sql;
        return "ora_implicit_date(" + t.sql + ")";
    }
    return t.sql;
}

// The counterpart of asDate: text and untyped values are wrapped, NULL literals and all other
// types stay as they are. The result is SQL text only; the type in t is not changed, so converting
// the stored result again would wrap it twice.
std::string Translator::Impl::asNumber(const Typed& t) {
    if (isText(t.type) || isUnknown(t.type)) {
        if (t.nullLiteral)
            return t.sql;
        return "ora_implicit_number(" + t.sql + ")";
    }
    return t.sql;
}

// Dates and numbers are written without a format argument. An untyped value passes through as it
// is.
std::string Translator::Impl::asText(const Typed& t) {
    if (isDate(t.type))
        return "ora_to_char_date(" + t.sql + ")";
    if (isNumber(t.type))
        return "ora_to_char_number(" + t.sql + ")";
    return t.sql;
}

// Rewrites the SQL of one or both sides in place and leaves their types alone. The order of the
// tests is the precedence: a date pulls the other side to a date, then a number pulls text to a
// number, and only then does blank-padding of text apply. Because the types stay, running it twice
// on the same operand would wrap that operand twice; callers that compare one value several times
// pass a fresh copy each time.
void Translator::Impl::coerceForComparison(Typed& a, Typed& b) {
    if (isDate(a.type) && !isDate(b.type)) {
        b.sql = asDate(b);
    } else if (isDate(b.type) && !isDate(a.type)) {
        a.sql = asDate(a);
    } else if (isNumber(a.type) && (isText(b.type) || isUnknown(b.type))) {
        b.sql = asNumber(b);
    } else if (isNumber(b.type) && (isText(a.type) || isUnknown(a.type))) {
        a.sql = asNumber(a);
    } else if (a.stringLiteral && b.stringLiteral) {
        // Text literals are CHAR values: the shorter is blank-padded, so 'a' = 'a  '.
        std::string& shorter = a.literal.size() < b.literal.size() ? a.literal : b.literal;
        // For 'ab' and 'a' the second literal grows to 'a ' and both are quoted again. With equal
        // lengths the resize changes nothing.
        shorter.resize(std::max(a.literal.size(), b.literal.size()), ' ');
        a.sql = quoteLiteral(a.literal);
        b.sql = quoteLiteral(b.literal);
    } else if (a.type.type == OraType::Char && b.stringLiteral && a.type.size > 0) {
        // CHAR columns compare blank-padded with literals.
        std::string padded = b.literal;
        // A CHAR(5) column against 'AB' compares with 'AB   '. A literal longer than the column is
        // kept whole rather than cut, so it cannot match by losing its tail.
        if (static_cast<int>(padded.size()) < a.type.size)
            padded.resize(a.type.size, ' ');
        b.sql = quoteLiteral(padded);
    } else if (b.type.type == OraType::Char && a.stringLiteral && b.type.size > 0) {
        std::string padded = a.literal;
        if (static_cast<int>(padded.size()) < b.type.size)
            padded.resize(b.type.size, ' ');
        a.sql = quoteLiteral(padded);
    }
}

// Rewrites the SQL and the type but copies the rest of the value, such as its literal flags and
// digit bound. An Unknown target changes neither SQL nor type, and a target that is not a date,
// number or text changes the type only.
Typed Translator::Impl::convertTo(const Typed& value, const ColumnInfo& type) {
    Typed t = value;
    if (isDate(type)) {
        t.sql = asDate(value);
    } else if (isNumber(type)) {
        t.sql = asNumber(value);
    } else if (isText(type)) {
        t.sql = asText(value);
    }
    if (!isUnknown(type))
        t.type = type;
    return t;
}

Typed Translator::Impl::external(const ExternalRef& ref) {
    // A parameter checked for a column as it is bound holds that column's value.
    std::size_t index = 0;
    // A slot already listed is used again, so two mentions of one variable share a parameter. An
    // entry with a storedParameters value of zero or more is passed over, and the variable then
    // gets an entry of its own. That list may be shorter than the slots; positions beyond its end
    // count as ordinary parameters.
    while (index < out.slots.size() &&
           (out.slots[index] != ref.slot ||
            (index < out.storedParameters.size() && out.storedParameters[index] >= 0))) {
        ++index;
    }
    if (index == out.slots.size())
        out.slots.push_back(ref.slot);
    Typed t;
    // Parameters count from 1 while slots count from 0: the first slot is parameter 1.
    t.sql = dialect.parameter(index + 1, ref.type);
    t.type = ref.type;
    return t;
}

// The recursive centre of the translation: each case translates its children through this method,
// adjusts their SQL by type and returns the SQL with what is known of its type. Conditions such as
// NOT, EXISTS, IN, BETWEEN, LIKE and IS NULL set no type on their result.
Typed Translator::Impl::expr(const sql::Expr& e, Scope& scope) {
    using K = sql::ExprKind;
    Typed t;
    switch (e.kind) {
        case K::Number:
            t.sql = e.text;
            t.type = numberType();
            // "12" is a whole number and gets scale 0; "1.5" and "1E3" keep the default scale.
            if (e.text.find_first_of(".E") == std::string::npos)
                t.type.scale = 0;
            // The digit count bounds the value, so that arithmetic can tell whether a result still
            // fits an integer. Leading zeros are counted too, which only makes the bound wider:
            // 007 counts as three digits.
            if (e.text.find_first_not_of("0123456789") == std::string::npos)
                t.wholeDigits = wholeDigitsOf(static_cast<int>(e.text.size()));
            return t;
        case K::String:
            // The server treats the empty string as NULL. The result still has a text type, unlike
            // the plain NULL below, but the nullLiteral flag keeps it from being wrapped in a
            // conversion.
            if (e.text.empty()) {
                t.sql = "NULL";
                t.nullLiteral = true;
                t.type = textType();
                return t;
            }
            t.sql = quoteLiteral(e.text);
            t.type = textType();
            t.type.size = static_cast<int>(e.text.size());
            t.stringLiteral = true;
            // The unquoted text is kept beside the SQL because a comparison may have to pad it
            // with blanks and quote it anew.
            t.literal = e.text;
            return t;
        case K::Null:
            t.sql = "NULL";
            t.nullLiteral = true;
            return t;
        case K::DateLiteral: {
            int y = 0, m = 0, d = 0;
            // Text without three numbers, such as 2023-02, raises ORA-01861; three numbers that
            // form no calendar day, such as 2023-02-30, raise ORA-01847 below.
            if (std::sscanf(e.text.c_str(), "%d-%d-%d", &y, &m, &d) != 3) {
                throw errors::oraError<1861>();
            }
            rtl::TDateTime day = 0;
            if (!rtl::TryEncodeDate(y, m, d, day)) {
                throw errors::oraError<1847>();
            }
            t.sql = dialect.dateLiteral(day);
            t.type = dateType();
            return t;
        }
        case K::Bind: {
            auto ref = externals.bind(e.text);
            if (!ref)
                throw errors::oraError<1008>();
            return external(*ref);
        }
        case K::Column:
            return column(e, scope);
        case K::Attribute: {
            auto ref = externals.attribute(e.name.parts, e.text);
            if (!ref) {
                throw errors::oraError<904>(errors::quotedName(e.name.joined() + "%" + e.text));
            }
            return external(*ref);
        }
        case K::Star:
            t.sql = "*";
            return t;
        case K::Unary: {
            Typed operand = expr(*e.args[0], scope);
            // The operand goes through asCondition because NOT needs a condition, not just a
            // value.
            if (e.text == "NOT") {
                t.sql = "(NOT " + asCondition(operand) + ")";
                return t;
            }
            // The sign is written directly for a plus, a date operand or a number literal, so -5
            // becomes (-5). Other operands, such as -x, are negated by the dialect.
            const bool plain =
                e.text == "+" || isDate(operand.type) || e.args[0]->kind == sql::ExprKind::Number;
            t.sql = plain ? "(" + e.text + asNumber(operand) + ")"
                          : dialect.negative(asNumber(operand));
            t.type = isDate(operand.type) ? dateType() : numberType();
            return t;
        }
        case K::Binary:
            return binary(e, scope);
        case K::Chain:
            return chain(e, scope);
        case K::Function:
            return function(e, scope);
        case K::Case:
            return caseExpr(e, scope);
        case K::Subquery:
            return scalarSubquery(e, scope);
        case K::CompareAny:
        case K::CompareAll:
            return quantified(e, scope);
        case K::Exists: {
            std::vector<ColumnInfo> columns;
            // Passing this scope as the parent lets the subquery refer to columns of the enclosing
            // query. The column list is required by the call but not used here.
            t.sql = std::string(e.negated ? "(NOT EXISTS (" : "(EXISTS (") +
                    subquery(*e.subquery, &scope, columns) + "))";
            return t;
        }
        case K::InList: {
            Typed left = expr(*e.args[0], scope);
            std::string list;
            std::string leftSql = left.sql;
            for (std::size_t i = 1; i < e.args.size(); ++i) {
                // Each item is compared with a fresh copy of the left side. Reusing one copy would
                // wrap a text value again for every number in the list, as
                // ora_implicit_number(ora_implicit_number(x)).
                Typed l = left;
                Typed item = expr(*e.args[i], scope);
                coerceForComparison(l, item);
                leftSql = l.sql;
                if (i > 1)
                    list += ", ";
                list += item.sql;
            }
            t.sql = "(" + leftSql + (e.negated ? " NOT IN (" : " IN (") + list + "))";
            return t;
        }
        case K::InSubquery: {
            std::vector<ColumnInfo> columns;
            std::string sub = subquery(*e.subquery, &scope, columns);
            const sql::Expr& leftExpr = *e.args[0];
            Typed left = expr(leftExpr, scope);
            // The subquery must be translated before this point, since its first column's type
            // decides how the left side converts. Only the left side is converted, and a row value
            // is left alone because it is compared with several columns.
            if (leftExpr.kind != K::Row && !columns.empty()) {
                Typed right;
                right.type = columns[0];
                right.sql = "";
                if (isDate(columns[0]) && !isDate(left.type))
                    left.sql = asDate(left);
                if (isNumber(columns[0]) && (isText(left.type) || isUnknown(left.type))) {
                    left.sql = asNumber(left);
                }
            }
            t.sql = "(" + left.sql + (e.negated ? " NOT IN (" : " IN (") + sub + "))";
            return t;
        }
        case K::Row: {
            std::vector<std::string> parts;
            for (const auto& a : e.args)
                parts.push_back(expr(*a, scope).sql);
            t.sql = call("", parts);
            return t;
        }
        case K::Between: {
            Typed value = expr(*e.args[0], scope);
            Typed low = expr(*e.args[1], scope);
            Typed high = expr(*e.args[2], scope);
            // With a date value and two text bounds, each bound becomes ora_implicit_date(...) and
            // the value stays as it is.
            Typed v1 = value, v2 = value;
            coerceForComparison(v1, low);
            coerceForComparison(v2, high);
            t.sql = "(" + v1.sql + (e.negated ? " NOT BETWEEN " : " BETWEEN ") + low.sql + " AND " +
                    high.sql + ")";
            return t;
        }
        case K::Like: {
            Typed value = expr(*e.args[0], scope);
            Typed pattern = expr(*e.args[1], scope);
            // Both sides are matched as text, so a number column n LIKE '1%' becomes
            // (ora_to_char_number(n) LIKE '1%').
            t.sql = "(" + asText(value) + (e.negated ? " NOT LIKE " : " LIKE ") + asText(pattern);
            if (e.args.size() > 2)
                t.sql += " ESCAPE " + expr(*e.args[2], scope).sql;
            t.sql += ")";
            return t;
        }
        case K::IsNull: {
            Typed value = expr(*e.args[0], scope);
            t.sql =
                "(" + dialect.nullTested(value.sql) + (e.negated ? " IS NOT NULL)" : " IS NULL)");
            return t;
        }
        case K::Cast: {
            Typed value = expr(*e.args[0], scope);
            const std::string& type = e.castType.name;
            if (type == "DATE") {
                t.sql = asDate(value);
                t.type = dateType();
            } else if (type == "NUMBER" || type == "INTEGER" || type == "INT" || type == "FLOAT") {
                t.sql = asNumber(value);
                t.type = numberType();
                // INTEGER and INT round in every case, NUMBER only with a stated precision and
                // scale 0. NUMBER(5,2) and a bare NUMBER keep their fraction.
                if (type == "INTEGER" || type == "INT" ||
                    (e.castType.hasPrecision && e.castType.scale == 0)) {
                    t.sql = "ora_round(" + t.sql + ")";
                }
            } else {
                t.sql = asText(value);
                t.type = textType();
                t.type.size = e.castType.size;
            }
            return t;
        }
    }
    throw errors::oraError<900>("");
}

// The comparisons; named arguments (=>) stand only in calls.
Typed Translator::Impl::binary(const sql::Expr& e, Scope& scope) {
    if (e.text == "=>")
        throw errors::oraError<907>();
    Typed a = expr(*e.args[0], scope);
    Typed b = expr(*e.args[1], scope);
    // With a date column d, d = '01-JAN-20' becomes (d = ora_implicit_date('01-JAN-20')).
    coerceForComparison(a, b);
    Typed t;
    t.sql = "(" + a.sql + " " + e.text + " " + b.sql + ")";
    return t;
}

// Numbers add, subtract, multiply and divide as decimals (on the file ora_add ..., where whole
// numbers known to fit take SQLite's integers); date +/- number is a date, date - date a
// number of days.
Typed Translator::Impl::arithmetic(const std::string& op, const Typed& a, const Typed& b) {
    Typed t;
    // A bind before "- date" can only hold a date.
    const bool dateA = isDate(a.type) || (op == "-" && isDate(b.type) && isUnknown(a.type));
    const bool dateB = isDate(b.type);
    // Date minus date gives days and date plus date raises ORA-00975. Other operators on two dates
    // fall through to the ORA-00932 check.
    if (dateA && dateB) {
        if (op == "+")
            throw errors::oraError<975>();
        if (op == "-") {
            t.sql = dialect.dayDifference(asDate(a), b.sql);
            t.type = numberType();
            return t;
        }
    } else if ((dateA || dateB) && (op == "+" || (op == "-" && dateA))) {
        // The date may stand on either side of a plus, but only on the left of a minus. It needs
        // no conversion here: an untyped left side counts as a date only when the right one is a
        // date, and that case has already returned.
        const Typed& date = dateA ? a : b;
        const std::string days = asNumber(dateA ? b : a);
        // Subtraction is adding a negated count: d - 3 passes (-3) to addDays.
        t.sql = dialect.addDays(date.sql, {op == "-" ? "(-" + days + ")" : days});
        t.type = dateType();
        return t;
    }
    // What remains has no meaning for dates, such as 5 - d or d * 2.
    if (dateA || dateB)
        throw errors::oraError<932>("NUMBER", "DATE");
    if ((op == "+" || op == "-") && (a.untyped() || b.untyped()) && dialect.typesUntypedWhenRun()) {
        // A date or a number: the store tells by the value bound.
        t.sql = (op == "+" ? "ora_plus(" : "ora_minus(") + a.sql + ", " + b.sql + ")";
        return t;
    }
    t.type = numberType();
    // Zero means that no digit bound is known, which rules out the integer path below.
    const int digitsA = isNumber(a.type) ? a.wholeDigits : 0;
    const int digitsB = isNumber(b.type) ? b.wholeDigits : 0;
    if (!dialect.decimalFunctions()) {
        t.sql = dialect.arithmetic(op, asNumber(a), asNumber(b));
        return t;
    }
    // Two digits times three need at most five (99 * 999 = 98901); their sum needs at most one
    // more than the wider (99 + 999 = 1098). Division is left out because a quotient need not be
    // whole. When wholeDigitsOf gives no positive bound, the decimal functions are used.
    if (digitsA > 0 && digitsB > 0 && op != "/") {
        t.wholeDigits =
            wholeDigitsOf(op == "*" ? digitsA + digitsB : std::max(digitsA, digitsB) + 1);
        if (t.wholeDigits > 0) {
            t.sql = "(" + a.sql + " " + op + " " + b.sql + ")";
            return t;
        }
    }
    t.sql = dialect.arithmetic(op, asNumber(a), asNumber(b));
    // Offers TRUNC a cheaper integer form of the quotient. The divisor must be written in digits
    // only, with at least one that is not zero, so x / 10 qualifies and x / 0 or x / y does not.
    // Dividing by a whole number of at least 1 cannot enlarge the value, so the bound of the
    // dividend still holds.
    if (op == "/" && digitsA > 0 && digitsB > 0 &&
        b.sql.find_first_not_of('0') != std::string::npos &&
        b.sql.find_first_not_of("0123456789") == std::string::npos) {
        t.truncated = Typed::Whole{"CAST(" + a.sql + " / " + b.sql + " AS INTEGER)", digitsA};
    }
    return t;
}

// A CASE with an operand is written as a searched CASE: CASE x WHEN 1 THEN ... becomes CASE WHEN x
// = 1 THEN .... Each WHEN can then have its own conversion of the operand, whose SQL is repeated
// in every branch.
Typed Translator::Impl::caseExpr(const sql::Expr& e, Scope& scope) {
    Typed t;
    std::string sqlText = "CASE";
    std::optional<Typed> operand;
    if (e.caseOperand)
        operand = expr(*e.caseOperand, scope);
    std::vector<Typed> results;
    // The arguments are laid out in pairs, condition or value first and its result second.
    for (std::size_t i = 0; i + 1 < e.args.size(); i += 2) {
        std::string when;
        if (operand) {
            Typed left = *operand;
            Typed value = expr(*e.args[i], scope);
            coerceForComparison(left, value);
            when = left.sql + " = " + value.sql;
        } else {
            when = condition(*e.args[i], scope);
        }
        results.push_back(expr(*e.args[i + 1], scope));
        sqlText += " WHEN " + when + " THEN " + results.back().sql;
    }
    if (e.elseExpr) {
        results.push_back(expr(*e.elseExpr, scope));
        sqlText += " ELSE " + results.back().sql;
    }
    t.sql = sqlText + " END";
    // The first result with a known type that is not a NULL literal names the type of the whole.
    // The other results are not converted to it.
    for (const Typed& r : results) {
        if (!r.nullLiteral && !isUnknown(r.type)) {
            t.type = r.type;
            break;
        }
    }
    // The type may be copied from a column, and the CASE must not carry that column's name.
    t.type.name.clear();
    return t;
}

std::string Translator::Impl::orderItems(const std::vector<sql::OrderItem>& items, Scope& scope) {
    std::string s;
    for (const auto& item : items) {
        if (!s.empty())
            s += ", ";
        s += expr(*item.expr, scope).sql;
        s += item.descending ? " DESC" : " ASC";
        // The server sorts NULL last ascending and first descending.
        bool nullsFirst = item.nullsFirst.value_or(item.descending);
        // Written out for every key, because SQLite left to itself sorts NULL first ascending and
        // last descending, the reverse of the server.
        s += nullsFirst ? " NULLS FIRST" : " NULLS LAST";
    }
    return s;
}

// Builds the parts in the order SQL requires: partition, order, frame. With none of them the
// result is OVER (), a window over all rows. The frame is appended as the text it already is.
std::string Translator::Impl::window(const sql::WindowSpec& w, Scope& scope) {
    std::string s = "OVER (";
    if (!w.partitionBy.empty()) {
        s += "PARTITION BY ";
        for (std::size_t i = 0; i < w.partitionBy.size(); ++i) {
            if (i)
                s += ", ";
            s += expr(*w.partitionBy[i], scope).sql;
        }
    }
    if (!w.orderBy.empty())
        s += (w.partitionBy.empty() ? "" : " ") + std::string("ORDER BY ") +
             orderItems(w.orderBy, scope);
    if (!w.frame.empty())
        s += " " + w.frame;
    return s + ")";
}

}  // namespace db
