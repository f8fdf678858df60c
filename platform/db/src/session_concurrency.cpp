// What one session does about the others on its file: it waits for their locks up to its
// lock timeout, it can be interrupted from another thread, and it sees their DDL. One design
// decision: SQLite's own schema check, which compares the file's schema cookie as each
// statement starts, tells a top-level statement of another session's DDL for free. Its
// silent recompile is refused (the authorizer) so the statement fails before it did
// anything, and the call runs again on a reloaded dictionary: INSERT INTO ZEVRA.NOTA
// VALUES ('nove char') translated for a VARCHAR2(20) fails with ORA-12899 once another
// session made the column VARCHAR2(3), at no cost while nothing changes.
#include <sqlite3.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "error_internal.h"
#include "session_impl.h"

namespace db {
namespace {

// SQLite asks the progress handler whether to go on after this many steps of its machine:
// often enough for a cancel to feel immediate, rarely enough to cost nothing measurable.
constexpr int kProgressSteps = 1000;
// The nap between two looks at a lock another session holds. SQLite hands the lock to whoever
// looks first once it is free, so a session napping longer than the others' transactions
// last finds it taken again each time it wakes: naps growing to 50 ms left one of eight
// buyers waiting 3 s while the others went on. A look costs a few microseconds.
constexpr std::chrono::milliseconds kLockNap{1};
// SQLite's own threshold for a checkpoint after a commit (wal_autocheckpoint).
constexpr int kCheckpointFrames = 1000;

}  // namespace

void SessionImpl::watchOtherSessions() {
    sqlite3_set_authorizer(db_, authorize, this);
    sqlite3_busy_handler(db_, waitForLock, this);
    sqlite3_wal_hook(db_, afterCommit, this);
    sqlite3_rollback_hook(db_, afterRollback, this);
    sqlite3_progress_handler(db_, kProgressSteps, progress, this);
}

// ---- another session's DDL ----

void SessionImpl::reloadAndTranslate(CachedStatement& statement) {
    reloadCatalog();
    translate(statement);
}

// SQLite's authorizer runs only while a statement is compiled; one compiled inside the step of
// a statement that refuses recompiles is SQLite recompiling it after a schema change.
int SessionImpl::authorize(void* data, int, const char*, const char*, const char*, const char*) {
    auto& session = *static_cast<SessionImpl*>(data);
    if (!session.recompileGuard_)
        return SQLITE_OK;
    session.recompileRefused_ = true;
    return SQLITE_DENY;
}

// A recompile that SQLite wants for its own reasons (it also recompiles a statement whose
// bound LIKE pattern changed) goes through once the schema is seen to be the same.
int SessionImpl::stepGuarded(sqlite3_stmt* st) {
    const bool previous = std::exchange(recompileGuard_, refuseRecompile_);
    const int rc = sqlite3_step(st);
    recompileGuard_ = previous;
    if (!std::exchange(recompileRefused_, false))
        return rc;
    sqlite3_reset(st);
    if (currentSchemaVersion() != schemaVersion_)
        throw SchemaChanged{};
    return sqlite3_step(st);
}

void SessionImpl::catchUpWithSchema(CachedStatement& statement, bool lookAtFile) {
    if (lookAtFile && currentSchemaVersion() != schemaVersion_)
        reloadCatalog();
    if (statement.schemaVersion != schemaVersion_)
        translate(statement);
}

// ---- waiting and interrupting ----

// The writers of the file take their turns in order (writer_turn.h); a wait that ends in
// the timeout or an interrupt is the same error as SQLite's.
void SessionImpl::takeWriterTurn() {
    lockWaitStart_ = std::chrono::steady_clock::now();
    lockWaitFromTurn_ = true;
    if (writerTurn_->take(lockWaitStart_ + lockTimeout_, interruptRequested_))
        return;
    lockWaitFromTurn_ = false;
    if (interruptRequested_.exchange(false))
        throw errors::oraError<1013>();
    throw errors::oraError<54>();
}

// The commit's lock is already free here, so the next writer goes on while this session
// checkpoints (passively, as SQLite would in its place).
int SessionImpl::afterCommit(void* data, sqlite3* connection, const char* database, int frames) {
    static_cast<SessionImpl*>(data)->writerTurn_->release();
    if (frames >= kCheckpointFrames)
        sqlite3_wal_checkpoint_v2(connection, database, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                  nullptr);
    return SQLITE_OK;
}

// Also when SQLite undoes the transaction itself after a failed write.
void SessionImpl::afterRollback(void* data) {
    static_cast<SessionImpl*>(data)->writerTurn_->release();
}

// SQLite's busy handler: naps until the lock timeout has passed since the first attempt (or
// since the wait for the turn began), and gives up at once when an interrupt is requested.
int SessionImpl::waitForLock(void* data, int attempt) {
    auto& session = *static_cast<SessionImpl*>(data);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0 && !std::exchange(session.lockWaitFromTurn_, false))
        session.lockWaitStart_ = now;
    const std::chrono::steady_clock::duration left =
        session.lockTimeout_ - (now - session.lockWaitStart_);
    if (session.interruptRequested_.load() || left <= left.zero())
        return 0;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kLockNap, left));
    return 1;
}

// SQLite's progress handler: a requested interrupt stops the running statement, unless a
// write runs inside the user's transaction. SQLite would undo that whole transaction with
// the interrupted write, so the write finishes and the call stops at its next look.
int SessionImpl::progress(void* data) {
    const auto& session = *static_cast<const SessionImpl*>(data);
    if (!session.interruptRequested_.load(std::memory_order_relaxed))
        return 0;
    return !session.explicitTransaction_ || !session.writeStatementRunning();
}

bool SessionImpl::writeStatementRunning() const {
    for (sqlite3_stmt* st = sqlite3_next_stmt(db_, nullptr); st; st = sqlite3_next_stmt(db_, st)) {
        if (sqlite3_stmt_busy(st) && !sqlite3_stmt_readonly(st))
            return true;
    }
    return false;
}

void SessionImpl::checkInterrupt() {
    if (interruptRequested_.load(std::memory_order_relaxed) && interruptRequested_.exchange(false))
        throw errors::oraError<1013>();
}

}  // namespace db
