// The module's statements of a manifest's table: the list query with every carried stored
// column (an empty value read as its "read as" value) and every derived column through the
// stored column it goes by, and the insert, update and delete of the update object, keyed by
// the old key and storing an empty field as its "written as" value. A column that is not
// carried appears in none of them. A derived column is a scalar subquery, since a join per
// lookup would pass the 64 tables a join may hold: (SELECT S3.NOME FROM ... S3 WHERE ...);
// only an "inner" one is a join, which also drops the rows it does not find.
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

// The value a write statement stores for the column's bind variable.
std::string boundValue(const Column& c) {
    std::string bind = ":" + c.name;
    return c.writtenAs.empty() ? bind : "NVL(" + bind + ", " + c.writtenAs + ")";
}

std::vector<const Column*> carriedStored(const Manifest& m) {
    std::vector<const Column*> out;
    for (const Column& c : m.columns) {
        if (!c.derived && c.carried)
            out.push_back(&c);
    }
    return out;
}

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : separator) + item;
    return out;
}

}  // namespace

std::string selectStatement(const Manifest& m) {
    const std::string& p = m.alias;
    std::vector<std::string> items;
    for (const Column* c : carriedStored(m)) {
        items.push_back(c->readAs.empty()
                            ? p + "." + c->name
                            : "NVL(" + p + "." + c->name + ", " + c->readAs + ") " + c->name);
    }
    std::map<std::string, std::string> innerAliasByVia;
    std::string joins;
    int subqueries = 0;
    for (const Column& c : m.columns) {
        if (!c.derived || !c.carried)
            continue;
        if (!c.source.expression.empty()) {
            items.push_back(c.source.expression + " " + c.name);
            continue;
        }
        const Reference& r = *m.find(c.source.via)->rules.reference;
        if (!c.source.inner) {
            std::string s = "S" + std::to_string(++subqueries);
            items.push_back("(SELECT " + s + "." + c.source.column + " FROM " + r.table + " " + s +
                            " WHERE " + s + "." + r.column + " = " + p + "." + c.source.via + ") " +
                            c.name);
            continue;
        }
        auto [it, added] = innerAliasByVia.try_emplace(c.source.via, "");
        if (added) {
            it->second = "J" + std::to_string(innerAliasByVia.size());
            joins += "\n  JOIN " + r.table + " " + it->second + " ON " + it->second + "." +
                     r.column + " = " + p + "." + c.source.via;
        }
        items.push_back(it->second + "." + c.source.column + " " + c.name);
    }
    std::string sql = withTag(m, "select", "SELECT") + " " + joined(items, ",\n       ") +
                      "\n  FROM " + m.table + " " + p + joins;
    if (!m.where.empty())
        sql += "\n WHERE " + m.where;
    if (!m.orderBy.empty())
        sql += "\n ORDER BY " + m.orderBy;
    return sql;
}

std::string insertStatement(const Manifest& m) {
    std::vector<std::string> names, values;
    for (const Column* c : carriedStored(m)) {
        names.push_back(c->name);
        values.push_back(boundValue(*c));
    }
    return withTag(m, "insert", "INSERT") + " INTO " + m.table + "\n  (" + joined(names, ",\n   ") +
           ")\nVALUES\n  (" + joined(values, ",\n   ") + ")";
}

std::string updateStatement(const Manifest& m) {
    std::vector<std::string> sets;
    for (const Column* c : carriedStored(m))
        sets.push_back(c->name + " = " + boundValue(*c));
    const std::string& key = m.key().name;
    return withTag(m, "update", "UPDATE") + " " + m.table + "\n   SET " +
           joined(sets, ",\n       ") + "\n WHERE " + key + " = :OLD_" + key;
}

std::string deleteStatement(const Manifest& m) {
    const std::string& key = m.key().name;
    return withTag(m, "delete", "DELETE") + " FROM " + m.table + "\n WHERE " + key + " = :OLD_" +
           key;
}

}  // namespace manifest
