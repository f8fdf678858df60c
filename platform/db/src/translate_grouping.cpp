// Grouped queries: what may stand in the select list, HAVING and ORDER BY of a block that
// groups its rows. A column of the block counts only inside an aggregate or as part of an
// expression that equals a GROUP BY expression: with GROUP BY G, "UPPER(G)" and "T.G" are
// fine, "N" is ORA-00979 (ORA-00937 when the block has aggregates but no GROUP BY).
#include <algorithm>

#include "error_internal.h"
#include "translate_internal.h"

namespace db {

void visit(const sql::Expr& e, const std::function<bool(const sql::Expr&)>& f) {
    if (!f(e))
        return;
    for (const auto& a : e.args) {
        if (a)
            visit(*a, f);
    }
    if (e.caseOperand)
        visit(*e.caseOperand, f);
    if (e.elseExpr)
        visit(*e.elseExpr, f);
    for (const auto& item : e.withinGroup)
        visit(*item.expr, f);
    if (e.over) {
        for (const auto& p : e.over->partitionBy)
            visit(*p, f);
        for (const auto& item : e.over->orderBy)
            visit(*item.expr, f);
    }
}

bool isAggregateCall(const sql::Expr& e) {
    return e.kind == sql::ExprKind::Function && !e.over && e.name.parts.size() == 1 &&
           isAggregateFunction(e.name.parts[0]);
}

bool contains(const sql::Expr& e, bool (*test)(const sql::Expr&)) {
    bool found = false;
    visit(e, [&](const sql::Expr& x) {
        found = found || test(x);
        return !found;
    });
    return found;
}

bool containsAggregate(const sql::Expr& e) {
    return contains(e, isAggregateCall);
}

bool isNestedAggregate(const sql::Expr& e) {
    return isAggregateCall(e) &&
           std::any_of(e.args.begin(), e.args.end(),
                       [](const sql::ExprPtr& a) { return a && containsAggregate(*a); });
}

namespace {

// An ORDER BY item that is a position or a result column's name.
bool namesSelectItem(const sql::Expr& e, const Scope& scope) {
    return e.kind == sql::ExprKind::Number ||
           (e.kind == sql::ExprKind::Column && e.name.parts.size() == 1 &&
            std::find(scope.outputNames.begin(), scope.outputNames.end(), e.name.parts[0]) !=
                scope.outputNames.end());
}

}  // namespace

bool Translator::Impl::sameExpr(const sql::Expr& a, const sql::Expr& b, Scope& scope) {
    if (a.kind != b.kind || a.text != b.text || a.operators != b.operators ||
        a.negated != b.negated || a.distinct != b.distinct || a.args.size() != b.args.size() ||
        a.subquery || b.subquery || a.over || b.over) {
        return false;
    }
    if (a.kind == sql::ExprKind::Column) {
        // T.G and G are one column when both name the same source's column.
        int sa = sourceOf(a, scope);
        if (sa >= 0 || sourceOf(b, scope) >= 0)
            return sa == sourceOf(b, scope) && a.name.parts.back() == b.name.parts.back();
    }
    if (a.name.parts != b.name.parts || !a.caseOperand != !b.caseOperand ||
        !a.elseExpr != !b.elseExpr) {
        return false;
    }
    for (std::size_t i = 0; i < a.args.size(); ++i) {
        if (!a.args[i] != !b.args[i] || (a.args[i] && !sameExpr(*a.args[i], *b.args[i], scope)))
            return false;
    }
    return (!a.caseOperand || sameExpr(*a.caseOperand, *b.caseOperand, scope)) &&
           (!a.elseExpr || sameExpr(*a.elseExpr, *b.elseExpr, scope));
}

// A + B + C starts with the group A + B, as (A + B) + C: the number of terms the group
// takes, or 0.
std::size_t Translator::Impl::groupedStart(const sql::Expr& x, const sql::Expr& group,
                                           Scope& scope) {
    const std::size_t n = group.args.size();
    if (x.kind != sql::ExprKind::Chain || group.kind != sql::ExprKind::Chain ||
        n >= x.args.size() ||
        !std::equal(group.operators.begin(), group.operators.end(), x.operators.begin())) {
        return 0;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!sameExpr(*x.args[i], *group.args[i], scope))
            return 0;
    }
    return n;
}

void Translator::Impl::checkGrouped(const sql::QueryBlock& qb,
                                    const std::vector<sql::OrderItem>* orderBy, Scope& scope,
                                    bool nested) {
    // Nested aggregates leave one row, where no group's own value is left to show.
    const bool byGroups = !qb.groupBy.empty() && !nested;
    std::function<bool(const sql::Expr&)> outsideGroups = [&](const sql::Expr& x) {
        if (isAggregateCall(x))
            return false;
        if (byGroups && std::any_of(qb.groupBy.begin(), qb.groupBy.end(),
                                    [&](const auto& g) { return sameExpr(x, *g, scope); })) {
            return false;
        }
        if (byGroups) {
            for (const auto& g : qb.groupBy) {
                if (const std::size_t taken = groupedStart(x, *g, scope)) {
                    for (std::size_t i = taken; i < x.args.size(); ++i)
                        visit(*x.args[i], outsideGroups);
                    return false;
                }
            }
        }
        if (x.kind == sql::ExprKind::Column &&
            (isRownum(x) || sourceOf(x, scope) >= 0 || x.name.parts.back() == "ROWID")) {
            if (byGroups)
                throw errors::oraError<979>();
            throw errors::oraError<937>();
        }
        return true;
    };
    auto check = [&](const sql::Expr& e) { visit(e, outsideGroups); };
    for (const auto& item : qb.items) {
        if (item.star) {
            if (byGroups)
                throw errors::oraError<979>();
            throw errors::oraError<937>();
        }
        check(*item.expr);
    }
    if (qb.having)
        check(*qb.having);
    if (!orderBy)
        return;
    for (const auto& item : *orderBy) {
        // Positions and result column names stand for select items, checked above.
        if (!namesSelectItem(*item.expr, scope))
            check(*item.expr);
    }
}

// An item is fine as a position, a result column's name, or built of select items: with
// DISTINCT A, "A + 1" sorts, "B" and "MAX(A)" do not. A star selects its sources' columns.
void Translator::Impl::checkDistinctOrder(const sql::QueryBlock& qb,
                                          const std::vector<sql::OrderItem>& orderBy,
                                          Scope& scope) {
    const bool starred =
        std::any_of(qb.items.begin(), qb.items.end(), [](const auto& item) { return item.star; });
    std::function<bool(const sql::Expr&)> selected = [&](const sql::Expr& x) {
        if (std::any_of(qb.items.begin(), qb.items.end(), [&](const auto& item) {
                return !item.star && sameExpr(x, *item.expr, scope);
            })) {
            return false;
        }
        const bool column =
            x.kind == sql::ExprKind::Column &&
            (isRownum(x) || sourceOf(x, scope) >= 0 || x.name.parts.back() == "ROWID");
        if (isAggregateCall(x) || (column && !(starred && sourceOf(x, scope) >= 0)))
            throw errors::oraError<1791>();
        return true;
    };
    for (const auto& item : orderBy) {
        if (!namesSelectItem(*item.expr, scope))
            visit(*item.expr, selected);
    }
}

}  // namespace db
