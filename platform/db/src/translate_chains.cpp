// Chains of one level's operators (AND; OR; + - ||; * /) written without deep nesting. One
// design decision: a chain of more than limits::kChainGroup terms goes out in groups of that
// many, so that SQLite's parser and its expression depth see a tree of a few levels. 200
// conditions joined by AND are (c1 AND ... AND c64) AND (c65 AND ...) AND ...; on the file,
// numbers go to ora_chain, which applies the operators left to right, and a group after the
// first is taken relative to the operator before it: a - b + c ... grouped as a - (b - c ...).
#include <algorithm>
#include <functional>

#include "engine_limits.h"
#include "translate_internal.h"

namespace db {
namespace {

// The operator that a group after an inverting one takes: a - (b - c) is a - b + c.
std::string inverse(const std::string& op) {
    if (op == "+")
        return "-";
    if (op == "-")
        return "+";
    if (op == "*")
        return "/";
    if (op == "/")
        return "*";
    return op;
}

bool isDateTyped(const Typed& t) {
    return t.type.type == OraType::Date;
}

}  // namespace

// Writes a group of two or more terms as one self-contained SQL expression; the first term's
// operator is not part of it.
std::string groupedChain(std::vector<ChainTerm> terms,
                         const std::function<std::string(const std::vector<ChainTerm>&)>& write) {
    const auto size = static_cast<std::size_t>(limits::kChainGroup);
    while (terms.size() > size) {
        std::vector<ChainTerm> groups;
        for (std::size_t first = 0; first < terms.size(); first += size) {
            std::vector<ChainTerm> group(terms.begin() + first,
                                         terms.begin() + std::min(first + size, terms.size()));
            const std::string leading = group.front().op;
            if (leading == "-" || leading == "/") {
                for (std::size_t i = 1; i < group.size(); ++i)
                    group[i].op = inverse(group[i].op);
            }
            groups.push_back({group.size() == 1 ? group.front().sql : write(group), leading});
        }
        terms = std::move(groups);
    }
    return terms.size() == 1 ? terms.front().sql : write(terms);
}

std::string logicalChain(const std::vector<std::string>& conditions, const std::string& op) {
    std::vector<ChainTerm> terms;
    for (const std::string& c : conditions)
        terms.push_back({c, terms.empty() ? "" : op});
    return groupedChain(terms, [&](const std::vector<ChainTerm>& group) {
        std::string out;
        for (const ChainTerm& t : group)
            out += (out.empty() ? "" : " " + op + " ") + t.sql;
        return "(" + out + ")";
    });
}

Typed Translator::Impl::concat(const std::vector<Typed>& parts) {
    Typed t;
    t.sql = dialect.concat(parts);
    t.type.type = OraType::Varchar2;
    return t;
}

// Numbers in a run of + and - (or * and /); two terms are the operator's own.
Typed Translator::Impl::numberChain(const Typed& first, const std::vector<std::string>& operators,
                                    const std::vector<Typed>& operands) {
    if (operands.size() == 1)
        return arithmetic(operators.front(), first, operands.front());
    // A bind may hold a date where the store tells by the value bound: each step its own.
    const bool untyped = first.untyped() || std::any_of(operands.begin(), operands.end(),
                                                        [](const Typed& t) { return t.untyped(); });
    if (untyped && dialect.typesUntypedWhenRun() && operators.front() != "*" &&
        operators.front() != "/") {
        Typed result = first;
        for (std::size_t i = 0; i < operands.size(); ++i)
            result = arithmetic(operators[i], result, operands[i]);
        return result;
    }
    std::vector<std::string> terms{asNumber(first)};
    for (const Typed& operand : operands)
        terms.push_back(asNumber(operand));
    Typed t;
    t.sql = dialect.numberChain(terms, operators);
    t.type.type = OraType::Number;
    return t;
}

// A date and the days added to it and taken from it, d + 1 - 0.5, each step to the second as
// alone.
Typed Translator::Impl::dateSteps(const Typed& date, const std::vector<std::string>& operators,
                                  const std::vector<Typed>& days) {
    if (days.size() == 1)
        return arithmetic(operators.front(), date, days.front());
    std::vector<std::string> steps;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const std::string number = asNumber(days[i]);
        steps.push_back(operators[i] == "-" ? "(-" + number + ")" : number);
    }
    Typed t;
    t.sql = dialect.addDays(date.sql, steps);
    t.type.type = OraType::Date;
    return t;
}

// Left to right, as the server evaluates one level: a run of || is one concatenation, a run
// of numbers one ora_chain, and a date takes its own step (d + 1, d - d).
Typed Translator::Impl::chain(const sql::Expr& e, Scope& scope) {
    std::vector<Typed> terms;
    terms.reserve(e.args.size());
    for (const auto& a : e.args)
        terms.push_back(expr(*a, scope));
    const std::vector<std::string>& ops = e.operators;
    if (ops.front() == "AND" || ops.front() == "OR") {
        std::vector<std::string> conditions;
        for (const Typed& t : terms)
            conditions.push_back(asCondition(t));
        Typed t;
        t.sql = logicalChain(conditions, ops.front());
        return t;
    }
    Typed result = std::move(terms.front());
    for (std::size_t i = 1; i < terms.size();) {
        std::size_t end = i + 1;
        if (ops[i - 1] == "||") {
            while (end < terms.size() && ops[end - 1] == "||")
                ++end;
            std::vector<Typed> parts{std::move(result)};
            parts.insert(parts.end(), terms.begin() + i, terms.begin() + end);
            result = concat(parts);
        } else if (!isDateTyped(result) && !isDateTyped(terms[i])) {
            while (end < terms.size() && ops[end - 1] != "||" && !isDateTyped(terms[end]))
                ++end;
            result = numberChain(result, {ops.begin() + i - 1, ops.begin() + end - 1},
                                 {terms.begin() + i, terms.begin() + end});
        } else if (isDateTyped(result) && ops[i - 1] != "*" && ops[i - 1] != "/" &&
                   !isDateTyped(terms[i])) {
            while (end < terms.size() && (ops[end - 1] == "+" || ops[end - 1] == "-") &&
                   !isDateTyped(terms[end]))
                ++end;
            result = dateSteps(result, {ops.begin() + i - 1, ops.begin() + end - 1},
                               {terms.begin() + i, terms.begin() + end});
        } else {
            result = arithmetic(ops[i - 1], result, terms[i]);
        }
        i = end;
    }
    return result;
}

}  // namespace db
