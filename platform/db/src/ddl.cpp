// CREATE TABLE writes a SQLite table with the affinities of the Oracle types (text, numeric,
// dates as REAL day numbers, blobs) and its constraints, and records the Oracle types in the
// dictionary. A global temporary table is only recorded: every session creates its own
// private copy as a SQLite TEMP table. On the server the dictionary rows are the same and
// the server's own DDL (server_ddl.h) makes the objects.
#include "ddl.h"

#include <algorithm>
#include <set>

#include "ddl_internal.h"
#include "error_internal.h"
#include "owned_name.h"
#include "server_accounts.h"
#include "server_ddl.h"
#include "session_impl.h"
#include "translate_internal.h"

namespace db {
namespace {

// Turns a parsed DDL statement into dictionary rows and the SQL that makes the objects. executeDdl
// picks a handler, which checks names and rights and writes its rows through Writer, whichever
// store is in use. On the file the handler also runs SQLite text. On the server the text of
// serverDdl is run instead, after the handler, except that a new table and added columns run
// theirs inside it. mapType gives a table's columns both their recorded Oracle type and their
// SQLite affinity, and ConstraintNames numbers the constraints left unnamed.
struct ColumnType2 {
    std::string oracle;
    std::string affinity;
    int length = 0;
    int precision = 0;
    int scale = -1;
};

// Folds the spellings of a type into the few the dictionary records. A precision of 0 and a scale
// of -1 mean "not given" and become NULL in Writer::column. NUMBER(10,2) gives length 22,
// precision 10, scale 2; INTEGER gives 22, 38, 0; a plain NUMBER gives 22 and two NULLs.
ColumnType2 mapType(const sql::TypeSpec& t) {
    const std::string& n = t.name;
    if (n == "VARCHAR2" || n == "VARCHAR" || n == "NVARCHAR2") {
        // VARCHAR2 has no default length, so leaving it out is ORA-00906, while CHAR below falls
        // back to 1.
        if (!t.hasPrecision)
            throw errors::oraError<906>();
        return {"VARCHAR2", "TEXT", t.size, 0, -1};
    }
    if (n == "CHAR" || n == "NCHAR")
        return {"CHAR", "TEXT", t.hasPrecision ? t.size : 1, 0, -1};
    if (n == "NUMBER" || n == "NUMERIC" || n == "DECIMAL") {
        if (!t.hasPrecision)
            return {"NUMBER", "NUMERIC", 22, 0, -1};
        return {"NUMBER", "NUMERIC", 22, t.precision, t.scale};
    }
    if (n == "INTEGER" || n == "INT" || n == "SMALLINT")
        return {"NUMBER", "NUMERIC", 22, 38, 0};
    if (n == "FLOAT" || n == "REAL")
        return {"NUMBER", "NUMERIC", 22, 0, -1};
    // A TIMESTAMP is recorded as a DATE and stored as the same REAL day number.
    if (n == "DATE" || n == "TIMESTAMP")
        return {"DATE", "REAL", 7, 0, -1};
    if (n == "BLOB" || n == "RAW" || n == "LONG RAW")
        return {"BLOB", "BLOB", 4000, 0, -1};
    if (n == "CLOB" || n == "NCLOB" || n == "LONG")
        return {"CLOB", "TEXT", 4000, 0, -1};
    throw errors::oraError<902>();
}

// What only the file runs: on the server serverDdl() makes the object.
void fileDdl(SessionImpl& session, const std::string& sql) {
    if (!session.onServer())
        session.exec(sql);
}

// SQLite applies the rule itself, inside the deleting statement.
const char* deleteRuleSql(sql::DeleteRule rule) {
    switch (rule) {
        case sql::DeleteRule::Cascade:
            return " ON DELETE CASCADE";
        case sql::DeleteRule::SetNull:
            return " ON DELETE SET NULL";
        // No clause at all leaves SQLite's default, which is NO ACTION.
        case sql::DeleteRule::NoAction:
            break;
    }
    return "";
}

std::string joinQuoted(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ", ") + quoteIdentifier(n);
    return out;
}

// The form the dictionary keeps a column list in: A and B become A,B without quotes or spaces,
// where joinQuoted writes them for SQL text as "A", "B".
std::string joinPlain(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ",") + n;
    return out;
}

// Runs dictionary statements with bound values.
class Writer {
  public:
    explicit Writer(SessionImpl& s) : session_(s) {}

    void run(const char* sqlText, const std::vector<Value>& values) {
        session_.store().run(sqlText, values);
    }

    // What the last two values hold depends on the kind. A temporary table has DELETE or PRESERVE
    // and its CREATE statement, a view its SELECT text as written, an index the qualified name of
    // its table; tables and sequences leave both empty.
    void object(const OwnedName& n, const char* kind, const std::string& onCommit,
                const std::string& definition) {
        run("INSERT INTO \"SYS.OBJECTS\" VALUES (?1, ?2, ?3, ?4, ?5)",
            {n.owner, n.name, kind, onCommit, definition});
    }

    // The values go in by position, so their order must stay that of the dictionary table's
    // columns. The id is the column's place in the table, counted from 1.
    void column(const OwnedName& t, int id, const std::string& name, const ColumnType2& type,
                bool nullable, const std::string& defaultText) {
        run("INSERT INTO \"SYS.COLUMNS\" VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
            {t.owner, t.name, id, name, type.oracle, type.length,
             type.precision ? Value(type.precision) : Value(),
             type.scale >= 0 ? Value(type.scale) : Value(), nullable ? "Y" : "N", defaultText});
    }

    // The type is P for a primary key, U for unique, R for a foreign key and C for a check. Only R
    // fills refOwner and refTable; the others pass them empty.
    void constraint(const OwnedName& t, const std::string& name, char type,
                    const std::vector<std::string>& columns, const std::string& refOwner,
                    const std::string& refTable) {
        run("INSERT INTO \"SYS.CONSTRAINTS\" VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            {t.owner, name, t.name, std::string(1, type), joinPlain(columns), refOwner, refTable});
    }

  private:
    SessionImpl& session_;
};

// Tables and sequences share one set of names per owner, so a new name is looked up among both.
bool objectExists(SessionImpl& s, const OwnedName& n) {
    if (s.catalog().find(n.owner, n.name))
        return true;
    return s.catalog().hasSequence(n.owner, n.name);
}

// Names the server would generate, SYS_C000001 on; each after the highest there, since a
// dropped table takes its names with it.
class ConstraintNames {
  public:
    explicit ConstraintNames(SessionImpl& s) {
        // Names counted from 1 again would collide with those already given: a failure to
        // read them fails the statement.
        const std::string generated = s.store().isServer() ? "CONSTRAINT_NAME ~ '^SYS_C[0-9]+$'"
                                                           : "CONSTRAINT_NAME GLOB 'SYS_C[0-9]*'";
        // The digits start at the sixth character, after "SYS_C". They are compared as integers
        // because as text SYS_C1000000 would sort below SYS_C999999 and the next name would be one
        // already given.
        const StoreRows highest = s.store().run(
            "SELECT MAX(CAST(substr(CONSTRAINT_NAME, 6) AS INTEGER)) FROM "
            "\"SYS.CONSTRAINTS\" WHERE " +
            generated);
        // MAX over no rows still returns one row, holding NULL, so rows.at(0) is there even in an
        // empty dictionary and numbering starts at 1. With SYS_C000041 the highest, the next is
        // 42.
        const Value& last = highest.rows.at(0).at(0);
        next_ = (last.isNumber() ? static_cast<int>(last.asInteger()) : 0) + 1;
    }
    std::string make() {
        char buffer[32];
        // Six digits is a minimum width: number 42 gives SYS_C000042, and 1000000 is written in
        // full with seven.
        std::snprintf(buffer, sizeof buffer, "SYS_C%06d", next_++);
        made_.push_back(buffer);
        return buffer;
    }
    // The names made so far again, in order, for the server's DDL of the same table.
    server::ConstraintNamer again() const {
        // Each namer counts from the first name through its own copy of given, but reads made_
        // through this, so the ConstraintNames object must outlive it. The server's DDL has to ask
        // for names in the order createTable made them, or a constraint would carry another one's
        // name.
        return [this, given = std::size_t{0}]() mutable {
            if (given == made_.size())
                throw errors::internalError({"constraint names", "more than the file's"});
            return made_[given++];
        };
    }

  private:
    int next_ = 1;
    std::vector<std::string> made_;
};

// Columns a CHECK condition may name, as SQLite sees them inside the table definition.
Source checkSource(const OwnedName& t, const std::vector<sql::ColumnDef>& columns) {
    // Works from the column definitions because the catalog does not hold the table yet. Since it
    // maps every column's type, createTable meets an unknown type here, before it has written any
    // dictionary row.
    Source s;
    s.name = t.owner + "." + t.name;
    for (const auto& c : columns) {
        ColumnInfo info;
        info.name = c.name;
        ColumnType2 type = mapType(c.type);
        // Chosen by the recorded type, so an INTEGER column is a Number and a TIMESTAMP a Date
        // inside the condition. CLOB is the one left for the last branch.
        info.type = type.oracle == "VARCHAR2" ? OraType::Varchar2
                    : type.oracle == "CHAR"   ? OraType::Char
                    : type.oracle == "NUMBER" ? OraType::Number
                    : type.oracle == "DATE"   ? OraType::Date
                    : type.oracle == "BLOB"   ? OraType::Blob
                                              : OraType::Clob;
        info.size = type.length;
        s.columns.push_back(info);
    }
    return s;
}

// Translates the condition with the new table as the only source in scope, so its column names
// resolve against the definitions in hand. A bind variable is refused with ORA-01036, since a
// stored constraint has no caller to supply a value.
std::string checkSql(SessionImpl& session, const sql::Expr& check, const Source& source) {
    BindNames binds;
    Translation out;
    Translator::Impl impl{session.catalog(), session.user(), binds, out};
    Scope scope;
    scope.sources.push_back(source);
    std::string c = impl.condition(check, scope);
    if (!binds.names().empty())
        throw errors::oraError<1036>();
    return c;
}

// The server's rule for a composite unique key: a row wholly NULL in the key never clashes,
// and NULL parts compare equal, so (1, NULL) clashes with (1, NULL). SQLite's own UNIQUE keeps
// the rows without NULL; this index the others, each NULL standing as an empty blob, which no
// value of a key column is.
void createNullPartIndex(SessionImpl& session, const OwnedName& constraint,
                         const std::string& tableSql, const std::vector<std::string>& columns) {
    // With a single column, a row that has a NULL in the key is wholly NULL and never clashes, so
    // SQLite's own UNIQUE already does what is wanted.
    if (columns.size() < 2)
        return;
    std::string key, anyNull;
    for (const auto& c : columns) {
        key += (key.empty() ? "ifnull(" : ", ifnull(") + quoteIdentifier(c) + ", x'')";
        anyNull += (anyNull.empty() ? "" : " OR ") + quoteIdentifier(c) + " IS NULL";
    }
    // For columns A and B the key is ifnull("A", x''), ifnull("B", x''). Two rows (1, NULL) both
    // become (1, x'') and clash. The WHERE leaves out (1, 2), which has no NULL, and (NULL, NULL),
    // where coalesce finds nothing.
    fileDdl(session, "CREATE UNIQUE INDEX " +
                         quoteIdentifier(nullPartIndexName(constraint.owner, constraint.name)) +
                         " ON " + tableSql + " (" + key + ") WHERE (" + anyNull +
                         ") AND coalesce(" + joinQuoted(columns) + ") IS NOT NULL");
}

}  // namespace

namespace {

// The owner's schema and the table, by the server's DDL with the names the dictionary gave its
// constraints. A global temporary table's CREATE is kept as its definition, which each session
// runs for its own copy (this one now).
std::string createOnServer(SessionImpl& session, const sql::CreateTable& ct, const OwnedName& t,
                           const ConstraintNames& names) {
    sql::Statement statement;
    statement.kind = sql::Statement::Kind::CreateTable;
    // The statement only borrows the caller's tree. The unique pointer must release it on both the
    // normal and the throwing path, otherwise it would delete an object it does not own; the
    // const_cast is there only to fit the pointer's type.
    statement.createTable.reset(const_cast<sql::CreateTable*>(&ct));
    std::vector<std::string> ddl;
    try {
        // names.again() replays the names already written to the dictionary, so the constraints on
        // the server carry the names recorded for them.
        ddl = server::serverDdl(statement, session.catalog(), session.user(), names.again());
    } catch (...) {
        statement.createTable.release();
        throw;
    }
    statement.createTable.release();
    Writer writer(session);
    if (ct.globalTemporary) {
        // Only the first statement is kept as the definition. The loop below then runs the whole
        // list, which makes this session's own copy.
        writer.object(t, "TEMPORARY", ct.onCommitDelete ? "DELETE" : "PRESERVE", ddl.front());
        session.temporaryTableMade(t.owner + "." + t.name);
    } else {
        writer.object(t, "TABLE", {}, {});
        // The schema has to exist before the CREATE TABLE that goes into it, and this may be the
        // owner's first object.
        server::createOwnerSchema(*session.serverStore(), t.owner);
    }
    for (const std::string& sql : ddl)
        session.exec(sql);
    // Owner, name and kind are filled in for the dialect to spell the table's name from, without
    // looking the new table up in the catalog.
    CatalogTable made;
    made.owner = t.owner;
    made.name = t.name;
    if (ct.globalTemporary)
        made.kind = CatalogTable::Kind::Temporary;
    return serverDialect().table(made);
}

}  // namespace

// A user may change only objects of their own unless their rights are unrestricted; otherwise
// ORA-01031. Callers also apply it to the owner of a referenced or indexed table, not just to the
// new object's owner.
void requireOwnSchema(const SessionImpl& session, const std::string& owner) {
    if (owner != session.user() && !session.catalog().rights().unrestricted())
        throw errors::oraError<1031>();
}

// Walks the definition once, building the SQLite body, the column rows and the list of constraints
// together. The walk is needed on the server too, as it does the checks, fills the dictionary and
// draws the constraint names. Returns the table's name as SQL of the store in use.
std::string createTable(SessionImpl& session, const sql::CreateTable& ct) {
    OwnedName t = owned(ct.table, session.user());
    requireOwnSchema(session, t.owner);
    if (objectExists(session, t))
        throw errors::oraError<955>();
    Writer writer(session);
    ConstraintNames names(session);
    std::set<std::string> seen;
    std::string body;
    struct Pending {
        std::string name;
        char type;
        std::vector<std::string> columns;
        std::string refOwner, refTable;
    };
    std::vector<Pending> constraints;
    Source source = checkSource(t, ct.columns);
    int id = 0;
    // Names are drawn column by column, in the order primary key, unique, reference, check, and
    // then for the table's constraints. With SYS_C000041 the highest, ID NUMBER PRIMARY KEY, CODE
    // VARCHAR2(5) UNIQUE gives 42 to ID and 43 to CODE.
    for (const auto& c : ct.columns) {
        // insert reports whether the name was new, so a second column of the same name is
        // ORA-00957.
        if (!seen.insert(c.name).second)
            throw errors::oraError<957>();
        ColumnType2 type = mapType(c.type);
        body += (body.empty() ? "" : ", ") + quoteIdentifier(c.name) + " " + type.affinity;
        // SQLite lets NULL into a primary key column unless its type is exactly INTEGER, and here
        // it is at least NUMERIC or another affinity. NOT NULL is therefore written out for the
        // key, and the dictionary row says N for nullable.
        bool notNull = c.notNull || c.primaryKey;
        if (notNull)
            body += " NOT NULL";
        writer.column(t, ++id, c.name, type, !notNull, c.defaultText);
        // A column declared both PRIMARY KEY and UNIQUE passes twice and gets two constraints.
        for (char kind : {'P', 'U'}) {
            if ((kind == 'P' && !c.primaryKey) || (kind == 'U' && !c.unique))
                continue;
            std::string name = c.constraintName.empty() ? names.make() : c.constraintName;
            body +=
                " CONSTRAINT " + quoteIdentifier(name) + (kind == 'P' ? " PRIMARY KEY" : " UNIQUE");
            constraints.push_back({name, kind, {c.name}, {}, {}});
        }
        if (!c.references.empty()) {
            OwnedName ref = owned(c.references, session.user());
            requireOwnSchema(session, ref.owner);
            constraints.push_back({c.constraintName.empty() ? names.make() : c.constraintName,
                                   'R',
                                   {c.name},
                                   ref.owner,
                                   ref.name});
            // Without a column the clause names just the table, and SQLite then takes the parent's
            // primary key.
            std::string refColumn = c.referencesColumn;
            body += " REFERENCES " + ref.sqlite() +
                    (refColumn.empty() ? "" : " (" + quoteIdentifier(refColumn) + ")") +
                    deleteRuleSql(c.onDelete);
        }
        if (c.check) {
            std::string name = c.constraintName.empty() ? names.make() : c.constraintName;
            body += " CONSTRAINT " + quoteIdentifier(name) + " CHECK (" +
                    checkSql(session, *c.check, source) + ")";
            constraints.push_back({name, 'C', {c.name}, {}, {}});
        }
    }
    // SQLite's grammar wants table constraints after all the columns, so each one is appended with
    // a leading comma once the column loop is done.
    for (const auto& c : ct.constraints) {
        std::string name = c.name.empty() ? names.make() : c.name;
        // A key may name only columns defined in this statement; any other is ORA-00904 with the
        // name quoted in the message.
        for (const auto& col : c.columns) {
            bool known = false;
            for (const auto& def : ct.columns)
                known = known || def.name == col;
            if (!known)
                throw errors::oraError<904>(errors::quotedName(col));
        }
        switch (c.kind) {
            case 'P':
                body += ", CONSTRAINT " + quoteIdentifier(name) + " PRIMARY KEY (" +
                        joinQuoted(c.columns) + ")";
                constraints.push_back({name, 'P', c.columns, {}, {}});
                break;
            case 'U':
                body += ", CONSTRAINT " + quoteIdentifier(name) + " UNIQUE (" +
                        joinQuoted(c.columns) + ")";
                constraints.push_back({name, 'U', c.columns, {}, {}});
                break;
            case 'R': {
                OwnedName ref = owned(c.refTable, session.user());
                if (!session.catalog().resolve({ref.owner, ref.name}, session.user()))
                    throw errors::oraError<942>();
                requireOwnSchema(session, ref.owner);
                body += ", CONSTRAINT " + quoteIdentifier(name) + " FOREIGN KEY (" +
                        joinQuoted(c.columns) + ") REFERENCES " + ref.sqlite();
                if (!c.refColumns.empty())
                    body += " (" + joinQuoted(c.refColumns) + ")";
                body += deleteRuleSql(c.onDelete);
                constraints.push_back({name, 'R', c.columns, ref.owner, ref.name});
                break;
            }
            case 'C':
                body += ", CONSTRAINT " + quoteIdentifier(name) + " CHECK (" +
                        checkSql(session, *c.check, source) + ")";
                // A check on the whole table is recorded with no columns, whereas one written
                // beside a column records that column.
                constraints.push_back({name, 'C', {}, {}, {}});
                break;
        }
    }
    for (const auto& p : constraints)
        writer.constraint(t, p.name, p.type, p.columns, p.refOwner, p.refTable);
    std::string create = "TABLE " + t.sqlite() + " (" + body + ")";
    // Here the SQLite text is dropped: the column and constraint rows are already written, and
    // createOnServer adds the object row and makes the table.
    if (session.onServer())
        return createOnServer(session, ct, t, names);
    if (ct.globalTemporary) {
        // The stored text is the same one this session runs now, so later sessions get a copy with
        // the same columns and constraints.
        std::string definition = "CREATE TEMP " + create;
        writer.object(t, "TEMPORARY", ct.onCommitDelete ? "DELETE" : "PRESERVE", definition);
        session.exec(definition);
    } else {
        writer.object(t, "TABLE", {}, {});
        session.exec("CREATE " + create);
        // The index needs its table, so this follows the CREATE. A unique constraint on one column
        // passes through here too, but createNullPartIndex returns at once for it.
        for (const auto& p : constraints) {
            if (p.type == 'U')
                createNullPartIndex(session, {t.owner, p.name}, t.sqlite(), p.columns);
        }
    }
    return t.sqlite();
}

namespace {

// Replacing a view means dropping it and deleting its object and column rows, then going on as for
// a new one. Only OR REPLACE allows that, and only over another view; a table of the same name is
// still ORA-00955.
void createView(SessionImpl& session, const sql::CreateView& cv) {
    OwnedName v = owned(cv.view, session.user());
    requireOwnSchema(session, v.owner);
    const CatalogTable* existing = session.catalog().find(v.owner, v.name);
    if (existing) {
        if (!cv.orReplace || existing->kind != CatalogTable::Kind::View) {
            throw errors::oraError<955>();
        }
        fileDdl(session, "DROP VIEW " + v.sqlite());
        Writer w(session);
        w.run("DELETE FROM \"SYS.OBJECTS\" WHERE OWNER = ?1 AND NAME = ?2", {v.owner, v.name});
        w.run("DELETE FROM \"SYS.COLUMNS\" WHERE OWNER = ?1 AND TABLE_NAME = ?2",
              {v.owner, v.name});
    }
    BindNames binds;
    Translation out;
    Translator::Impl impl{session.catalog(), session.user(), binds, out};
    std::vector<ColumnInfo> columns;
    // The translated query also reports its result columns, which supply the view's names, types
    // and sizes.
    std::string select = impl.query(*cv.select, nullptr, columns);
    // A view's text is stored and run later by others, so bind variables are refused with
    // ORA-01027.
    if (!binds.names().empty())
        throw errors::oraError<1027>();
    if (!cv.columns.empty()) {
        // A list of names must cover the query exactly: two names for three result columns is
        // ORA-01730.
        if (cv.columns.size() != columns.size())
            throw errors::oraError<1730>();
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i].name = cv.columns[i];
    }
    std::vector<std::string> names;
    for (const auto& c : columns)
        names.push_back(c.name);
    fileDdl(session, "CREATE VIEW " + v.sqlite() + " (" + joinQuoted(names) + ") AS " + select);
    // A view that reads itself through others is refused here, as the server refuses it,
    // rather than by every later query (ORA-01731 either way).
    fileDdl(session, "SELECT 1 FROM " + v.sqlite() + " WHERE 0");
    Writer writer(session);
    writer.object(v, "VIEW", {}, cv.selectText);
    int id = 0;
    for (const auto& c : columns) {
        ColumnType2 type;
        // An expression whose type could not be told is recorded as VARCHAR2. View columns are
        // always entered as nullable and without a default.
        type.oracle = oraTypeName(c.type == OraType::Unknown ? OraType::Varchar2 : c.type);
        type.length = c.size;
        type.precision = c.precision;
        type.scale = c.scale;
        writer.column(v, ++id, c.name, type, true, {});
    }
}

// A sequence on the file has no SQLite object: it consists of its rows in SYS.OBJECTS and
// SYS.SEQUENCES. A missing minimum or maximum is stored as NULL rather than as a number.
void createSequence(SessionImpl& session, const sql::CreateSequence& cs) {
    OwnedName s = owned(cs.sequence, session.user());
    requireOwnSchema(session, s.owner);
    if (objectExists(session, s))
        throw errors::oraError<955>();
    Writer writer(session);
    writer.object(s, "SEQUENCE", {}, {});
    writer.run(
        "INSERT INTO \"SYS.SEQUENCES\" VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        {s.owner, s.name, cs.start, cs.increment, cs.minValue ? Value(*cs.minValue) : Value(),
         cs.maxValue ? Value(*cs.maxValue) : Value(), cs.cycle ? "Y" : "N"});
    if (!session.onServer())
        session.sequences().forget(s.owner + "." + s.name);
}

// All checks come before the first dictionary row. An index is looked up under its own owner,
// which may differ from the table's, and the user needs rights over both.
void createIndex(SessionImpl& session, const sql::CreateIndex& ci) {
    OwnedName i = owned(ci.index, session.user());
    requireOwnSchema(session, i.owner);
    const CatalogTable* table = session.catalog().resolve(ci.table.parts, session.user());
    if (!table)
        throw errors::oraError<942>();
    requireOwnSchema(session, table->owner);
    if (objectExists(session, i))
        throw errors::oraError<955>();
    for (const auto& c : ci.columns) {
        if (!table->findColumn(c))
            throw errors::oraError<904>(errors::quotedName(c));
    }
    Writer writer(session);
    writer.object(i, "INDEX", {}, table->qualified());
    // Uniqueness is recorded as a U constraint carrying the index's name, as if it had been
    // declared in CREATE TABLE.
    if (ci.unique)
        writer.constraint({table->owner, table->name}, i.name, 'U', ci.columns, {}, {});
    // Private copies of temporary tables are created without their indexes.
    if (table->kind == CatalogTable::Kind::Temporary)
        return;
    fileDdl(session, std::string("CREATE ") + (ci.unique ? "UNIQUE " : "") + "INDEX " + i.sqlite() +
                         " ON " + table->sqliteName() + " (" + joinQuoted(ci.columns) + ")");
    // A unique index follows the same rule for partly NULL keys as a unique constraint. The extra
    // index takes its name from this one's owner and name, which is how drop finds it again.
    if (ci.unique)
        createNullPartIndex(session, i, table->sqliteName(), ci.columns);
}

// Each branch removes the object and the rows particular to its type; the row in SYS.OBJECTS is
// common to them all and goes last. An unknown object type is ORA-00950.
void drop(SessionImpl& session, const sql::Drop& d) {
    OwnedName n = owned(d.name, session.user());
    Writer writer(session);
    const std::string& type = d.objectType;
    if (type == "SEQUENCE") {
        if (!session.catalog().resolveSequence({n.owner, n.name}, session.user()))
            throw errors::oraError<2289>();
        requireOwnSchema(session, n.owner);
        writer.run("DELETE FROM \"SYS.SEQUENCES\" WHERE OWNER = ?1 AND SEQUENCE_NAME = ?2",
                   {n.owner, n.name});
    } else if (type == "INDEX") {
        requireOwnSchema(session, n.owner);
        // IF EXISTS is needed because an index on a temporary table is only recorded, and because
        // the second index exists only for a unique key of several columns.
        fileDdl(session, "DROP INDEX IF EXISTS " + n.sqlite());
        fileDdl(session,
                "DROP INDEX IF EXISTS " + quoteIdentifier(nullPartIndexName(n.owner, n.name)));
        writer.run("DELETE FROM \"SYS.CONSTRAINTS\" WHERE OWNER = ?1 AND CONSTRAINT_NAME = ?2",
                   {n.owner, n.name});
    } else if (type == "TABLE" || type == "VIEW") {
        const CatalogTable* t = session.catalog().resolve({n.owner, n.name}, session.user());
        // The two comparisons must agree, so DROP VIEW on a table and DROP TABLE on a view both
        // end in ORA-00942, as for a name that does not exist.
        if (!t || (type == "VIEW") != (t->kind == CatalogTable::Kind::View))
            throw errors::oraError<942>();
        requireOwnSchema(session, n.owner);
        if (t->kind == CatalogTable::Kind::Temporary) {
            // The temp prefix limits the drop to this session's private copy, which need not have
            // been made.
            fileDdl(session, "DROP TABLE IF EXISTS temp." + n.sqlite());
        } else {
            fileDdl(session,
                    std::string("DROP ") + (type == "VIEW" ? "VIEW " : "TABLE ") + n.sqlite());
        }
        writer.run("DELETE FROM \"SYS.COLUMNS\" WHERE OWNER = ?1 AND TABLE_NAME = ?2",
                   {n.owner, n.name});
        writer.run("DELETE FROM \"SYS.CONSTRAINTS\" WHERE OWNER = ?1 AND TABLE_NAME = ?2",
                   {n.owner, n.name});
    } else {
        throw errors::oraError<950>();
    }
    writer.run("DELETE FROM \"SYS.OBJECTS\" WHERE OWNER = ?1 AND NAME = ?2", {n.owner, n.name});
}

// Goes through the session's dialect and store, so it answers for the file and the server alike.
// LIMIT 1 stops at the first row instead of counting a large table.
bool hasRows(SessionImpl& session, const CatalogTable& table) {
    return !session.store()
                .run("SELECT 1 FROM " + session.dialect().table(table) + " LIMIT 1")
                .rows.empty();
}

// SQLite adds a mandatory column only with a default of its own. It is never read: the
// engine's inserts write every mandatory column they leave out as NULL, and the rows already
// there take the column's real default (or there are none).
constexpr const char* kStandInDefault = " NOT NULL DEFAULT 0";

void alterTableAdd(SessionImpl& session, const sql::AlterTableAdd& a,
                   const std::vector<std::string>& serverText) {
    const CatalogTable* table = session.catalog().resolve(a.table.parts, session.user());
    if (!table)
        throw errors::oraError<942>();
    requireOwnSchema(session, table->owner);
    if (!a.constraints.empty()) {
        throw errors::oraError<900>(
            ": ALTER TABLE ... ADD CONSTRAINT is not supported: declare the constraint in "
            "CREATE TABLE");
    }
    Writer writer(session);
    // New columns are numbered on from the existing ones: with five columns there, the first added
    // gets 6.
    int id = static_cast<int>(table->columns.size());
    const OwnedName t{table->owner, table->name};
    // Read before any column is added, as the mandatory-column check in the loop depends on it.
    const bool filled = hasRows(session, *table);
    std::vector<const sql::ColumnDef*> defaulted;
    for (const auto& c : a.columns) {
        if (table->findColumn(c.name))
            throw errors::oraError<1430>();
        if (c.primaryKey || c.unique || !c.references.empty() || c.check) {
            throw errors::oraError<900>(": constraints on added columns are not supported");
        }
        // Rows already there would have no value for such a column, so it needs a default unless
        // the table is empty; otherwise ORA-01758.
        if (c.notNull && c.defaultText.empty() && filled)
            throw errors::oraError<1758>();
        ColumnType2 type = mapType(c.type);
        fileDdl(session, "ALTER TABLE " + table->sqliteName() + " ADD COLUMN " +
                             quoteIdentifier(c.name) + " " + type.affinity +
                             (c.notNull ? kStandInDefault : ""));
        writer.column(t, ++id, c.name, type, !c.notNull, c.defaultText);
        if (!c.defaultText.empty())
            defaulted.push_back(&c);
    }
    // The server's columns must exist before the UPDATE below can set them, so this text runs here
    // and not at the end of executeDdl.
    for (const std::string& sql : serverText)
        session.exec(sql);
    if (!filled || defaulted.empty())
        return;
    // The rows there take the default as a row inserted now would: through the engine's own
    // UPDATE, which converts and checks it for the column.
    std::string sets;
    // All the defaults go into one UPDATE: QTY DEFAULT 1 and STATE DEFAULT 'N' give SET "QTY" = 1,
    // "STATE" = 'N'.
    for (const sql::ColumnDef* c : defaulted) {
        sets += (sets.empty() ? "" : ", ") + quoteIdentifier(c->name) + " = " + c->defaultText;
    }
    // The engine's UPDATE resolves columns in the catalog, which must be read again to know the
    // new ones. From here on the table goes by the names in t, as the pointer in table came from
    // the catalog before the reload.
    session.reloadCatalog();
    session.facade->execute("UPDATE " + quoteIdentifier(t.owner) + "." + quoteIdentifier(t.name) +
                            " SET " + sets);
}

// The rows go at once and for good: DDL commits. A key that another table's enabled foreign
// key references refuses, even when no child row is there; a key referencing the table's own
// rows does not.
void truncate(SessionImpl& session, const sql::Truncate& tr) {
    const CatalogTable* table = session.catalog().resolve(tr.table.parts, session.user());
    if (!table || table->kind == CatalogTable::Kind::View)
        throw errors::oraError<942>();
    requireOwnSchema(session, table->owner);
    for (const CatalogTable* child : session.catalog().referencing(table->owner, table->name)) {
        // Both pointers come from the same catalog, so comparing them tells a self-reference, such
        // as an employee's manager, from a foreign key of another table, which is ORA-02266.
        if (child != table)
            throw errors::oraError<2266>();
    }
    const bool temporary = table->kind == CatalogTable::Kind::Temporary;
    // SQLite has no TRUNCATE, so a DELETE without a condition stands in. The temp prefix keeps it
    // to the session's own copy of a temporary table.
    fileDdl(session, "DELETE FROM " + std::string(temporary ? "temp." : "") + table->sqliteName());
}

}  // namespace

void executeDdl(SessionImpl& session, const sql::Statement& st) {
    using K = sql::Statement::Kind;
    // Written from the catalog as it was before the statement, as the file's DDL is; a table
    // makes its own, with its constraints' names.
    std::vector<std::string> serverText;
    // A table's text is made in createOnServer, where the constraint names are known. GRANT and
    // COMMENT get no text here either.
    if (session.onServer() && st.kind != K::CreateTable && st.kind != K::Grant &&
        st.kind != K::Comment) {
        serverText =
            server::serverDdl(st, session.catalog(), session.user(), [] { return std::string(); });
        // A sequence or view may be its owner's first object.
        if (st.kind == K::CreateSequence || st.kind == K::CreateView) {
            const sql::Name& name =
                st.kind == K::CreateView ? st.createView->view : st.createSequence->sequence;
            server::createOwnerSchema(*session.serverStore(), owned(name, session.user()).owner);
        }
    }
    // On the server the handlers leave out the SQLite statements they hand to fileDdl but still do
    // the checks and the dictionary rows.
    switch (st.kind) {
        case K::CreateTable:
            if (st.createTable->asSelect) {
                createTableAsSelect(session, *st.createTable);
            } else {
                createTable(session, *st.createTable);
            }
            break;
        case K::CreateView:
            createView(session, *st.createView);
            break;
        case K::CreateSequence:
            createSequence(session, *st.createSequence);
            break;
        case K::CreateIndex:
            createIndex(session, *st.createIndex);
            break;
        case K::Drop:
            drop(session, *st.drop);
            break;
        case K::AlterTableAdd:
            alterTableAdd(session, *st.alterTable, serverText);
            // alterTableAdd has already run this text; left in place, the loop at the end would
            // add the columns a second time.
            serverText.clear();
            break;
        case K::Truncate:
            truncate(session, *st.truncate);
            break;
        case K::Grant:
            grant(session, *st.grant);
            break;
        // COMMENT is accepted without effect: nothing is stored for it.
        case K::Comment:
            break;
        default:
            throw errors::oraError<900>("");
    }
    // Reached only when the handler did not throw, so a statement refused by its checks never gets
    // to the server's objects.
    for (const std::string& sql : serverText)
        session.exec(sql);
}

}  // namespace db
