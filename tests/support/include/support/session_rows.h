// The session-table rows through which the host hands a module its connection parameters, as a
// test writes them and reads back what is left.
#pragma once

#include <string>
#include <vector>

#include "db/session.h"

namespace support {

struct SessionRow {
    const char* name;
    int order;
    const char* value;  // nullptr: NULL
};

inline void WriteSessionRows(db::Session& session, const std::vector<SessionRow>& rows) {
    for (const SessionRow& row : rows) {
        session.execute(
            "INSERT INTO ZEVRA.ZEVRA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:1, :2, :3)",
            {db::Value(row.name), db::Value(row.order),
             row.value ? db::Value(row.value) : db::Value()});
    }
}

// The names of the rows left, in order.
inline std::vector<std::string> SessionRowNames(db::Session& session) {
    std::vector<std::string> names;
    for (const auto& row : session.query("SELECT NAME FROM ZEVRA.ZEVRA_SESSION ORDER BY NAME"))
        names.push_back(row[0].text());
    return names;
}

}  // namespace support
