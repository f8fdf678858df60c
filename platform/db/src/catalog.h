// The engine's dictionary: which tables, views, sequences and constraints exist, with their
// Oracle column types. It lives in the database file (tables "SYS.OBJECTS", "SYS.COLUMNS",
// "SYS.CONSTRAINTS", "SYS.SEQUENCES") and each session keeps a copy in memory, reloaded
// after DDL. A table ZEVRA_MAT.ORDEM_COMPRA is the SQLite table "ZEVRA_MAT.ORDEM_COMPRA":
// every schema lives in the one database file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "convert.h"
#include "db/types.h"
#include "privileges.h"

namespace db {

class StoreConnection;

struct CatalogColumn {
    std::string name;
    ColumnInfo info;
    std::string defaultText;  // Oracle expression text, empty when none
    int storeId = -1;         // index into Catalog::storeColumns() for writes
};

struct CatalogConstraint {
    std::string name;
    char type = 'P';  // P, U, R, C
    std::vector<std::string> columns;
    std::string refOwner, refTable;
};

struct CatalogTable {
    enum class Kind { Table, View, Temporary };
    std::string owner;
    std::string name;
    Kind kind = Kind::Table;
    bool onCommitDelete = false;
    std::string definition;  // view: Oracle query text; temporary: SQLite CREATE TEMP TABLE
    std::vector<CatalogColumn> columns;
    std::vector<CatalogConstraint> constraints;

    std::string qualified() const { return owner + "." + name; }
    // The SQLite identifier, quoted: "ZEVRA.CLAUSULA_IN"
    std::string sqliteName() const { return "\"" + qualified() + "\""; }
    const CatalogColumn* findColumn(const std::string& column) const;
};

// SQLite takes NULL as unlike every value, so its UNIQUE lets (1, NULL) in twice; a composite
// key of the server's does not. The rows of such a key with a NULL part go into one more index,
// named after the constraint: "ZEVRA.UK_X$NULLS".
std::string nullPartIndexName(const std::string& owner, const std::string& constraint);
// OWNER.CONSTRAINT of such an index; empty for any other index.
std::string constraintOfNullPartIndex(const std::string& index);

class Catalog {
  public:
    void load(StoreConnection& store);

    const CatalogTable* find(const std::string& owner, const std::string& name) const;
    // One-part names resolve in the user's schema first, then to the only schema that has
    // the object (as a public synonym would), then SYS (DUAL). An object the session holds no
    // privilege on is not found, as the server hides it.
    const CatalogTable* resolve(const std::vector<std::string>& parts,
                                const std::string& user) const;
    bool hasSequence(const std::string& owner, const std::string& name) const;
    // Whether a table, view or sequence belongs to the schema.
    bool ownsObjects(const std::string& owner) const;
    std::optional<std::string> resolveSequence(const std::vector<std::string>& parts,
                                               const std::string& user) const;
    // What the session may reach, asked while names are resolved.
    void useRights(const Rights& rights) { rights_ = &rights; }
    const Rights& rights() const { return *rights_; }
    // ORA-01031 when the session lacks one of the needed privileges on a table it sees.
    void requirePrivileges(const CatalogTable& table, unsigned needed) const;
    const std::vector<ColumnType>& storeColumns() const { return storeColumns_; }
    std::vector<const CatalogTable*> temporaryTables() const;
    // Tables whose foreign keys reference the given one.
    std::vector<const CatalogTable*> referencing(const std::string& owner,
                                                 const std::string& name) const;
    const CatalogConstraint* constraintOnColumns(const CatalogTable& table,
                                                 const std::vector<std::string>& columns) const;
    const CatalogTable* findBySqliteName(const std::string& sqliteName) const;

  private:
    std::map<std::string, std::unique_ptr<CatalogTable>> tables_;  // by OWNER.NAME
    std::map<std::string, bool> sequences_;                        // OWNER.NAME
    std::vector<ColumnType> storeColumns_;
    const Rights* rights_ = &ownerRights();

    const CatalogTable* visible(const CatalogTable* table) const;
};

}  // namespace db
