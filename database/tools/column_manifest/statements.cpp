// The module's statements of a manifest's table: the list query with every carried stored
// column (an empty value read as its "read as" value) and every derived column through the
// stored column it goes by, and the insert, update and delete of the update object, keyed by
// the old key and storing an empty field as its "written as" value. A column that is not
// carried appears in none of them. A derived column is a scalar subquery, since a join per
// lookup would pass the 64 tables a join may hold: (SELECT S3.NOME FROM ... S3 WHERE ...);
// only an "inner" one is a join, which also drops the rows it does not find. A manifest with
// a view reads its derived columns there: the view holds every column over the table and its
// joins, and the list query reads the view's columns by name. The column list is the list
// query's stored columns alone, for a query written by hand around them.
#include <map>

#include "manifest.h"

namespace manifest {
namespace {

std::string withTag(const Manifest& m, const std::string& statement, const std::string& verb) {
    for (const std::string& tagged : m.tagged) {
        if (tagged == statement)
            return verb + " " + m.tag;
    }
    return verb;
}

// The value a write statement stores for the column: its bind variable, or the manifest's SQL.
std::string boundValue(const Column& c) {
    if (!c.writtenSql.empty())
        return c.writtenSql;
    std::string bind = ":" + c.field;
    return c.writtenAs.empty() ? bind : "NVL(" + bind + ", " + c.writtenAs + ")";
}

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : separator) + item;
    return out;
}

// The SQL of every column of a query over the table (the list query, or the view), unnamed,
// and the joins it needs: `wanted` picks the columns.
struct TableQuery {
    std::vector<const Column*> columns;
    std::vector<std::string> items;
    std::string joins;
};

template <typename Wanted>
TableQuery tableQuery(const Manifest& m, Wanted wanted, bool readAs) {
    const std::string& p = m.alias;
    TableQuery q;
    for (const std::string& join : m.joins)
        q.joins += "\n  " + join;
    for (const Column& c : m.columns) {
        if (!c.derived && wanted(c)) {
            q.columns.push_back(&c);
            if (readAs && !c.readSql.empty())
                q.items.push_back(c.readSql);
            else
                q.items.push_back(readAs && !c.readAs.empty()
                                      ? "NVL(" + p + "." + c.name + ", " + c.readAs + ")"
                                      : p + "." + c.name);
        }
    }
    std::map<std::string, std::string> innerAliasByVia;
    int subqueries = 0;
    for (const Column& c : m.columns) {
        if (!c.derived || !wanted(c))
            continue;
        q.columns.push_back(&c);
        if (!c.source.expression.empty()) {
            q.items.push_back(c.source.expression);
            continue;
        }
        const Reference& r = *m.find(c.source.via)->rules.reference;
        if (!c.source.inner) {
            std::string s = "S" + std::to_string(++subqueries);
            q.items.push_back("(SELECT " + s + "." + c.source.column + " FROM " + r.table + " " +
                              s + " WHERE " + s + "." + r.column + " = " + p + "." + c.source.via +
                              ")");
            continue;
        }
        auto [it, added] = innerAliasByVia.try_emplace(c.source.via, "");
        if (added) {
            it->second = "J" + std::to_string(innerAliasByVia.size());
            q.joins += "\n  JOIN " + r.table + " " + it->second + " ON " + it->second + "." +
                       r.column + " = " + p + "." + c.source.via;
        }
        q.items.push_back(it->second + "." + c.source.column);
    }
    return q;
}

// The list query's columns over the view, the stored ones first: each by its name, an empty
// value read as the manifest says.
std::vector<std::string> viewItems(const Manifest& m) {
    const std::string& p = m.alias;
    std::vector<std::string> items;
    for (bool derived : {false, true}) {
        for (const Column& c : m.columns) {
            if (!c.carried || c.derived != derived)
                continue;
            items.push_back(c.readAs.empty()
                                ? p + "." + c.name
                                : "NVL(" + p + "." + c.name + ", " + c.readAs + ") " + c.name);
        }
    }
    return items;
}

std::string keyCondition(const Manifest& m) {
    std::vector<std::string> parts;
    for (const Column* key : m.keys())
        parts.push_back(key->name + " = :OLD_" + key->name);
    return joined(parts, " AND ");
}

// Each item of a query over the table named as its column, where it is not already.
std::vector<std::string> namedItems(const Manifest& m, const TableQuery& q) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < q.items.size(); ++i) {
        const Column& c = *q.columns[i];
        items.push_back(q.items[i] == m.alias + "." + c.name ? q.items[i]
                                                             : q.items[i] + " " + c.name);
    }
    return items;
}

constexpr const char* kItemSeparator = ",\n       ";

}  // namespace

std::string columnList(const Manifest& m) {
    TableQuery q = tableQuery(
        m, [](const Column& c) { return c.carried && !c.derived; }, true);
    return joined(namedItems(m, q), kItemSeparator);
}

std::string selectStatement(const Manifest& m) {
    std::vector<std::string> items;
    std::string from;
    if (m.view.empty()) {
        TableQuery q = tableQuery(
            m, [](const Column& c) { return c.carried; }, true);
        items = namedItems(m, q);
        from = m.table + " " + m.alias + q.joins;
    } else {
        items = viewItems(m);
        from = m.view + " " + m.alias;
    }
    std::string sql =
        withTag(m, "select", "SELECT") + " " + joined(items, kItemSeparator) + "\n  FROM " + from;
    if (!m.where.empty())
        sql += "\n WHERE " + m.where;
    if (!m.orderBy.empty())
        sql += "\n ORDER BY " + m.orderBy;
    return sql;
}

std::string viewDdl(const Manifest& m) {
    if (m.view.empty())
        return "";
    TableQuery q = tableQuery(
        m, [](const Column&) { return true; }, false);
    std::vector<std::string> names;
    for (const Column* c : q.columns)
        names.push_back(c->name);
    return "CREATE VIEW " + m.view + " (\n    " + joined(names, ",\n    ") + ") AS\nSELECT " +
           joined(q.items, ",\n       ") + "\n  FROM " + m.table + " " + m.alias + q.joins + ";\n";
}

std::string insertStatement(const Manifest& m) {
    std::vector<std::string> names, values;
    for (const Column& c : m.columns) {
        if (c.derived || !c.inserted)
            continue;
        names.push_back(c.name);
        values.push_back(boundValue(c));
    }
    return withTag(m, "insert", "INSERT") + " INTO " + m.table + "\n  (" + joined(names, ",\n   ") +
           ")\nVALUES\n  (" + joined(values, ",\n   ") + ")";
}

std::string updateStatement(const Manifest& m) {
    std::vector<std::string> sets;
    for (const Column& c : m.columns) {
        if (!c.derived && c.updated)
            sets.push_back(c.name + " = " + boundValue(c));
    }
    return withTag(m, "update", "UPDATE") + " " + m.table + "\n   SET " +
           joined(sets, ",\n       ") + "\n WHERE " + keyCondition(m);
}

std::string deleteStatement(const Manifest& m) {
    return withTag(m, "delete", "DELETE") + " FROM " + m.table + "\n WHERE " + keyCondition(m);
}

}  // namespace manifest
