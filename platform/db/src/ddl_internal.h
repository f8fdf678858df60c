// The pieces of DDL that its files share. One design decision: a table is made in one place,
// createTable of declared columns, which the other DDL calls with columns it writes out
// itself: "CREATE TABLE C AS SELECT ID FROM T" calls it with (ID NUMBER(5) NOT NULL) when
// T.ID is so declared.
#pragma once

#include <string>

#include "ast.h"

namespace db {

class SessionImpl;

// CREATE TABLE of declared columns: the SQLite table, its constraints and its dictionary rows.
// Answers the table's SQLite name, quoted.
std::string createTable(SessionImpl& session, const sql::CreateTable& table);
// CREATE TABLE ... AS SELECT.
void createTableAsSelect(SessionImpl& session, const sql::CreateTable& table);
// GRANT of object or schema privileges.
void grant(SessionImpl& session, const sql::Grant& grant);

// DDL reaches the session's own schema only: elsewhere the server asks for system privileges
// (CREATE ANY TABLE, DROP ANY TABLE), which no one but the owner holds here. ORA-01031.
void requireOwnSchema(const SessionImpl& session, const std::string& owner);

}  // namespace db
