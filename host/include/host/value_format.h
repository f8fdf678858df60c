// How the console shows a value: NULL as nothing, numbers as the server's console does
// (a point before the decimals, no trailing zeros, at most 15 significant digits, a zero
// before the point: 0.5, 1234.25, 0.1 + 0.2 as 0.3), dates "dd/mm/yyyy" with " hh:mm:ss"
// only when the time is not midnight (46374.5 is "18/12/2026 12:00:00"), blobs by size.
#pragma once

#include <string>

#include "db/value.h"

namespace host {

// Both append to out, so that the console builds its lines without a string per value.
void appendValue(std::string& out, const db::Value& value);
void appendNumber(std::string& out, double number);

}  // namespace host
