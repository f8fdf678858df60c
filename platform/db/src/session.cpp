// db::Session and its statements: the public face of the engine.
#include <sqlite3.h>

#include <atomic>
#include <exception>
#include <utility>

#include "database_file.h"
#include "db/host_session.h"
#include "db/session.h"
#include "ddl.h"
#include "error_internal.h"
#include "kept_rows.h"
#include "plsql_interpreter.h"
#include "rtl/ascii.h"
#include "server_store.h"
#include "session_impl.h"

namespace db {
namespace {

// Another session's DDL landing again between the reload and the run is rare; a third time
// is a fault.
constexpr int kSchemaAttempts = 3;

class ParameterValues : public SlotValues {
  public:
    explicit ParameterValues(const std::vector<Value>& values) : values_(values) {}
    const Value& value(int slot, Value& scratch) override {
        if (slot >= 0 && slot < static_cast<int>(values_.size()))
            return values_[static_cast<std::size_t>(slot)];
        scratch = Value();
        return scratch;
    }

  private:
    const std::vector<Value>& values_;
};

// One statement is made and dropped for each call of a text prepared again, as most
// callers do: the block of the last one dropped serves the next. The block left at exit
// stays reachable from here.
std::atomic<void*> spareStatementBlock{nullptr};

class StatementImpl final : public Statement, private OpenCursor {
  public:
    static void* operator new(std::size_t size) {
        if (void* block = spareStatementBlock.exchange(nullptr))
            return block;
        return ::operator new(size);
    }
    static void operator delete(void* block) {
        void* none = nullptr;
        if (!spareStatementBlock.compare_exchange_strong(none, block))
            ::operator delete(block);
    }

    StatementImpl(SessionImpl& session, std::shared_ptr<CachedStatement> cached)
        : session_(session), cached_(std::move(cached)), values_(cached_->values) {
        values_.resize(cached_->paramNames.size());
        for (Value& value : values_)
            value = Value();
    }

    ~StatementImpl() override {
        closeCursor();
        session_.checkin(std::move(cached_));
    }

    int paramCount() const override { return static_cast<int>(cached_->paramNames.size()); }
    const std::string& paramName(int index) const override {
        return cached_->paramNames.at(static_cast<std::size_t>(index));
    }
    int paramIndex(const std::string& name) const override {
        std::string key = rtl::ascii::Upper(name);
        if (!key.empty() && key[0] == ':')
            key.erase(0, 1);
        for (std::size_t i = 0; i < cached_->paramNames.size(); ++i) {
            if (cached_->paramNames[i] == key)
                return static_cast<int>(i);
        }
        return -1;
    }
    // SQLite's text functions, LIKE among them, end a text at a NUL byte, so a name or a search
    // value holding one would be cut without a word: it is refused as it is bound.
    void bind(int index, const Value& value) override {
        const std::size_t i = checkIndex(index);
        if (value.kind() == ValueKind::Text && value.text().find('\0') != std::string::npos) {
            throw errors::oraError<911>(": the value of :" + cached_->paramNames[i] +
                                        " holds a NUL character");
        }
        values_[i] = value;
    }
    void setParamMode(int index, ParamMode mode) override {
        const std::size_t i = checkIndex(index);
        if (modes_.empty())
            modes_.resize(values_.size(), ParamMode::In);
        modes_[i] = mode;
    }

    void execute() override {
        closeCursor();
        rowsAffected_ = 0;
        rows_.clear();
        onKeptRow_ = false;
        restError_ = nullptr;
        session_.trace(cached_->text, cached_->paramNames, values_);
        const sql::Statement& tree = *cached_->tree;
        const bool block = tree.kind == sql::Statement::Kind::Block;
        moment_ = {};
        SessionImpl::DepthGuard depth(session_, block ? nullptr : &moment_);
        if (depth.topLevel)
            session_.forgetInterrupt();  // one that came between two calls
        else
            moment_.at = session_.clock().statementTime();  // the call's around it
        if (depth.topLevel)
            session_.endFinishedReads();
        session_.useCurrentSchema(*cached_, depth.topLevel && block);
        if (block) {
            runBlockStatement();
            return;
        }
        // Another session's DDL shows as the statement starts, before it did anything.
        for (int attempt = 1;; ++attempt) {
            try {
                SessionImpl::RecompilesRefused refused(session_, depth.topLevel);
                runStatement(tree, depth.topLevel);
                return;
            } catch (const SessionImpl::SchemaChanged&) {
                if (attempt == kSchemaAttempts)
                    throw errors::internalError({"schema", "changed at every attempt"});
                closeCursor();
                session_.reloadAndTranslate(*cached_);
            }
        }
    }

    bool isQuery() const override {
        return cached_->prepared && cached_->prepared->translation.mode == Translation::Mode::Query;
    }

    bool next() override {
        onRow_ = false;
        onKeptRow_ = false;
        if (!rows_.empty()) {
            current_ = rows_.take();
            onKeptRow_ = true;
            return true;
        }
        if (restError_)
            std::rethrow_exception(std::exchange(restError_, nullptr));
        if (!cursor_)
            return false;
        if (std::exchange(ahead_, false) || stepLater()) {
            onRow_ = true;
            return true;
        }
        closeCursor();
        return false;
    }

    int columnCount() const override {
        return cached_->prepared ? static_cast<int>(cached_->prepared->translation.columns.size())
                                 : 0;
    }
    const ColumnInfo& column(int index) const override {
        return cached_->prepared->translation.columns.at(static_cast<std::size_t>(index));
    }
    Value value(int index) const override {
        if (onKeptRow_)
            return current_.at(static_cast<std::size_t>(index));
        if (!onRow_)
            throw errors::oraError<1002>();
        return session_.columnValue(cursor_, index, column(index));
    }
    CellView cell(int index) const override {
        if (onKeptRow_)
            return cellOfValue(current_.at(static_cast<std::size_t>(index)));
        if (!onRow_)
            throw errors::oraError<1002>();
        return session_.columnCell(cursor_, index, column(index));
    }
    std::int64_t rowsAffected() const override { return rowsAffected_; }
    Value outValue(int index) const override { return values_.at(checkIndex(index)); }

  private:
    SessionImpl& session_;
    std::shared_ptr<CachedStatement> cached_;
    std::vector<Value>& values_;
    std::vector<ParamMode> modes_;  // empty while every parameter is IN, as most are
    // The query's SQLite statement while it may have rows to come, holding its read snapshot.
    sqlite3_stmt* cursor_ = nullptr;
    bool ahead_ = false;  // the cursor stands on a row not handed out yet
    bool onRow_ = false;  // the current row is the cursor's, read in place
    // Rows read into memory, handed out before the cursor's; the current row when it is one.
    KeptRows rows_;
    std::vector<Value> current_;
    bool onKeptRow_ = false;
    std::int64_t rowsAffected_ = 0;
    SessionClock::Moment moment_;   // the query's, fixed at its first reading
    std::exception_ptr restError_;  // where reading the rest failed, raised after its rows

    ParamMode modeOf(std::size_t i) const { return modes_.empty() ? ParamMode::In : modes_[i]; }

    std::size_t checkIndex(int index) const {
        if (index < 0 || index >= static_cast<int>(values_.size())) {
            throw errors::oraError<1006>();
        }
        return static_cast<std::size_t>(index);
    }

    void runStatement(const sql::Statement& tree, bool topLevel) {
        PreparedSql& prepared = *cached_->prepared;
        const Translation& t = prepared.translation;
        ParameterValues slots(values_);
        switch (t.mode) {
            case Translation::Mode::Query:
                if (session_.onServer()) {
                    runQueryOnServer(prepared, slots);
                } else if (t.writes) {
                    SessionImpl::Atomic atomic(session_, true);
                    rows_.assign(session_.run(prepared, slots, true).rows);
                    atomic.success();
                } else {
                    session_.run(prepared, slots, false);
                    cursor_ = prepared.statements.front();
                    session_.cursorOpened(*this);
                    // The first row here, where a schema change can still run the call again.
                    // Outside a transaction it is kept and the next one looked for, so that a
                    // query of one row lets go of its read at once; inside one the read is the
                    // transaction's anyway.
                    if (!session_.step(cursor_, t)) {
                        closeCursor();
                    } else if (session_.autocommit()) {
                        rows_.push(session_.rowValues(cursor_, t));
                        stepAhead();
                    } else {
                        ahead_ = true;
                    }
                }
                break;
            case Translation::Mode::Dml: {
                session_.refuseWhenReadOnly();
                // One SQLite statement that calls nothing that writes is atomic by itself.
                if (t.sqlite.size() > 1 || t.writes) {
                    SessionImpl::Atomic atomic(session_, true);
                    rowsAffected_ = session_.run(prepared, slots, true).rowsAffected;
                    atomic.success();
                } else {
                    rowsAffected_ = session_.run(prepared, slots, true).rowsAffected;
                }
                if (topLevel)
                    session_.afterAutocommit();
                break;
            }
            case Translation::Mode::Ddl: {
                if (session_.inTransaction())
                    session_.commit();  // DDL commits, as on the server
                try {
                    SessionImpl::Atomic atomic(session_, true);
                    executeDdl(session_, tree);
                    session_.schemaChanged();
                    atomic.success();
                } catch (...) {
                    // The catalog may have read a change that the failure then undid.
                    session_.reloadCatalog();
                    throw;
                }
                session_.reloadCatalog();
                break;
            }
            case Translation::Mode::Commit:
                session_.commit();
                break;
            case Translation::Mode::Rollback:
                session_.rollback();
                break;
            case Translation::Mode::SetRole:
                session_.setRole(tree.roleName, tree.rolePassword);
                break;
            case Translation::Mode::Savepoint:
                session_.savepoint(tree.savepointName);
                break;
            case Translation::Mode::RollbackTo:
                session_.rollbackToSavepoint(tree.savepointName);
                break;
            case Translation::Mode::Block:
                break;
        }
    }

    // The server hands a query's rows whole, each statement reading as of its own start.
    // Apart from runStatement, whose frame every statement on the file pays for.
    [[gnu::noinline]] void runQueryOnServer(PreparedSql& prepared, SlotValues& slots) {
        SessionImpl::Atomic atomic(session_, prepared.translation.writes);
        rows_.assign(session_.run(prepared, slots, true).rows);
        atomic.success();
    }

    // Rows read into memory stay to be handed out.
    void closeCursor() {
        if (cursor_) {
            sqlite3_reset(cursor_);
            session_.cursorClosed(*this);
        }
        cursor_ = nullptr;
        ahead_ = false;
        onRow_ = false;
    }

    // The current row of the cursor goes into memory, its values still read the same.
    void keepCurrentRow() {
        current_ = session_.rowValues(cursor_, cached_->prepared->translation);
        onRow_ = false;
        onKeptRow_ = true;
    }

    // Looks for the next row; at the end the statement lets go of its read. A row that fails
    // to read fails when the reader reaches it.
    void stepAhead() {
        try {
            ahead_ = stepLater();
        } catch (...) {
            restError_ = std::current_exception();
            ahead_ = false;
        }
        if (!ahead_)
            closeCursor();
    }

    // The session runs another statement: a query at its last row ends its read now, rather
    // than when the reader asks for the next. One with rows to come keeps its read, as SQLite
    // holds its snapshot until the statement ends.
    void endFinishedRead() override {
        if (!onRow_)
            return;
        keepCurrentRow();
        stepAhead();
    }

    // Rows fetched later still read the moment the query was opened.
    bool stepLater() {
        SessionClock::Hold moment(session_.clock(), moment_);
        return session_.step(cursor_, cached_->prepared->translation);
    }

    // The session is about to write: the rows not yet fetched are read now, on the snapshot
    // the query opened with, and handed out by next() as before; a row that fails to read
    // fails there, after the rows before it.
    void readRest() override {
        const Translation& t = cached_->prepared->translation;
        SessionClock::Hold moment(session_.clock(), moment_);
        SessionImpl::RecompilesRefused notThisCall(session_, false);
        try {
            bool row = ahead_;
            if (onRow_) {
                keepCurrentRow();
                row = session_.step(cursor_, t);
            }
            while (row) {
                rows_.push(session_.rowValues(cursor_, t));
                row = session_.step(cursor_, t);
            }
        } catch (...) {
            restError_ = std::current_exception();
        }
        closeCursor();
    }

    void runBlockStatement() {
        std::vector<BlockParameter> params;
        for (std::size_t i = 0; i < values_.size(); ++i) {
            params.push_back({cached_->paramNames[i], values_[i], modeOf(i)});
        }
        SessionImpl::Atomic atomic(session_, true, SessionImpl::Atomic::Start::AtFirstWrite);
        runBlock(session_, *cached_, params);
        atomic.success();
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (modeOf(i) != ParamMode::In)
                values_[i] = params[i].value;
        }
    }
};

}  // namespace

Session::Session(std::unique_ptr<SessionImpl> impl) : impl_(std::move(impl)) {
    impl_->facade = this;
}

Session::~Session() = default;

std::unique_ptr<Session> Session::login(const std::string& path, const std::string& user,
                                        const std::string& password) {
    return std::unique_ptr<Session>(new Session(
        std::make_unique<SessionImpl>(path, SessionImpl::OpenMode::Login, user, password)));
}

std::unique_ptr<Session> Session::loginReadOnly(const std::string& path, const std::string& user,
                                                const std::string& password) {
    auto impl = std::make_unique<SessionImpl>(path, SessionImpl::OpenMode::Login, user, password);
    impl->makeReadOnly();
    return std::unique_ptr<Session>(new Session(std::move(impl)));
}

std::unique_ptr<Session> Session::openAsOwner(const std::string& path) {
    return std::unique_ptr<Session>(
        new Session(std::make_unique<SessionImpl>(path, SessionImpl::OpenMode::Owner, "", "")));
}

std::unique_ptr<Session> Session::create(const std::string& path) {
    return std::unique_ptr<Session>(
        new Session(std::make_unique<SessionImpl>(path, SessionImpl::OpenMode::Create, "", "")));
}

bool Session::holdsFile(const std::string& path) {
    return isHeldDatabaseFile(path);
}

bool Session::isServerLocation(const std::string& database) {
    return isServerUri(database);
}

const std::string& Session::user() const {
    return impl_->user();
}
const std::string& Session::path() const {
    return impl_->path();
}

std::unique_ptr<Statement> Session::prepare(const std::string& sqlText) {
    return std::make_unique<StatementImpl>(*impl_, impl_->checkout(sqlText));
}

std::int64_t Session::execute(const std::string& sqlText, const std::vector<Value>& binds) {
    auto st = prepare(sqlText);
    for (std::size_t i = 0; i < binds.size(); ++i)
        st->bind(static_cast<int>(i), binds[i]);
    st->execute();
    if (st->isQuery()) {
        std::int64_t n = 0;
        while (st->next())
            ++n;
        return n;
    }
    return st->rowsAffected();
}

std::vector<std::vector<Value>> Session::query(const std::string& sqlText,
                                               const std::vector<Value>& binds) {
    auto st = prepare(sqlText);
    for (std::size_t i = 0; i < binds.size(); ++i)
        st->bind(static_cast<int>(i), binds[i]);
    st->execute();
    std::vector<std::vector<Value>> rows;
    while (st->next()) {
        std::vector<Value> row;
        for (int c = 0; c < st->columnCount(); ++c)
            row.push_back(st->value(c));
        rows.push_back(std::move(row));
    }
    return rows;
}

Value Session::queryValue(const std::string& sqlText, const std::vector<Value>& binds) {
    auto st = prepare(sqlText);
    for (std::size_t i = 0; i < binds.size(); ++i)
        st->bind(static_cast<int>(i), binds[i]);
    st->execute();
    if (!st->next() || st->columnCount() == 0)
        return Value();
    return st->value(0);
}

void Session::startTransaction() {
    impl_->startTransaction();
}
void Session::commit() {
    impl_->commit();
}
void Session::rollback() {
    impl_->rollback();
}
bool Session::inTransaction() const {
    return impl_->inTransaction();
}
int Session::addTraceObserver(TraceObserver observer) {
    return impl_->addTraceObserver(std::move(observer));
}
void Session::removeTraceObserver(int id) {
    impl_->removeTraceObserver(id);
}
void Session::setClockOffset(double days) {
    impl_->clock().setOffset(days);
    impl_->clockChanged();
}
void Session::fixClock(double dayNumber) {
    impl_->clock().fix(dayNumber);
    impl_->clockChanged();
}
void Session::setLockTimeout(std::chrono::milliseconds timeout) {
    impl_->setLockTimeout(timeout);
}
std::int64_t Session::largestValue() const {
    if (server::ServerStore* server = impl_->serverStore())
        return server->largestValue();
    return sqlite3_limit(impl_->connection(), SQLITE_LIMIT_LENGTH, -1);
}
void Session::setLargestValue(std::int64_t bytes) {
    if (bytes < 0 || bytes > largestValue())
        throw errors::oraError<22813>(": a session may only lower its largest value");
    if (server::ServerStore* server = impl_->serverStore())
        server->setLargestValue(bytes);
    else
        sqlite3_limit(impl_->connection(), SQLITE_LIMIT_LENGTH, static_cast<int>(bytes));
}
void Session::interrupt() {
    impl_->interrupt();
}
double Session::sysdate() const {
    return impl_->clock().statementTime();
}
NlsSettings& Session::nls() {
    return impl_->nls();
}
Value& Session::packageVariable(const std::string& package, const std::string& name) {
    return impl_->packageVariable(package, name);
}
void Session::createUser(const std::string& name, const std::string& password) {
    impl_->createUser(name, password);
}
void Session::createRole(const std::string& name, const std::string& password) {
    impl_->createRole(name, password);
}
void Session::grantRole(const std::string& role, const std::string& user) {
    impl_->grantRole(role, user);
}
void Session::setRole(const std::string& role, const std::string& password) {
    impl_->setRole(role, password);
}

void Statement::bind(const std::string& name, const Value& value) {
    int index = paramIndex(name);
    if (index < 0)
        throw errors::oraError<1036>();
    bind(index, value);
}

const char* oraTypeName(OraType type) {
    switch (type) {
        case OraType::Varchar2:
            return "VARCHAR2";
        case OraType::Char:
            return "CHAR";
        case OraType::Number:
            return "NUMBER";
        case OraType::Date:
            return "DATE";
        case OraType::Blob:
            return "BLOB";
        case OraType::Clob:
            return "CLOB";
        case OraType::Rowid:
            return "ROWID";
        case OraType::Unknown:
            break;
    }
    return "UNKNOWN";
}

}  // namespace db

extern "C" {

const char* zv_db_session_path(const zv_db_session* handle) {
    if (!handle)
        return nullptr;
    return reinterpret_cast<const db::Session*>(handle)->path().c_str();
}

const char* zv_db_session_user(const zv_db_session* handle) {
    if (!handle)
        return nullptr;
    return reinterpret_cast<const db::Session*>(handle)->user().c_str();
}
}
