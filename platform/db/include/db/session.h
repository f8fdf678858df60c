// A session is one login on a database file: one SQLite connection (WAL, busy timeout) that
// runs Oracle SQL and PL/SQL blocks through the engine's translator. Statements outside an
// explicit transaction commit at once; a second session on the same file sees only what was
// committed. Package state of stored routines (the current company, the rights flags, the
// session formats) belongs to the session.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/export.h"
#include "db/nls.h"
#include "db/types.h"
#include "db/value.h"

namespace db {

class Statement;
class SessionImpl;

// One statement exactly as the caller sent it, with its bind values by parameter name.
struct TraceEvent {
    std::string sql;
    std::vector<std::pair<std::string, Value>> binds;
};
using TraceObserver = std::function<void(const TraceEvent&)>;

class ZV_DB_API Session {
  public:
    // Logs in with the database's own accounts; a wrong user or password is refused with
    // "ORA-01017: invalid username/password; logon denied".
    static std::unique_ptr<Session> login(const std::string& path, const std::string& user,
                                          const std::string& password);
    // A login that only reads, as one on a server's replica would: statements that write,
    // NEXTVAL and startTransaction are refused with "ORA-16000: database or pluggable database
    // open for read-only access"; queries answer as on any session.
    static std::unique_ptr<Session> loginReadOnly(const std::string& path, const std::string& user,
                                                  const std::string& password);
    // Opens the file as its owner, the database administrator (whoever may read the file may
    // administer it, as the server's local administrator login does). Used by the console
    // and by database creation.
    static std::unique_ptr<Session> openAsOwner(const std::string& path);
    // Creates a new database file holding only the engine's dictionary and logs in as its
    // owner; an existing file is refused.
    static std::unique_ptr<Session> create(const std::string& path);
    // Whether a session of this program has the file open (by its device and inode). POSIX
    // locks belong to the program: a descriptor of the file opened and closed outside the
    // engine drops every lock of its sessions, so such a file must not be read so.
    static bool holdsFile(const std::string& path);
    // Whether a database argument names a server (a postgresql:// or postgres:// URI) rather
    // than a file.
    static bool isServerLocation(const std::string& database);

    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const std::string& user() const;  // upper case, as USER answers it
    const std::string& path() const;

    // SQL or an anonymous block; parameters are ":name" or ":1".
    std::unique_ptr<Statement> prepare(const std::string& sql);
    // Shortcuts: binds by position, returns the rows affected / all rows / the first value
    // of the first row (Null when there is none).
    std::int64_t execute(const std::string& sql, const std::vector<Value>& binds = {});
    std::vector<std::vector<Value>> query(const std::string& sql,
                                          const std::vector<Value>& binds = {});
    Value queryValue(const std::string& sql, const std::vector<Value>& binds = {});

    void startTransaction();
    void commit();
    void rollback();
    // Always asked of the connection: a COMMIT inside a block ends the transaction.
    bool inTransaction() const;

    // Locking is the file's: one session writes at a time. A transaction, a statement that
    // writes and a block at its first write take the write lock, waiting up to this long
    // (10 s unless set) for another session's before they fail with ORA-00054; queries,
    // queries of functions registered as reading only and blocks that only read never wait.
    void setLockTimeout(std::chrono::milliseconds timeout);

    // The largest text or blob one value may hold, in bytes; a larger one is refused with
    // "ORA-22813: operand value exceeds system limits" naming this limit. A session may lower
    // it for itself (tests keep their large values small so), never raise it.
    std::int64_t largestValue() const;
    void setLargestValue(std::int64_t bytes);
    // Safe from any thread and from a signal handler while the session lives (it only sets a
    // flag; the console calls it on Ctrl+C): the statement, block or fetch running stops with
    // "ORA-01013: user requested cancel of current operation", undone as a failed call is,
    // and the session stays usable. A write inside a transaction started by startTransaction
    // runs to its end first, since SQLite would undo the whole transaction with it. A request
    // while nothing runs is dropped when the next call starts.
    void interrupt();

    int addTraceObserver(TraceObserver observer);
    void removeTraceObserver(int id);

    // The server's clock, read by SYSDATE and by every date completed from today (TO_DATE
    // without a year or month, text turned into a date): the local clock moved by an offset
    // in days, the seam of tests and of `erp-host run --clock-offset`. fixClock stops it at a
    // day number (days since 1899-12-30) so that tests read literal dates; the offset still
    // applies. Each session has its own clock.
    void setClockOffset(double days);
    void fixClock(double dayNumber);
    // SYSDATE as a statement would read it now: inside a running statement, its moment.
    double sysdate() const;

    NlsSettings& nls();

    // State of a stored package in this session, by package and variable name.
    Value& packageVariable(const std::string& package, const std::string& name);

    // Accounts and roles of the database, kept as salted hashes.
    void createUser(const std::string& name, const std::string& password);
    void createRole(const std::string& name, const std::string& password);
    void grantRole(const std::string& role, const std::string& user);
    // Enables the role as SET ROLE role IDENTIFIED BY password does, with the password in no
    // statement text and so in no trace; an empty role is SET ROLE NONE. Until a role is
    // enabled, a login reaches only what was granted to its user.
    void setRole(const std::string& role, const std::string& password);

    SessionImpl& impl() { return *impl_; }

  private:
    explicit Session(std::unique_ptr<SessionImpl> impl);
    std::unique_ptr<SessionImpl> impl_;
};

class ZV_DB_API Statement {
  public:
    virtual ~Statement() = default;

    // Distinct parameter names in order of first appearance, upper case (":1" is "1").
    virtual int paramCount() const = 0;
    virtual const std::string& paramName(int index) const = 0;
    virtual int paramIndex(const std::string& name) const = 0;  // -1 when absent
    virtual void bind(int index, const Value& value) = 0;
    void bind(const std::string& name, const Value& value);
    virtual void setParamMode(int index, ParamMode mode) = 0;

    // Runs the statement; a query's rows are then read with next().
    virtual void execute() = 0;
    virtual bool isQuery() const = 0;
    virtual bool next() = 0;
    virtual int columnCount() const = 0;
    virtual const ColumnInfo& column(int index) const = 0;
    virtual Value value(int index) const = 0;
    // The same column read in place, for a caller that copies it at once (a dataset packing
    // its rows): valid until the next call of next() or execute(), or until the session runs
    // another statement.
    virtual CellView cell(int index) const = 0;
    virtual std::int64_t rowsAffected() const = 0;
    // An OUT or IN OUT parameter of a block after execute().
    virtual Value outValue(int index) const = 0;
};

}  // namespace db
