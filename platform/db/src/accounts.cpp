// Accounts: one row per user and role with a random salt and the PBKDF2 hash of the
// password; checking a password recomputes the hash and compares in constant time. Users are
// numbered as the server numbers the accounts it did not make itself; SYS is 0.
#include "accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <vector>

#include "error_internal.h"
#include "store_connection.h"

namespace db {
namespace {

// The count is not stored beside the hashes, so changing it makes every password hashed with the
// old value fail to match.
constexpr int kIterations = 20000;
using Salt = std::array<unsigned char, 16>;
using Hash = std::array<unsigned char, 32>;

// The same password and salt give the same 32 bytes, which is what lets matches() check a password
// by deriving it again.
Hash derive(const std::string& password, const unsigned char* salt, int saltLength) {
    Hash hash{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, saltLength,
                          kIterations, EVP_sha256(), static_cast<int>(hash.size()),
                          hash.data()) != 1) {
        throw errors::internalError({"accounts", "password hashing failed"});
    }
    return hash;
}

// The dictionary's statements on the accounts; a failure is the engine's fault, not the
// caller's.
StoreRows run(StoreConnection& store, const std::string& sql, const std::vector<Value>& values) {
    // Only OraError is translated, keeping its message as the detail; other exceptions pass
    // through unchanged.
    try {
        return store.run(sql, values);
    } catch (const OraError& e) {
        throw errors::internalError({"accounts", e.what()});
    }
}

// Anything that is not text, NULL included, reads as the empty string.
std::string text(const Value& value) {
    return value.kind() == ValueKind::Text ? value.text() : std::string();
}

bool matches(const Value& salt, const Value& stored, const std::string& password) {
    // Without both blobs there is nothing to derive from. A row with no stored hash then accepts
    // just the empty password, and a hash without its salt accepts none.
    if (salt.kind() != ValueKind::Blob || stored.kind() != ValueKind::Blob)
        return password.empty() && stored.kind() != ValueKind::Blob;
    const Bytes& saltBytes = salt.bytes();
    const Bytes& storedBytes = stored.bytes();
    Hash hash = derive(password, saltBytes.data(), static_cast<int>(saltBytes.size()));
    // The sizes are compared first because CRYPTO_memcmp reads hash.size() bytes from both sides
    // and would run past a shorter stored value.
    return storedBytes.size() == hash.size() &&
           CRYPTO_memcmp(storedBytes.data(), hash.data(), hash.size()) == 0;
}

// The name, then the password's salt and hash: ?1, ?2 and ?3 of the statement storing them.
std::vector<Value> nameAndPassword(const std::string& name, const std::string& password) {
    if (name.find('\0') != std::string::npos)
        throw errors::oraError<911>(": a user or role name holds a NUL character");
    // A new salt is drawn on each call, so storing the same password twice, or for two accounts,
    // gives different hashes.
    Salt salt{};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
        throw errors::internalError({"accounts", "no random salt"});
    }
    Hash hash = derive(password, salt.data(), static_cast<int>(salt.size()));
    return {name, Value::blob(Bytes(salt.begin(), salt.end())),
            Value::blob(Bytes(hash.begin(), hash.end()))};
}

}  // namespace

std::optional<std::int64_t> verifyLogin(StoreConnection& store, const std::string& user,
                                        const std::string& password) {
    // Accounts kept without a hash are filtered out here, so they look like unknown names. The
    // caller gets nullopt for those and for a wrong password alike, and cannot tell which it was.
    const StoreRows found = run(store,
                                "SELECT SALT, PASSWORD_HASH, USER_ID FROM \"SYS.USERS\" "
                                "WHERE USERNAME = ?1 AND PASSWORD_HASH IS NOT NULL",
                                {user});
    if (found.rows.empty()) {
        derive(password, reinterpret_cast<const unsigned char*>("x"), 1);  // same cost either way
        return std::nullopt;
    }
    const std::vector<Value>& row = found.rows.front();
    if (!matches(row[0], row[1], password))
        return std::nullopt;
    return row[2].asInteger();
}

void storeUser(StoreConnection& store, const std::string& user, const std::string& password,
               double now) {
    // Refused before anything is written, so SYS never gets a row or a password through this path.
    if (user == "SYS")
        throw errors::oraError<1920>(user);
    // On the server the password is the role's, which the server checks: none is kept here.
    const std::vector<Value> stored = store.isServer() ? std::vector<Value>{user, Value(), Value()}
                                                       : nameAndPassword(user, password);
    // The number is one above the highest, but at least ?5, which is 100. On an empty table MAX is
    // NULL, the comparison is not true and ELSE gives 100; a highest number of 100 gives 101. The
    // "WHERE true" is needed by SQLite, which would otherwise read ON CONFLICT after a SELECT as a
    // join's ON. The conflict branch sets only the salt and hash, so an existing account keeps its
    // USER_ID and CREATED.
    run(store,
        "INSERT INTO \"SYS.USERS\" (USERNAME, SALT, PASSWORD_HASH, USER_ID, CREATED) "
        "SELECT ?1, ?2, ?3, CASE WHEN MAX(USER_ID) + 1 > ?5 THEN MAX(USER_ID) + 1 ELSE ?5 END, ?4 "
        "FROM \"SYS.USERS\" WHERE true "
        "ON CONFLICT (USERNAME) DO UPDATE SET SALT = excluded.SALT, "
        "PASSWORD_HASH = excluded.PASSWORD_HASH",
        {stored[0], stored[1], stored[2], Value::date(now), Value(kFirstAccountNumber)});
}

void storeRole(StoreConnection& store, const std::string& role, const std::string& password) {
    // An empty password is salted and hashed like any other, so checkRole matches it through the
    // hash too. The values are positional: the table's columns must stay in the order role, salt,
    // hash.
    run(store,
        "INSERT INTO \"SYS.ROLES\" VALUES (?1, ?2, ?3) ON CONFLICT (ROLE) DO UPDATE SET "
        "SALT = excluded.SALT, PASSWORD_HASH = excluded.PASSWORD_HASH",
        nameAndPassword(role, password));
}

void storeGrant(StoreConnection& store, const std::string& role, const std::string& user) {
    // Looked up first so that an unknown role raises an error instead of leaving a grant row that
    // names nothing.
    if (run(store, "SELECT 1 FROM \"SYS.ROLES\" WHERE ROLE = ?1", {role}).rows.empty())
        throw errors::oraError<1919>(role);
    // The row holds the grantee first and the role second, the reverse of this function's
    // parameters.
    run(store, "INSERT INTO \"SYS.ROLE_GRANTS\" VALUES (?1, ?2) ON CONFLICT DO NOTHING",
        {user, role});
}

bool accountExists(StoreConnection& store, const std::string& name) {
    // Only whether a row comes back matters, so UNION ALL does without removing duplicates.
    return !run(store,
                "SELECT 1 FROM \"SYS.USERS\" WHERE USERNAME = ?1 "
                "UNION ALL SELECT 1 FROM \"SYS.ROLES\" WHERE ROLE = ?1",
                {name})
                .rows.empty();
}

void storeObjectGrant(StoreConnection& store, const std::string& grantee,
                      const ObjectGrant& grant) {
    run(store,
        // A schema privilege's name is the empty text, which a bound value cannot be.
        "INSERT INTO \"SYS.OBJECT_GRANTS\" VALUES (?1, ?2, COALESCE(?3, ''), ?4) "
        "ON CONFLICT DO NOTHING",
        {grantee, grant.owner, grant.name, grant.privilege});
}

std::vector<ObjectGrant> objectGrants(StoreConnection& store,
                                      const std::vector<std::string>& grantees) {
    // One query per grantee, appended in the order given. Nothing is merged: a privilege held both
    // directly and through a role appears twice, and an empty list of grantees gives an empty
    // result.
    std::vector<ObjectGrant> grants;
    for (const std::string& grantee : grantees) {
        const StoreRows found = run(
            store, "SELECT OWNER, NAME, PRIVILEGE FROM \"SYS.OBJECT_GRANTS\" WHERE GRANTEE = ?1",
            {grantee});
        for (const std::vector<Value>& row : found.rows)
            grants.push_back({text(row[0]), text(row[1]), text(row[2])});
    }
    return grants;
}

bool checkRole(StoreConnection& store, const std::string& user, const std::string& role,
               const std::string& password, bool owner) {
    // One query fetches both the role's password data and whether the user holds it; EXISTS is
    // turned into 1 or 0 so that a missing grant still returns the role's row.
    const StoreRows found =
        run(store,
            "SELECT R.SALT, R.PASSWORD_HASH, CASE WHEN EXISTS (SELECT 1 FROM \"SYS.ROLE_GRANTS\" G "
            "WHERE G.GRANTEE = ?1 AND G.ROLE = R.ROLE) THEN 1 ELSE 0 END "
            "FROM \"SYS.ROLES\" R WHERE R.ROLE = ?2",
            {user, role});
    if (found.rows.empty())
        throw errors::oraError<1924>(role);
    const std::vector<Value>& row = found.rows.front();
    // Being the owner replaces the grant, not the password, which is still compared below.
    const bool granted = owner || row[2].asInteger() != 0;
    // Raises the same error as a role that does not exist, so the caller cannot tell the two
    // apart. A wrong password is not an error here but a false result.
    if (!granted)
        throw errors::oraError<1924>(role);
    return matches(row[0], row[1], password);
}

}  // namespace db
