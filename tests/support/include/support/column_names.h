// The columns a table or view has, as a statement over it names them.
#pragma once

#include <set>
#include <string>

#include "db/session.h"

namespace support {

inline std::set<std::string> ColumnNames(db::Session& session, const std::string& object) {
    auto statement = session.prepare("SELECT * FROM " + object + " WHERE 1 = 0");
    statement->execute();
    std::set<std::string> names;
    for (int c = 0; c < statement->columnCount(); ++c)
        names.insert(statement->column(c).name);
    return names;
}

}  // namespace support
