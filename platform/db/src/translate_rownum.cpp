// ROWNUM in WHERE: the conjuncts that compare ROWNUM with a value the same for every row
// leave the WHERE clause as a row limit (see rownum_rows.h). With literals the limit is
// written as a number, "WHERE ROWNUM <= 10" as LIMIT 10; with binds or block variables it is
// ora_rownum_rows('<=', ?1), worked out once when the statement runs.
#include <charconv>

#include "error_internal.h"
#include "rownum_rows.h"
#include "translate_internal.h"

namespace db {
namespace {

struct RownumTest {
    std::string op;
    const sql::Expr* value;
};

std::string mirrored(const std::string& op) {
    if (op == "<")
        return ">";
    if (op == ">")
        return "<";
    if (op == "<=")
        return ">=";
    if (op == ">=")
        return "<=";
    return op;
}

bool isComparison(const std::string& op) {
    return op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

std::optional<double> literalNumber(const sql::Expr& e) {
    if (e.kind == sql::ExprKind::Unary && (e.text == "-" || e.text == "+")) {
        auto n = literalNumber(*e.args[0]);
        return n && e.text == "-" ? std::optional<double>(-*n) : n;
    }
    if (e.kind != sql::ExprKind::Number)
        return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(e.text.data(), e.text.data() + e.text.size(), value);
    if (ec != std::errc() || end != e.text.data() + e.text.size())
        return std::nullopt;
    return value;
}

}  // namespace

// A value is the same for every row when no column of any query level is in it.
bool Translator::Impl::sameForEveryRow(const sql::Expr& value, Scope& scope) {
    bool rowBound = false;
    visit(value, [&](const sql::Expr& x) {
        if (x.subquery || isRownum(x))
            rowBound = true;
        if (x.kind == sql::ExprKind::Column) {
            for (Scope* s = &scope; s && !rowBound; s = s->parent)
                rowBound = sourceOf(x, *s) >= 0 || x.name.parts.back() == "ROWID";
        }
        return !rowBound;
    });
    return !rowBound;
}

bool isRownum(const sql::Expr& e) {
    return e.kind == sql::ExprKind::Column && e.name.parts.size() == 1 &&
           e.name.parts[0] == "ROWNUM";
}

std::string Translator::Impl::rownumLimit(std::vector<const sql::Expr*>& where, Scope& scope,
                                          std::optional<long long>& constant) {
    auto test = [&](const std::string& op, const sql::Expr& left, const sql::Expr& right,
                    std::vector<RownumTest>& tests) {
        if (isRownum(left) && sameForEveryRow(right, scope)) {
            tests.push_back({op, &right});
            return true;
        }
        if (isRownum(right) && sameForEveryRow(left, scope)) {
            tests.push_back({mirrored(op), &left});
            return true;
        }
        return false;
    };
    std::vector<RownumTest> tests;
    for (auto it = where.begin(); it != where.end();) {
        const sql::Expr& e = **it;
        bool taken = false;
        if (e.kind == sql::ExprKind::Binary && isComparison(e.text)) {
            taken = test(e.text, *e.args[0], *e.args[1], tests);
        } else if (e.kind == sql::ExprKind::Between && !e.negated && isRownum(*e.args[0]) &&
                   sameForEveryRow(*e.args[1], scope) && sameForEveryRow(*e.args[2], scope)) {
            tests.push_back({">=", e.args[1].get()});
            tests.push_back({"<=", e.args[2].get()});
            taken = true;
        }
        it = taken ? where.erase(it) : it + 1;
    }
    if (tests.empty())
        return {};
    long long rows = kAllRows;
    std::string call;
    for (const RownumTest& t : tests) {
        if (auto n = literalNumber(*t.value)) {
            rows = fewerRows(rows, rownumRows(t.op, n));
            continue;
        }
        call += ", " + quoteLiteral(t.op) + ", " + asNumber(expr(*t.value, scope));
    }
    if (call.empty()) {
        constant = rows;
        return std::to_string(rows);
    }
    if (rows != kAllRows)
        call += ", '<=', " + std::to_string(rows);
    return "ora_rownum_rows(" + call.substr(2) + ")";
}

}  // namespace db
