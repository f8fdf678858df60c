// The server store's DDL: the PostgreSQL statements that make on the server what a parsed
// CREATE TABLE, INDEX, SEQUENCE or VIEW, DROP, ALTER TABLE ... ADD or TRUNCATE declares, each
// owner's objects in a schema of its name. The types are the server's own, so that other
// tools read the data as it is:
//   CREATE TABLE ZEVRA.ITEM (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40) NOT NULL, DT DATE)
//   -> CREATE TABLE "ZEVRA"."ITEM" ("ID" numeric(10,0) NOT NULL CONSTRAINT "SYS_C000001"
//      PRIMARY KEY, "NOME" varchar(40) COLLATE "C" NOT NULL, "DT" timestamp(0))
// Recording the objects in the engine's dictionary is the caller's, as on the file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ast.h"
#include "catalog.h"

namespace db::server {

// Names an unnamed constraint, as the file store names it (SYS_C000001, ...). Asked in the
// order the file asks: per column its primary key, unique key, reference and check, then the
// table's constraints.
using ConstraintNamer = std::function<std::string()>;

std::string createSchemaSql(const std::string& owner);

// The statements, in order. A global temporary table gives the CREATE TEMPORARY TABLE that
// each session runs for its own copy (ON COMMIT PRESERVE ROWS or DELETE ROWS), without the
// references to other tables, which the server allows a temporary table only to its kind; an
// index on one gives none, since the copies are made without. One-part names are the user's.
// CREATE TABLE ... AS SELECT is the caller's, as declared columns and an INSERT ... SELECT
// (ORA-00900 here); other statements are not DDL of the server store: ORA-00900.
std::vector<std::string> serverDdl(const sql::Statement& statement, const Catalog& catalog,
                                   const std::string& user, const ConstraintNamer& newName);

}  // namespace db::server
