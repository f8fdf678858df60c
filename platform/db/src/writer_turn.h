// The turn of one session among the writers of a database file. SQLite hands its freed write
// lock to whichever session looks first, so a waiter napping between looks loses it again and
// again to the sessions that are awake, and one of eight buyers waited seconds while the
// others went on. One design decision: writers queue on a kernel lock of a side file
// (PATH-writers, flock) before BEGIN IMMEDIATE. A waiter sleeps in the kernel until the holder
// lets go and is woken at once; a holder that dies loses the lock with its process. The turn
// only orders the waiting: SQLite's lock stays the rule, and a writer that takes no turn (DDL
// in autocommit, another program) is still waited for as before.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace db {

class WriterTurn {
  public:
    // The side file is made (its owner's only) beside the database, or opened read-only
    // where it may not be made; without one every session's turn comes at once.
    explicit WriterTurn(const std::string& databasePath);
    ~WriterTurn();
    WriterTurn(const WriterTurn&) = delete;
    WriterTurn& operator=(const WriterTurn&) = delete;

    // Waits for the turn until the deadline or until `interrupted` is set: false when it did
    // not come. A wait given up stays queued and lets the turn go at once if it comes later.
    bool take(std::chrono::steady_clock::time_point deadline, const std::atomic<bool>& interrupted);
    // Gives the turn back (nothing when not held); safe inside SQLite's hooks.
    void release() noexcept;
    bool held() const { return held_; }

    static std::string pathOf(const std::string& databasePath);

  private:
    struct Queue;
    // Kept by the thread blocked in the kernel too, so that a session may end while it waits.
    std::shared_ptr<Queue> queue_;
    bool held_ = false;
    static void waitInKernel(std::shared_ptr<Queue> queue);
};

}  // namespace db
