// The dictionary view SYS.DBA_ROLE_GRANTEES: one row per role granted to an account, with the
// account's number, so that a schema can list the accounts of a role without reaching the
// accounts table, which holds the password hashes. The number is the account's row number in
// "SYS.USERS": the first account created is 1. A grant of ZEVRA_USER to ANA reads
// (ANA, 1, ZEVRA_USER).
#include "dictionary.h"

namespace db {

const char* roleGrantsViewDdl() {
    return R"(
CREATE VIEW "SYS.DBA_ROLE_GRANTEES" ("GRANTEE", "GRANTEE_ID", "GRANTED_ROLE") AS
  SELECT G.GRANTEE, U.rowid, G.ROLE
    FROM "SYS.ROLE_GRANTS" G JOIN "SYS.USERS" U ON U.USERNAME = G.GRANTEE;
INSERT INTO "SYS.OBJECTS" VALUES ('SYS', 'DBA_ROLE_GRANTEES', 'VIEW', NULL, NULL);
INSERT INTO "SYS.COLUMNS" VALUES ('SYS', 'DBA_ROLE_GRANTEES', 1, 'GRANTEE', 'VARCHAR2', 128, NULL, NULL, 'N', NULL);
INSERT INTO "SYS.COLUMNS" VALUES ('SYS', 'DBA_ROLE_GRANTEES', 2, 'GRANTEE_ID', 'NUMBER', 22, NULL, NULL, 'N', NULL);
INSERT INTO "SYS.COLUMNS" VALUES ('SYS', 'DBA_ROLE_GRANTEES', 3, 'GRANTED_ROLE', 'VARCHAR2', 128, NULL, NULL, 'N', NULL);
)";
}

}  // namespace db
