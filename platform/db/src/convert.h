// The server's implicit conversions between text, numbers and dates under the session's
// formats, and what it does to a value written into a column. With the default formats the
// text "1,5" is the number 1.5, which prints back as "1,5"; 0.5 prints as ",5" as the server
// prints it; "18/12/2026 14:30" is the day number 46374.6041666...
#pragma once

#include <string>
#include <string_view>

#include "db/nls.h"
#include "db/types.h"
#include "db/value.h"

namespace db {

class SessionClock;

// Without the blanks the server ignores around a number (space, tab, CR, LF).
std::string_view trimBlanks(std::string_view text);

// Blanks around it, a sign, digits with the session's decimal char, an exponent ("1,5E3");
// no group separators. An Integer value when integral, else Real; ORA-01722 otherwise.
Value textToNumber(std::string_view text, const NlsSettings& nls);
// As the server's TO_CHAR of a number without a format: at most 15 significant digits, no
// trailing zeros, "-,5" for -0.5.
std::string numberToText(const Value& number, const NlsSettings& nls);
// The session date format, optionally followed by a blank and "hh24:mi" or "hh24:mi:ss";
// now (the session's clock) gives the year and month that the text leaves out.
double textToDate(std::string_view text, const NlsSettings& nls, double now);
// The session date format, without the time of day.
std::string dateToText(double dayNumber, const NlsSettings& nls);
// Any value as the text the server would make of it: numbers and dates as above, NULL as "".
std::string valueToText(const Value& value, const NlsSettings& nls);

// The day number itself, or ORA-01841 when it lies outside the years 1 to 9999 and could not
// be read back.
double checkedDayNumber(double dayNumber);

// A column as a write sees it. precision 0 is NUMBER without precision (scale -1 floating,
// 0 integral as INTEGER); size counts characters.
struct ColumnType {
    OraType type = OraType::Unknown;
    int size = 0;
    int precision = 0;
    int scale = -1;
    std::string qualifiedName;  // "ZEVRA"."T"."C", as the messages show it
};

// Converts and checks a value written into the column: ORA-12899 for text too long, ORA-01438
// for a number beyond the precision; NUMBER(p,s) rounds to s decimals; CHAR pads with blanks;
// text into a DATE is completed from the clock's statement time, read only then.
Value convertForColumn(const Value& value, const ColumnType& column, const NlsSettings& nls,
                       const SessionClock& clock);
// Whether a text has no more characters than a column of the size holds (any, for size 0).
bool fitsSize(std::string_view text, int size);
// Whether the column takes the value as it is, so that the common writes need no Value: a
// whole number within a NUMBER's precision (ORA-01438 beyond it), non-empty text within a
// VARCHAR2's length. False leaves the value to convertForColumn.
bool storesAsIs(std::int64_t whole, const ColumnType& column);
bool storesAsIs(std::string_view text, const ColumnType& column);
// The same for a value of any kind: NULL as it is, other numbers and dates converted.
inline bool storesAsIs(const CellView& cell, const ColumnType& column) {
    switch (cell.kind) {
        case ValueKind::Null:
            return true;
        case ValueKind::Integer:
            return storesAsIs(cell.integer, column);
        case ValueKind::Text:
            return storesAsIs(cell.bytes, column);
        default:
            return false;
    }
}

}  // namespace db
