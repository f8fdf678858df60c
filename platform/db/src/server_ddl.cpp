// The server's DDL text from the parsed statements. Checks, defaults and views are written by
// the translator with the server's definition dialect, so they mean what the engine's SQL
// means everywhere else; text columns take the "C" collation, which compares and sorts bytes as
// the file does, whatever the server's own locale.
#include "server_ddl.h"

#include <charconv>

#include "error_internal.h"
#include "owned_name.h"
#include "translate_internal.h"

namespace db::server {
namespace {

// A column's type in two forms: the text for the server's DDL, and the engine's type, by which the
// translator treats the column in checks and defaults.
struct ServerType {
    std::string sql;
    OraType type;
};

// Maps an Oracle type name to the server's, so NUMBER(10,2) becomes numeric(10,2) and a bare CHAR
// becomes char(1). A name not listed is ORA-00902.
ServerType serverType(const sql::TypeSpec& t) {
    const std::string& n = t.name;
    if (n == "VARCHAR2" || n == "VARCHAR" || n == "NVARCHAR2") {
        // For the text types hasPrecision tells whether a length was given. VARCHAR2 must have
        // one, or it is ORA-00906, while CHAR falls back to 1.
        if (!t.hasPrecision)
            throw errors::oraError<906>();
        return {"varchar(" + std::to_string(t.size) + ") COLLATE \"C\"", OraType::Varchar2};
    }
    if (n == "CHAR" || n == "NCHAR") {
        const int size = t.hasPrecision ? t.size : 1;
        return {"char(" + std::to_string(size) + ") COLLATE \"C\"", OraType::Char};
    }
    if (n == "NUMBER" || n == "NUMERIC" || n == "DECIMAL") {
        // Without a precision the server's numeric keeps the digits it is given, whereas
        // numeric(38,0), used for the integer types, rounds to a whole number.
        if (!t.hasPrecision)
            return {"numeric", OraType::Number};
        return {"numeric(" + std::to_string(t.precision) + "," + std::to_string(t.scale) + ")",
                OraType::Number};
    }
    if (n == "INTEGER" || n == "INT" || n == "SMALLINT")
        return {"numeric(38,0)", OraType::Number};
    // A decimal type here too, so that a value such as 0.1 is stored exactly and not as a binary
    // fraction.
    if (n == "FLOAT" || n == "REAL")
        return {"numeric", OraType::Number};
    // An Oracle DATE has a time of day, which the server's date type would drop; timestamp(0)
    // keeps it to the second.
    if (n == "DATE" || n == "TIMESTAMP")
        return {"timestamp(0)", OraType::Date};
    if (n == "BLOB" || n == "RAW" || n == "LONG RAW")
        return {"bytea", OraType::Blob};
    if (n == "CLOB" || n == "NCLOB" || n == "LONG")
        return {"text COLLATE \"C\"", OraType::Clob};
    throw errors::oraError<902>();
}

std::string joinQuoted(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ", ") + quoteIdentifier(n);
    return out;
}

// NO ACTION is the server's own default, so it needs no text.
const char* deleteRule(sql::DeleteRule rule) {
    switch (rule) {
        case sql::DeleteRule::Cascade:
            return " ON DELETE CASCADE";
        case sql::DeleteRule::SetNull:
            return " ON DELETE SET NULL";
        case sql::DeleteRule::NoAction:
            break;
    }
    return "";
}

// The fixed format keeps large bounds free of an exponent, so 1e18 is written as
// 1000000000000000000. Precision 0 leaves out the decimal point.
std::string wholeNumber(double value) {
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0).ptr;
    return std::string(buffer, end);
}

// The translator's writer for the text of one definition, which takes no parameters.
class DefinitionWriter {
  public:
    DefinitionWriter(const Catalog& catalog, const std::string& user)
        : impl_{catalog, user, binds_, out_, serverDefinitionDialect()} {}

    Translator::Impl& impl() { return impl_; }
    // Whether what was written needs a parameter: a bind, or a call the session makes.
    bool takesParameters() const { return !out_.slots.empty() || !binds_.names().empty(); }

  private:
    // impl_ writes into binds_ and out_, so they are declared ahead of it: members are built in
    // the order of declaration and destroyed in reverse.
    BindNames binds_;
    Translation out_;
    Translator::Impl impl_;
};

// The columns a check may name: the table's, by its own name.
Source columnsOf(const OwnedName& t, const std::vector<sql::ColumnDef>& columns) {
    Source s;
    s.name = t.name;
    for (const auto& c : columns) {
        ColumnInfo info;
        info.name = c.name;
        // Going through serverType gives the check the same type the column gets in the DDL. It
        // also means that an unknown type fails here, before createTable has written anything.
        info.type = serverType(c.type).type;
        info.size = c.type.size;
        s.columns.push_back(info);
    }
    return s;
}

// Translates a check's condition with the new table as the one source in scope, so its columns
// resolve although the catalog need not know the table yet.
std::string checkSql(const Catalog& catalog, const std::string& user, const sql::Expr& check,
                     const Source& source) {
    DefinitionWriter writer(catalog, user);
    Scope scope;
    scope.sources.push_back(source);
    std::string c = writer.impl().condition(check, scope);
    // The server keeps the condition and tests it on its own, with no session at hand to supply a
    // value, so a bind is refused with ORA-01036. The test has to follow the translation, which is
    // what records the binds.
    if (writer.takesParameters())
        throw errors::oraError<1036>();
    return c;
}

// The default as the server's own, where it needs nothing of the session's: the engine writes
// every default itself, this one serves other tools that insert rows.
std::string defaultSql(const Catalog& catalog, const std::string& user, const sql::ColumnDef& c) {
    if (!c.defaultValue)
        return {};
    DefinitionWriter writer(catalog, user);
    // An empty scope: a default has no row to read from, so there are no columns for it to name.
    Scope none;
    // Of the column's type as the engine writes it: text for a date read in the session's
    // format, not the server's.
    ColumnInfo type;
    type.type = serverType(c.type).type;
    const std::string value =
        Translator::Impl::convertTo(writer.impl().expr(*c.defaultValue, none), type).sql;
    // Asked after the expression is written, for the same reason as in checkSql. Here a needed
    // parameter is no error: the column is simply made without a server default.
    return writer.takesParameters() ? std::string() : " DEFAULT " + value;
}

// A composite unique key of the server's: rows wholly NULL in the key never clash, NULL parts
// compare equal, so (1, NULL) clashes with (1, NULL).
std::string uniqueIndex(const std::string& name, const std::string& table,
                        const std::vector<std::string>& columns) {
    // For columns A and B the condition is "A" IS NOT NULL OR "B" IS NOT NULL. A row of (NULL,
    // NULL) stays out of the index, so it may be there many times, while NULLS NOT DISTINCT lets
    // the rows in the index clash on a NULL part.
    std::string anyValue;
    for (const auto& c : columns)
        anyValue += (anyValue.empty() ? "" : " OR ") + quoteIdentifier(c) + " IS NOT NULL";
    return "CREATE UNIQUE INDEX " + quoteIdentifier(name) + " ON " + table + " (" +
           joinQuoted(columns) + ") NULLS NOT DISTINCT WHERE " + anyValue;
}

// Gathers columns and constraints into one body, and puts in `after` what has to be an index of
// its own. The statements returned must run in their order, as the indexes need the table.
std::vector<std::string> createTable(const sql::CreateTable& ct, const Catalog& catalog,
                                     const std::string& user, const ConstraintNamer& newName) {
    if (ct.asSelect)
        throw errors::oraError<900>(": CREATE TABLE ... AS SELECT on the server store");
    const OwnedName t = owned(ct.table, user);
    const bool temporary = ct.globalTemporary;
    // A temporary table lives in the session's temporary schema, not its owner's, so the owner
    // becomes part of one quoted name, "OWNER.TABLE". Two owners' tables of the same name then do
    // not clash, and the error code in server_connection.cpp can split the name again.
    const std::string table = temporary ? quoteIdentifier(t.owner + "." + t.name) : t.server();
    const Source source = columnsOf(t, ct.columns);
    // A constraint without a name takes the next one from newName, so the names depend on the
    // order in which the constraints are visited here.
    auto nameOf = [&](const std::string& given) { return given.empty() ? newName() : given; };
    std::string body;
    std::vector<std::string> after;
    for (const auto& c : ct.columns) {
        const ServerType type = serverType(c.type);
        body += (body.empty() ? "" : ", ") + quoteIdentifier(c.name) + " " + type.sql +
                defaultSql(catalog, user, c);
        if (c.notNull || c.primaryKey)
            body += " NOT NULL";
        if (c.primaryKey)
            body += " CONSTRAINT " + quoteIdentifier(nameOf(c.constraintName)) + " PRIMARY KEY";
        if (c.unique)
            body += " CONSTRAINT " + quoteIdentifier(nameOf(c.constraintName)) + " UNIQUE";
        if (!c.references.empty()) {
            // The name is taken even when the foreign key is left out, so a temporary table uses
            // up as many generated names as a permanent one. The key itself is left out because
            // the server refuses a reference from a temporary table to a permanent one.
            const std::string name = nameOf(c.constraintName);
            if (!temporary) {
                body += " CONSTRAINT " + quoteIdentifier(name) + " REFERENCES " +
                        owned(c.references, user).server() +
                        (c.referencesColumn.empty()
                             ? ""
                             : " (" + quoteIdentifier(c.referencesColumn) + ")") +
                        deleteRule(c.onDelete);
            }
        }
        if (c.check) {
            body += " CONSTRAINT " + quoteIdentifier(nameOf(c.constraintName)) + " CHECK (" +
                    checkSql(catalog, user, *c.check, source) + ")";
        }
    }
    for (const auto& c : ct.constraints) {
        // Named ahead of the switch, so a foreign key skipped on a temporary table still uses up
        // its name, as in the column loop above.
        const std::string plainName = nameOf(c.name);
        const std::string name = quoteIdentifier(plainName);
        switch (c.kind) {
            case 'P':
                body += ", CONSTRAINT " + name + " PRIMARY KEY (" + joinQuoted(c.columns) + ")";
                break;
            case 'U':
                // With a single column the server's plain UNIQUE is enough, since it lets NULLs
                // repeat. Several columns need the WHERE of uniqueIndex, which a table constraint
                // cannot carry, so they become an index created after the table.
                if (c.columns.size() == 1) {
                    body += ", CONSTRAINT " + name + " UNIQUE (" + joinQuoted(c.columns) + ")";
                } else {
                    // The plain name is passed because uniqueIndex quotes it itself.
                    after.push_back(uniqueIndex(plainName, table, c.columns));
                }
                break;
            case 'R':
                if (!temporary) {
                    // With no column list the server refers to the other table's primary key.
                    body += ", CONSTRAINT " + name + " FOREIGN KEY (" + joinQuoted(c.columns) +
                            ") REFERENCES " + owned(c.refTable, user).server() +
                            (c.refColumns.empty() ? "" : " (" + joinQuoted(c.refColumns) + ")") +
                            deleteRule(c.onDelete);
                }
                break;
            case 'C':
                body += ", CONSTRAINT " + name + " CHECK (" +
                        checkSql(catalog, user, *c.check, source) + ")";
                break;
        }
    }
    std::vector<std::string> statements;
    if (temporary) {
        statements.push_back("CREATE TEMPORARY TABLE " + table + " (" + body + ") ON COMMIT " +
                             (ct.onCommitDelete ? "DELETE ROWS" : "PRESERVE ROWS"));
    } else {
        statements.push_back("CREATE TABLE " + table + " (" + body + ")");
    }
    statements.insert(statements.end(), after.begin(), after.end());
    return statements;
}

std::vector<std::string> createIndex(const sql::CreateIndex& ci, const Catalog& catalog,
                                     const std::string& user) {
    const OwnedName index = owned(ci.index, user);
    const CatalogTable* table = catalog.resolve(ci.table.parts, user);
    if (!table)
        throw errors::oraError<942>();
    // An empty list means there is nothing to run: an index on a temporary table is not made on
    // the server.
    if (table->kind == CatalogTable::Kind::Temporary)
        return {};
    // An index lives in its table's schema on the server.
    const std::string on = serverDialect().table(*table);
    // Uses the same NULL rule as a composite UNIQUE constraint, so both ways of declaring a key
    // accept the same rows.
    if (ci.unique && ci.columns.size() > 1)
        return {uniqueIndex(index.name, on, ci.columns)};
    // The name goes in without a schema, as CREATE INDEX accepts none and puts the index beside
    // its table.
    return {std::string("CREATE ") + (ci.unique ? "UNIQUE " : "") + "INDEX " +
            quoteIdentifier(index.name) + " ON " + on + " (" + joinQuoted(ci.columns) + ")"};
}

std::vector<std::string> createSequence(const sql::CreateSequence& cs, const std::string& user) {
    const OwnedName s = owned(cs.sequence, user);
    std::string sql = "CREATE SEQUENCE " + s.server() + " START WITH " + wholeNumber(cs.start) +
                      " INCREMENT BY " + wholeNumber(cs.increment);
    // A bound not given is written as NO MINVALUE or NO MAXVALUE, which leaves the server its
    // default for the direction of counting.
    sql += cs.minValue ? " MINVALUE " + wholeNumber(*cs.minValue) : " NO MINVALUE";
    sql += cs.maxValue ? " MAXVALUE " + wholeNumber(*cs.maxValue) : " NO MAXVALUE";
    sql += cs.cycle ? " CYCLE" : " NO CYCLE";
    return {sql};
}

std::vector<std::string> createView(const sql::CreateView& cv, const Catalog& catalog,
                                    const std::string& user) {
    const OwnedName v = owned(cv.view, user);
    DefinitionWriter writer(catalog, user);
    std::vector<ColumnInfo> columns;
    // query fills in the columns as it writes the select, so the count and the names below are
    // known only after it.
    const std::string select = writer.impl().query(*cv.select, nullptr, columns);
    // A stored view cannot wait for a value, so a bind or a call the session makes is ORA-01027.
    if (writer.takesParameters())
        throw errors::oraError<1027>();
    if (!cv.columns.empty()) {
        // A column list has to name each column of the select: two names for three columns are
        // ORA-01730.
        if (cv.columns.size() != columns.size())
            throw errors::oraError<1730>();
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i].name = cv.columns[i];
    }
    std::vector<std::string> names;
    for (const auto& c : columns)
        names.push_back(c.name);
    // A replaced view may change its columns, which CREATE OR REPLACE VIEW refuses.
    std::vector<std::string> statements;
    // The server refuses this drop while another view is built on the old one, since no CASCADE is
    // asked for.
    if (cv.orReplace)
        statements.push_back("DROP VIEW IF EXISTS " + v.server());
    // The names are written out even without a column list, so the view's columns follow the
    // translator's names and not those the server would derive.
    statements.push_back("CREATE VIEW " + v.server() + " (" + joinQuoted(names) + ") AS " + select);
    return statements;
}

std::vector<std::string> drop(const sql::Drop& d, const Catalog& catalog, const std::string& user) {
    const OwnedName n = owned(d.name, user);
    if (d.objectType == "TABLE") {
        const CatalogTable* table = catalog.find(n.owner, n.name);
        // A temporary table exists on the server just in the sessions that made their copy, and IF
        // EXISTS lets the drop pass in one that did not. A table the catalog does not know goes on
        // to the plain DROP, where the server reports it.
        if (table && table->kind == CatalogTable::Kind::Temporary)
            return {"DROP TABLE IF EXISTS " + serverDialect().table(*table)};
        return {"DROP TABLE " + n.server()};
    }
    if (d.objectType == "VIEW" || d.objectType == "SEQUENCE" || d.objectType == "INDEX")
        return {"DROP " + d.objectType + " " + n.server()};
    // Other kinds of object have no counterpart here and are ORA-00950.
    throw errors::oraError<950>();
}

// Columns only: constraints on added columns are refused, as on the file. The rows there take
// the default, a NOT NULL column without one needs the table empty, as the server's.
std::vector<std::string> alterTableAdd(const sql::AlterTableAdd& a, const Catalog& catalog,
                                       const std::string& user) {
    const CatalogTable* table = catalog.resolve(a.table.parts, user);
    if (!table)
        throw errors::oraError<942>();
    // One statement for each column, all written before the list is returned, so a bad type in the
    // second column throws before the first has been added.
    std::vector<std::string> statements;
    for (const auto& c : a.columns) {
        statements.push_back("ALTER TABLE " + serverDialect().table(*table) + " ADD COLUMN " +
                             quoteIdentifier(c.name) + " " + serverType(c.type).sql +
                             defaultSql(catalog, user, c) + (c.notNull ? " NOT NULL" : ""));
    }
    return statements;
}

// The rows go, the table stays; a table that another references refuses (ORA-02266 on the
// file, checked before).
std::vector<std::string> truncate(const sql::Truncate& tr, const Catalog& catalog,
                                  const std::string& user) {
    const CatalogTable* table = catalog.resolve(tr.table.parts, user);
    // A view is treated like a name that is not there, ORA-00942, since it has no rows of its own.
    if (!table || table->kind == CatalogTable::Kind::View)
        throw errors::oraError<942>();
    return {"TRUNCATE TABLE " + serverDialect().table(*table)};
}

}  // namespace

std::string createSchemaSql(const std::string& owner) {
    // IF NOT EXISTS lets this pass when the schema is already there. There is no closing
    // semicolon, so createOwnerSchema can append its GRANT.
    return "CREATE SCHEMA IF NOT EXISTS " + quoteIdentifier(owner);
}

// Picks the writer by the statement's kind, and only that kind's part of the statement is read.
// Nothing runs here: the caller gets the texts in the order they must run, possibly none, as for
// an index on a temporary table.
std::vector<std::string> serverDdl(const sql::Statement& st, const Catalog& catalog,
                                   const std::string& user, const ConstraintNamer& newName) {
    using K = sql::Statement::Kind;
    switch (st.kind) {
        case K::CreateTable:
            return createTable(*st.createTable, catalog, user, newName);
        case K::CreateIndex:
            return createIndex(*st.createIndex, catalog, user);
        case K::CreateSequence:
            return createSequence(*st.createSequence, user);
        case K::CreateView:
            return createView(*st.createView, catalog, user);
        case K::Drop:
            return drop(*st.drop, catalog, user);
        case K::AlterTableAdd:
            return alterTableAdd(*st.alterTable, catalog, user);
        case K::Truncate:
            return truncate(*st.truncate, catalog, user);
        default:
            // A kind without a writer is refused with ORA-00900 rather than answered with an empty
            // list, which would look like success.
            throw errors::oraError<900>(": not DDL of the server store");
    }
}

}  // namespace db::server
