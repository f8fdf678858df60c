// The database's accounts and roles and what is granted to them. Passwords are kept only as
// salted PBKDF2-SHA256 hashes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace db {

class StoreConnection;

// The first number of an account the engine makes: the server numbers its own below it.
constexpr int kFirstAccountNumber = 100;

// The account's number (USER_ID) when the password fits. SYS, the owner, has no password and
// never logs in this way.
std::optional<std::int64_t> verifyLogin(StoreConnection& store, const std::string& user,
                                        const std::string& password);
// A new account gets the next number and its creation time (a day number); an account that
// exists keeps both and takes the new password.
void storeUser(StoreConnection& store, const std::string& user, const std::string& password,
               double now);
void storeRole(StoreConnection& store, const std::string& role, const std::string& password);
void storeGrant(StoreConnection& store, const std::string& role, const std::string& user);
// A user or a role of that name exists.
bool accountExists(StoreConnection& store, const std::string& name);
// An object privilege: on OWNER.NAME, or on every object of the schema when the name is
// empty ("SELECT ANY TABLE").
struct ObjectGrant {
    std::string owner;
    std::string name;
    std::string privilege;
};
void storeObjectGrant(StoreConnection& store, const std::string& grantee, const ObjectGrant& grant);
// The object privileges granted to any of the grantees.
std::vector<ObjectGrant> objectGrants(StoreConnection& store,
                                      const std::vector<std::string>& grantees);
// The role exists, is granted to the user (the owner holds every role) and the password fits.
bool checkRole(StoreConnection& store, const std::string& user, const std::string& role,
               const std::string& password, bool owner);

}  // namespace db
