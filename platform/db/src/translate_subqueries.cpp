// Sub-queries that stand for values. A scalar sub-query passes its column through the
// aggregate ora_single_row, which raises ORA-01427 at a second row, unless it gives one row
// at most by its form (an aggregate without GROUP BY, ROWNUM = 1, a key of its one table
// compared with values: SELECT NOME FROM ITEM WHERE ID = T.ID_ITEM). A quantified comparison
// becomes one aggregate over the sub-query's rows that keeps the server's three-valued
// answer: x > ANY (SELECT c ...) is true when some comparison is, unknown when none is but
// one is unknown, false otherwise (so also for no rows; ALL is then true).
#include <algorithm>

#include "error_internal.h"
#include "translate_internal.h"

namespace db {

std::string Translator::Impl::singleRowValue(const std::string& sub, const std::string& column,
                                             bool singleRow) const {
    const std::string value = "\"$one\"." + quoteIdentifier(column);
    return "(SELECT " + (singleRow ? value : dialect.singleRow(value)) + " FROM (" + sub +
           ") AS \"$one\")";
}

bool Translator::Impl::keyedToOneRow(const std::vector<const sql::Expr*>& where, Scope& scope) {
    if (scope.sources.size() != 1 || scope.sources[0].owner.empty())
        return false;
    const CatalogTable* table = catalog.find(scope.sources[0].owner, scope.sources[0].table);
    if (!table)
        return false;
    auto ofTheRow = [&](const sql::Expr& e) {
        bool found = false;
        visit(e, [&](const sql::Expr& x) {
            found = found || x.subquery || isRownum(x) ||
                    (x.kind == sql::ExprKind::Column && sourceOf(x, scope) == 0);
            return !found;
        });
        return found;
    };
    std::vector<std::string> equal;  // columns compared with a value fixed for the row
    for (const sql::Expr* e : where) {
        if (e->kind != sql::ExprKind::Binary || e->text != "=")
            continue;
        for (int side = 0; side < 2; ++side) {
            const sql::Expr& column = *e->args[side];
            if (column.kind == sql::ExprKind::Column && sourceOf(column, scope) == 0 &&
                !ofTheRow(*e->args[1 - side])) {
                equal.push_back(column.name.parts.back());
            }
        }
    }
    return std::any_of(table->constraints.begin(), table->constraints.end(), [&](const auto& c) {
        return (c.type == 'P' || c.type == 'U') &&
               std::all_of(c.columns.begin(), c.columns.end(), [&](const std::string& name) {
                   return std::find(equal.begin(), equal.end(), name) != equal.end();
               });
    });
}

Typed Translator::Impl::scalarSubquery(const sql::Expr& e, Scope& scope) {
    std::vector<ColumnInfo> columns;
    std::string sub = subquery(*e.subquery, &scope, columns);
    if (columns.size() > 1)
        throw errors::oraError<913>();
    Typed t;
    t.sql = singleRow ? "(" + sub + ")" : singleRowValue(sub, columns[0].name, false);
    t.type = columns[0];
    t.type.name.clear();
    return t;
}

Typed Translator::Impl::quantified(const sql::Expr& e, Scope& scope) {
    const bool all = e.kind == sql::ExprKind::CompareAll;
    const Typed left = expr(*e.args[0], scope);
    auto compare = [&](Typed right) {
        Typed l = left;
        coerceForComparison(l, right);
        return "(" + l.sql + " " + e.text + " " + right.sql + ")";
    };
    Typed t;
    if (!e.subquery) {
        for (std::size_t i = 1; i < e.args.size(); ++i) {
            t.sql += (i > 1 ? (all ? " AND " : " OR ") : "(") + compare(expr(*e.args[i], scope));
        }
        t.sql += ")";
        return t;
    }
    std::vector<ColumnInfo> columns;
    std::string sub = subquery(*e.subquery, &scope, columns);
    if (columns.size() > 1)
        throw errors::oraError<913>();
    Typed right;
    right.sql = "\"$any\"." + quoteIdentifier(columns[0].name);
    right.type = columns[0];
    const std::string c = compare(right);
    // ANY: max of the comparisons; ALL: min. count(*) > count(c) when one was unknown.
    t.sql = "(SELECT CASE WHEN " + (all ? dialect.someNotTrue(c) : dialect.someTrue(c)) + " THEN " +
            dialect.truth(!all) + " WHEN count(*) > count(" + c + ") THEN NULL ELSE " +
            dialect.truth(all) + " END FROM (" + sub + ") AS \"$any\")";
    return t;
}

}  // namespace db
