// Moving db::Value in and out of SQLite function arguments and results.
#pragma once

#include <string_view>

#include "db/value.h"

struct sqlite3_value;
struct sqlite3_context;
struct sqlite3_stmt;

namespace db {

// INTEGER, REAL, TEXT and BLOB as they are; an empty text is NULL.
Value valueOf(sqlite3_value* value);
// The UTF-8 of a TEXT value, valid while the value is unchanged.
std::string_view textOf(sqlite3_value* value);
// INTEGER and REAL as they are; false for any other kind.
bool numberValue(sqlite3_value* value, Value& out);
// Dates become their day number.
void resultValue(sqlite3_context* context, const Value& value);
// Binds parameter index (from 1) of a prepared statement; dates as their day number. A value
// SQLite refuses (one larger than it stores) raises instead of leaving the parameter NULL.
void bindValue(sqlite3_stmt* statement, int index, const Value& value);
void bindCell(sqlite3_stmt* statement, int index, const CellView& cell);

}  // namespace db
