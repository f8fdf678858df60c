/*
 * Asks the database session in one query whether inserting, updating and deleting are denied, and
 * hands back the three answers together.
 */
#include "framework/direitos.h"

#include "data/fields.h"
#include "shell/zevra_query.h"

namespace framework {

namespace {

constexpr const char* kDireitosSql =
    "SELECT NVL(zevra.pkg_zevra.get_NO_INSERT,0) NO_INSERT, "
    "NVL(zevra.pkg_zevra.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(zevra.pkg_zevra.get_NO_DELETE,0) NO_DELETE from DUAL";

// Exactly 1 forbids; null, 0 or another number does not.
bool Proibido(const data::TQuery& query, const char* column) {
    const data::TField& field = query.FieldByName(column);
    return !field.IsNull() && field.AsFloat() == 1;
}

}  // namespace

Direitos LeDireitos() {
    auto query = shell::NewQuery(kDireitosSql);
    query->Open();
    // Filled by position: insert, update, delete.
    return {Proibido(*query, "NO_INSERT"), Proibido(*query, "NO_UPDATE"),
            Proibido(*query, "NO_DELETE")};
}

}  // namespace framework
