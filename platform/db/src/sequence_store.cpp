// The side file of the sequences' numbers: one short committed transaction per number taken.
#include "sequence_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "error_internal.h"

namespace db {
namespace {

// Whether a mark lies beyond a value in the sequence's direction.
bool isFurther(double mark, double value, double increment) {
    // With increment -1 a mark of 5 is further than 8; with increment 1 it is not. Equal numbers
    // are never further.
    return increment < 0 ? mark < value : mark > value;
}

// Made for its owner alone before SQLite opens it, as the database is; SQLite gives its -wal
// and -shm its mode.
void createOwnerOnlyIfMissing(const std::string& path) {
    // O_EXCL makes creation and the check for an existing file one step, so a file that is already
    // there keeps its contents and mode.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        throw errors::oraError<16000>(": " + path + " cannot be written (" +
                                      std::generic_category().message(errno) + ")");
    }
}

}  // namespace

SequenceStore::SequenceStore(std::string databasePath) : path_(pathOf(databasePath)) {}

SequenceStore::~SequenceStore() {
    close();
}

// Statements are finalized before their connection, and held_ is let go last, after SQLite is done
// with the file. Each pointer is set to null, so closing twice or after a half-finished open does
// no harm.
void SequenceStore::close() {
    for (sqlite3_stmt** statement : {&read_, &write_, &erase_})
        sqlite3_finalize(std::exchange(*statement, nullptr));
    sqlite3_close_v2(std::exchange(db_, nullptr));
    held_.reset();
}

std::string SequenceStore::pathOf(const std::string& databasePath) {
    return databasePath + "-sequences";
}

void SequenceStore::removeLeftover(const std::string& databasePath) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(pathOf(databasePath) + suffix, ignored);
}

void SequenceStore::open() {
    createOwnerOnlyIfMissing(path_);
    held_ = std::make_unique<HeldDatabaseFile>(path_, [] {});
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // The error is read from the connection before close() releases it.
        const OraError failure = fileError(db_, path_);
        close();
        throw failure;
    }
    try {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 10000);
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = NORMAL");
        exec(
            "CREATE TABLE IF NOT EXISTS MARKS (SEQUENCE_NAME TEXT PRIMARY KEY, "
            "NEXT_VALUE NUMERIC NOT NULL)");
        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&read_, "SELECT NEXT_VALUE FROM MARKS WHERE SEQUENCE_NAME = ?1"},
            {&write_, "INSERT OR REPLACE INTO MARKS VALUES (?1, ?2)"},
            {&erase_, "DELETE FROM MARKS WHERE SEQUENCE_NAME = ?1"},
        };
        for (const auto& [statement, sql] : statements) {
            if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
                SQLITE_OK) {
                raise();
            }
        }
    } catch (...) {
        // Leaves db_ null, so the next take or forget opens the file afresh instead of using a
        // half-prepared store.
        close();
        throw;
    }
}

// Reads the sequence's mark, picks the number to hand out, stores the one after it and commits,
// all in one transaction. With next 5, increment 1 and a mark of 8 it returns 8 and stores 9;
// without a mark it returns 5 and stores 6.
double SequenceStore::take(const std::string& sequence, const SequenceDefinition& definition,
                           std::chrono::milliseconds lockTimeout) {
    if (!db_)
        open();
    sqlite3_busy_timeout(db_, static_cast<int>(lockTimeout.count()));
    // IMMEDIATE takes the write lock before the mark is read, so two connections can't read the
    // same mark and hand out one number twice. It stands outside the try because a failed BEGIN
    // leaves no transaction to roll back.
    exec("BEGIN IMMEDIATE");
    try {
        sqlite3_reset(read_);
        sqlite3_bind_text(read_, 1, sequence.data(), static_cast<int>(sequence.size()),
                          SQLITE_STATIC);
        double value = definition.next;
        const int rc = sqlite3_step(read_);
        if (rc == SQLITE_ROW) {
            const double mark = sqlite3_column_double(read_, 0);
            // A cycling sequence comes back below its mark on purpose.
            if (definition.cycle || isFurther(mark, value, definition.increment))
                value = mark;
        } else if (rc != SQLITE_DONE) {
            raise();
        }
        sqlite3_reset(read_);
        // With maximum 100 and minimum 1, a value of 101 becomes 1 when the sequence cycles.
        // Otherwise the error rolls back and the mark stays as it was.
        if (definition.maxValue && value > *definition.maxValue) {
            if (!definition.cycle)
                throw errors::oraError<8004>(sequence);
            value = definition.minValue;
        }
        sqlite3_reset(write_);
        sqlite3_bind_text(write_, 1, sequence.data(), static_cast<int>(sequence.size()),
                          SQLITE_STATIC);
        sqlite3_bind_double(write_, 2, value + definition.increment);
        if (sqlite3_step(write_) != SQLITE_DONE)
            raise();
        sqlite3_reset(write_);
        exec("COMMIT");
        return value;
    } catch (...) {
        sqlite3_reset(read_);
        sqlite3_reset(write_);
        // Called directly rather than through exec, so that a failing ROLLBACK can't replace the
        // error being rethrown.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Runs outside an explicit transaction, so SQLite commits the delete by itself. A sequence without
// a mark is no error, and the next take starts from the definition's own next value.
void SequenceStore::forget(const std::string& sequence) {
    if (!db_)
        open();
    sqlite3_reset(erase_);
    sqlite3_bind_text(erase_, 1, sequence.data(), static_cast<int>(sequence.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(erase_);
    sqlite3_reset(erase_);
    if (rc != SQLITE_DONE)
        raise();
}

void SequenceStore::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        raise();
}

void SequenceStore::raise() const {
    // Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT, 517, becomes
    // 5, SQLITE_BUSY. Without the mask the comparisons below would miss such variants.
    const int code = sqlite3_extended_errcode(db_) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw errors::oraError<54>();
    if (code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY ||
        code == SQLITE_CANTOPEN) {
        throw fileError(db_, path_);
    }
    throw errors::internalError({"sequences", sqlite3_errmsg(db_), path_});
}

}  // namespace db
