/*
 * Runs the user rights statement and converts three of its columns into prohibition flags for
 * insert, update and delete.
 */
#include "framework/direitos.h"

#include "data/fields.h"
#include "framework/statements.h"
#include "shell/zevra_query.h"

namespace framework {

namespace {

// The value 1 forbids; NULL, 0 or 2 leaves the action allowed.
bool Proibido(const data::TQuery& query, const char* column) {
    const data::TField& field = query.FieldByName(column);
    return !field.IsNull() && field.AsFloat() == 1;
}

}  // namespace

Direitos LeDireitos() {
    auto query = shell::NewQuery(statements::DireitosDoUsuario);
    query->Open();
    return {Proibido(*query, "NO_INSERT"), Proibido(*query, "NO_UPDATE"),
            Proibido(*query, "NO_DELETE")};
}

}  // namespace framework
