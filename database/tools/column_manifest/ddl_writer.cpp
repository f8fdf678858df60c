// The table's DDL from its manifest: the stored columns in manifest order with their type,
// new-row default and NOT NULL, then the key, the unique keys, the foreign keys and the
// checks of flags (0 or 1) and letter columns (their listed values) and the manifest's own
// constraints, then the key's sequence, the indexes, the comments and the view. Constraint
// names carry the manifest's prefix unless a rule names its own:
// "CK_PM_ISENTA_IPI CHECK (ISENTA_IPI IN (0, 1))".
#include "manifest.h"

namespace manifest {
namespace {

std::string tableName(const Manifest& m) {
    return m.table.substr(m.table.find('.') + 1);
}

std::string allowedList(const Column& c) {
    std::string out;
    for (const std::string& value : c.rules.allowed)
        out += (out.empty() ? "" : ", ") + (c.isText() ? sqlQuoted(value) : value);
    return out;
}

std::string nameOr(const std::string& given, const std::string& made) {
    return given.empty() ? made : given;
}

std::string columnLine(const Column& c) {
    std::string line = "    " + c.name + " " + c.type;
    if (!c.newRow.empty())
        line += " DEFAULT " + c.newRow.sql;
    if (c.rules.key || c.rules.required)
        line += " NOT NULL";
    return line;
}

std::vector<std::string> constraints(const Manifest& m) {
    const std::string named = "    CONSTRAINT ";
    const std::string prefix = "_" + m.prefix + "_";
    std::vector<std::string> out;
    std::string keys;
    for (const Column* key : m.keys())
        keys += (keys.empty() ? "" : ", ") + key->name;
    out.push_back(named + nameOr(m.keys().front()->rules.keyName, "PK_" + tableName(m)) +
                  " PRIMARY KEY (" + keys + ")");
    for (const Column& c : m.columns) {
        if (!c.derived && c.rules.unique)
            out.push_back(named + nameOr(c.rules.uniqueName, "UK" + prefix + c.name) + " UNIQUE (" +
                          c.name + ")");
    }
    for (const Column& c : m.columns) {
        const auto& r = c.rules.reference;
        if (c.derived || !r || !r->foreignKey)
            continue;
        out.push_back(named + nameOr(c.rules.referenceName, "FK" + prefix + c.name) +
                      " FOREIGN KEY (" + c.name + ")\n        REFERENCES " + r->table + " (" +
                      r->column + ")");
    }
    for (const Column& c : m.columns) {
        if (c.derived || (!c.rules.flag && c.rules.allowed.empty()))
            continue;
        std::string values = c.rules.flag ? "0, 1" : allowedList(c);
        out.push_back(named + nameOr(c.rules.checkName, "CK" + prefix + c.name) + " CHECK (" +
                      c.name + " IN (" + values + "))");
    }
    for (const std::string& constraint : m.constraints)
        out.push_back(named + constraint);
    return out;
}

}  // namespace

std::string tableDdl(const Manifest& m) {
    std::string ddl =
        "-- GENERATED FILE, do not edit: made by zv_column_manifest from the manifest "
        "database/schema/" +
        m.origin + ";\n-- edit the manifest and rebuild.\n";
    ddl += "CREATE TABLE " + m.table + " (\n";
    std::vector<std::string> lines;
    for (const Column& c : m.columns) {
        if (!c.derived)
            lines.push_back(columnLine(c));
    }
    for (const std::string& constraint : constraints(m))
        lines.push_back(constraint);
    for (std::size_t i = 0; i < lines.size(); ++i)
        ddl += lines[i] + (i + 1 < lines.size() ? ",\n" : "\n");
    ddl += ");\n";
    if (!m.sequence.empty())
        ddl += "\nCREATE SEQUENCE " + m.sequence + " START WITH 1 INCREMENT BY 1;\n";
    if (!m.indexes.empty())
        ddl += "\n";
    const std::string schema = m.table.substr(0, m.table.find('.') + 1);
    for (const Manifest::Index& index : m.indexes) {
        std::string columns;
        for (const std::string& column : index.columns)
            columns += (columns.empty() ? "" : ", ") + column;
        ddl += "CREATE INDEX " + schema + index.name + " ON " + m.table + " (" + columns + ");\n";
    }
    if (!m.comment.empty())
        ddl += "\nCOMMENT ON TABLE " + m.table + " IS " + sqlQuoted(m.comment) + ";\n";
    for (const Column& c : m.columns) {
        if (!c.derived && !c.meaning.empty()) {
            ddl += "COMMENT ON COLUMN " + m.table + "." + c.name + " IS " + sqlQuoted(c.meaning) +
                   ";\n";
        }
    }
    if (!m.view.empty())
        ddl += "\n" + viewDdl(m);
    return ddl;
}

}  // namespace manifest
