// The dictionary tables. Names carry the SYS schema like every other table of the file. The
// server's views of the accounts (ALL_USERS, USER_USERS, DBA_USERS) are SQLite views over
// "SYS.USERS", recorded in the dictionary as views of SYS, so that a query reads them as any
// other view: SELECT USERNAME FROM ALL_USERS answers SYS and every account made since. DUAL,
// ALL_USERS and USER_USERS are granted to PUBLIC; DBA_USERS is the owner's.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "accounts.h"
#include "dictionary.h"
#include "error_internal.h"
#include "privileges.h"
#include "store_connection.h"

namespace db {
namespace {

// Runs each statement of the text, binding the values to ?1, ?2, ... of every one of them.
// The texts hold no ';' of their own.
void run(StoreConnection& store, const std::string& sql, const std::vector<Value>& values = {}) {
    std::size_t start = 0;
    while (start < sql.size()) {
        std::size_t end = sql.find(';', start);
        if (end == std::string::npos)
            end = sql.size();
        const std::string statement = sql.substr(start, end - start);
        if (statement.find_first_not_of(" \n") != std::string::npos) {
            try {
                store.run(statement, values);
            } catch (const OraError& e) {
                throw errors::internalError({"dictionary", e.what()});
            }
        }
        start = end + 1;
    }
}

// The words of the dictionary's tables that the stores spell differently: a blob, and the
// date an account was made (a day number on the file).
std::string blobType(const StoreConnection& store) {
    return store.isServer() ? "bytea" : "BLOB";
}

std::string dateType(const StoreConnection& store) {
    return store.isServer() ? "timestamp(0)" : "REAL";
}

void grantReadingToAll(StoreConnection& db, const std::string& object) {
    run(db,
        "INSERT INTO \"SYS.OBJECT_GRANTS\" VALUES (?1, 'SYS', ?2, 'SELECT') ON CONFLICT DO NOTHING",
        {kPublic, object});
}

struct ViewColumn {
    const char* name;
    const char* type;   // VARCHAR2 (of 30 characters unless said), NUMBER or DATE
    const char* value;  // over "SYS.USERS"
    int length = 30;
    bool nullable = false;
};

// The engine locks no account and keeps no tablespaces: every account shows as the server
// shows an open one.
const ViewColumn kUsername{"USERNAME", "VARCHAR2", "USERNAME", 128};
const ViewColumn kUserId{"USER_ID", "NUMBER", "USER_ID"};
const ViewColumn kCreated{"CREATED", "DATE", "CREATED"};
const std::vector<ViewColumn> kAccountColumns = {
    kUsername,
    kUserId,
    {"ACCOUNT_STATUS", "VARCHAR2", "'OPEN'", 32},
    {"LOCK_DATE", "DATE", "NULL", 0, true},
    {"EXPIRY_DATE", "DATE", "NULL", 0, true},
    {"DEFAULT_TABLESPACE", "VARCHAR2", "CASE USER_ID WHEN 0 THEN 'SYSTEM' ELSE 'USERS' END"},
    {"TEMPORARY_TABLESPACE", "VARCHAR2", "'TEMP'"},
    kCreated,
};

struct View {
    const char* name;
    std::vector<ViewColumn> columns;
    const char* where = "";
    bool readByAll = true;  // granted to PUBLIC, as the server grants ALL_USERS but not DBA_USERS
    const char* from = "\"SYS.USERS\"";
};

std::vector<View> accountViews() {
    std::vector<ViewColumn> dba = kAccountColumns;
    dba.push_back({"PROFILE", "VARCHAR2", "'DEFAULT'", 128});
    return {
        {"ALL_USERS", {kUsername, kUserId, kCreated}},
        {"USER_USERS", kAccountColumns, " WHERE USERNAME = ora_user()"},
        {"DBA_USERS", dba, "", false},
        // The accounts of each role by name and number, so that a schema can list a role's
        // accounts without reaching the accounts table and its password hashes.
        {"DBA_ROLE_GRANTEES",
         {{"GRANTEE", "VARCHAR2", "G.GRANTEE", 128},
          {"GRANTEE_ID", "NUMBER", "U.USER_ID"},
          {"GRANTED_ROLE", "VARCHAR2", "G.ROLE", 128}},
         "",
         false,
         "\"SYS.ROLE_GRANTS\" G JOIN \"SYS.USERS\" U ON U.USERNAME = G.GRANTEE"},
    };
}

// One row per privilege; NAME is empty for a schema privilege, which PRIVILEGE names.
constexpr const char* kObjectGrantsTable = R"(
CREATE TABLE "SYS.OBJECT_GRANTS" (GRANTEE TEXT NOT NULL, OWNER TEXT NOT NULL, NAME TEXT NOT NULL,
  PRIVILEGE TEXT NOT NULL, PRIMARY KEY (GRANTEE, OWNER, NAME, PRIVILEGE));
)";

void createView(StoreConnection& db, const View& view) {
    std::string names, values;
    for (const ViewColumn& c : view.columns) {
        // Quoted, as the translated statements name them: the server folds a bare name.
        names += std::string(names.empty() ? "" : ", ") + "\"" + c.name + "\"";
        values += std::string(values.empty() ? "" : ", ") + c.value;
    }
    run(db, "CREATE VIEW \"SYS." + std::string(view.name) + "\" (" + names + ") AS SELECT " +
                values + " FROM " + view.from + view.where);
    run(db, "INSERT INTO \"SYS.OBJECTS\" VALUES ('SYS', ?1, 'VIEW', NULL, NULL)", {view.name});
    if (view.readByAll)
        grantReadingToAll(db, view.name);
    int id = 0;
    for (const ViewColumn& c : view.columns) {
        const std::string type = c.type;
        const bool number = type == "NUMBER";
        const int length = type == "VARCHAR2" ? c.length : number ? 22 : 7;
        run(db,
            "INSERT INTO \"SYS.COLUMNS\" VALUES ('SYS', ?1, ?2, ?3, ?4, ?5, NULL, ?6, ?7, NULL)",
            {view.name, ++id, c.name, type, length, number ? Value(0) : Value(),
             c.nullable ? "Y" : "N"});
    }
}

std::string usersTable(const StoreConnection& store) {
    return "CREATE TABLE \"SYS.USERS\" (USERNAME TEXT PRIMARY KEY, SALT " + blobType(store) +
           ", PASSWORD_HASH " + blobType(store) + ", USER_ID INTEGER NOT NULL UNIQUE, CREATED " +
           dateType(store) +
           " NOT NULL); INSERT INTO \"SYS.USERS\" VALUES ('SYS', NULL, NULL, 0, ?1)";
}

void createAccounts(StoreConnection& db, double now) {
    run(db, usersTable(db), {Value::date(now)});
    for (const View& view : accountViews())
        createView(db, view);
}

// Whether the statement compiles: the dictionary has the table and columns it reads.
bool compiles(StoreConnection& store, const char* sql) {
    sqlite3_stmt* st = nullptr;
    const bool has = sqlite3_prepare_v2(store.sqlite(), sql, -1, &st, nullptr) == SQLITE_OK;
    sqlite3_finalize(st);
    return has;
}

bool hasAccountNumbers(StoreConnection& db) {
    return compiles(db, "SELECT USER_ID FROM \"SYS.USERS\"");
}

bool hasObjectGrants(StoreConnection& db) {
    return compiles(db, "SELECT 1 FROM \"SYS.OBJECT_GRANTS\"");
}

void numberAccounts(StoreConnection& db, double now) {
    run(db, "ALTER TABLE \"SYS.USERS\" RENAME TO \"SYS.USERS_BEFORE\"");
    createAccounts(db, now);
    run(db,
        "INSERT INTO \"SYS.USERS\" SELECT USERNAME, SALT, PASSWORD_HASH, "
        "?2 - 1 + row_number() OVER (ORDER BY rowid), ?1 FROM \"SYS.USERS_BEFORE\" "
        "WHERE USERNAME <> 'SYS'; DROP TABLE \"SYS.USERS_BEFORE\"",
        {Value::date(now), kFirstAccountNumber});
}

// Before privileges every account reached everything: SYS's objects stay readable by all, and
// the roles, which the modules enable, keep every schema.
void grantWhatEveryAccountReached(StoreConnection& db) {
    run(db, kObjectGrantsTable);
    run(db,
        "INSERT INTO \"SYS.OBJECT_GRANTS\" SELECT ?1, OWNER, NAME, 'SELECT' FROM \"SYS.OBJECTS\" "
        "WHERE OWNER = 'SYS' AND KIND IN ('TABLE', 'VIEW')",
        {kPublic});
    for (const SchemaPrivilege& privilege : schemaPrivileges()) {
        run(db,
            "INSERT INTO \"SYS.OBJECT_GRANTS\" SELECT ROLE, OWNER, '', ?1 FROM \"SYS.ROLES\", "
            "(SELECT DISTINCT OWNER FROM \"SYS.OBJECTS\" WHERE OWNER <> 'SYS')",
            {std::string(privilege.name)});
    }
}

}  // namespace

void upgradeDictionary(StoreConnection& db, double now) {
    if (hasAccountNumbers(db) && hasObjectGrants(db))
        return;
    run(db, "BEGIN IMMEDIATE");
    try {
        // Another session may have upgraded it meanwhile. The views that numbering makes are
        // granted as they are made.
        if (!hasObjectGrants(db))
            grantWhatEveryAccountReached(db);
        if (!hasAccountNumbers(db))
            numberAccounts(db, now);
        run(db, "COMMIT");
    } catch (...) {
        db.execute("ROLLBACK");
        throw;
    }
}

void createDictionary(StoreConnection& db, double now) {
    const std::string roles = "CREATE TABLE \"SYS.ROLES\" (ROLE TEXT PRIMARY KEY, SALT " +
                              blobType(db) + ", PASSWORD_HASH " + blobType(db) + ")";
    static const char* const ddl = R"(
CREATE TABLE "SYS.OBJECTS" (OWNER TEXT NOT NULL, NAME TEXT NOT NULL, KIND TEXT NOT NULL,
  ON_COMMIT TEXT, DEFINITION TEXT, PRIMARY KEY (OWNER, NAME));
CREATE TABLE "SYS.COLUMNS" (OWNER TEXT NOT NULL, TABLE_NAME TEXT NOT NULL,
  COLUMN_ID INTEGER NOT NULL, COLUMN_NAME TEXT NOT NULL, DATA_TYPE TEXT NOT NULL,
  DATA_LENGTH INTEGER, DATA_PRECISION INTEGER, DATA_SCALE INTEGER, NULLABLE TEXT,
  DATA_DEFAULT TEXT, PRIMARY KEY (OWNER, TABLE_NAME, COLUMN_ID));
CREATE TABLE "SYS.CONSTRAINTS" (OWNER TEXT NOT NULL, CONSTRAINT_NAME TEXT NOT NULL,
  TABLE_NAME TEXT NOT NULL, CONSTRAINT_TYPE TEXT NOT NULL, COLUMNS TEXT,
  R_OWNER TEXT, R_TABLE_NAME TEXT, PRIMARY KEY (OWNER, CONSTRAINT_NAME));
CREATE TABLE "SYS.SEQUENCES" (OWNER TEXT NOT NULL, SEQUENCE_NAME TEXT NOT NULL,
  NEXT_VALUE NUMERIC NOT NULL, INCREMENT_BY NUMERIC NOT NULL, MIN_VALUE NUMERIC,
  MAX_VALUE NUMERIC, CYCLE_FLAG TEXT, PRIMARY KEY (OWNER, SEQUENCE_NAME));
)";
    static const char* const grants = R"(
CREATE TABLE "SYS.ROLE_GRANTS" (GRANTEE TEXT NOT NULL, ROLE TEXT NOT NULL, PRIMARY KEY (GRANTEE, ROLE));
CREATE TABLE "SYS.DUAL" ("DUMMY" TEXT);
INSERT INTO "SYS.DUAL" VALUES ('X');
INSERT INTO "SYS.OBJECTS" VALUES ('SYS', 'DUAL', 'TABLE', NULL, NULL);
INSERT INTO "SYS.COLUMNS" VALUES ('SYS', 'DUAL', 1, 'DUMMY', 'VARCHAR2', 1, NULL, NULL, 'Y', NULL);
)";
    run(db, ddl);
    run(db, roles);
    run(db, grants);
    run(db, kObjectGrantsTable);
    grantReadingToAll(db, "DUAL");
    createAccounts(db, now);
}

}  // namespace db
