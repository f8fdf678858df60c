// The engine's own tables inside every database file: the dictionary of Oracle objects,
// the accounts and roles, and DUAL.
#pragma once

struct sqlite3;

namespace db {

// Creates the dictionary in a new, empty database file.
void createDictionary(sqlite3* db);

// The DDL of the view of the roles granted to accounts (dictionary_role_grants.cpp).
const char* roleGrantsViewDdl();

}  // namespace db
