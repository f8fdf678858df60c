// Accounts: one row per user and role with a random salt and the PBKDF2 hash of the
// password; checking a password recomputes the hash and compares in constant time. Users are
// numbered as the server numbers the accounts it did not make itself; SYS is 0.
#include "accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <array>
#include <vector>

#include "error_internal.h"

namespace db {
namespace {

constexpr int kIterations = 20000;
using Salt = std::array<unsigned char, 16>;
using Hash = std::array<unsigned char, 32>;

Hash derive(const std::string& password, const unsigned char* salt, int saltLength) {
    Hash hash{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, saltLength,
                          kIterations, EVP_sha256(), static_cast<int>(hash.size()),
                          hash.data()) != 1) {
        throw errors::internalError({"accounts", "password hashing failed"});
    }
    return hash;
}

class Stmt {
  public:
    Stmt(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
            fail();
    }
    ~Stmt() { sqlite3_finalize(st_); }
    // The whole name, NUL bytes included: "ANA\0X" is no other name for ANA.
    Stmt& text(int i, const std::string& v) {
        return checked(
            sqlite3_bind_text64(st_, i, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }
    Stmt& blob(int i, const unsigned char* p, int n) {
        return checked(sqlite3_bind_blob(st_, i, p, n, SQLITE_TRANSIENT));
    }
    Stmt& real(int i, double v) { return checked(sqlite3_bind_double(st_, i, v)); }
    Stmt& integer(int i, int v) { return checked(sqlite3_bind_int(st_, i, v)); }
    bool row() {
        int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }
    sqlite3_stmt* get() const { return st_; }

  private:
    [[noreturn]] void fail() { throw errors::internalError({"accounts", sqlite3_errmsg(db_)}); }
    Stmt& checked(int rc) {
        if (rc != SQLITE_OK)
            fail();
        return *this;
    }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

bool matches(sqlite3_stmt* st, int saltColumn, int hashColumn, const std::string& password) {
    const auto* salt = static_cast<const unsigned char*>(sqlite3_column_blob(st, saltColumn));
    int saltLength = sqlite3_column_bytes(st, saltColumn);
    const auto* stored = static_cast<const unsigned char*>(sqlite3_column_blob(st, hashColumn));
    int storedLength = sqlite3_column_bytes(st, hashColumn);
    if (!salt || !stored)
        return password.empty() && !stored;
    Hash hash = derive(password, salt, saltLength);
    return storedLength == static_cast<int>(hash.size()) &&
           CRYPTO_memcmp(stored, hash.data(), hash.size()) == 0;
}

std::string columnText(sqlite3_stmt* st, int column) {
    const unsigned char* text = sqlite3_column_text(st, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

// Binds the name as ?1 and the password's salt and hash as ?2 and ?3, then runs the statement.
void store(Stmt& st, const std::string& name, const std::string& password) {
    if (name.find('\0') != std::string::npos)
        throw errors::oraError<911>(": a user or role name holds a NUL character");
    Salt salt{};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
        throw errors::internalError({"accounts", "no random salt"});
    }
    Hash hash = derive(password, salt.data(), static_cast<int>(salt.size()));
    st.text(1, name)
        .blob(2, salt.data(), static_cast<int>(salt.size()))
        .blob(3, hash.data(), static_cast<int>(hash.size()));
    st.row();
}

}  // namespace

std::optional<std::int64_t> verifyLogin(sqlite3* db, const std::string& user,
                                        const std::string& password) {
    Stmt st(db,
            "SELECT SALT, PASSWORD_HASH, USER_ID FROM \"SYS.USERS\" "
            "WHERE USERNAME = ?1 AND PASSWORD_HASH IS NOT NULL");
    st.text(1, user);
    if (!st.row()) {
        derive(password, reinterpret_cast<const unsigned char*>("x"), 1);  // same cost either way
        return std::nullopt;
    }
    if (!matches(st.get(), 0, 1, password))
        return std::nullopt;
    return sqlite3_column_int64(st.get(), 2);
}

void storeUser(sqlite3* db, const std::string& user, const std::string& password, double now) {
    if (user == "SYS")
        throw errors::oraError<1920>(user);
    Stmt st(db,
            "INSERT INTO \"SYS.USERS\" (USERNAME, SALT, PASSWORD_HASH, USER_ID, CREATED) "
            "SELECT ?1, ?2, ?3, max(MAX(USER_ID) + 1, ?5), ?4 FROM \"SYS.USERS\" WHERE true "
            "ON CONFLICT (USERNAME) DO UPDATE SET SALT = excluded.SALT, "
            "PASSWORD_HASH = excluded.PASSWORD_HASH");
    st.real(4, now).integer(5, kFirstAccountNumber);
    store(st, user, password);
}

void storeRole(sqlite3* db, const std::string& role, const std::string& password) {
    Stmt st(db, "INSERT OR REPLACE INTO \"SYS.ROLES\" VALUES (?1, ?2, ?3)");
    store(st, role, password);
}

void storeGrant(sqlite3* db, const std::string& role, const std::string& user) {
    {
        Stmt exists(db, "SELECT 1 FROM \"SYS.ROLES\" WHERE ROLE = ?1");
        exists.text(1, role);
        if (!exists.row())
            throw errors::oraError<1919>(role);
    }
    Stmt st(db, "INSERT OR IGNORE INTO \"SYS.ROLE_GRANTS\" VALUES (?1, ?2)");
    st.text(1, user).text(2, role);
    st.row();
}

bool accountExists(sqlite3* db, const std::string& name) {
    Stmt st(db,
            "SELECT 1 FROM \"SYS.USERS\" WHERE USERNAME = ?1 "
            "UNION ALL SELECT 1 FROM \"SYS.ROLES\" WHERE ROLE = ?1");
    st.text(1, name);
    return st.row();
}

void storeObjectGrant(sqlite3* db, const std::string& grantee, const ObjectGrant& grant) {
    Stmt st(db, "INSERT OR IGNORE INTO \"SYS.OBJECT_GRANTS\" VALUES (?1, ?2, ?3, ?4)");
    st.text(1, grantee).text(2, grant.owner).text(3, grant.name).text(4, grant.privilege);
    st.row();
}

std::vector<ObjectGrant> objectGrants(sqlite3* db, const std::vector<std::string>& grantees) {
    std::vector<ObjectGrant> grants;
    Stmt st(db, "SELECT OWNER, NAME, PRIVILEGE FROM \"SYS.OBJECT_GRANTS\" WHERE GRANTEE = ?1");
    for (const std::string& grantee : grantees) {
        sqlite3_reset(st.get());
        st.text(1, grantee);
        while (st.row()) {
            grants.push_back(
                {columnText(st.get(), 0), columnText(st.get(), 1), columnText(st.get(), 2)});
        }
    }
    return grants;
}

bool checkRole(sqlite3* db, const std::string& user, const std::string& role,
               const std::string& password, bool owner) {
    Stmt st(db,
            "SELECT R.SALT, R.PASSWORD_HASH, "
            "EXISTS (SELECT 1 FROM \"SYS.ROLE_GRANTS\" G WHERE G.GRANTEE = ?1 AND G.ROLE = R.ROLE) "
            "FROM \"SYS.ROLES\" R WHERE R.ROLE = ?2");
    st.text(1, user).text(2, role);
    if (!st.row())
        throw errors::oraError<1924>(role);
    bool granted = owner || sqlite3_column_int(st.get(), 2) != 0;
    if (!granted)
        throw errors::oraError<1924>(role);
    return matches(st.get(), 0, 1, password);
}

}  // namespace db
