// The C++ header of a manifest: its column table (database/column_manifest.h), the stored
// columns of its list query (for a query written by hand around them) and the module's four
// statements, in the namespace database::<manifest name>. Texts are written as
// C++ string literals with their escapes, so the new-row text "a\r\nb" stays two lines.
#include "manifest.h"

namespace manifest {
namespace {

std::string cppText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

const char* boolText(bool value) {
    return value ? "true" : "false";
}

// A derived column's source; a stored one's SQL written in place of a bind, if any.
std::string sourceText(const Column& c) {
    if (!c.writtenSql.empty())
        return c.writtenSql;
    if (c.source.expression.empty() && !c.source.table.empty())
        return c.source.table + "." + c.source.column;
    return c.source.expression;
}

std::string columnRow(const Column& c) {
    const std::string source = sourceText(c);
    return "    {" + cppText(c.name) + ", " +
           (c.derived ? "ColumnKind::Derived" : "ColumnKind::Stored") + ", " + cppText(c.type) +
           ", " + cppText(c.newRow.value) + ", " + boolText(c.newRow.isText) + ", " +
           cppText(c.readAs) + ", " + cppText(c.writtenAs) + ", " + cppText(source) + ", " +
           cppText(c.source.via) + ", " + cppText(c.field) + ", " + boolText(c.carried) + ", " +
           boolText(c.inserted) + ", " + boolText(c.updated) + ", " + cppText(c.meaning) + ", " +
           boolText(c.rules.typed) + "},\n";
}

std::string statement(const std::string& name, const std::string& text) {
    return "inline constexpr std::string_view " + name + " = " + cppText(text) + ";\n";
}

}  // namespace

std::string columnHeader(const Manifest& m) {
    std::string h =
        "// GENERATED FILE, do not edit: made by zv_column_manifest from the manifest\n"
        "// database/schema/" +
        m.origin + "; edit the manifest and rebuild.\n";
    h += "#pragma once\n\n#include <string_view>\n\n#include \"database/column_manifest.h\"\n\n";
    h += "namespace database::" + m.name + " {\n\n";
    h += "inline constexpr std::string_view kTable = " + cppText(m.table) + ";\n\n";
    if (!m.suffix.empty())
        h += "inline constexpr std::string_view kFieldSuffix = " + cppText(m.suffix) + ";\n\n";
    h += "inline constexpr ManifestColumn kColumns[] = {\n";
    for (const Column& c : m.columns)
        h += columnRow(c);
    h += "};\n\n";
    h += statement("kColumnList", columnList(m));
    h += statement("kSelect", selectStatement(m));
    h += statement("kInsert", insertStatement(m));
    h += statement("kUpdate", updateStatement(m));
    h += statement("kDelete", deleteStatement(m));
    h += "\n}  // namespace database::" + m.name + "\n";
    return h;
}

}  // namespace manifest
