// INSERT, UPDATE, DELETE and MERGE. On the file every value written to a column passes
// ora_store(value, column), which converts and checks it as the server does (text to
// number or date with the session formats, length, precision); on the server the value is
// converted and the column's own type checks it. Omitted columns get their defaults; MERGE becomes
// an UPDATE of the matched rows, each matched by one source row at most, followed by an INSERT of
// the others.
#include <algorithm>

#include "db/error.h"
#include "parser.h"
#include "translate_internal.h"

namespace db {

const CatalogTable& Translator::Impl::dmlTarget(const sql::Name& name, unsigned privileges) {
    const CatalogTable* table = catalog.resolve(name.parts, user);
    if (!table)
        throw errors::oraError<942>();
    catalog.requirePrivileges(*table, privileges);
    if (table->kind == CatalogTable::Kind::View) {
        throw errors::oraError<1732>();
    }
    out.targetTable = table->qualified();
    return *table;
}

std::string Translator::Impl::storeValue(const Typed& value, const CatalogColumn& column) {
    if (value.nullLiteral)
        return "NULL";
    return dialect.storeValue(value, column, out.targetTable);
}

// A bare parameter, which the session checks for the column as it binds it: the row's one
// value, so the check comes to the same, without a call of ora_store per row from SQLite. A
// parameter that the value added is taken over; one used before gets a copy. A value of the
// session's own (SYSDATE, USER) is no value bound.
std::string Translator::Impl::storedParameter(const Typed& value, const CatalogColumn& column,
                                              bool added) {
    const std::size_t number = dialect.loneParameter(value.sql);
    if (!number || out.slots[number - 1] < 0)
        return storeValue(value, column);
    const std::size_t index = number - 1;
    if (!added || index + 1 != out.slots.size())
        out.slots.push_back(out.slots[index]);
    out.storedParameters.resize(out.slots.size(), -1);
    out.storedParameters.back() = column.storeId;
    return dialect.parameter(out.slots.size(), {});
}

std::string Translator::Impl::defaultValue(const CatalogColumn& column, Scope& scope) {
    if (column.defaultText.empty())
        return "NULL";
    sql::ExprPtr e = sql::parseExpression(column.defaultText);
    return storeValue(expr(*e, scope), column);
}

namespace {

const CatalogColumn& targetColumn(const CatalogTable& table, const std::string& name) {
    const CatalogColumn* c = table.findColumn(name);
    if (!c)
        throw errors::oraError<904>(errors::quotedName(name));
    return *c;
}

// The server's errors for a value list that does not match the column list.
void checkValueCount(std::size_t values, std::size_t columns) {
    if (values < columns)
        throw errors::oraError<947>();
    if (values > columns)
        throw errors::oraError<913>();
}

// Columns the statement does not write that get a value all the same: their default, or
// NULL for a mandatory one, whose SQLite default (if any) only stood in while it was added.
std::vector<const CatalogColumn*> defaultedColumns(const CatalogTable& table,
                                                   const std::vector<const CatalogColumn*>& given) {
    std::vector<const CatalogColumn*> defaulted;
    for (const auto& c : table.columns) {
        if (c.defaultText.empty() && c.info.nullable)
            continue;
        if (std::find(given.begin(), given.end(), &c) == given.end())
            defaulted.push_back(&c);
    }
    return defaulted;
}

Source targetSource(const CatalogTable& table, const std::string& alias) {
    Source s;
    s.owner = table.owner;
    s.table = table.name;
    s.name = alias.empty() ? table.name : alias;
    s.aliased = !alias.empty();
    s.hasRowid = true;
    for (const auto& c : table.columns)
        s.columns.push_back(c.info);
    return s;
}

// The target's columns that the ON condition names: qualified by the target's name, or
// unqualified and not a column of the source.
void onClauseTargetColumns(const sql::Expr& e, const Source& target, const Scope& source,
                           std::vector<std::string>& out) {
    if (e.kind == sql::ExprKind::Column) {
        const auto& parts = e.name.parts;
        bool ofTarget = false;
        if (parts.size() == 2) {
            ofTarget = parts[0] == target.name;
        } else if (parts.size() == 3) {
            ofTarget = !target.aliased && parts[0] == target.owner && parts[1] == target.table;
        } else if (parts.size() == 1) {
            ofTarget = std::any_of(target.columns.begin(), target.columns.end(),
                                   [&](const ColumnInfo& c) { return c.name == parts[0]; });
            for (const Source& s : source.sources) {
                for (const ColumnInfo& c : s.columns)
                    ofTarget = ofTarget && c.name != parts[0];
            }
        }
        if (ofTarget)
            out.push_back(parts.back());
    }
    for (const auto& arg : e.args) {
        if (arg)
            onClauseTargetColumns(*arg, target, source, out);
    }
    if (e.caseOperand)
        onClauseTargetColumns(*e.caseOperand, target, source, out);
    if (e.elseExpr)
        onClauseTargetColumns(*e.elseExpr, target, source, out);
}

// Updating what decides the match would let the insert that follows see other matches.
void checkMatchedSets(const sql::Merge& m, const Source& target, const Scope& source) {
    std::vector<std::string> onColumns;
    onClauseTargetColumns(*m.on, target, source, onColumns);
    for (const auto& set : m.matchedSets) {
        const std::string& column = set.columns[0];
        if (std::find(onColumns.begin(), onColumns.end(), column) != onColumns.end()) {
            throw errors::oraError<38104>(errors::quotedName(target.name) + "." +
                                          errors::quotedName(column));
        }
    }
}

}  // namespace

void Translator::Impl::insert(const sql::Insert& ins) {
    const CatalogTable& table = dmlTarget(ins.table, kInsert);
    std::vector<const CatalogColumn*> columns;
    if (ins.columns.empty()) {
        for (const auto& c : table.columns)
            columns.push_back(&c);
    } else {
        for (const auto& name : ins.columns) {
            const CatalogColumn* c = &targetColumn(table, name);
            for (const CatalogColumn* seen : columns) {
                if (seen == c)
                    throw errors::oraError<957>();
            }
            columns.push_back(c);
        }
    }
    std::vector<const CatalogColumn*> defaulted = defaultedColumns(table, columns);
    std::string columnList;
    for (const CatalogColumn* c : columns) {
        columnList += (columnList.empty() ? "" : ", ") + quoteIdentifier(c->name);
    }
    for (const CatalogColumn* c : defaulted)
        columnList += ", " + quoteIdentifier(c->name);

    Scope none;
    std::string defaults;
    for (const CatalogColumn* c : defaulted)
        defaults += ", " + defaultValue(*c, none);

    if (!ins.values.empty()) {
        const auto& row = ins.values.front();
        checkValueCount(row.size(), columns.size());
        std::string values;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i)
                values += ", ";
            const std::size_t parameters = out.slots.size();
            const Typed value = expr(*row[i], none);
            values += storedParameter(value, *columns[i], out.slots.size() > parameters);
        }
        out.sqlite.push_back("INSERT INTO " + dialect.table(table) + " (" + columnList +
                             ") VALUES (" + values + defaults + ")");
        return;
    }
    std::vector<ColumnInfo> selected;
    std::string inner = query(*ins.select, nullptr, selected);
    checkValueCount(selected.size(), columns.size());
    std::string names, values;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        std::string name = quoteIdentifier("C" + std::to_string(i + 1));
        names += (i ? ", " : "") + name;
        Typed v;
        v.sql = "\"$src\"." + name;
        v.type = selected[i];
        values += (i ? ", " : "") + storeValue(v, *columns[i]);
    }
    out.sqlite.push_back("WITH \"$src\"(" + names + ") AS (" + inner + ") INSERT INTO " +
                         dialect.table(table) + " (" + columnList + ") SELECT " + values +
                         defaults + " FROM \"$src\"");
}

std::vector<std::string> Translator::Impl::setList(const std::vector<sql::SetClause>& sets,
                                                   const CatalogTable& table, Scope& scope) {
    std::vector<std::string> assignments;
    for (const auto& set : sets) {
        if (set.columns.size() == 1) {
            const CatalogColumn& c = targetColumn(table, set.columns[0]);
            Typed v = expr(*set.value, scope);
            assignments.push_back(quoteIdentifier(c.name) + " = " + storeValue(v, c));
            continue;
        }
        // (a, b) = (SELECT x, y ...): one scalar sub-query per column.
        std::vector<ColumnInfo> selected;
        std::string sub = subquery(*set.value->subquery, &scope, selected);
        checkValueCount(selected.size(), set.columns.size());
        for (std::size_t i = 0; i < set.columns.size(); ++i) {
            const CatalogColumn& c = targetColumn(table, set.columns[i]);
            Typed v;
            v.sql = singleRowValue(sub, selected[i].name, singleRow);
            v.type = selected[i];
            assignments.push_back(quoteIdentifier(c.name) + " = " + storeValue(v, c));
        }
    }
    return assignments;
}

void Translator::Impl::update(const sql::Update& upd) {
    const CatalogTable& table = dmlTarget(upd.table, kUpdate);
    out.isUpdate = true;
    Scope scope;
    scope.sources.push_back(targetSource(table, upd.alias));
    scope.rowNumber = scope.sources[0].sqlAlias() + ".rowid";
    std::string sets;
    for (const auto& a : setList(upd.sets, table, scope))
        sets += (sets.empty() ? "" : ", ") + a;
    std::string sqlText =
        "UPDATE " + dialect.table(table) + " AS " + scope.sources[0].sqlAlias() + " SET " + sets;
    if (upd.where)
        sqlText += " WHERE " + condition(*upd.where, scope);
    out.sqlite.push_back(sqlText);
}

void Translator::Impl::remove(const sql::Delete& del) {
    const CatalogTable& table = dmlTarget(del.table, kDelete);
    out.isDelete = true;
    Scope scope;
    scope.sources.push_back(targetSource(table, del.alias));
    std::string sqlText =
        "DELETE FROM " + dialect.table(table) + " AS " + scope.sources[0].sqlAlias();
    if (del.where)
        sqlText += " WHERE " + condition(*del.where, scope);
    out.sqlite.push_back(sqlText);
}

void Translator::Impl::merge(const sql::Merge& m) {
    const CatalogTable& table =
        dmlTarget(m.table, (m.hasMatched ? kUpdate : 0u) | (m.hasNotMatched ? kInsert : 0u));
    Scope target;
    target.sources.push_back(targetSource(table, m.alias));
    const std::string targetAlias = target.sources[0].sqlAlias();

    // The source as seen from inside the target's scope, for the matched update.
    auto sourceWithin = [&](Scope& outer, std::string& fromSql) {
        Scope scope;
        scope.parent = &outer;
        addSource(*m.source, scope, &outer, fromSql);
        return scope;
    };

    if (m.hasMatched) {
        std::string fromSql;
        Scope source = sourceWithin(target, fromSql);
        checkMatchedSets(m, target.sources[0], source);
        std::string where = condition(*m.on, source);
        if (m.matchedWhere)
            where += " AND " + condition(*m.matchedWhere, source);
        std::string sets;
        for (const auto& set : m.matchedSets) {
            const CatalogColumn& c = targetColumn(table, set.columns[0]);
            Typed v = expr(*set.value, source);
            v.sql = "(SELECT " + v.sql + " FROM " + fromSql + " WHERE " + where + ")";
            sets += (sets.empty() ? "" : ", ") + quoteIdentifier(c.name) + " = " + storeValue(v, c);
        }
        // Counting stops at a second match, which ora_merge_match refuses.
        out.sqlite.push_back(
            "UPDATE " + dialect.table(table) + " AS " + targetAlias + " SET " + sets + " WHERE " +
            dialect.valueCondition("ora_merge_match((SELECT COUNT(*) FROM (SELECT 1 FROM " +
                                   fromSql + " WHERE " + where + " LIMIT 2)" +
                                   dialect.derivedAlias("$matches") + "))"));
    }
    if (m.hasNotMatched) {
        Scope sourceScope;
        std::string fromSql;
        addSource(*m.source, sourceScope, nullptr, fromSql);
        std::vector<const CatalogColumn*> columns;
        if (m.insertColumns.empty()) {
            for (const auto& c : table.columns)
                columns.push_back(&c);
        } else {
            for (const auto& name : m.insertColumns)
                columns.push_back(&targetColumn(table, name));
        }
        checkValueCount(m.insertValues.size(), columns.size());
        std::string columnList, values;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            columnList += (i ? ", " : "") + quoteIdentifier(columns[i]->name);
            values +=
                (i ? ", " : "") + storeValue(expr(*m.insertValues[i], sourceScope), *columns[i]);
        }
        Scope none;
        for (const CatalogColumn* c : defaultedColumns(table, columns)) {
            columnList += ", " + quoteIdentifier(c->name);
            values += ", " + defaultValue(*c, none);
        }
        // The ON condition sees the target (as a correlated sub-query) and the source.
        Scope existsScope;
        existsScope.parent = &sourceScope;
        existsScope.sources.push_back(targetSource(table, m.alias));
        std::string on = condition(*m.on, existsScope);
        std::string where = "NOT EXISTS (SELECT 1 FROM " + dialect.table(table) + " AS " +
                            targetAlias + " WHERE " + on + ")";
        if (m.insertWhere)
            where += " AND " + condition(*m.insertWhere, sourceScope);
        out.sqlite.push_back("INSERT INTO " + dialect.table(table) + " (" + columnList +
                             ") SELECT " + values + " FROM " + fromSql + " WHERE " + where);
    }
}

// RETURNING of a block's INSERT, UPDATE or DELETE: the statement gives the row it wrote
// (or deleted) as a query would. SQLite's RETURNING knows the target by its table name only,
// the server's by its alias.
void Translator::Impl::returning(const sql::Statement& st) {
    using K = sql::Statement::Kind;
    const sql::Name* name = nullptr;
    const std::string* alias = nullptr;
    if (st.kind == K::Insert && st.insert) {
        name = &st.insert->table;
        alias = &st.insert->alias;
    } else if (st.kind == K::Update && st.update) {
        name = &st.update->table;
        alias = &st.update->alias;
    } else if (st.kind == K::Delete && st.del) {
        name = &st.del->table;
        alias = &st.del->alias;
    }
    if (!name || out.sqlite.size() != 1)
        throw errors::internalError({"translation", "RETURNING"});
    // The statement itself asked for the privileges it needs.
    const CatalogTable& table = dmlTarget(*name, 0);
    Scope scope;
    scope.sources.push_back(targetSource(table, *alias));
    scope.sources.back().sqlName = dialect.returningTarget(table);
    std::string list;
    for (const auto& value : st.returning) {
        Typed t = expr(*value, scope);
        list += (list.empty() ? "" : ", ") + t.sql;
        out.columns.push_back(t.type);
    }
    out.sqlite.back() += " RETURNING " + list;
    out.mode = Translation::Mode::Query;
}

}  // namespace db
