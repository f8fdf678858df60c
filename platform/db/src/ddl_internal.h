// The pieces of DDL that its files share.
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

}  // namespace db
