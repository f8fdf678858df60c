// Oracle's error numbers and texts, written as the server writes them: code 942 gives
// "ORA-00942: table or view does not exist". Every text the engine raises is built here.
#include <cstdio>

#include "db/error.h"
#include "error_internal.h"
#include "rtl/ascii.h"

namespace db {
namespace {

std::string message(int code, const std::string& text) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
    return prefix + text;
}

// "ORA-00907: missing right parenthesis" has the facility "ORA", the code 907 and the text.
bool isServerMessage(const std::string& detail, const char* facility) {
    if (detail.size() < 11 || detail.compare(0, 3, facility) != 0 || detail[3] != '-' ||
        detail.compare(9, 2, ": ") != 0) {
        return false;
    }
    for (int i = 4; i < 9; ++i) {
        if (!rtl::ascii::IsDigit(detail[i]))
            return false;
    }
    return true;
}

}  // namespace

OraError::OraError(int code, const std::string& text)
    : rtl::EDatabaseError(message(code, text)), code_(code), text_(text) {}

namespace errors {

OraError tableNotFound() {
    return OraError(942, "table or view does not exist");
}
OraError invalidIdentifier(const std::string& name) {
    return OraError(904, "\"" + name + "\": invalid identifier");
}
OraError noDataFound() {
    return OraError(1403, "no data found");
}
OraError tooManyRows() {
    return OraError(1422, "exact fetch returns more than requested number of rows");
}
OraError invalidNumber() {
    return OraError(1722, "invalid number");
}

// The parser hands over the server's own message ("ORA-00907: missing right parenthesis") or
// a PL/SQL compiler message ("PLS-00103: ..."), which the server reports under ORA-06550 with
// the position first; anything else is an invalid statement.
OraError syntax(const std::string& detail, int line, int column) {
    const std::string position =
        "line " + std::to_string(line) + ", column " + std::to_string(column);
    if (isServerMessage(detail, "PLS"))
        return OraError(6550, position + ":\n" + detail);
    if (isServerMessage(detail, "ORA")) {
        return OraError(std::stoi(detail.substr(4, 5)), detail.substr(11) + " at " + position);
    }
    const std::string text =
        detail.empty() ? "invalid SQL statement" : "invalid SQL statement: " + detail;
    return OraError(900, text + " at " + position);
}

OraError valueTooLarge(const std::string& qualifiedColumn, long actual, long maximum) {
    return OraError(12899, "value too large for column " + qualifiedColumn +
                               " (actual: " + std::to_string(actual) +
                               ", maximum: " + std::to_string(maximum) + ")");
}
OraError precisionExceeded() {
    return OraError(1438, "value larger than specified precision allowed for this column");
}
OraError numericOverflow() {
    return OraError(1426, "numeric overflow");
}
OraError inconsistentTypes(const std::string& expected, const std::string& got) {
    return OraError(932, "inconsistent datatypes: expected " + expected + " got " + got);
}
OraError argumentOutOfRange(const std::string& argument) {
    return OraError(1428, "argument '" + argument + "' is out of range");
}
OraError valueError(const std::string& detail) {
    return OraError(6502, "PL/SQL: numeric or value error: " + detail);
}
OraError internalError(const std::string& where, const std::string& why) {
    return OraError(600, "internal error code, arguments: [" + where + "], [" + why + "]");
}
OraError wrongArgumentCount() {
    return OraError(909, "invalid number of arguments");
}
OraError invalidNumberFormat() {
    return OraError(1481, "invalid number format model");
}
OraError trimSetTooLong() {
    return OraError(30001, "trim set should have only one character");
}
OraError invalidExtractField() {
    return OraError(30076, "invalid extract field for extract source");
}

OraError dateFormatNotRecognized() {
    return OraError(1821, "date format not recognized");
}
OraError formatCodeTwice() {
    return OraError(1810, "format code appears twice");
}
OraError formatCodeNotForInput() {
    return OraError(1820, "format code cannot appear in date input format");
}
OraError meridianWithHh24() {
    return OraError(1818, "'HH24' precludes use of meridian indicator");
}
OraError literalMismatch() {
    return OraError(1861, "literal does not match format string");
}
OraError pictureEndsBeforeInput() {
    return OraError(1830, "date format picture ends before converting entire input string");
}
OraError notValidMonth() {
    return OraError(1843, "not a valid month");
}
OraError notValidDayOfWeek() {
    return OraError(1846, "not a valid day of the week");
}
OraError dayOfMonthRange() {
    return OraError(1847, "day of month must be between 1 and last day of month");
}
OraError dateNotValidForMonth() {
    return OraError(1839, "date not valid for month specified");
}
OraError dayOfYearRange() {
    return OraError(1848, "day of year must be between 1 and 365 (366 for leap year)");
}
OraError hour12Range() {
    return OraError(1849, "hour must be between 1 and 12");
}
OraError hour24Range() {
    return OraError(1850, "hour must be between 0 and 23");
}
OraError minutesRange() {
    return OraError(1851, "minutes must be between 0 and 59");
}
OraError secondsRange() {
    return OraError(1852, "seconds must be between 0 and 59");
}
OraError secondsInDayRange() {
    return OraError(1853, "seconds in day must be between 0 and 86399");
}
OraError julianDateRange() {
    return OraError(1854, "julian date must be between 1 and 5373484");
}
OraError meridianRequired() {
    return OraError(1855, "AM/A.M. or PM/P.M. required");
}
OraError nonNumericFound() {
    return OraError(1858, "a non-numeric character was found where a numeric was expected");
}
OraError numericLengthMismatch() {
    return OraError(1862, "the numeric value does not match the length of the format item");
}
OraError yearRange() {
    return OraError(1841, "(full) year must be between -4713 and +9999, and not be 0");
}

}  // namespace errors
}  // namespace db
