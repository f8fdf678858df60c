// A column manifest as the build tool reads it: one table, its statement settings and one
// entry per column. The manifest is the single description from which the tool writes the
// table's DDL (with the view its list reads, if any) and a C++ header with the column table
// and the module's statements, so they cannot disagree. A line
//   ISENTA_IPI | stored | NUMBER(1) | flag | 0 | | | | yes | Isenta IPI
// becomes the column "ISENTA_IPI NUMBER(1) DEFAULT 0" with the check (ISENTA_IPI IN (0, 1)).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace manifest {

// A refused manifest: the file, the line and what is wrong.
struct ManifestError {
    std::string message;
};

// The other table's key that a code column points to; a foreign key unless it is a lookup
// (a view or the job queue, which a foreign key cannot name).
struct Reference {
    std::string table;   // SCHEMA.TABLE
    std::string column;  // its key column
    bool foreignKey = true;
};

// A constraint's name given by the manifest ("ref:...=FK_X"); empty: the name the tool makes
// of the prefix and the column.
struct Rules {
    bool key = false;
    bool unique = false;
    bool required = false;
    bool flag = false;                 // 0 or 1
    bool typed = false;                // the window lets the user type it
    std::vector<std::string> allowed;  // the values a letter column takes
    std::optional<Reference> reference;
    std::string keyName, uniqueName, checkName, referenceName;
};

// A value the manifest gives: the SQL that writes it and the value itself, as text.
struct Literal {
    std::string sql;
    std::string value;
    bool isText = false;
    bool empty() const { return sql.empty(); }
};

// Where a derived column comes from: an SQL expression over the row, or a column of the
// table that a stored column points to.
struct Source {
    std::string expression;
    std::string table;   // SCHEMA.TABLE
    std::string column;  // its column read
    std::string via;     // the stored column joined by
    bool inner = false;  // rows without the joined row are not listed
};

struct Column {
    int line = 0;
    std::string name;
    bool derived = false;
    std::string type;
    Rules rules;
    Literal newRow;
    std::string readAs;     // SQL
    std::string readSql;    // stored: what the list query reads in place of the column
    std::string writtenAs;  // SQL
    Source source;
    std::string field;       // stored: the data set field it is written from
    std::string writtenSql;  // stored: what the writes store in place of a bind ("UID")
    bool carried = true;     // the list query reads it
    bool inserted = true;    // stored: the insert writes it
    bool updated = true;     // stored: the update writes it
    std::string meaning;

    bool isText() const;
};

struct Manifest {
    std::string name;      // file name without folder and extension: "parametro_materiais"
    std::string origin;    // the manifest's path below the schema folder, for the notices
    std::string table;     // SCHEMA.TABLE
    std::string alias;     // of the table in the list query
    std::string prefix;    // of constraint names
    std::string comment;   // of the table
    std::string sequence;  // SCHEMA.SEQUENCE of the key, when there is one
    std::string where;     // condition of the list query
    std::string orderBy;   // order of the list query
    std::string tag;       // program tag of the tagged statements
    std::string suffix;    // of the fields of a window showing rows side by side, before a number
    std::vector<std::string> tagged;       // "insert", "update", "delete", "select"
    std::string view;                      // SCHEMA.VIEW the list query reads, made with the table
    std::vector<std::string> joins;        // of the table in the query that reads it, as SQL
    std::vector<std::string> constraints;  // of the table, as SQL after "CONSTRAINT"
    struct Index {
        std::string name;
        std::vector<std::string> columns;
    };
    std::vector<Index> indexes;
    std::vector<Column> columns;
    std::vector<std::string> keyOrder;  // the columns of a key of several, in its order

    // The key's columns: those of @key, else the one column with the rule "key".
    std::vector<const Column*> keys() const;
    const Column* find(const std::string& column) const;
};

// A text as an SQL literal: sqlQuoted("d'agua") is 'd''agua'.
std::string sqlQuoted(const std::string& text);

// Reads and checks a manifest; throws ManifestError.
Manifest readManifest(const std::string& path, const std::string& origin);

std::string tableDdl(const Manifest& m);
std::string selectStatement(const Manifest& m);
std::string insertStatement(const Manifest& m);
std::string updateStatement(const Manifest& m);
std::string deleteStatement(const Manifest& m);
std::string viewDdl(const Manifest& m);
std::string columnList(const Manifest& m);
std::string columnHeader(const Manifest& m);

}  // namespace manifest
