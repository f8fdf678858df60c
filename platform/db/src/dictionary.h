// The engine's own tables inside every database file: the dictionary of Oracle objects,
// the accounts and roles with the server's views of the accounts, the object privileges
// granted to them, and DUAL.
#pragma once

namespace db {

class StoreConnection;

// Creates the dictionary in a new, empty database file; now (a day number) is when SYS was
// made.
void createDictionary(StoreConnection& store, double now);
// A file made before the accounts were numbered gets the numbers (SYS 0, the accounts from
// 100 on in the order they were made, all dated now) and the views of the accounts; one made
// before object privileges gets their table, and each role every schema privilege on each
// schema that owns objects.
void upgradeDictionary(StoreConnection& store, double now);

}  // namespace db
