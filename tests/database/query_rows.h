// Every row of a query as text, led by its columns' names, types and sizes, with the binds
// taken from the current row of a statement of keys: two queries compare by what they give.
#pragma once

#include <string>
#include <vector>

#include "db/session.h"
#include "demo_fixture.h"

inline std::vector<std::string> queryRows(db::Session& session, const std::string& sql,
                                          const db::Statement& keys) {
    auto st = session.prepare(sql);
    for (int k = 0; k < keys.columnCount(); ++k)
        st->bind(keys.column(k).name, keys.value(k));
    st->execute();
    std::string heading;
    for (int c = 0; c < st->columnCount(); ++c) {
        const db::ColumnInfo& column = st->column(c);
        heading += column.name + " " + std::to_string(static_cast<int>(column.type)) + " " +
                   std::to_string(column.size) + "; ";
    }
    std::vector<std::string> out{heading};
    while (st->next()) {
        std::string row;
        for (int c = 0; c < st->columnCount(); ++c)
            row += shown(st->value(c)) + "; ";
        out.push_back(row);
    }
    return out;
}
