// The expressions of a block that the interpreter computes itself instead of running a one-row
// query: variables, literals, arithmetic, ||, TO_CHAR of a number or a text without a format,
// comparisons of numbers and of VARCHAR2 variables, AND, OR, NOT and IS NULL. One design decision:
// an expression is computed here only when its whole tree is of those forms with its types settled
// by the declarations, checked before any of it is computed, so that what SQL would refuse when it
// translates (an unknown name, text in arithmetic) still reaches SQL first; every operator calls
// the function that SQL's own operator calls. So with n NUMBER := 1.1, n * 3 is
// multiplyNumbers(1.1, 3) = 3.3 on both roads, and n || 'x' reads '1,1x' under the session's
// decimal comma as ora_concat gives it.
#include "plsql_native.h"

#include <charconv>
#include <cstdlib>

#include "convert.h"
#include "number_arithmetic.h"
#include "plsql_internal.h"

namespace db::plsql {

enum class Kind { Null, Number, Text, Boolean };

// A node of an expression's plan: what SQL would compute there, decided once per node.
struct Step {
    enum class Op : std::uint8_t {
        Constant,
        Variable,
        NegatedLiteral,
        Minus,
        Not,
        IsNull,
        Compare,
        Arithmetic,
        Concat,
        ToText,
        And,
        Or
    };
    Op op = Op::Constant;
    Kind kind = Kind::Null;
    Value constant;          // Constant
    int variable = -1;       // Variable: its place in the frame
    bool negated = false;    // IsNull: IS NOT NULL
    std::string comparison;  // Compare
    std::string operators;   // Arithmetic: '+', '-', '*', '/' between the operands
    std::vector<Step> args;
};

namespace {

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

std::optional<Kind> variableKind(const Variable& v) {
    if (v.type.kind == VarType::Kind::Boolean)
        return Kind::Boolean;
    if (v.type.kind != VarType::Kind::Scalar)
        return std::nullopt;
    switch (v.type.info.type) {
        case OraType::Number:
            return Kind::Number;
        case OraType::Varchar2:
            return Kind::Text;
        default:
            return std::nullopt;  // CHAR pads, a DATE prints under its format
    }
}

constexpr unsigned bit(Kind kind) {
    return 1u << static_cast<unsigned>(kind);
}

// NULL goes wherever a value of the accepted kinds does.
bool accepts(unsigned accepted, Kind kind) {
    return kind == Kind::Null || (accepted & bit(kind)) != 0;
}

// Builds the plan of an expression, or nothing when SQL must compute it.
class Planner {
  public:
    explicit Planner(const Frame& frame) : frame_(frame) {}

    std::optional<Step> plan(const sql::Expr& e) const {
        using K = sql::ExprKind;
        Step step;
        switch (e.kind) {
            case K::Null:
                return step;
            case K::Number: {
                std::optional<Value> literal = numberLiteral(e.text);
                if (!literal)
                    return std::nullopt;
                step.constant = std::move(*literal);
                step.kind = Kind::Number;
                return step;
            }
            case K::String:
                step.constant = Value(e.text);
                step.kind = e.text.empty() ? Kind::Null : Kind::Text;
                return step;
            case K::Column:
                return variable(e);
            case K::Unary:
                return unary(e);
            case K::Binary:
                return comparison(e);
            case K::Chain:
                return chain(e);
            case K::Function:
                return toText(e);
            case K::IsNull: {
                std::optional<Step> operand = plan(*e.args[0]);
                if (!operand)
                    return std::nullopt;
                step.op = Step::Op::IsNull;
                step.kind = Kind::Boolean;
                step.negated = e.negated;
                step.args.push_back(std::move(*operand));
                return step;
            }
            default:
                return std::nullopt;
        }
    }

  private:
    const Frame& frame_;

    std::optional<Step> variable(const sql::Expr& e) const {
        if (e.name.parts.size() != 1 || e.hasParens)
            return std::nullopt;
        const std::optional<int> index = frame_.variableIndex(e.name.parts[0]);
        const std::optional<Kind> kind =
            index ? variableKind(frame_.variableAt(*index)) : std::nullopt;
        if (!kind)
            return std::nullopt;
        Step step;
        step.op = Step::Op::Variable;
        step.kind = *kind;
        step.variable = *index;
        return step;
    }

    std::optional<Step> unary(const sql::Expr& e) const {
        const bool negation = e.text == "NOT";
        if (!negation && e.text != "-" && e.text != "+")
            return std::nullopt;
        std::optional<Step> operand = plan(*e.args[0]);
        const Kind wanted = negation ? Kind::Boolean : Kind::Number;
        if (!operand || !accepts(bit(wanted), operand->kind))
            return std::nullopt;
        if (e.text == "+")
            return operand;
        Step step;
        step.kind = wanted;
        if (negation) {
            step.op = Step::Op::Not;
        } else if (e.args[0]->kind == sql::ExprKind::Number) {
            step.op = Step::Op::NegatedLiteral;  // SQLite's own minus
        } else {
            step.op = Step::Op::Minus;  // ora_sub(0, x)
        }
        step.args.push_back(std::move(*operand));
        return step;
    }

    // Numbers with numbers; text with text only between VARCHAR2 variables, since a literal
    // may compare blank-padded.
    std::optional<Step> comparison(const sql::Expr& e) const {
        if (!isComparison(e.text) || e.args.size() != 2)
            return std::nullopt;
        std::optional<Step> a = plan(*e.args[0]), b = plan(*e.args[1]);
        if (!a || !b || a->kind == Kind::Boolean || b->kind == Kind::Boolean)
            return std::nullopt;
        const bool numbers =
            accepts(bit(Kind::Number), a->kind) && accepts(bit(Kind::Number), b->kind);
        const bool texts = a->op == Step::Op::Variable && b->op == Step::Op::Variable &&
                           a->kind == Kind::Text && b->kind == Kind::Text;
        if (!numbers && !texts)
            return std::nullopt;
        Step step;
        step.op = Step::Op::Compare;
        step.kind = Kind::Boolean;
        step.comparison = e.text;
        step.args.push_back(std::move(*a));
        step.args.push_back(std::move(*b));
        return step;
    }

    // TO_CHAR(x) of a number (ora_to_char_number) or of a text (the text itself), unless a
    // subprogram of the block takes the name.
    std::optional<Step> toText(const sql::Expr& e) const {
        if (e.name.parts.size() != 1 || e.name.parts[0] != "TO_CHAR" || e.args.size() != 1 ||
            e.distinct || e.over || frame_.findSubprogram("TO_CHAR"))
            return std::nullopt;
        std::optional<Step> operand = plan(*e.args[0]);
        if (!operand || !accepts(bit(Kind::Number) | bit(Kind::Text), operand->kind))
            return std::nullopt;
        if (operand->kind != Kind::Number)
            return operand;
        Step step;
        step.op = Step::Op::ToText;
        step.kind = Kind::Text;
        step.args.push_back(std::move(*operand));
        return step;
    }

    std::optional<Step> chain(const sql::Expr& e) const {
        if (e.args.size() > kLongestChain)
            return std::nullopt;
        Step step;
        unsigned accepted = bit(Kind::Number);
        if (allOperators(e, {"+", "-"}) || allOperators(e, {"*", "/"})) {
            step.op = Step::Op::Arithmetic;
            step.kind = Kind::Number;
            for (const std::string& op : e.operators)
                step.operators += op[0];
        } else if (allOperators(e, {"||"})) {
            step.op = Step::Op::Concat;
            step.kind = Kind::Text;
            accepted = bit(Kind::Number) | bit(Kind::Text);
        } else if (allOperators(e, {"AND"}) || allOperators(e, {"OR"})) {
            step.op = e.operators.front() == "AND" ? Step::Op::And : Step::Op::Or;
            step.kind = Kind::Boolean;
            accepted = bit(Kind::Boolean);
        } else {
            return std::nullopt;
        }
        for (const auto& arg : e.args) {
            std::optional<Step> operand = plan(*arg);
            if (!operand || !accepts(accepted, operand->kind))
                return std::nullopt;
            step.args.push_back(std::move(*operand));
        }
        return step;
    }
};

// Runs a plan, reading each variable at the place the plan found it, as SQL reads its slot.
class Runner {
  public:
    Runner(const Frame& frame, const NlsSettings& nls) : frame_(frame), nls_(nls) {}

    Value value(const Step& step) const {
        switch (step.op) {
            case Step::Op::Constant:
                return step.constant;
            case Step::Op::Variable:
                return frame_.variableAt(step.variable).value;
            case Step::Op::NegatedLiteral:
            case Step::Op::Minus:
            case Step::Op::Not:
                return unary(step);
            case Step::Op::IsNull:
                return truth(value(step.args[0]).isNull() != step.negated);
            case Step::Op::Compare:
                return comparison(step);
            case Step::Op::And:
            case Step::Op::Or:
                return logical(step);
            case Step::Op::Arithmetic:
            case Step::Op::Concat:
                return operation(step);
            case Step::Op::ToText: {
                const Value number = value(step.args[0]);
                return number.isNull() ? number : Value(numberToText(number, nls_));
            }
        }
        return Value();
    }

  private:
    const Frame& frame_;
    const NlsSettings& nls_;

    Value unary(const Step& step) const {
        const Value operand = value(step.args[0]);
        if (operand.isNull())
            return operand;
        if (step.op == Step::Op::Not)
            return truth(operand.asReal() == 0);
        if (step.op == Step::Op::Minus)
            return subtractNumbers(Value(0), operand);
        return operand.kind() == ValueKind::Integer ? Value(-operand.asInteger())
                                                    : Value(-operand.asReal());
    }

    Value comparison(const Step& step) const {
        const Value a = value(step.args[0]);
        const Value b = value(step.args[1]);
        if (a.isNull() || b.isNull())
            return Value();
        const int order =
            a.kind() == ValueKind::Text ? a.text().compare(b.text()) : compareNumbers(a, b);
        return truth(holdsFor(step.comparison, order));
    }

    // SQL computes every operand before the function sees them. Kept out of value(), whose
    // frame every level of a deep recursion of local functions holds.
    [[gnu::noinline]] Value operation(const Step& step) const {
        // The short chains of most expressions take no allocation.
        constexpr std::size_t kHeld = 4;
        const std::size_t count = step.args.size();
        Value held[kHeld];
        std::vector<Value> spilled(count > kHeld ? count : 0);
        Value* operands = count > kHeld ? spilled.data() : held;
        for (std::size_t i = 0; i < count; ++i)
            operands[i] = value(step.args[i]);
        if (step.op == Step::Op::Concat) {
            std::string joined;
            for (std::size_t i = 0; i < count; ++i) {
                if (!operands[i].isNull())
                    joined += valueToText(operands[i], nls_);
            }
            return Value(std::move(joined));
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (operands[i].isNull())
                return Value();
        }
        Value result = std::move(operands[0]);
        for (std::size_t i = 1; i < count; ++i) {
            switch (step.operators[i - 1]) {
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
    Value logical(const Step& step) const {
        const bool conjunction = step.op == Step::Op::And;
        bool unknown = false;
        for (const Step& arg : step.args) {
            const Value v = value(arg);
            if (v.isNull())
                unknown = true;
            else if ((v.asReal() != 0) != conjunction)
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

struct NativeExpressions::Plan {
    std::optional<Step> step;  // none: SQL computes it
};

NativeExpressions::NativeExpressions() = default;
NativeExpressions::~NativeExpressions() = default;

const NativeExpressions::Plan* NativeExpressions::plan(const sql::Expr& expr, const Frame& frame) {
    std::unique_ptr<Plan>& plan = plans_[&expr];
    if (!plan)
        plan = std::make_unique<Plan>(Plan{Planner(frame).plan(expr)});
    return plan->step ? plan.get() : nullptr;
}

const NativeExpressions::Plan* NativeExpressions::conditionPlan(const sql::Expr& expr,
                                                                const Frame& frame) {
    const Plan* found = plan(expr, frame);
    return found && found->step->kind == Kind::Boolean ? found : nullptr;
}

Value NativeExpressions::value(const Plan& plan, const Frame& frame, const NlsSettings& nls) const {
    return asSqlReturnsIt(Runner(frame, nls).value(*plan.step));
}

bool NativeExpressions::holds(const Plan& plan, const Frame& frame, const NlsSettings& nls) const {
    const Value truth = Runner(frame, nls).value(*plan.step);
    return truth.isNumber() && truth.asReal() != 0;
}

}  // namespace db::plsql
