/*
 * Carries values between SQLite and the engine in both directions: out of columns and function
 * arguments, and into function results and statement parameters. SQLite has no date type, so a
 * date is written as its day number and reads back as a Real. Text and BLOB bytes are copied on
 * the way in, so the caller's value may go as soon as the call returns.
 */
#include "sqlite_values.h"

#include <sqlite3.h>

#include "sqlite_limits.h"

namespace db {

// The text must be asked for before the size, since that call may convert the value and the size
// is then that of the converted text. The view points into SQLite's memory and lasts only until
// the value is converted again or released.
std::string_view textOf(sqlite3_value* v) {
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return {p, static_cast<std::size_t>(sqlite3_value_bytes(v))};
}

Value valueOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return Value(static_cast<std::int64_t>(sqlite3_value_int64(v)));
        case SQLITE_FLOAT:
            return Value(sqlite3_value_double(v));
        case SQLITE_TEXT:
            return Value(std::string(textOf(v)));
        case SQLITE_BLOB: {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_value_blob(v));
            int n = sqlite3_value_bytes(v);
            // SQLite gives a null pointer for a BLOB of zero length, which must stay an empty BLOB
            // and not become NULL.
            return Value::blob(p ? Bytes(p, p + n) : Bytes());
        }
        default:
            return Value();
    }
}

// Accepts only values stored as numbers. Text such as '12' is not parsed: the result is false and
// out keeps what it held.
bool numberValue(sqlite3_value* v, Value& out) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            out = Value(static_cast<std::int64_t>(sqlite3_value_int64(v)));
            return true;
        case SQLITE_FLOAT:
            out = Value(sqlite3_value_double(v));
            return true;
        default:
            return false;
    }
}

void resultValue(sqlite3_context* ctx, const Value& v) {
    switch (v.kind()) {
        case ValueKind::Null:
            sqlite3_result_null(ctx);
            break;
        case ValueKind::Integer:
            sqlite3_result_int64(ctx, v.asInteger());
            break;
        case ValueKind::Real:
            sqlite3_result_double(ctx, v.asReal());
            break;
        case ValueKind::Date:
            sqlite3_result_double(ctx, v.dayNumber());
            break;
        // Over SQLite's limit these make the statement fail with "string or blob too big".
        case ValueKind::Text:
            sqlite3_result_text64(ctx, v.text().data(), v.text().size(), SQLITE_TRANSIENT,
                                  SQLITE_UTF8);
            break;
        case ValueKind::Blob:
            sqlite3_result_blob64(ctx, v.bytes().data(), v.bytes().size(), SQLITE_TRANSIENT);
            break;
    }
}

// Shares bindCell, so a Value and a cell view are stored by the same rules.
void bindValue(sqlite3_stmt* st, int index, const Value& v) {
    bindCell(st, index, cellOfValue(v));
}

// The index counts from 1, as SQLite numbers parameters. Each branch leaves its result code in rc,
// so one check after the switch covers every kind.
void bindCell(sqlite3_stmt* st, int index, const CellView& cell) {
    const auto bytes = static_cast<sqlite3_uint64>(cell.bytes.size());
    int rc = SQLITE_OK;
    switch (cell.kind) {
        case ValueKind::Null:
            rc = sqlite3_bind_null(st, index);
            break;
        case ValueKind::Integer:
            rc = sqlite3_bind_int64(st, index, cell.integer);
            break;
        case ValueKind::Real:
        case ValueKind::Date:
            rc = sqlite3_bind_double(st, index, cell.real);
            break;
        case ValueKind::Text:
            rc = sqlite3_bind_text64(st, index, cell.bytes.data(), bytes, SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        case ValueKind::Blob:
            rc = sqlite3_bind_blob64(st, index, cell.bytes.data(), bytes, SQLITE_TRANSIENT);
            break;
    }
    // A value over SQLite's limit would otherwise stay NULL and the write succeed.
    if (rc != SQLITE_OK)
        raiseBindFailure(st, rc, bytes);
}

}  // namespace db
