// The engine side's fetch, as the anchors read their rows (raw_sqlite.h): the prepared statement
// executed with what is bound to it, every cell of every row read; the number of rows.
#pragma once

#include <cstdint>

#include "db/session.h"
#include "paired.h"

inline std::int64_t ExecuteAndReadAll(db::Statement& statement) {
    statement.execute();
    std::int64_t rows = 0;
    for (; statement.next(); ++rows) {
        for (int c = 0; c < statement.columnCount(); ++c)
            bench::Keep(statement.cell(c));
    }
    return rows;
}
