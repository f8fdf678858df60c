// How many rows a condition on ROWNUM lets through. The server gives a row the next number
// when it passes the WHERE clause and tries the following row with the same number when it
// fails, so once a number fails every later row fails too: the rows a ROWNUM condition keeps
// are always the first ones, and the one design decision is to write the condition as a
// LIMIT of the rows in the order they come. ROWNUM <= 2.5 keeps 2 rows, ROWNUM <> 3 keeps 2,
// ROWNUM = 2 and ROWNUM > 1 keep none, ROWNUM > 0 keeps all.
#pragma once

#include <optional>
#include <string_view>

namespace db {

inline constexpr long long kAllRows = -1;  // LIMIT -1 is no limit in SQLite

// Rows kept by "ROWNUM op value" (op one of = <> < > <= >=); a NULL value keeps none.
long long rownumRows(std::string_view op, std::optional<double> value);
// Rows kept by two conditions together.
long long fewerRows(long long a, long long b);

}  // namespace db
