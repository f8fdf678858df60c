// The session's machinery behind db::Session: the store connection, the catalog copy, the
// statement cache, transactions with statement-level atomicity, the trace, package state.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ast.h"
#include "catalog.h"
#include "database_file.h"
#include "db/nls.h"
#include "db/session.h"
#include "sequence_store.h"
#include "session_clock.h"
#include "store_connection.h"
#include "translator.h"
#include "writer_turn.h"

namespace db {

namespace server {
class ServerStore;
class ServerRows;
struct StatementWrites;
}  // namespace server

// A whole double that a double holds exactly reads as an integer, as the server's NUMBER shows
// it; a larger one (1e20) stays a double, which no cast to 64 bits could hold.
inline bool isWhole(double v) {
    return v > -9.0e15 && v < 9.0e15 && v == std::trunc(v);
}

// A translated statement with its prepared SQLite statements, reused while the text is the
// same. A statement in use by a caller is not handed out twice; a second user gets its own.
struct PreparedSql {
    Translation translation;
    std::vector<sqlite3_stmt*> statements;
    // A block's expression that calls a local function may run again inside that call
    // (recursion): while it runs, the nested run takes the copy below.
    bool running = false;
    std::unique_ptr<PreparedSql> reentry;
    PreparedSql() = default;
    PreparedSql(const PreparedSql&) = delete;
    PreparedSql& operator=(const PreparedSql&) = delete;
    ~PreparedSql();
};

// A parsed statement text: the tree, and for plain SQL its prepared form; a block keeps the
// prepared forms of its embedded statements and expressions by tree node.
struct CachedStatement {
    std::string text;
    std::unique_ptr<sql::Statement> tree;
    std::vector<std::string> paramNames;
    std::unique_ptr<PreparedSql> prepared;  // not for blocks
    std::map<const void*, std::unique_ptr<PreparedSql>> embedded;
    bool inUse = false;
    // The bind values of the statement using it, kept after so that preparing it again
    // allocates none; a new statement sets them all to NULL first.
    std::vector<Value> values;
    int rights = 0;         // the Rights::state() it was translated under
    int schemaVersion = 0;  // of the dictionary it was translated with
};

// Values for the slots of a prepared statement, and where OUT values go.
class SlotValues {
  public:
    virtual ~SlotValues() = default;
    // The slot's value where it lies, so that binding copies nothing; one computed for the
    // asking is put in scratch.
    virtual const Value& value(int slot, Value& scratch) = 0;
};

struct RunResult {
    std::int64_t rowsAffected = 0;
    std::vector<std::vector<Value>> rows;  // a query's rows, when fetched whole
};

// The block running on the session, for the calls of its local functions that SQL makes
// (ora_local): the arguments as the call's SQL passes them, the function's result back.
class LocalFunctions {
  public:
    virtual ~LocalFunctions() = default;
    virtual Value callLocal(const std::vector<Value>& args) = 0;
};

// A query whose rows a caller reads one by one. It holds SQLite's read snapshot of the file
// until it is done, and a snapshot older than another session's commit cannot become a
// write: before the session takes the write lock it has every open cursor read its rest,
// which the cursor then hands out as of its opening, as the server's cursors read.
class OpenCursor {
  public:
    virtual void readRest() = 0;
    // Ends the read of a query whose last row was handed out, before the session runs another
    // statement (every statement reads as of its own start).
    virtual void endFinishedRead() = 0;

  protected:
    ~OpenCursor() = default;
};

class SessionImpl {
  public:
    enum class OpenMode { Login, Owner, Create };
    SessionImpl(const std::string& path, OpenMode mode, const std::string& user,
                const std::string& password);
    ~SessionImpl();

    Session* facade = nullptr;
    LocalFunctions* localFunctions = nullptr;
    int callDepth = 0;  // local subprogram calls under way, in every block of the session
    // The file's SQLite connection, for the file's own paths; null on the server.
    sqlite3* connection() const { return db_; }
    StoreConnection& store() const { return *store_; }
    bool onServer() const { return server_ != nullptr; }
    server::ServerStore* serverStore() const { return server_; }
    const Dialect& dialect() const { return server_ ? serverDialect() : fileDialect(); }
    // A session that only reads, as one on a server's replica: every write, sequence number
    // and transaction is ORA-16000 (session_read_only.cpp).
    void makeReadOnly();
    void refuseWhenReadOnly() const;
    // No transaction open in the store; asked around every statement, so the file's
    // connection is asked straight.
    bool autocommit() const {
        return db_ ? sqlite3_get_autocommit(db_) != 0 : !store_->inTransaction();
    }
    const std::string& user() const { return user_; }
    std::int64_t userId() const { return userId_; }  // UID: 0 for SYS, the owner
    const std::string& path() const { return path_; }
    const Catalog& catalog() const { return catalog_; }
    void reloadCatalog();
    // The session's copy of a global temporary table was made by its CREATE on the server.
    void temporaryTableMade(const std::string& qualified) { temporaryMade_.insert(qualified); }
    // After DDL: on the server other sessions learn of it by the dictionary's version, as
    // the file's schema cookie tells them there.
    void schemaChanged();
    // After the clock was fixed or moved: the server's SYSDATE follows it.
    void clockChanged();
    NlsSettings& nls() { return nls_; }

    // ---- statements ----
    std::shared_ptr<CachedStatement> checkout(const std::string& text);
    void checkin(std::shared_ptr<CachedStatement> statement);
    // Another session's DDL (session_concurrency.cpp): a statement translated with an older
    // dictionary than the session's is translated again; a block looks at the file's schema
    // cookie as it starts (lookAtFile); a top-level statement learns of a change from SQLite
    // while RecompilesRefused lives (SchemaChanged, before it did anything) and runs again.
    void useCurrentSchema(CachedStatement& statement, bool lookAtFile) {
        if (lookAtFile || statement.schemaVersion != schemaVersion_)
            catchUpWithSchema(statement, lookAtFile);
    }
    struct SchemaChanged {};
    // Inline, as every top-level statement takes one.
    class RecompilesRefused {
      public:
        RecompilesRefused(SessionImpl& session, bool refused)
            : session_(session), previous_(session.refuseRecompile_) {
            session_.refuseRecompile_ = refused;
        }
        ~RecompilesRefused() { session_.refuseRecompile_ = previous_; }
        RecompilesRefused(const RecompilesRefused&) = delete;
        RecompilesRefused& operator=(const RecompilesRefused&) = delete;

      private:
        SessionImpl& session_;
        bool previous_;
    };
    void reloadAndTranslate(CachedStatement& statement);
    void trace(const std::string& text, const std::vector<std::string>& names,
               const std::vector<Value>& values) {
        if (!observers_.empty())
            notifyObservers(text, names, values);
    }

    // Prepares a translation's SQLite statements.
    std::unique_ptr<PreparedSql> prepare(Translation translation);
    // Binds the slots and runs every statement; a query's rows are fetched whole when
    // fetchAll is set, otherwise the query is only bound and the caller steps it.
    RunResult run(PreparedSql& prepared, SlotValues& values, bool fetchAll);
    // Reads column i of the current row of a query statement, typed by its column info.
    Value columnValue(sqlite3_stmt* statement, int index, const ColumnInfo& info) const;
    CellView columnCell(sqlite3_stmt* statement, int index, const ColumnInfo& info) const;
    // A value checked and converted for a column of the catalog's writes, as ora_store does.
    Value storedValue(Value value, int storeId) const;
    const ColumnType& storeColumn(int storeId) const {
        return catalog_.storeColumns().at(static_cast<std::size_t>(storeId));
    }
    [[gnu::noinline]] void bindParameters(sqlite3_stmt* statement, const Translation& translation,
                                          SlotValues& values);
    [[gnu::noinline]] std::vector<Value> rowValues(sqlite3_stmt* statement,
                                                   const Translation& translation) const;
    // Steps a query statement: true when a row is there. Errors become OraError.
    bool step(sqlite3_stmt* statement, const Translation& translation);

    // Embedded statements of blocks: translated with the block's resolver, cached by node.
    PreparedSql& embedded(CachedStatement& owner, const void* node,
                          const std::function<Translation()>& translate);

    // ---- transactions ----
    void cursorOpened(OpenCursor& cursor) { openCursors_.push_back(&cursor); }
    void cursorClosed(OpenCursor& cursor);
    // Before a top-level call and after a transaction: no query the session finished reading
    // keeps its snapshot.
    void endFinishedReads();
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return explicitTransaction_; }
    // After a top-level statement outside a transaction: it committed, so rows of the
    // ON COMMIT DELETE ROWS tables go.
    void afterAutocommit();
    // As the first statement of a transaction, SAVEPOINT begins it as startTransaction does.
    void savepoint(const std::string& name);
    void rollbackToSavepoint(const std::string& name);
    // Before a statement that writes: the call's atomic scope takes the write lock now if it
    // waited for a first write.
    void beforeWrite();

    // A top-level call (one statement or block) is atomic: its changes are undone when it
    // fails, while the transaction around it stays. Nested calls (stored routines running
    // SQL) join the one around them. Outside a transaction the scope is a transaction of its
    // own that takes the write lock: at once for a statement known to write, at its first
    // write for a block, so that a block that only reads never waits for a writer.
    class Atomic {
      public:
        enum class Start { Now, AtFirstWrite };
        Atomic(SessionImpl& session, bool needed, Start start = Start::Now);
        ~Atomic();
        void success();
        // After a COMMIT or ROLLBACK inside a block the scope starts over.
        void restart();
        void beforeWrite();

      private:
        SessionImpl& session_;
        Start start_;
        Atomic* previous_ = nullptr;
        bool registered_ = false;
        bool outer_ = false;
        bool active_ = false;
        bool pending_ = false;  // waiting for its first write, nothing begun yet
        bool done_ = false;
        int number_ = 0;  // of its savepoint's name, made only when one is used
        std::string savepointName() const;
        void open();
    };
    int depth() const { return depth_; }
    // A top-level call holds its moment as the statement time of everything inside it; a
    // block holds none (moment null): each of its statements has a moment of its own.
    struct DepthGuard {
        explicit DepthGuard(SessionImpl& s, SessionClock::Moment* moment = nullptr);
        ~DepthGuard();
        SessionImpl& session;
        bool topLevel;
        std::optional<SessionClock::Hold> moment;
        // A nested call compiles and steps statements of its own, which may recompile.
        bool refuseRecompile, recompileGuard;
    };

    // ---- clock, sequences, package state, accounts ----
    SessionClock& clock() { return clock_; }
    const SessionClock& clock() const { return clock_; }
    Value nextValue(const std::string& sequence);
    SequenceStore& sequences() { return sequences_; }
    Value currentValue(const std::string& sequence) const;
    // NEXTVAL at a place of a statement's row: one number per row. Another row number, or a
    // place taken a second time where the statement has no row number, starts the next row.
    Value nextValueOfRow(const std::string& sequence, std::int64_t statementKey, int place,
                         std::int64_t rowNumber);
    // A statement that runs again starts with a new row.
    void forgetRows(std::int64_t statementKey);
    Value& packageVariable(const std::string& package, const std::string& name);
    // Enables the role in place of the ones enabled before; an empty role is SET ROLE NONE.
    void setRole(const std::string& role, const std::string& password);
    void createUser(const std::string& name, const std::string& password);
    void createRole(const std::string& name, const std::string& password);
    void grantRole(const std::string& role, const std::string& user);
    // A stored routine runs on its owner's rights, whoever called it.
    class OwnerRights {
      public:
        explicit OwnerRights(SessionImpl& session);
        ~OwnerRights();
        OwnerRights(const OwnerRights&) = delete;
        OwnerRights& operator=(const OwnerRights&) = delete;

      private:
        SessionImpl& session_;
        const Rights& caller_;
    };

    // ---- waiting and interrupting ----
    // How long a statement waits for another session's lock before ORA-00054.
    void setLockTimeout(std::chrono::milliseconds timeout) {
        lockTimeout_ = timeout;
        store_->setLockTimeout(timeout);
    }
    // From any thread: the call running stops with ORA-01013 at its next SQLite step, PL/SQL
    // statement or lock wait. A request that finds no call running is dropped when the next
    // top-level call starts.
    void interrupt() {
        interruptRequested_.store(true);
        store_->interrupt();
    }
    void forgetInterrupt() { interruptRequested_.store(false); }
    // Raises ORA-01013 when an interrupt was requested.
    void checkInterrupt();

    // ---- raw SQLite ----
    void exec(const std::string& sqliteSql);
    [[noreturn]] void raise(int rc, const Translation* translation = nullptr) const;

    int addTraceObserver(TraceObserver observer);
    void removeTraceObserver(int id);

  private:
    std::unique_ptr<StoreConnection> store_;
    server::ServerStore* server_ = nullptr;  // the store, when it is the server
    void openServer(OpenMode mode, const std::string& user, const std::string& password);
    // Apart from run(), whose frame every statement on the file pays for.
    [[gnu::noinline]] RunResult runOnServer(const Translation& translation, SlotValues& values);
    Value nextValueOnServer(const std::string& sequence);
    // The parameters of a translation on the server: the slots' values, the session's own
    // values and the results of the client calls, made here in order.
    std::vector<Value> serverParameters(const Translation& translation, SlotValues& values);
    Value callRoutine(const std::string& name, std::vector<Value>& args);
    server::ServerRows runAskingClient(const Translation& translation, const std::string& text,
                                       const std::vector<Value>& bound,
                                       const server::StatementWrites& writes);
    // The session's tables of ora_client, made once: a read-only session makes them before it
    // turns read-only, as the server refuses a CREATE then but lets temporary tables be written.
    void makeClientCallTables();
    // Between transactions, the tables' dead rows go once enough were noted: no autovacuum
    // reaches a temporary table, and ora_client reads all of its pages at every row.
    void vacuumClientCallTables();
    bool clientCallTables_ = false;
    std::size_t clientRowsSinceVacuum_ = 0;
    sqlite3* db_ = nullptr;  // the file store's, which its hot paths use straight
    std::string path_;
    // Released after the connection closes (the destructor's body), as SQLite's locks go.
    std::unique_ptr<HeldDatabaseFile> held_;
    // Taken before BEGIN IMMEDIATE, given back as the transaction ends.
    std::unique_ptr<WriterTurn> writerTurn_;
    std::string user_;
    std::int64_t userId_ = 0;
    Catalog catalog_;
    // What the user holds with the roles enabled; the catalog asks it.
    Rights granted_;
    std::vector<std::string> enabledRoles_;
    int rightsStates_ = 0;
    NlsSettings nls_;
    SessionClock clock_;
    int depth_ = 0;
    bool explicitTransaction_ = false;
    bool readOnly_ = false;
    int atomicCounter_ = 0;
    std::unordered_map<std::string, std::vector<std::shared_ptr<CachedStatement>>> cache_;
    // The statement given back last, which a loop preparing one text again finds without
    // hashing the text.
    std::shared_ptr<CachedStatement> lastCheckedIn_;
    std::map<std::string, Value> currentValues_;
    struct SequenceRow {
        Value value;
        std::int64_t number = 0;
        std::vector<bool> placesTaken;
    };
    std::map<std::pair<std::int64_t, std::string>, SequenceRow> sequenceRows_;
    std::map<std::string, std::map<std::string, Value>> packages_;
    std::vector<std::pair<int, TraceObserver>> observers_;
    void notifyObservers(const std::string& text, const std::vector<std::string>& names,
                         const std::vector<Value>& values);
    int nextObserverId_ = 1;

    int schemaVersion_ = 0;
    std::unique_ptr<PreparedSql> schemaVersionRead_;
    Atomic* currentAtomic_ = nullptr;
    std::chrono::milliseconds lockTimeout_{10000};
    std::chrono::steady_clock::time_point lockWaitStart_;
    // The wait for SQLite's lock goes on from the wait for the turn, within one timeout.
    bool lockWaitFromTurn_ = false;
    // Set by another thread, consumed by the error it raises.
    mutable std::atomic<bool> interruptRequested_{false};
    // RecompilesRefused's scope; inside one of its sqlite3_step calls; what the authorizer did.
    bool refuseRecompile_ = false;
    bool recompileGuard_ = false;
    bool recompileRefused_ = false;
    void watchOtherSessions();
    void catchUpWithSchema(CachedStatement& statement, bool lookAtFile);
    int stepGuarded(sqlite3_stmt* statement);
    static int authorize(void* session, int action, const char*, const char*, const char*,
                         const char*);
    static int waitForLock(void* session, int attempt);
    void takeWriterTurn();
    // SQLite's hooks at the end of a write transaction: the turn goes to the next writer, and
    // a due checkpoint runs only after that.
    static int afterCommit(void* session, sqlite3* connection, const char* database, int frames);
    static void afterRollback(void* session);
    static int progress(void* session);
    bool writeStatementRunning() const;
    void translate(CachedStatement& statement);
    std::vector<std::string> deleteOnCommit_;
    void endTransaction(const char* command);
    std::vector<OpenCursor*> openCursors_;
    // Has every open cursor read its rest, so that the session holds no read snapshot.
    void releaseSnapshots();
    // BEGIN IMMEDIATE in the session's writer turn, once the open cursors have let go of their
    // snapshot; endWriting runs COMMIT or ROLLBACK and gives the turn back once it ended.
    void beginWriting();
    void endWriting(const char* command);
    // The turn of a write statement in autocommit, for as long as it runs.
    class OwnWriteTurn {
      public:
        explicit OwnWriteTurn(SessionImpl& session);
        ~OwnWriteTurn();
        OwnWriteTurn(const OwnWriteTurn&) = delete;
        OwnWriteTurn& operator=(const OwnWriteTurn&) = delete;

      private:
        SessionImpl& session_;
        bool own_;
    };
    std::unique_ptr<PreparedSql> sequenceRead_, sequenceWrite_;
    SequenceStore sequences_;

    int currentSchemaVersion() const;
    std::string foreignKeyName(const Translation& translation) const;
    struct BrokenForeignKey {
        std::string name;        // OWNER.CONSTRAINT
        std::string childTable;  // OWNER.TABLE that holds the key
    };
    BrokenForeignKey brokenForeignKey(sqlite3_stmt* statement);
    void configureConnection();
    void loadRights();
    void dropIdleStatements();
    void createTemporaryTables();
    // On the server: the global temporary tables whose copy this session has made.
    std::set<std::string> temporaryMade_;
    void deleteTemporaryRowsOnCommit();
};

}  // namespace db
