// The numbers sequences hand out, kept outside every session's transaction as the server's
// are: a number once given is never given again, whatever becomes of the transaction that
// took it, in any session or program. One design decision: they live in a side file beside
// the database (PATH-sequences, an SQLite file of its own), written in a short committed
// transaction of the store's own connection for each number. A second connection to the
// database itself would have to wait for the write lock that the caller's own transaction may
// hold, and so for itself; the side file's lock is held only for the few steps of one take,
// never while waiting for anything else, so no wait on it can close a circle. The database's
// own NEXT_VALUE is still written in the caller's transaction, so a database copied without
// its side file goes on from what was committed.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "database_file.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// A sequence as the dictionary holds it, with its NEXT_VALUE as the taking session sees it.
struct SequenceDefinition {
    double next = 1;
    double increment = 1;
    double minValue = 1;
    std::optional<double> maxValue;
    bool cycle = false;
};

class SequenceStore {
  public:
    // The side file of the database at databasePath, made (its owner's only) and opened when
    // first used.
    explicit SequenceStore(std::string databasePath);
    ~SequenceStore();
    SequenceStore(const SequenceStore&) = delete;
    SequenceStore& operator=(const SequenceStore&) = delete;

    // The sequence's next number, taken for good: the store's own mark, or the dictionary's
    // when that is further along (the side file is new, or another database's was left at this
    // path). ORA-08004 past MAXVALUE without CYCLE. Waits up to lockTimeout for another
    // session's take, then ORA-00054.
    double take(const std::string& sequence, const SequenceDefinition& definition,
                std::chrono::milliseconds lockTimeout);
    // A sequence created anew starts at its START WITH, not at the mark of one of its name
    // dropped before.
    void forget(const std::string& sequence);

    // The side file of a database.
    static std::string pathOf(const std::string& databasePath);
    // A database just made at the path has no numbers yet: a side file left there is another's.
    static void removeLeftover(const std::string& databasePath);

  private:
    std::string path_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<HeldDatabaseFile> held_;
    sqlite3_stmt* read_ = nullptr;
    sqlite3_stmt* write_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    void open();
    void close();
    void exec(const char* sql);
    [[noreturn]] void raise() const;
};

}  // namespace db
