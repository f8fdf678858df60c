// What the engine's dictionary of a database holds, read straight from the store: the tables
// and views of the schema by qualified name ("ZEVRA_MAT.MATERIAL"), and, of a file, SQLite's
// own check of every foreign key, so a test can walk the whole schema without a list of its
// own.
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_store.h"

namespace dictionary {

class File {
  public:
    explicit File(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
    }
    ~File() { sqlite3_close(db_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // One text per row of the statement's first column.
    std::vector<std::string> texts(const std::string& sql) const {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        std::vector<std::string> out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        sqlite3_finalize(st);
        return out;
    }

  private:
    sqlite3* db_ = nullptr;
};

// One text per row of the statement's first column, on the file at the path or the server's
// database at the URI; the dictionary's tables are named alike on both ("SYS.COLUMNS").
inline std::vector<std::string> texts(const std::string& database, const std::string& sql) {
    return support::onServer() ? support::serverDictionaryColumn(database, sql)
                               : File(database).texts(sql);
}

// KIND is TABLE or VIEW; the engine's own objects (SYS) are left out.
inline std::vector<std::string> objects(const std::string& database, const std::string& kind) {
    return texts(database, "SELECT OWNER || '.' || NAME FROM \"SYS.OBJECTS\" WHERE KIND = '" +
                               kind + "' AND OWNER <> 'SYS' ORDER BY 1");
}

}  // namespace dictionary
