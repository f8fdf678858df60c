// Queries: FROM items become aliased sources, "*" is expanded from the catalog,
// old-style outer joins (+) become LEFT JOINs, ROWNUM limits become LIMIT (taken before
// grouping and sorting, as the server numbers the rows), WITH names become SQLite's, and
// every result column gets the name the server would give it.
#include <algorithm>
#include <charconv>
#include <functional>
#include <set>

#include "error_internal.h"
#include "rtl/ascii.h"
#include "translate_internal.h"

namespace db {
namespace {

// Unknown and Other both match every class in sameTypeClass, so only Text, Number and Date can
// clash with one another.
enum class TypeClass { Unknown, Text, Number, Date, Other };

TypeClass typeClass(OraType type) {
    switch (type) {
        case OraType::Unknown:
            return TypeClass::Unknown;
        case OraType::Varchar2:
        case OraType::Char:
            return TypeClass::Text;
        case OraType::Number:
            return TypeClass::Number;
        case OraType::Date:
            return TypeClass::Date;
        // Types not listed above fall into Other, which sameTypeClass lets pair with anything, so
        // a type added to OraType is accepted in compound queries until it gets a class here.
        default:
            return TypeClass::Other;
    }
}

// The members of a compound query agree column by column on text, number or date; a NULL or
// a bind takes either.
bool sameTypeClass(OraType a, OraType b) {
    const TypeClass ca = typeClass(a), cb = typeClass(b);
    return ca == TypeClass::Unknown || cb == TypeClass::Unknown || ca == cb ||
           ca == TypeClass::Other || cb == TypeClass::Other;
}

// Builds a column name from expression text by dropping white space and raising letters outside
// quotes: nvl(a, 'x y') gives NVL(A,'x y'). A doubled quote needs no case of its own, since it
// closes the quoted part and opens it again at once.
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

// Looks at the first operator alone, so it relies on a chain holding one kind of logical operator.
// front() also needs the chain to have at least one.
bool isChainOf(const sql::Expr& e, const char* op) {
    return e.kind == sql::ExprKind::Chain && e.operators.front() == op;
}

// Flattens nested AND chains, so a AND (b AND c) gives three entries; an OR stays whole as one
// entry. The pointers refer to nodes of the parsed query, which must outlive the vector.
void conjuncts(const sql::Expr* e, std::vector<const sql::Expr*>& out) {
    if (isChainOf(*e, "AND")) {
        for (const auto& a : e->args)
            conjuncts(a.get(), out);
    } else {
        out.push_back(e);
    }
}

// Calls f for every column reference in an expression, not entering sub-queries.
void forEachColumn(const sql::Expr& e, const std::function<void(const sql::Expr&)>& f) {
    visit(e, [&](const sql::Expr& x) {
        if (x.kind == sql::ExprKind::Column)
            f(x);
        return true;
    });
}

bool isOuterMark(const sql::Expr& e) {
    return e.kind == sql::ExprKind::Column && e.outerJoin;
}

bool hasOuterMark(const sql::Expr& e) {
    return contains(e, isOuterMark);
}

// The server refuses (+) under OR and IN, where it could not say which rows to keep.
bool isChoiceOfOuterMarks(const sql::Expr& e) {
    const bool choice = isChainOf(e, "OR") || e.kind == sql::ExprKind::InList ||
                        e.kind == sql::ExprKind::InSubquery;
    return choice && hasOuterMark(e);
}

// Whether an expression of the select list (or of the ORDER BY, when given) has a part that
// passes the test.
bool listsContain(const std::vector<sql::SelectItem>& items,
                  const std::vector<sql::OrderItem>* orderBy, bool (*test)(const sql::Expr&)) {
    // A "*" item can have no expression, hence the null test; order items are dereferenced without
    // one.
    auto inItem = [&](const sql::SelectItem& item) {
        return item.expr && contains(*item.expr, test);
    };
    auto inOrder = [&](const sql::OrderItem& item) { return contains(*item.expr, test); };
    return std::any_of(items.begin(), items.end(), inItem) ||
           (orderBy && std::any_of(orderBy->begin(), orderBy->end(), inOrder));
}

bool isWindow(const sql::Expr& e) {
    return e.over != nullptr;
}

}  // namespace

// The alias wins, then the last part of a plain column (T.NOME gives NOME), then the expression's
// own text, so count( * ) becomes COUNT(*).
std::string outputName(const sql::SelectItem& item) {
    if (!item.alias.empty())
        return item.alias;
    if (item.expr && item.expr->kind == sql::ExprKind::Column)
        return item.expr->name.parts.back();
    return compactUpper(item.sourceText);
}

// Resolves a table or view for the current user and checks the SELECT privilege before its columns
// are copied. An unresolved name raises ORA-00942.
Source Translator::Impl::tableSource(const sql::Name& name, const std::string& alias, sql::Pos) {
    const CatalogTable* table = catalog.resolve(name.parts, user);
    if (!table)
        throw errors::oraError<942>();
    catalog.requirePrivileges(*table, kSelect);
    Source source;
    source.owner = table->owner;
    source.table = table->name;
    source.name = alias.empty() ? table->name : alias;
    // Remembered because selectList accepts OWNER.TABLE.* only for a source without an alias.
    source.aliased = !alias.empty();
    source.hasRowid = table->kind != CatalogTable::Kind::View;
    source.stored = source.hasRowid;
    for (const auto& c : table->columns)
        source.columns.push_back(c.info);
    return source;
}

// Appends to scope.sources and to fromSql together, left to right. The order matters to the
// callers: sourceOf and takenRows refer to a source by its index.
void Translator::Impl::addSource(const sql::TableRef& ref, Scope& scope, Scope* parent,
                                 std::string& fromSql) {
    switch (ref.kind) {
        case sql::TableRef::Kind::Table: {
            // WITH names are tried before the catalog, so they hide a table of the same name. Such
            // a source gets no owner, which is how keyedToOneRow knows that there are no
            // constraints to look up.
            if (const NamedQuery* named = namedQuery(ref.table)) {
                Source source;
                source.name = ref.alias.empty() ? named->name : ref.alias;
                source.table = named->name;
                source.aliased = !ref.alias.empty();
                source.columns = named->columns;
                fromSql += quoteIdentifier(named->name) + " AS " + source.sqlAlias();
                scope.sources.push_back(std::move(source));
                return;
            }
            Source source = tableSource(ref.table, ref.alias, ref.pos);
            const CatalogTable* table = catalog.find(source.owner, source.table);
            fromSql += dialect.table(*table) + " AS " + source.sqlAlias();
            scope.sources.push_back(std::move(source));
            return;
        }
        case sql::TableRef::Kind::Subquery: {
            Source source;
            std::vector<ColumnInfo> columns;
            // The sub-query gets the enclosing query's parent, not this scope, so it cannot see
            // the other FROM items beside it.
            std::string sub = subquery(*ref.subquery, parent, columns);
            // An unnamed sub-query is called after its place among the sources: with one source
            // already in the scope it becomes "$2".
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
            // The sources from this index on belong to the right side of the join; the USING code
            // below splits the scope here.
            std::size_t leftCount = scope.sources.size();
            addSource(*ref.right, scope, parent, fromSql);
            if (ref.on) {
                // Translated only after both sides are in the scope, since the condition may name
                // columns of either.
                fromSql += " ON " + condition(*ref.on, scope);
            } else if (!ref.usingColumns.empty()) {
                std::string on;
                for (const auto& column : ref.usingColumns) {
                    if (!on.empty())
                        on += " AND ";
                    sql::Expr leftRef, rightRef;
                    leftRef.kind = rightRef.kind = sql::ExprKind::Column;
                    // USING (ID) names the same column on both sides, and sourceOf returns the
                    // first match. Looking it up in the whole scope would find the left one twice,
                    // so each side gets a temporary scope with copies of its own sources.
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

// A qualified name is never a WITH name. The search runs backwards so that an inner definition
// hides an outer one. The pointer leads into namedQueries and is good only until that vector
// changes.
const NamedQuery* Translator::Impl::namedQuery(const sql::Name& name) const {
    if (name.parts.size() != 1)
        return nullptr;
    for (auto it = namedQueries.rbegin(); it != namedQueries.rend(); ++it) {
        if (it->name == name.parts[0])
            return &*it;
    }
    return nullptr;
}

// Returns the index of the first source, in FROM order, that has the column, or -1. Two parts are
// matched with the source's name, which is its alias if it has one; three parts with the real
// owner and table.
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

// The FROM clause; old-style outer joins become LEFT JOINs, their (+) conditions leaving the
// WHERE conjuncts for the ON clauses.
std::string Translator::Impl::fromClause(const sql::QueryBlock& qb, Scope& scope, Scope* parent,
                                         std::vector<const sql::Expr*>& where) {
    std::string fromSql;
    bool outerJoins = std::any_of(where.begin(), where.end(),
                                  [](const sql::Expr* e) { return hasOuterMark(*e); });
    // Without (+) the FROM items keep their written order and commas, and the WHERE conjuncts stay
    // untouched.
    if (!outerJoins) {
        for (std::size_t i = 0; i < qb.from.size(); ++i) {
            if (i)
                fromSql += ", ";
            addSource(*qb.from[i], scope, parent, fromSql);
        }
        return fromSql;
    }
    // Sources first, so that each (+) condition can be tied to its source.
    std::vector<std::string> itemSql(qb.from.size());
    for (std::size_t i = 0; i < qb.from.size(); ++i) {
        // Refusing ANSI joins here (ORA-25156) also keeps one source for each FROM item. The code
        // below depends on that, using the index from sourceOf as an index into itemSql and
        // onConditions.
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
        if (contains(**it, isChoiceOfOuterMarks))
            throw errors::oraError<1719>();
        int outer = -1;
        forEachColumn(**it, [&](const sql::Expr& c) {
            if (!c.outerJoin)
                return;
            int s = sourceOf(c, scope);
            if (s < 0)
                return;
            // A condition may mark columns of one source only: A.ID(+) = B.ID(+) raises ORA-01468,
            // as neither side would be the one to keep.
            if (outer >= 0 && outer != s) {
                throw errors::oraError<1468>();
            }
            outer = s;
        });
        // None of the marked columns belongs to a source of this block, so there is no join to
        // attach the condition to.
        if (outer < 0)
            throw errors::oraError<904>(errors::quotedName("(+)"));
        onConditions[outer].push_back(*it);
        // Once moved to an ON clause the condition must leave WHERE, where it would drop the rows
        // that the LEFT JOIN filled with NULLs.
        it = where.erase(it);
    }
    bool first = true;
    // Items without (+) conditions come first, cross joined, so that the ON clauses can refer to
    // them. FROM B, A WHERE A.ID = B.ID(+) puts A first and then LEFT JOIN B.
    for (std::size_t i = 0; i < qb.from.size(); ++i) {
        if (!onConditions[i].empty())
            continue;
        if (!first)
            fromSql += dialect.crossJoin();
        fromSql += itemSql[i];
        first = false;
    }
    // Every item is marked as optional, as in A.X(+) = B.X AND B.Y(+) = A.Y, which leaves no table
    // to start from.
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
    return fromSql;
}

// The rows that pass the WHERE clause (and the ROWNUM limit) as a derived table of their own,
// so that grouping, DISTINCT and ORDER BY come after the limit; every column of every source
// is carried through under its source's number.
std::string Translator::Impl::takenRows(Scope& scope, const std::string& rowsSql, bool numbered) {
    // Column NOME of the second source is carried as "2.NOME", so equal names in different sources
    // do not clash. The function also changes the scope, so it must run before the select list,
    // grouping and sorting are translated and after WHERE is.
    std::string columns;
    auto add = [&](const std::string& value, const std::string& name) {
        columns += (columns.empty() ? "" : ", ") + value + " AS " + quoteIdentifier(name);
    };
    const std::string alias = "\"$rows" + std::to_string(++derivedCount) + "\"";
    for (std::size_t i = 0; i < scope.sources.size(); ++i) {
        Source& s = scope.sources[i];
        const std::string prefix = std::to_string(i + 1) + ".";
        for (const ColumnInfo& c : s.columns)
            add(s.columnSql(c.name), prefix + c.name);
        if (s.hasRowid)
            add(s.rowidSql(dialect), prefix + "ROWID");
        // Set only after the source's columns have been written with their old references; later
        // references go through the derived table.
        s.rowsAlias = alias;
        s.columnPrefix = prefix;
    }
    if (numbered) {
        // The numbers are fixed inside the derived table, so ROWNUM keeps its value however the
        // outer query sorts or groups the rows.
        add("row_number() OVER ()", "$ROWNUM");
        scope.rownum = alias + ".\"$ROWNUM\"";
    }
    return "(SELECT " + columns + " FROM " + rowsSql + ") AS " + alias;
}

// The select list, "*" expanded from the sources; names receives the result column names.
std::string Translator::Impl::selectList(const sql::QueryBlock& qb, Scope& scope,
                                         std::vector<ColumnInfo>& columns,
                                         std::vector<std::string>& names) {
    std::string selectSql;
    // Keeps columns and names in step, one entry for each result column, whether it comes from "*"
    // or from an expression.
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
                // OWNER.TABLE.* must match the real owner and table, and does not match a source
                // that was given an alias.
                if (q.size() == 2 && (s.aliased || s.owner != q[0] || s.table != q[1]))
                    continue;
                any = true;
                for (const auto& c : s.columns) {
                    addColumn(s.columnSql(c.name), c, c.name);
                }
            }
            // The qualifier matched no source, for example X.* with no X in FROM.
            if (!any)
                throw errors::oraError<904>(errors::quotedName(item.starQualifier.joined()));
            continue;
        }
        Typed t = expr(*item.expr, scope);
        addColumn(t.sql, t.type, outputName(item));
    }
    return selectSql;
}

// Translates one SELECT. orderBy is null for a member of a compound query, whose sorting query()
// adds at the end. The steps share scope and where, both of which change on the way, so their
// order matters.
std::string Translator::Impl::block(const sql::QueryBlock& qb, Scope* parent,
                                    std::vector<ColumnInfo>& columns,
                                    const std::vector<sql::OrderItem>* orderBy) {
    if (qb.parenthesized) {
        std::string inner = query(*qb.parenthesized, parent, columns);
        return "SELECT * FROM (" + inner + ")" + dialect.derivedAlias("$member");
    }
    Scope scope;
    scope.parent = parent;
    scope.clause = Clause::Where;
    scope.sequencesAllowed = false;

    std::vector<const sql::Expr*> where;
    if (qb.where)
        conjuncts(qb.where.get(), where);
    // fromClause takes the (+) conditions out of where, and rownumLimit then takes the ROWNUM
    // comparisons. Only what is left is written as the WHERE clause.
    std::string rowsSql = fromClause(qb, scope, parent, where);
    std::optional<long long> constantLimit;
    std::string limit = rownumLimit(where, scope, constantLimit);
    if (!where.empty()) {
        std::vector<std::string> conditions;
        for (const sql::Expr* e : where)
            conditions.push_back(condition(*e, scope));
        rowsSql += " WHERE " + logicalChain(conditions, "AND");
    }

    // The server numbers and limits the rows as they pass WHERE, before anything else.
    const bool ordered = orderBy && !orderBy->empty();
    const bool grouped =
        !qb.groupBy.empty() || qb.having || listsContain(qb.items, nullptr, isAggregateCall);
    const bool numbered = listsContain(qb.items, orderBy, isRownum);
    const bool windowed = listsContain(qb.items, orderBy, isWindow);
    const bool nested = listsContain(qb.items, nullptr, isNestedAggregate);
    if (!limit.empty())
        rowsSql += dialect.rowLimit(limit);
    // SQL applies LIMIT after grouping, DISTINCT and sorting. For WHERE ROWNUM <= 10 ORDER BY NOME
    // the ten rows must be taken first and then sorted, so they go into a derived table. A plain
    // query keeps its LIMIT directly.
    if ((!limit.empty() || numbered) && (grouped || qb.distinct || ordered || windowed))
        rowsSql = takenRows(scope, rowsSql, numbered);

    // Select list
    scope.clause = Clause::Select;
    // Sequences are allowed only in the select list of an outermost, non-compound query without
    // ORDER BY, DISTINCT or GROUP BY; subqueryDepth and a non-null orderBy show the first two
    // conditions.
    scope.sequencesAllowed =
        subqueryDepth == 0 && orderBy && !ordered && !qb.distinct && qb.groupBy.empty();
    if (scope.sequencesAllowed)
        scope.rowNumber = "row_number() OVER ()";
    if (nested && qb.groupBy.empty())
        throw errors::oraError<978>();
    std::vector<std::string> groupColumns;
    // While this is set, translating the select list of a nested aggregate such as MAX(SUM(X))
    // collects the inner columns here. It points to a local vector, so it is cleared right after
    // selectList.
    groupValues = nested ? &groupColumns : nullptr;
    std::vector<std::string> names;
    const std::string selectSql = selectList(qb, scope, columns, names);
    groupValues = nullptr;
    scope.sequencesAllowed = false;

    std::string groupSql;
    scope.clause = Clause::GroupBy;
    for (std::size_t i = 0; i < qb.groupBy.size(); ++i)
        groupSql += (i ? ", " : " GROUP BY ") + expr(*qb.groupBy[i], scope).sql;
    scope.clause = Clause::Having;
    if (qb.having)
        groupSql += " HAVING " + condition(*qb.having, scope);
    scope.clause = Clause::Select;
    std::string orderSql;
    if (ordered) {
        // Result column names may be used in ORDER BY alone, so they are switched on just for that
        // clause.
        scope.outputNames = names;
        scope.allowOutputNames = true;
        orderSql = " ORDER BY " + orderItems(*orderBy, scope);
        scope.allowOutputNames = false;
    }
    if (grouped)
        checkGrouped(qb, nested ? nullptr : orderBy, scope, nested);
    if (qb.distinct && ordered)
        checkDistinctOrder(qb, *orderBy, scope);

    std::string sqlText;
    // The inner query computes one row for each group, and the select list then aggregates those
    // rows from "$groups".
    if (nested) {
        std::string inner;
        for (const std::string& c : groupColumns)
            inner += (inner.empty() ? "" : ", ") + c;
        sqlText = "SELECT " + selectSql + " FROM (SELECT " + inner + " FROM " + rowsSql + groupSql +
                  ") AS \"$groups\"";
    } else if (qb.distinct && ordered && !grouped && !windowed && dialect.distinctAsGroups()) {
        // DISTINCT is written as grouping by every result column: three columns give GROUP BY 1,
        // 2, 3, which keeps one row for each different combination.
        std::string positions;
        for (std::size_t i = 1; i <= names.size(); ++i)
            positions += (i > 1 ? ", " : "") + std::to_string(i);
        sqlText = "SELECT " + selectSql + " FROM " + rowsSql + " GROUP BY " + positions;
    } else {
        sqlText = std::string("SELECT ") + (qb.distinct ? "DISTINCT " : "") + selectSql + " FROM " +
                  rowsSql + groupSql;
    }
    // Set last, because translating sub-queries inside this block overwrites the same member.
    // scalarSubquery reads it right after its call to decide whether the check for a second row
    // can be left out. A constant limit of 0 or 1 counts, as does an aggregate without GROUP BY.
    singleRow = nested || (grouped && qb.groupBy.empty()) ||
                (constantLimit && *constantLimit >= 0 && *constantLimit <= 1) ||
                (!grouped && keyedToOneRow(where, scope));
    return sqlText + orderSql + (qb.forUpdate ? dialect.forUpdate(qb.noWait) : "");
}

// WITH NAME AS (query), ...: each name is visible to the names after it and to the query.
std::string Translator::Impl::withPrefix(const sql::Select& select, Scope* parent) {
    std::string prefix;
    for (const sql::CommonTable& named : select.with) {
        std::vector<ColumnInfo> columns;
        std::string sub = subquery(*named.query, parent, columns);
        std::string columnList;
        if (!named.columns.empty()) {
            // A column list must name every column of the query; the names then replace the
            // query's own, both in the SQL and in what later references see.
            if (named.columns.size() != columns.size())
                throw errors::oraError<32038>();
            for (std::size_t i = 0; i < columns.size(); ++i) {
                columns[i].name = named.columns[i];
                columnList += (i ? ", " : "(") + quoteIdentifier(named.columns[i]);
            }
            columnList += ")";
        }
        prefix += (prefix.empty() ? "WITH " : ", ") + quoteIdentifier(named.name) + columnList +
                  " AS (" + sub + ")";
        // Added after its own query is translated, so a name is not visible inside its own
        // definition. query() removes it again.
        namedQueries.push_back({named.name, std::move(columns)});
    }
    return prefix.empty() ? prefix : prefix + " ";
}

// The raised depth tells block() that it is not at the outermost level, which rules out sequences
// there.
std::string Translator::Impl::subquery(const sql::Select& select, Scope* parent,
                                       std::vector<ColumnInfo>& columns) {
    ++subqueryDepth;
    std::string sqlText = query(select, parent, columns);
    --subqueryDepth;
    return sqlText;
}

std::string Translator::Impl::query(const sql::Select& select, Scope* parent,
                                    std::vector<ColumnInfo>& columns) {
    // Names added by this query's WITH clause are dropped at the end by shrinking the list back to
    // this size, leaving those of the enclosing queries.
    const std::size_t visibleNames = namedQueries.size();
    std::string sqlText = withPrefix(select, parent);
    if (select.blocks.size() == 1) {
        sqlText += block(*select.blocks[0], parent, columns, &select.orderBy);
        namedQueries.resize(visibleNames);
        return sqlText;
    }
    for (std::size_t i = 0; i < select.blocks.size(); ++i) {
        std::vector<ColumnInfo> blockColumns;
        std::string part = block(*select.blocks[i], parent, blockColumns, nullptr);
        if (i == 0) {
            // The first member gives the result its column names; later members must match it in
            // number and type class.
            columns = blockColumns;
        } else {
            if (blockColumns.size() != columns.size()) {
                throw errors::oraError<1789>();
            }
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (!sameTypeClass(columns[c].type, blockColumns[c].type))
                    throw errors::oraError<1790>();
            }
            // setOps[i - 1] stands between members i - 1 and i. SQLite spells MINUS as EXCEPT.
            std::string op = select.setOps[i - 1] == "MINUS" ? "EXCEPT" : select.setOps[i - 1];
            sqlText += " " + op + " ";
            // A column still without a type takes it from a later member: for SELECT NULL AS X ...
            // UNION SELECT ID ... the result is named X and typed as ID.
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
            // The test looks at the text, so a member whose LIMIT sits deeper, in a sub-query of
            // its own, is wrapped too.
            part = "SELECT * FROM (" + part + ")" + dialect.derivedAlias("$member");
        }
        sqlText += part;
    }
    // Each member has set this for itself, but two one-row members can still give two rows
    // together.
    singleRow = false;
    namedQueries.resize(visibleNames);
    if (!select.orderBy.empty()) {
        // Compound queries sort by result column names or positions only.
        std::string order;
        for (const auto& item : select.orderBy) {
            std::string term;
            const sql::Expr& e = *item.expr;
            if (e.kind == sql::ExprKind::Number) {
                term = e.text;
            } else if (e.kind == sql::ExprKind::Column) {
                // A column is turned into its position: with NOME as the second column, ORDER BY
                // NOME becomes 2 ASC NULLS LAST. If several columns share the name, the last one
                // is taken.
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    if (columns[c].name == e.name.parts.back())
                        term = std::to_string(c + 1);
                }
            }
            if (term.empty()) {
                // Neither a number nor a result column name, for example an expression, which a
                // compound query cannot sort by here.
                throw errors::oraError<1785>();
            }
            if (!order.empty())
                order += ", ";
            order += term + (item.descending ? " DESC" : " ASC");
            // The server puts NULLs last when ascending and first when descending. SQLite treats
            // NULL as the smallest value and would do the opposite, so the placement is written
            // out for every term.
            bool nullsFirst = item.nullsFirst.value_or(item.descending);
            order += nullsFirst ? " NULLS FIRST" : " NULLS LAST";
        }
        sqlText += " ORDER BY " + order;
    }
    return sqlText;
}

}  // namespace db
