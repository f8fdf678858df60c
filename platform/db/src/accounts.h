// The database's accounts and roles. Passwords are kept only as salted PBKDF2-SHA256 hashes.
#pragma once

#include <string>

struct sqlite3;

namespace db {

bool verifyLogin(sqlite3* db, const std::string& user, const std::string& password);
void storeUser(sqlite3* db, const std::string& user, const std::string& password);
void storeRole(sqlite3* db, const std::string& role, const std::string& password);
void storeGrant(sqlite3* db, const std::string& role, const std::string& user);
// The role exists, is granted to the user (the owner holds every role) and the password fits.
bool checkRole(sqlite3* db, const std::string& user, const std::string& role,
               const std::string& password, bool owner);

}  // namespace db
