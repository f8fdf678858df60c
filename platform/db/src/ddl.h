// Running DDL: the SQLite objects and the dictionary rows that describe them.
#pragma once

#include "ast.h"

namespace db {

class SessionImpl;

void executeDdl(SessionImpl& session, const sql::Statement& statement);

}  // namespace db
