// Moving db::Value in and out of SQLite function arguments and results.
#pragma once

#include "db/value.h"

struct sqlite3_value;
struct sqlite3_context;

namespace db {

// INTEGER, REAL, TEXT and BLOB as they are; an empty text is NULL.
Value valueOf(sqlite3_value* value);
// Dates become their day number.
void resultValue(sqlite3_context* context, const Value& value);

}  // namespace db
