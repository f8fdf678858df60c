// Queries: FROM items become aliased SQLite sources, "*" is expanded from the catalog,
// old-style outer joins (+) become LEFT JOINs, ROWNUM limits become LIMIT, and every result
// column gets the name the server would give it.
#include <algorithm>
#include <charconv>
#include <functional>
#include <set>

#include "error_internal.h"
#include "rtl/ascii.h"
#include "translate_internal.h"

namespace db {
namespace {

std::string compactUpper(const std::string& text) {
    std::string out;
    char quote = 0;
    for (char c : text) {
        if (quote) {
            out += c;
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            out += c;
            continue;
        }
        if (rtl::ascii::IsSpace(c))
            continue;
        out += rtl::ascii::ToUpper(c);
    }
    return out;
}

void conjuncts(const sql::Expr* e, std::vector<const sql::Expr*>& out) {
    if (e->kind == sql::ExprKind::Binary && e->text == "AND") {
        conjuncts(e->args[0].get(), out);
        conjuncts(e->args[1].get(), out);
    } else {
        out.push_back(e);
    }
}

// Calls f for every column reference in an expression, not entering sub-queries.
void forEachColumn(const sql::Expr& e, const std::function<void(const sql::Expr&)>& f) {
    if (e.kind == sql::ExprKind::Column)
        f(e);
    for (const auto& a : e.args) {
        if (a)
            forEachColumn(*a, f);
    }
    if (e.caseOperand)
        forEachColumn(*e.caseOperand, f);
    if (e.elseExpr)
        forEachColumn(*e.elseExpr, f);
}

bool hasOuterMark(const sql::Expr& e) {
    bool found = false;
    forEachColumn(e, [&](const sql::Expr& c) { found = found || c.outerJoin; });
    return found;
}

bool isRownum(const sql::Expr& e) {
    return e.kind == sql::ExprKind::Column && e.name.parts.size() == 1 &&
           e.name.parts[0] == "ROWNUM";
}

// ROWNUM <= n, ROWNUM < n, ROWNUM = 1 (and the mirrored forms) give a row limit.
std::optional<long long> rownumLimit(const sql::Expr& e) {
    if (e.kind != sql::ExprKind::Binary)
        return std::nullopt;
    const sql::Expr* left = e.args[0].get();
    const sql::Expr* right = e.args[1].get();
    std::string op = e.text;
    if (isRownum(*right) && !isRownum(*left)) {
        std::swap(left, right);
        if (op == "<")
            op = ">";
        else if (op == ">")
            op = "<";
        else if (op == "<=")
            op = ">=";
        else if (op == ">=")
            op = "<=";
    }
    if (!isRownum(*left) || right->kind != sql::ExprKind::Number)
        return std::nullopt;
    long long n = 0;
    auto [end, ec] =
        std::from_chars(right->text.data(), right->text.data() + right->text.size(), n);
    if (ec != std::errc() || end != right->text.data() + right->text.size())
        return std::nullopt;
    if (op == "<=")
        return n;
    if (op == "<")
        return n - 1;
    if (op == "=" && n == 1)
        return 1;
    return std::nullopt;
}

}  // namespace

std::string outputName(const sql::SelectItem& item) {
    if (!item.alias.empty())
        return item.alias;
    if (item.expr && item.expr->kind == sql::ExprKind::Column)
        return item.expr->name.parts.back();
    return compactUpper(item.sourceText);
}

Source Translator::Impl::tableSource(const sql::Name& name, const std::string& alias, sql::Pos) {
    const CatalogTable* table = catalog.resolve(name.parts, user);
    if (!table)
        throw errors::oraError<942>();
    Source source;
    source.owner = table->owner;
    source.table = table->name;
    source.name = alias.empty() ? table->name : alias;
    source.aliased = !alias.empty();
    source.hasRowid = table->kind != CatalogTable::Kind::View;
    for (const auto& c : table->columns)
        source.columns.push_back(c.info);
    return source;
}

void Translator::Impl::addSource(const sql::TableRef& ref, Scope& scope, Scope* parent,
                                 std::string& fromSql) {
    switch (ref.kind) {
        case sql::TableRef::Kind::Table: {
            Source source = tableSource(ref.table, ref.alias, ref.pos);
            const CatalogTable* table = catalog.find(source.owner, source.table);
            fromSql += table->sqliteName() + " AS " + source.sqlAlias();
            scope.sources.push_back(std::move(source));
            return;
        }
        case sql::TableRef::Kind::Subquery: {
            Source source;
            std::vector<ColumnInfo> columns;
            std::string sub = query(*ref.subquery, parent, columns);
            source.name =
                ref.alias.empty() ? "$" + std::to_string(scope.sources.size() + 1) : ref.alias;
            source.aliased = !ref.alias.empty();
            source.columns = columns;
            fromSql += "(" + sub + ") AS " + source.sqlAlias();
            scope.sources.push_back(std::move(source));
            return;
        }
        case sql::TableRef::Kind::Join: {
            addSource(*ref.left, scope, parent, fromSql);
            std::string type = ref.joinType == "INNER"   ? " JOIN "
                               : ref.joinType == "CROSS" ? " CROSS JOIN "
                                                         : " " + ref.joinType + " JOIN ";
            fromSql += type;
            std::size_t leftCount = scope.sources.size();
            addSource(*ref.right, scope, parent, fromSql);
            if (ref.on) {
                fromSql += " ON " + condition(*ref.on, scope);
            } else if (!ref.usingColumns.empty()) {
                std::string on;
                for (const auto& column : ref.usingColumns) {
                    if (!on.empty())
                        on += " AND ";
                    sql::Expr leftRef, rightRef;
                    leftRef.kind = rightRef.kind = sql::ExprKind::Column;
                    Scope leftScope;
                    leftScope.sources.assign(scope.sources.begin(),
                                             scope.sources.begin() + leftCount);
                    Scope rightScope;
                    rightScope.sources.assign(scope.sources.begin() + leftCount,
                                              scope.sources.end());
                    leftRef.name.parts = {column};
                    rightRef.name.parts = {column};
                    on += expr(leftRef, leftScope).sql + " = " + expr(rightRef, rightScope).sql;
                }
                fromSql += " ON " + on;
            }
            return;
        }
    }
}

int Translator::Impl::sourceOf(const sql::Expr& column, Scope& scope) {
    const auto& parts = column.name.parts;
    for (std::size_t i = 0; i < scope.sources.size(); ++i) {
        const Source& s = scope.sources[i];
        if (parts.size() == 2 && s.name != parts[0])
            continue;
        if (parts.size() == 3 && (s.owner != parts[0] || s.table != parts[1]))
            continue;
        for (const auto& c : s.columns) {
            if (c.name == parts.back())
                return static_cast<int>(i);
        }
    }
    return -1;
}

std::string Translator::Impl::block(const sql::QueryBlock& qb, Scope* parent,
                                    std::vector<ColumnInfo>& columns,
                                    const std::vector<sql::OrderItem>* orderBy,
                                    std::string* orderSql) {
    if (qb.parenthesized)
        return "SELECT * FROM (" + query(*qb.parenthesized, parent, columns) + ")";
    Scope scope;
    scope.parent = parent;

    // WHERE: lift the ROWNUM limit and the outer-join conditions out first.
    std::vector<const sql::Expr*> where;
    if (qb.where)
        conjuncts(qb.where.get(), where);
    std::optional<long long> limit;
    for (auto it = where.begin(); it != where.end();) {
        if (auto l = rownumLimit(**it)) {
            limit = limit ? std::min(*limit, *l) : *l;
            it = where.erase(it);
        } else {
            ++it;
        }
    }
    bool outerJoins = std::any_of(where.begin(), where.end(),
                                  [](const sql::Expr* e) { return hasOuterMark(*e); });

    std::string fromSql;
    if (!outerJoins) {
        for (std::size_t i = 0; i < qb.from.size(); ++i) {
            if (i)
                fromSql += ", ";
            addSource(*qb.from[i], scope, parent, fromSql);
        }
    } else {
        // Sources first, so that each (+) condition can be tied to its source.
        std::vector<std::string> itemSql(qb.from.size());
        for (std::size_t i = 0; i < qb.from.size(); ++i) {
            if (qb.from[i]->kind == sql::TableRef::Kind::Join) {
                throw errors::oraError<25156>();
            }
            addSource(*qb.from[i], scope, parent, itemSql[i]);
        }
        std::vector<std::vector<const sql::Expr*>> onConditions(qb.from.size());
        for (auto it = where.begin(); it != where.end();) {
            if (!hasOuterMark(**it)) {
                ++it;
                continue;
            }
            int outer = -1;
            forEachColumn(**it, [&](const sql::Expr& c) {
                if (!c.outerJoin)
                    return;
                int s = sourceOf(c, scope);
                if (s < 0)
                    return;
                if (outer >= 0 && outer != s) {
                    throw errors::oraError<1468>();
                }
                outer = s;
            });
            if (outer < 0)
                throw errors::oraError<904>(errors::quotedName("(+)"));
            onConditions[outer].push_back(*it);
            it = where.erase(it);
        }
        bool first = true;
        for (std::size_t i = 0; i < qb.from.size(); ++i) {
            if (!onConditions[i].empty())
                continue;
            if (!first)
                fromSql += ", ";
            fromSql += itemSql[i];
            first = false;
        }
        if (first)
            throw errors::oraError<1416>();
        for (std::size_t i = 0; i < qb.from.size(); ++i) {
            if (onConditions[i].empty())
                continue;
            fromSql += " LEFT JOIN " + itemSql[i] + " ON ";
            for (std::size_t k = 0; k < onConditions[i].size(); ++k) {
                if (k)
                    fromSql += " AND ";
                fromSql += condition(*onConditions[i][k], scope);
            }
        }
    }

    // Select list
    std::string selectSql;
    std::vector<std::string> names;
    auto addColumn = [&](const std::string& sqlText, ColumnInfo info, const std::string& name) {
        if (!selectSql.empty())
            selectSql += ", ";
        selectSql += sqlText + " AS " + quoteIdentifier(name);
        info.name = name;
        columns.push_back(info);
        names.push_back(name);
    };
    for (const auto& item : qb.items) {
        if (item.star) {
            bool any = false;
            for (const Source& s : scope.sources) {
                const auto& q = item.starQualifier.parts;
                if (q.size() == 1 && s.name != q[0])
                    continue;
                if (q.size() == 2 && (s.aliased || s.owner != q[0] || s.table != q[1]))
                    continue;
                any = true;
                for (const auto& c : s.columns) {
                    addColumn(s.sqlAlias() + "." + quoteIdentifier(c.name), c, c.name);
                }
            }
            if (!any)
                throw errors::oraError<904>(errors::quotedName(item.starQualifier.joined()));
            continue;
        }
        Typed t = expr(*item.expr, scope);
        addColumn(t.sql, t.type, outputName(item));
    }

    std::string sqlText = std::string("SELECT ") + (qb.distinct ? "DISTINCT " : "") + selectSql;
    sqlText += " FROM " + fromSql;
    if (!where.empty()) {
        sqlText += " WHERE ";
        for (std::size_t i = 0; i < where.size(); ++i) {
            if (i)
                sqlText += " AND ";
            sqlText += condition(*where[i], scope);
        }
    }
    if (!qb.groupBy.empty()) {
        sqlText += " GROUP BY ";
        for (std::size_t i = 0; i < qb.groupBy.size(); ++i) {
            if (i)
                sqlText += ", ";
            sqlText += expr(*qb.groupBy[i], scope).sql;
        }
    }
    if (qb.having)
        sqlText += " HAVING " + condition(*qb.having, scope);
    if (orderBy && !orderBy->empty()) {
        scope.outputNames = names;
        scope.allowOutputNames = true;
        *orderSql = " ORDER BY " + orderItems(*orderBy, scope);
    }
    if (limit) {
        if (orderSql)
            sqlText += *orderSql;
        if (orderSql)
            orderSql->clear();
        sqlText += " LIMIT " + std::to_string(std::max(0LL, *limit));
    }
    return sqlText;
}

std::string Translator::Impl::query(const sql::Select& select, Scope* parent,
                                    std::vector<ColumnInfo>& columns) {
    if (select.blocks.size() == 1) {
        std::string orderSql;
        std::string sqlText = block(*select.blocks[0], parent, columns, &select.orderBy, &orderSql);
        return sqlText + orderSql;
    }
    std::string sqlText;
    for (std::size_t i = 0; i < select.blocks.size(); ++i) {
        std::vector<ColumnInfo> blockColumns;
        std::string part = block(*select.blocks[i], parent, blockColumns, nullptr, nullptr);
        if (i == 0) {
            columns = blockColumns;
        } else {
            if (blockColumns.size() != columns.size()) {
                throw errors::oraError<1789>();
            }
            std::string op = select.setOps[i - 1] == "MINUS" ? "EXCEPT" : select.setOps[i - 1];
            sqlText += " " + op + " ";
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (columns[c].type == OraType::Unknown) {
                    std::string name = columns[c].name;
                    columns[c] = blockColumns[c];
                    columns[c].name = name;
                }
            }
        }
        // A member that has its own ORDER BY or LIMIT must be a sub-query for SQLite.
        if (part.find(" LIMIT ") != std::string::npos || select.blocks[i]->parenthesized) {
            part = "SELECT * FROM (" + part + ")";
        }
        sqlText += part;
    }
    if (!select.orderBy.empty()) {
        // Compound queries sort by result column names or positions only.
        std::string order;
        for (const auto& item : select.orderBy) {
            std::string term;
            const sql::Expr& e = *item.expr;
            if (e.kind == sql::ExprKind::Number) {
                term = e.text;
            } else if (e.kind == sql::ExprKind::Column) {
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    if (columns[c].name == e.name.parts.back())
                        term = std::to_string(c + 1);
                }
            }
            if (term.empty()) {
                throw errors::oraError<1785>();
            }
            if (!order.empty())
                order += ", ";
            order += term + (item.descending ? " DESC" : " ASC");
            bool nullsFirst = item.nullsFirst.value_or(item.descending);
            order += nullsFirst ? " NULLS FIRST" : " NULLS LAST";
        }
        sqlText += " ORDER BY " + order;
    }
    return sqlText;
}

}  // namespace db
