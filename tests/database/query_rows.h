// Every row of a query as text, led by its columns' names, types and sizes, with the binds
// taken from the current row of a statement of keys: two queries compare by what they give.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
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

// A query written by hand around a manifest's column list, with the columns it named before in
// place of the list.
inline std::string withColumnsNamed(std::string made, std::string_view list,
                                    std::string_view byHand) {
    const std::size_t at = made.find(list);
    if (at == std::string::npos || made.find(list, at + 1) != std::string::npos)
        throw std::logic_error("the query holds the column list not exactly once");
    return made.replace(at, list.size(), byHand);
}

// Both queries give the same rows for every row of the keys query; the rows read in all.
inline std::size_t expectSameRows(db::Session& session, const std::string& made,
                                  const std::string& before, const std::string& keysSql) {
    auto keys = session.prepare(keysSql);
    keys->execute();
    std::size_t rows = 0;
    while (keys->next()) {
        const std::vector<std::string> read = queryRows(session, made, *keys);
        EXPECT_EQ(read, queryRows(session, before, *keys));
        rows += read.size() - 1;
    }
    return rows;
}
