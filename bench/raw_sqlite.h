// The raw SQLite side of the anchors: a connection opened as db::Session opens its own
// (platform/db/src/session_impl.cpp: no per-call mutex, WAL, synchronous NORMAL, foreign keys
// and case-sensitive LIKE on), so that an anchor differs from the engine by the engine's own
// work only. Every call that fails raises, so a broken anchor cannot report a fast nothing:
// exec("SELEKT 1") throws "raw SQLite: near "SELEKT": syntax error".
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "paired.h"

// Reads every column of the current row by the type SQLite holds it in, as the engine reads
// its cells: a number is not turned into text.
inline void ReadTyped(sqlite3_stmt* statement) {
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                bench::Keep(sqlite3_column_int64(statement, c));
                break;
            case SQLITE_FLOAT:
                bench::Keep(sqlite3_column_double(statement, c));
                break;
            case SQLITE_TEXT:
                bench::Keep(sqlite3_column_text(statement, c));
                break;
            case SQLITE_BLOB:
                bench::Keep(sqlite3_column_blob(statement, c));
                break;
            default:
                break;
        }
    }
}

class RawConnection {
  public:
    explicit RawConnection(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            fail();
        }
        sqlite3_busy_timeout(db_, 10000);
        sqlite3_extended_result_codes(db_, 1);
        exec(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; "
            "PRAGMA case_sensitive_like = ON");
    }
    ~RawConnection() {
        for (sqlite3_stmt* statement : statements_) {
            sqlite3_finalize(statement);
        }
        sqlite3_close_v2(db_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            fail();
        }
    }

    // A statement kept prepared for the connection's lifetime.
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK) {
            fail();
        }
        statements_.push_back(statement);
        return statement;
    }

    // Steps a statement that returns no row.
    void run(sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE) {
            fail();
        }
        sqlite3_reset(statement);
    }

  private:
    [[noreturn]] void fail() {
        throw std::runtime_error(std::string("raw SQLite: ") +
                                 (db_ ? sqlite3_errmsg(db_) : "out of memory"));
    }

    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};
