// A schema object's name as a DDL statement gives it: OWNER.NAME, or NAME in the user's own
// schema; the file keeps it as one SQLite identifier, the server in the owner's schema.
#pragma once

#include <string>

#include "ast.h"
#include "error_internal.h"
#include "translate_internal.h"

namespace db {

struct OwnedName {
    std::string owner;
    std::string name;
    std::string sqlite() const { return quoteIdentifier(owner + "." + name); }
    std::string server() const { return quoteIdentifier(owner) + "." + quoteIdentifier(name); }
};

inline OwnedName owned(const sql::Name& name, const std::string& user) {
    if (name.parts.size() == 2)
        return {name.parts[0], name.parts[1]};
    if (name.parts.size() == 1)
        return {user, name.parts[0]};
    throw errors::oraError<903>();
}

}  // namespace db
