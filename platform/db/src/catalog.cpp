// Loading the dictionary into the session's memory and resolving names against it.

#include <algorithm>
#include <string_view>

#include "catalog.h"
#include "error_internal.h"
#include "store_connection.h"

namespace db {
namespace {

// Matches the dictionary's upper-case names exactly; any other spelling becomes Unknown rather
// than an error.
OraType typeFromName(const std::string& t) {
    if (t == "VARCHAR2")
        return OraType::Varchar2;
    if (t == "CHAR")
        return OraType::Char;
    if (t == "NUMBER")
        return OraType::Number;
    if (t == "DATE")
        return OraType::Date;
    if (t == "BLOB")
        return OraType::Blob;
    if (t == "CLOB")
        return OraType::Clob;
    if (t == "ROWID")
        return OraType::Rowid;
    return OraType::Unknown;
}

std::string text(const Value& v) {
    return v.kind() == ValueKind::Text ? v.text() : std::string();
}

// NULL and non-numbers become 0, so a caller for whom 0 and NULL differ must test for NULL itself,
// as load() does for the scale.
int number(const Value& v) {
    return v.isNumber() ? static_cast<int>(v.asInteger()) : 0;
}

// Splits at each comma without trimming: "A,B" gives A and B, and "A, B" would keep the blank in
// front of B. The order is kept, since constraintOnColumns compares it.
std::vector<std::string> splitColumns(const std::string& list) {
    std::vector<std::string> out;
    std::string current;
    for (char c : list) {
        if (c == ',') {
            out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last name has no comma after it and is added here. An empty list therefore gives no
    // columns instead of one with an empty name.
    if (!current.empty())
        out.push_back(current);
    return out;
}

// Shared by the two functions below, which must stay each other's inverse. With another suffix,
// names built with this one would no longer be recognised.
constexpr std::string_view kNullPartSuffix = "$NULLS";

}  // namespace

std::string nullPartIndexName(const std::string& owner, const std::string& constraint) {
    // Owner APP and constraint UK1 give "APP.UK1$NULLS".
    return owner + "." + constraint + std::string(kNullPartSuffix);
}

std::string constraintOfNullPartIndex(const std::string& index) {
    // An empty result means the index is not of this kind. Otherwise the owner stays in front:
    // "APP.UK1$NULLS" gives "APP.UK1".
    if (!index.ends_with(kNullPartSuffix))
        return {};
    return index.substr(0, index.size() - kNullPartSuffix.size());
}

// Compares the name exactly, so the caller brings it in the dictionary's case. The pointer leads
// into the table's own vector and lasts only as long as that is unchanged.
const CatalogColumn* CatalogTable::findColumn(const std::string& column) const {
    for (const auto& c : columns) {
        if (c.name == column)
            return &c;
    }
    return nullptr;
}

// Rebuilds everything from the dictionary. Objects come first because the column and constraint
// rows are attached to tables already in the map. Table pointers handed out earlier are invalid
// afterwards, since clearing the map destroys the tables.
void Catalog::load(StoreConnection& store) {
    tables_.clear();
    sequences_.clear();
    storeColumns_.clear();
    {
        for (const auto& q :
             store.run("SELECT OWNER, NAME, KIND, ON_COMMIT, DEFINITION FROM \"SYS.OBJECTS\"")
                 .rows) {
            auto table = std::make_unique<CatalogTable>();
            table->owner = text(q[0]);
            table->name = text(q[1]);
            std::string kind = text(q[2]);
            // Sequences get only a key in their own map, so a table lookup never finds one;
            // indexes are not kept at all.
            if (kind == "SEQUENCE") {
                sequences_[table->qualified()] = true;
                continue;
            }
            if (kind == "INDEX")
                continue;
            // Any kind other than VIEW and TEMPORARY counts as an ordinary table.
            table->kind = kind == "VIEW"        ? CatalogTable::Kind::View
                          : kind == "TEMPORARY" ? CatalogTable::Kind::Temporary
                                                : CatalogTable::Kind::Table;
            table->onCommitDelete = text(q[3]) == "DELETE";
            table->definition = text(q[4]);
            // The lookups build their keys as owner, dot, name, so qualified() has to give that
            // same form.
            std::string key = table->qualified();
            tables_[key] = std::move(table);
        }
    }
    {
        // Sorting by COLUMN_ID makes the order of appending the table's column order; nothing
        // sorts the columns later.
        for (const auto& q :
             store
                 .run("SELECT OWNER, TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, "
                      "DATA_PRECISION, DATA_SCALE, NULLABLE, DATA_DEFAULT FROM \"SYS.COLUMNS\" "
                      "ORDER BY OWNER, TABLE_NAME, COLUMN_ID")
                 .rows) {
            auto it = tables_.find(text(q[0]) + "." + text(q[1]));
            // Rows whose object did not become a table above are passed over.
            if (it == tables_.end())
                continue;
            CatalogTable& table = *it->second;
            CatalogColumn c;
            c.name = text(q[2]);
            c.info.name = c.name;
            c.info.type = typeFromName(text(q[3]));
            c.info.size = number(q[4]);
            c.info.precision = number(q[5]);
            // 0 is a real scale, so a missing one is marked with -1: a stored 0 stays 0, while
            // NULL gives -1.
            c.info.scale = q[6].isNull() ? -1 : number(q[6]);
            c.info.nullable = text(q[7]) != "N";
            c.defaultText = text(q[8]);
            // The id is the column's index in storeColumns_, so it must be taken before the
            // push_back below. The first column loaded gets 0, and the count runs on across
            // tables.
            c.storeId = static_cast<int>(storeColumns_.size());
            // Hides the connection parameter of the same name for the rest of the loop body.
            ColumnType store;
            store.type = c.info.type;
            store.size = c.info.size;
            store.precision = c.info.precision;
            store.scale = c.info.scale;
            // Each part is quoted on its own, as in "APP"."ORDERS"."ID".
            store.qualifiedName =
                "\"" + table.owner + "\".\"" + table.name + "\".\"" + c.name + "\"";
            storeColumns_.push_back(store);
            table.columns.push_back(std::move(c));
        }
    }
    {
        for (const auto& q :
             store
                 .run("SELECT OWNER, CONSTRAINT_NAME, TABLE_NAME, CONSTRAINT_TYPE, COLUMNS, "
                      "R_OWNER, R_TABLE_NAME FROM \"SYS.CONSTRAINTS\"")
                 .rows) {
            // The table is sought under the constraint's own owner; R_OWNER is used only for the
            // table it refers to.
            auto it = tables_.find(text(q[0]) + "." + text(q[2]));
            if (it == tables_.end())
                continue;
            CatalogConstraint c;
            c.name = text(q[1]);
            // Only the first letter is kept. The test for empty text must come first, because a
            // missing type has no letter to take; it counts as 'C'.
            c.type = text(q[3]).empty() ? 'C' : text(q[3])[0];
            c.columns = splitColumns(text(q[4]));
            c.refOwner = text(q[5]);
            c.refTable = text(q[6]);
            it->second->constraints.push_back(std::move(c));
        }
    }
}

// Looks at no privileges, so callers that answer for a user pass the result through visible()
// where that matters.
const CatalogTable* Catalog::find(const std::string& owner, const std::string& name) const {
    auto it = tables_.find(owner + "." + name);
    return it == tables_.end() ? nullptr : it->second.get();
}

// A two-part name is looked up directly. A single name is tried in the user's own schema, then as
// a unique match among the other schemas, and last in SYS.
const CatalogTable* Catalog::resolve(const std::vector<std::string>& parts,
                                     const std::string& user) const {
    if (parts.size() == 2)
        return visible(find(parts[0], parts[1]));
    if (parts.size() != 1)
        return nullptr;
    // The user's own table wins at once, without a privilege test, and hides tables of that name
    // elsewhere.
    if (const CatalogTable* own = find(user, parts[0]))
        return own;
    const CatalogTable* match = nullptr;
    for (const auto& [key, table] : tables_) {
        // Tables the session holds nothing on are skipped before counting, so they cannot make a
        // name ambiguous. SYS is left out because it is only the last resort below.
        if (table->name != parts[0] || table->owner == "SYS" || !visible(table.get()))
            continue;
        // A second visible match makes the name ambiguous, and it resolves to nothing. SYS is not
        // tried then, nor is one of the two picked by map order.
        if (match)
            return nullptr;
        match = table.get();
    }
    if (match)
        return match;
    return visible(find("SYS", parts[0]));
}

const CatalogTable* Catalog::visible(const CatalogTable* table) const {
    // Holding no privilege gives the same null as a missing table, so callers cannot tell the two
    // apart. Views are asked about as ObjectKind::Table too.
    if (!table || !rights_->held(table->owner, table->name, ObjectKind::Table))
        return nullptr;
    return table;
}

void Catalog::requirePrivileges(const CatalogTable& table, unsigned needed) const {
    // Every bit in needed must be held: with needed 3 and held 1 the masked value is 1, not 3, and
    // the call throws. A needed of 0 always passes.
    if ((rights_->held(table.owner, table.name, ObjectKind::Table) & needed) != needed)
        throw errors::oraError<1031>();
}

bool Catalog::hasSequence(const std::string& owner, const std::string& name) const {
    return sequences_.count(owner + "." + name) > 0;
}

bool Catalog::ownsObjects(const std::string& owner) const {
    // The dot keeps schema APP from matching the objects of APP2.
    const std::string prefix = owner + ".";
    auto inSchema = [&](const auto& entry) { return entry.first.starts_with(prefix); };
    return std::any_of(tables_.begin(), tables_.end(), inSchema) ||
           std::any_of(sequences_.begin(), sequences_.end(), inSchema);
}

// Follows resolve() for one- and two-part names, but has no separate SYS step: a sequence of SYS
// takes part in the search like that of any other schema.
std::optional<std::string> Catalog::resolveSequence(const std::vector<std::string>& parts,
                                                    const std::string& user) const {
    // SELECT is the one privilege a sequence takes: holding none hides it.
    auto usable = [&](const std::string& owner, const std::string& name) {
        return rights_->held(owner, name, ObjectKind::Sequence) != 0;
    };
    if (parts.size() == 2) {
        if (hasSequence(parts[0], parts[1]) && usable(parts[0], parts[1]))
            return parts[0] + "." + parts[1];
        return std::nullopt;
    }
    if (parts.size() != 1)
        return std::nullopt;
    if (hasSequence(user, parts[0]))
        return user + "." + parts[0];
    std::optional<std::string> match;
    std::string suffix = "." + parts[0];
    for (const auto& [key, present] : sequences_) {
        // For SEQ1 the suffix is ".SEQ1", 5 characters; the key "APP.SEQ1" has 8, so the
        // comparison starts at 3 and the owner is the first 3, APP. The size test keeps that
        // subtraction from wrapping round and requires a non-empty owner.
        if (key.size() > suffix.size() &&
            key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            usable(key.substr(0, key.size() - suffix.size()), parts[0])) {
            // Two usable sequences of the same name make it ambiguous, which gives no result
            // rather than an arbitrary one.
            if (match)
                return std::nullopt;
            match = key;
        }
    }
    return match;
}

std::vector<const CatalogTable*> Catalog::temporaryTables() const {
    // The catalog keeps ownership of the tables; the pointers last until the next load().
    std::vector<const CatalogTable*> out;
    for (const auto& [key, table] : tables_) {
        if (table->kind == CatalogTable::Kind::Temporary)
            out.push_back(table.get());
    }
    return out;
}

std::vector<const CatalogTable*> Catalog::referencing(const std::string& owner,
                                                      const std::string& name) const {
    std::vector<const CatalogTable*> out;
    for (const auto& [key, table] : tables_) {
        for (const auto& c : table->constraints) {
            if (c.type == 'R' && c.refOwner == owner && c.refTable == name) {
                out.push_back(table.get());
                // One matching foreign key is enough, so a table with several to the same target
                // is listed once. A table that refers to itself is listed as well.
                break;
            }
        }
    }
    return out;
}

const CatalogConstraint* Catalog::constraintOnColumns(
    const CatalogTable& table, const std::vector<std::string>& columns) const {
    for (const auto& c : table.constraints) {
        // The columns must agree in order as well as in name: a key on (A, B) is not found for (B,
        // A).
        if ((c.type == 'P' || c.type == 'U') && c.columns == columns)
            return &c;
    }
    return nullptr;
}

const CatalogTable* Catalog::findBySqliteName(const std::string& sqliteName) const {
    // The name is used as the map key unchanged, so it must already have the form OWNER.NAME. No
    // privileges are checked.
    auto it = tables_.find(sqliteName);
    return it == tables_.end() ? nullptr : it->second.get();
}

}  // namespace db
