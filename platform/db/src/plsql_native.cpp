// The expressions of a block that the interpreter computes itself instead of running a one-row
// query: variables, literals, arithmetic, ||, comparisons of numbers and of VARCHAR2 variables,
// AND, OR, NOT and IS NULL. One design decision: an expression is computed here only when its
// whole tree is of those forms with its types settled by the declarations, checked before any
// of it is computed, so that what SQL would refuse when it translates (an unknown name, text
// in arithmetic) still reaches SQL first; every operator calls the function that SQL's own
// operator calls. So with n NUMBER := 1.1, n * 3 is multiplyNumbers(1.1, 3) = 3.3 on both
// roads, and n || 'x' reads '1,1x' under the session's decimal comma as ora_concat gives it.
#include "plsql_native.h"

#include <charconv>
#include <cstdlib>

#include "convert.h"
#include "number_arithmetic.h"

namespace db::plsql {
namespace {

enum class Kind { Null, Number, Text, Boolean };

// A chain longer than SQL writes in one group would round at other places.
constexpr std::size_t kLongestChain = 64;

bool isComparison(const std::string& op) {
    return op == "=" || op == "<>" || op == "!=" || op == "^=" || op == "<" || op == ">" ||
           op == "<=" || op == ">=";
}

bool allOperators(const sql::Expr& e, std::initializer_list<const char*> accepted) {
    for (const std::string& op : e.operators) {
        bool found = false;
        for (const char* a : accepted)
            found = found || op == a;
        if (!found)
            return false;
    }
    return true;
}

// The number a literal is in SQLite: digits an integer, with a point a double; an exponent or
// more digits than a double keeps exactly go to SQL.
std::optional<Value> numberLiteral(const std::string& text) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789.") != text.npos)
        return std::nullopt;
    if (text.find('.') == text.npos) {
        std::int64_t v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        return Value(v);
    }
    if (text.size() > 16 || text == ".")
        return std::nullopt;
    return Value(std::strtod(text.c_str(), nullptr));
}

// An integer against a double compares exactly, as SQLite compares them.
int compareNumbers(const Value& a, const Value& b) {
    if (a.kind() == ValueKind::Integer && b.kind() == ValueKind::Integer) {
        const std::int64_t x = a.asInteger(), y = b.asInteger();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    auto wide = [](const Value& v) {
        return v.kind() == ValueKind::Integer ? static_cast<long double>(v.asInteger())
                                              : static_cast<long double>(v.asReal());
    };
    const long double x = wide(a), y = wide(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

bool holdsFor(const std::string& op, int order) {
    if (op == "=")
        return order == 0;
    if (op == "<")
        return order < 0;
    if (op == ">")
        return order > 0;
    if (op == "<=")
        return order <= 0;
    if (op == ">=")
        return order >= 0;
    return order != 0;  // <>, !=, ^=
}

Value truth(bool b) {
    return Value(b ? 1 : 0);
}

class Native {
  public:
    Native(const Frame& frame, const NlsSettings& nls) : frame_(frame), nls_(nls) {}

    // The expression's type, or nothing when SQL must compute it.
    std::optional<Kind> kindOf(const sql::Expr& e) const {
        using K = sql::ExprKind;
        switch (e.kind) {
            case K::Null:
                return Kind::Null;
            case K::Number:
                return numberLiteral(e.text) ? std::optional(Kind::Number) : std::nullopt;
            case K::String:
                return e.text.empty() ? Kind::Null : Kind::Text;
            case K::Column:
                return variableKind(e);
            case K::Unary:
                return unaryKind(e);
            case K::Binary:
                return comparable(e) ? std::optional(Kind::Boolean) : std::nullopt;
            case K::Chain:
                return chainKind(e);
            case K::IsNull:
                return kindOf(*e.args[0]) ? std::optional(Kind::Boolean) : std::nullopt;
            default:
                return std::nullopt;
        }
    }

    // Only for an expression kindOf accepted.
    Value value(const sql::Expr& e) const {
        using K = sql::ExprKind;
        switch (e.kind) {
            case K::Number:
                return *numberLiteral(e.text);
            case K::String:
                return Value(e.text);
            case K::Column:
                return variableValue(e);
            case K::Unary:
                return unaryValue(e);
            case K::Binary:
                return comparison(e);
            case K::Chain:
                return chainValue(e);
            case K::IsNull:
                return truth(value(*e.args[0]).isNull() != e.negated);
            default:
                return Value();
        }
    }

  private:
    const Frame& frame_;
    const NlsSettings& nls_;

    const Variable* variableOf(const sql::Expr& e) const {
        return e.name.parts.size() == 1 && !e.hasParens ? frame_.findVariable(e.name.parts[0])
                                                        : nullptr;
    }

    std::optional<Kind> variableKind(const sql::Expr& e) const {
        const Variable* v = variableOf(e);
        if (!v)
            return std::nullopt;
        if (v->type.kind == VarType::Kind::Boolean)
            return Kind::Boolean;
        if (v->type.kind != VarType::Kind::Scalar)
            return std::nullopt;
        switch (v->type.info.type) {
            case OraType::Number:
                return Kind::Number;
            case OraType::Varchar2:
                return Kind::Text;
            default:
                return std::nullopt;  // CHAR pads, a DATE prints under its format
        }
    }

    Value variableValue(const sql::Expr& e) const { return variableOf(e)->value; }

    std::optional<Kind> unaryKind(const sql::Expr& e) const {
        const std::optional<Kind> operand = kindOf(*e.args[0]);
        if (!operand)
            return std::nullopt;
        const Kind wanted = e.text == "NOT" ? Kind::Boolean : Kind::Number;
        if (e.text != "NOT" && e.text != "-" && e.text != "+")
            return std::nullopt;
        if (*operand != wanted && *operand != Kind::Null)
            return std::nullopt;
        return wanted;
    }

    Value unaryValue(const sql::Expr& e) const {
        const Value operand = value(*e.args[0]);
        if (operand.isNull() || e.text == "+")
            return operand;
        if (e.text == "NOT")
            return truth(operand.asReal() == 0);
        // A literal's minus is SQLite's own; any other is ora_sub(0, x).
        if (e.args[0]->kind == sql::ExprKind::Number) {
            return operand.kind() == ValueKind::Integer ? Value(-operand.asInteger())
                                                        : Value(-operand.asReal());
        }
        return subtractNumbers(Value(0), operand);
    }

    // Numbers with numbers; text with text only between VARCHAR2 variables, since a literal
    // may compare blank-padded.
    bool comparable(const sql::Expr& e) const {
        if (!isComparison(e.text) || e.args.size() != 2)
            return false;
        const std::optional<Kind> a = kindOf(*e.args[0]), b = kindOf(*e.args[1]);
        if (!a || !b)
            return false;
        if (*a == Kind::Null || *b == Kind::Null)
            return *a != Kind::Boolean && *b != Kind::Boolean;
        if (*a == Kind::Number && *b == Kind::Number)
            return true;
        return *a == Kind::Text && *b == Kind::Text && e.args[0]->kind == sql::ExprKind::Column &&
               e.args[1]->kind == sql::ExprKind::Column;
    }

    Value comparison(const sql::Expr& e) const {
        const Value a = value(*e.args[0]);
        const Value b = value(*e.args[1]);
        if (a.isNull() || b.isNull())
            return Value();
        const int order =
            a.kind() == ValueKind::Text ? a.text().compare(b.text()) : compareNumbers(a, b);
        return truth(holdsFor(e.text, order));
    }

    std::optional<Kind> chainKind(const sql::Expr& e) const {
        if (e.args.size() > kLongestChain)
            return std::nullopt;
        Kind result;
        std::initializer_list<Kind> accepted = {Kind::Number};
        if (allOperators(e, {"+", "-"}) || allOperators(e, {"*", "/"})) {
            result = Kind::Number;
        } else if (allOperators(e, {"||"})) {
            result = Kind::Text;
            accepted = {Kind::Number, Kind::Text};
        } else if (allOperators(e, {"AND"}) || allOperators(e, {"OR"})) {
            result = Kind::Boolean;
            accepted = {Kind::Boolean};
        } else {
            return std::nullopt;
        }
        for (const auto& arg : e.args) {
            const std::optional<Kind> k = kindOf(*arg);
            if (!k)
                return std::nullopt;
            bool fits = *k == Kind::Null;
            for (Kind a : accepted)
                fits = fits || *k == a;
            if (!fits)
                return std::nullopt;
        }
        return result;
    }

    Value chainValue(const sql::Expr& e) const {
        const std::string& first = e.operators.front();
        if (first == "AND" || first == "OR")
            return logical(e, first == "AND");
        // SQL computes every operand before the function sees them.
        std::vector<Value> operands;
        operands.reserve(e.args.size());
        for (const auto& arg : e.args)
            operands.push_back(value(*arg));
        if (first == "||") {
            std::string joined;
            for (const Value& v : operands) {
                if (!v.isNull())
                    joined += valueToText(v, nls_);
            }
            return Value(std::move(joined));
        }
        for (const Value& v : operands) {
            if (v.isNull())
                return Value();
        }
        Value result = operands[0];
        for (std::size_t i = 1; i < operands.size(); ++i) {
            switch (e.operators[i - 1][0]) {
                case '+':
                    result = addNumbers(result, operands[i]);
                    break;
                case '-':
                    result = subtractNumbers(result, operands[i]);
                    break;
                case '*':
                    result = multiplyNumbers(result, operands[i]);
                    break;
                default:
                    result = divideNumbers(result, operands[i]);
                    break;
            }
        }
        return result;
    }

    // Three-valued, stopping where SQLite stops: AND at the first FALSE, OR at the first TRUE.
    Value logical(const sql::Expr& e, bool conjunction) const {
        bool unknown = false;
        for (const auto& arg : e.args) {
            const Value v = value(*arg);
            if (v.isNull()) {
                unknown = true;
                continue;
            }
            if ((v.asReal() != 0) != conjunction)
                return truth(!conjunction);
        }
        return unknown ? Value() : truth(conjunction);
    }
};

// A whole double reads back from SQLite as an integer.
Value asSqlReturnsIt(Value v) {
    if (v.kind() == ValueKind::Real) {
        const double x = v.asReal();
        if (x > -9.0e15 && x < 9.0e15 && x == static_cast<double>(static_cast<std::int64_t>(x)))
            return Value(static_cast<std::int64_t>(x));
    }
    return v;
}

}  // namespace

std::optional<Value> nativeValue(const sql::Expr& expr, const Frame& frame,
                                 const NlsSettings& nls) {
    const Native native(frame, nls);
    if (!native.kindOf(expr))
        return std::nullopt;
    return asSqlReturnsIt(native.value(expr));
}

std::optional<Value> nativeCondition(const sql::Expr& expr, const Frame& frame,
                                     const NlsSettings& nls) {
    const Native native(frame, nls);
    if (native.kindOf(expr) != Kind::Boolean)
        return std::nullopt;
    return native.value(expr);
}

}  // namespace db::plsql
