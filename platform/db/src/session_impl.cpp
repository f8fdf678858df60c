// Opening a session, its statement cache, running translated statements, and turning
// SQLite's errors into the server's.
#include "session_impl.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <utility>

#include "accounts.h"
#include "convert.h"
#include "database_file.h"
#include "db/error.h"
#include "dictionary.h"
#include "engine_functions.h"
#include "engine_limits.h"
#include "parser.h"
#include "rtl/ascii.h"
#include "server_accounts.h"
#include "server_store.h"
#include "sql_functions.h"
#include "sqlite_connection.h"
#include "sqlite_limits.h"
#include "sqlite_values.h"
#include "translate_internal.h"

namespace db {
namespace {

constexpr std::size_t kCacheLimit = 2000;

// "UNIQUE constraint failed: ZEVRA.T.A, ZEVRA.T.B" gives table ZEVRA.T, columns A and B.
void splitConstraintColumns(const std::string& list, std::string& table,
                            std::vector<std::string>& columns) {
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(", ", start);
        std::string item =
            list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::size_t dot = item.rfind('.');
        if (dot != std::string::npos) {
            table = item.substr(0, dot);
            columns.push_back(item.substr(dot + 1));
        }
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
}

std::string afterColon(const std::string& message) {
    std::size_t colon = message.find(": ");
    return colon == std::string::npos ? std::string() : message.substr(colon + 2);
}

}  // namespace

PreparedSql::~PreparedSql() {
    for (sqlite3_stmt* st : statements)
        sqlite3_finalize(st);
}

SessionImpl::SessionImpl(const std::string& path, OpenMode mode, const std::string& user,
                         const std::string& password)
    : path_(path), sequences_(path) {
    if (isServerUri(path)) {
        openServer(mode, user, password);
        return;
    }
    if (mode == OpenMode::Create) {
        createOwnerOnlyFile(path);
        SequenceStore::removeLeftover(path);
    } else if (!std::filesystem::exists(path)) {
        throw errors::oraError<12154>(path);
    }
    held_ = std::make_unique<HeldDatabaseFile>(path, [&] {
        if (mode != OpenMode::Create)
            requireEngineDatabase(path);
    });
    ignoreFileSizeSignal();
    auto file = std::make_unique<SqliteConnection>(path);
    file->raiseWith([this](int rc) { raise(rc); });
    db_ = file->sqlite();
    store_ = std::move(file);
    try {
        writerTurn_ = std::make_unique<WriterTurn>(path);
        configureConnection();
        Translation schemaVersion;
        schemaVersion.mode = Translation::Mode::Query;
        schemaVersion.sqlite.push_back("PRAGMA schema_version");
        schemaVersionRead_ = prepare(std::move(schemaVersion));
        if (mode == OpenMode::Create) {
            exec("BEGIN IMMEDIATE");
            createDictionary(*store_, clock_.now());
            exec("COMMIT");
        } else {
            upgradeDictionary(*store_, clock_.now());
        }
        if (mode == OpenMode::Login) {
            user_ = rtl::ascii::Upper(user);
            const std::optional<std::int64_t> id = verifyLogin(*store_, user_, password);
            if (!id)
                throw errors::oraError<1017>();
            userId_ = *id;
            loadRights();
        } else {
            user_ = "SYS";
        }
        catalog_.useRights(granted_);
        schemaVersion_ = currentSchemaVersion();
        catalog_.load(*store_);
        createTemporaryTables();
    } catch (...) {
        store_.reset();
        db_ = nullptr;
        throw;
    }
}

// The server checks a login's password itself (SCRAM): the session connects as the user's
// role, with the password handed to the client library at connect.
void SessionImpl::openServer(OpenMode mode, const std::string& user, const std::string& password) {
    const bool login = mode == OpenMode::Login;
    if (login && password.empty())
        throw errors::oraError<1017>();
    user_ = login ? rtl::ascii::Upper(user) : "SYS";
    auto store = std::make_unique<server::ServerStore>(path_, login ? user_ : "", password);
    server_ = store.get();
    store_ = std::move(store);
    if (mode == OpenMode::Create)
        server_->createSchemas([&] { createDictionary(*store_, clock_.now()); });
    else
        server_->requireEngine();
    server_->connection().execute("SELECT set_config('zevra.user', $1, false)", {user_});
    store_->setLockTimeout(lockTimeout_);
    if (login) {
        const StoreRows id =
            store_->run("SELECT USER_ID FROM \"SYS.USERS\" WHERE USERNAME = ?1", {user_});
        if (id.rows.empty())
            throw errors::oraError<1017>();
        userId_ = id.rows.front().front().asInteger();
        loadRights();
    }
    server_->connection().execute("SELECT set_config('zevra.uid', $1, false)",
                                  {std::to_string(userId_)});
    catalog_.useRights(granted_);
    schemaVersion_ = currentSchemaVersion();
    catalog_.load(*store_);
    createTemporaryTables();
}

SessionImpl::~SessionImpl() {
    lastCheckedIn_.reset();
    cache_.clear();
    sequenceRead_.reset();
    sequenceWrite_.reset();
    schemaVersionRead_.reset();
    store_.reset();
}

void SessionImpl::configureConnection() {
    watchOtherSessions();
    sqlite3_extended_result_codes(db_, 1);
    exec("PRAGMA journal_mode = WAL");
    exec("PRAGMA synchronous = NORMAL");
    exec("PRAGMA foreign_keys = ON");
    exec("PRAGMA case_sensitive_like = ON");
    registerSqlFunctions(db_, &nls_, &clock_);
    registerSqlAggregates(db_, &nls_, &clock_);
    registerEngineFunctions(db_, this);
}

void SessionImpl::createTemporaryTables() {
    deleteOnCommit_.clear();
    if (server_) {
        // Rows of ON COMMIT DELETE ROWS go by the server's own rule. The copy is the
        // session's alone whoever owns it, so the role the engine sets later reaches it too.
        std::set<std::string> present;
        for (const CatalogTable* table : catalog_.temporaryTables()) {
            present.insert(table->qualified());
            if (temporaryMade_.insert(table->qualified()).second) {
                exec(table->definition);
                exec("GRANT ALL ON " + serverDialect().table(*table) + " TO PUBLIC");
            }
        }
        std::erase_if(temporaryMade_, [&](const std::string& t) { return !present.count(t); });
        return;
    }
    for (const CatalogTable* table : catalog_.temporaryTables()) {
        if (table->onCommitDelete)
            deleteOnCommit_.push_back(table->sqliteName());
        std::string check =
            "SELECT 1 FROM temp.sqlite_master WHERE name = '" + table->qualified() + "'";
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, check.c_str(), -1, &st, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(st);
        const bool present = rc == SQLITE_ROW;
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            raise(rc);
        if (!present)
            exec(table->definition);
    }
}

void SessionImpl::reloadCatalog() {
    // Read first: a change made while the catalog loads then shows at the next look.
    schemaVersion_ = currentSchemaVersion();
    catalog_.load(*store_);
    createTemporaryTables();
    // A GRANT is DDL, and another session's shows here too.
    loadRights();
    dropIdleStatements();
}

void SessionImpl::clockChanged() {
    if (!server_)
        return;
    // The engine's functions on the server read the session's moved clock.
    server_->connection().execute("SELECT set_config('zevra.clock_offset', $1, false)",
                                  {std::to_string(clock_.offset())});
}

void SessionImpl::schemaChanged() {
    if (server_)
        store_->run("UPDATE \"SYS.SCHEMA_VERSION\" SET VERSION = VERSION + 1");
}

void SessionImpl::dropIdleStatements() {
    lastCheckedIn_.reset();
    for (auto it = cache_.begin(); it != cache_.end();) {
        auto& list = it->second;
        std::erase_if(list, [](const auto& c) { return !c->inUse; });
        it = list.empty() ? cache_.erase(it) : std::next(it);
    }
}

// A statement translated under other rights may reach what these do not: each set of rights
// gets a state of its own, under which the statement cache keeps its entries apart.
void SessionImpl::loadRights() {
    if (user_ == "SYS")
        return;
    std::vector<std::string> grantees = enabledRoles_;
    grantees.push_back(user_);
    grantees.push_back(kPublic);
    granted_ = Rights(user_, objectGrants(*store_, grantees), ++rightsStates_);
}

int SessionImpl::currentSchemaVersion() const {
    if (server_) {
        const StoreRows version = server_->run("SELECT VERSION FROM \"SYS.SCHEMA_VERSION\"");
        return static_cast<int>(version.rows.at(0).at(0).asInteger());
    }
    sqlite3_stmt* st = schemaVersionRead_->statements.front();
    const int rc = sqlite3_step(st);
    const int version = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_reset(st);
    // A version that could not be read is no version 0: that would translate every statement
    // again, and the file's error would come later and elsewhere.
    if (rc != SQLITE_ROW)
        raise(rc);
    return version;
}

void SessionImpl::exec(const std::string& sqliteSql) {
    const bool guard = std::exchange(recompileGuard_, false);
    try {
        store_->execute(sqliteSql);
    } catch (...) {
        recompileGuard_ = guard;
        throw;
    }
    recompileGuard_ = guard;
}

// ---- statements ----

std::shared_ptr<CachedStatement> SessionImpl::checkout(const std::string& text) {
    const int rights = catalog_.rights().state();
    if (lastCheckedIn_ && !lastCheckedIn_->inUse && lastCheckedIn_->rights == rights &&
        lastCheckedIn_->text == text) {
        lastCheckedIn_->inUse = true;
        return std::move(lastCheckedIn_);  // checkin puts it back
    }
    auto& list = cache_[text];
    for (auto& c : list) {
        if (!c->inUse && c->rights == rights) {
            c->inUse = true;
            return c;
        }
    }
    auto cached = std::make_shared<CachedStatement>();
    cached->text = text;
    cached->tree = sql::parseStatement(text, cached->paramNames);
    translate(*cached);
    if (cache_.size() > kCacheLimit)
        dropIdleStatements();
    cached->inUse = true;
    cache_[text].push_back(cached);
    return cached;
}

void SessionImpl::translate(CachedStatement& cached) {
    cached.prepared.reset();
    cached.embedded.clear();  // a block's statements are translated as they first run
    if (cached.tree->kind == sql::Statement::Kind::Block) {
        cached.schemaVersion = schemaVersion_;
        cached.rights = catalog_.rights().state();
        return;
    }
    Translation translation;
    BindNames binds(cached.paramNames);
    try {
        translation = Translator(catalog_, user_, binds, dialect()).translate(*cached.tree);
    } catch (const OraError& e) {
        // Another session may have created the object since the catalog was read.
        if ((e.code() != 942 && e.code() != 904 && e.code() != 2289) ||
            currentSchemaVersion() == schemaVersion_) {
            throw;
        }
        reloadCatalog();
        binds = BindNames(cached.paramNames);
        translation = Translator(catalog_, user_, binds, dialect()).translate(*cached.tree);
    }
    cached.prepared = prepare(std::move(translation));
    cached.schemaVersion = schemaVersion_;
    // A reload of the catalog on the way loaded the rights again.
    cached.rights = catalog_.rights().state();
}

void SessionImpl::checkin(std::shared_ptr<CachedStatement> statement) {
    statement->inUse = false;
    lastCheckedIn_ = std::move(statement);
}

std::unique_ptr<PreparedSql> SessionImpl::prepare(Translation translation) {
    auto prepared = std::make_unique<PreparedSql>();
    prepared->translation = std::move(translation);
    if (server_)
        return prepared;  // the server takes each text as it runs
    for (const std::string& text : prepared->translation.sqlite) {
        sqlite3_stmt* st = nullptr;
        const bool guard = std::exchange(recompileGuard_, false);
        int rc = sqlite3_prepare_v3(db_, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        recompileGuard_ = guard;
        if (rc != SQLITE_OK) {
            std::string message = sqlite3_errmsg(db_);
            if (message.rfind("ORA-", 0) == 0)
                raise(rc);
            raiseIfSqliteLimit(db_, message);
            raiseIfRefusedStatement(message);
            throw errors::internalError({"translation", message, text});
        }
        prepared->statements.push_back(st);
    }
    return prepared;
}

PreparedSql& SessionImpl::embedded(CachedStatement& owner, const void* node,
                                   const std::function<Translation()>& translate) {
    auto it = owner.embedded.find(node);
    if (it != owner.embedded.end())
        return *it->second;
    auto prepared = prepare(translate());
    PreparedSql& ref = *prepared;
    owner.embedded[node] = std::move(prepared);
    return ref;
}

// Read through the column's sqlite3_value, which takes no connection mutex on the way: the
// session's connection has none, being used by one thread at a time.
CellView SessionImpl::columnCell(sqlite3_stmt* st, int i, const ColumnInfo& info) const {
    sqlite3_value* v = sqlite3_column_value(st, i);
    CellView cell;
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            cell.integer = sqlite3_value_int64(v);
            cell.kind = ValueKind::Integer;
            if (info.type == OraType::Date) {
                cell.real = static_cast<double>(cell.integer);
                cell.kind = ValueKind::Date;
            }
            break;
        case SQLITE_FLOAT:
            cell.real = sqlite3_value_double(v);
            if (info.type == OraType::Date) {
                cell.kind = ValueKind::Date;
            } else if (isWhole(cell.real)) {
                cell.integer = static_cast<std::int64_t>(cell.real);
                cell.kind = ValueKind::Integer;
            } else {
                cell.kind = ValueKind::Real;
            }
            break;
        case SQLITE_TEXT:
            cell.bytes = textOf(v);
            // The server has no empty text.
            cell.kind = cell.bytes.empty() ? ValueKind::Null : ValueKind::Text;
            break;
        default: {
            const char* p = static_cast<const char*>(sqlite3_value_blob(v));
            cell.bytes = {p, static_cast<std::size_t>(sqlite3_value_bytes(v))};
            cell.kind = ValueKind::Blob;
            break;
        }
    }
    return cell;
}

Value SessionImpl::columnValue(sqlite3_stmt* st, int i, const ColumnInfo& info) const {
    return valueOfCell(columnCell(st, i, info));
}

bool SessionImpl::step(sqlite3_stmt* st, const Translation& translation) {
    int rc = stepGuarded(st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    bool foreignKey = sqlite3_extended_errcode(db_) == SQLITE_CONSTRAINT_FOREIGNKEY;
    sqlite3_reset(st);
    if (foreignKey) {
        const BrokenForeignKey broken = brokenForeignKey(st);
        if (broken.name.empty()) {
            const std::string name = foreignKeyName(translation);
            if (translation.isDelete)
                throw errors::oraError<2292>(name);
            throw errors::oraError<2291>(name);
        }
        // The key of another table breaks when the statement takes the parent from its rows:
        // an update of a referenced key as much as a delete.
        if (translation.isDelete || broken.childTable != translation.targetTable)
            throw errors::oraError<2292>(broken.name);
        throw errors::oraError<2291>(broken.name);
    }
    raise(rc, &translation);
}

// SQLite does not say which foreign key failed. Run the statement again with the checks
// deferred, inside a savepoint that is then undone, and ask which key its rows break.
SessionImpl::BrokenForeignKey SessionImpl::brokenForeignKey(sqlite3_stmt* st) {
    // Inside another statement running in autocommit there is no transaction to nest in.
    if (depth_ > 1 && autocommit())
        return {};
    BrokenForeignKey broken;
    if (sqlite3_exec(db_, "SAVEPOINT zv_foreign_key; PRAGMA defer_foreign_keys = ON", nullptr,
                     nullptr, nullptr) != SQLITE_OK) {
        return {};
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
    }
    sqlite3_reset(st);
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA foreign_key_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        std::string child = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        int keyId = sqlite3_column_int(check, 3);
        std::vector<std::string> columns;
        sqlite3_stmt* list = nullptr;
        std::string listSql = "PRAGMA foreign_key_list(" + quoteLiteral(child) + ")";
        if (sqlite3_prepare_v2(db_, listSql.c_str(), -1, &list, nullptr) == SQLITE_OK) {
            while (sqlite3_step(list) == SQLITE_ROW) {
                if (sqlite3_column_int(list, 0) == keyId)
                    columns.push_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 3)));
            }
        }
        sqlite3_finalize(list);
        if (const CatalogTable* t = catalog_.findBySqliteName(child)) {
            for (const auto& c : t->constraints) {
                if (c.type == 'R' && c.columns == columns)
                    broken = {t->owner + "." + c.name, t->qualified()};
            }
        }
    }
    sqlite3_finalize(check);
    sqlite3_exec(db_,
                 "ROLLBACK TO zv_foreign_key; RELEASE zv_foreign_key; "
                 "PRAGMA defer_foreign_keys = OFF",
                 nullptr, nullptr, nullptr);
    return broken;
}

// This and rowValues stay out of run(), whose frame every level of nested calls holds.
void SessionImpl::bindParameters(sqlite3_stmt* st, const Translation& t, SlotValues& values) {
    const int parameters = sqlite3_bind_parameter_count(st);
    const int slots = static_cast<int>(t.slots.size());
    // Every parameter is bound below, unless the translation has fewer slots.
    if (parameters > slots)
        sqlite3_clear_bindings(st);
    const int stored = static_cast<int>(t.storedParameters.size());
    Value scratch;
    for (int p = 0; p < parameters && p < slots; ++p) {
        const std::size_t i = static_cast<std::size_t>(p);
        const Value& value = values.value(t.slots[i], scratch);
        const CellView cell = cellOfValue(value);
        const int storeId = p < stored ? t.storedParameters[i] : -1;
        if (storeId >= 0 && !storesAsIs(cell, storeColumn(storeId))) {
            bindValue(st, p + 1, storedValue(value, storeId));
        } else {
            bindCell(st, p + 1, cell);
        }
    }
}

std::vector<Value> SessionImpl::rowValues(sqlite3_stmt* st, const Translation& t) const {
    std::vector<Value> row;
    row.reserve(t.columns.size());
    for (int c = 0; c < static_cast<int>(t.columns.size()); ++c)
        row.push_back(columnValue(st, c, t.columns[c]));
    return row;
}

RunResult SessionImpl::run(PreparedSql& prepared, SlotValues& values, bool fetchAll) {
    if (server_)
        return runOnServer(prepared.translation, values);
    RunResult result;
    const Translation& t = prepared.translation;
    // One moment for the whole statement: the call's, or in a block the statement's own.
    SessionClock::OwnMoment moment(clock_);
    for (sqlite3_stmt* st : prepared.statements) {
        if (currentAtomic_ && (t.writes || !sqlite3_stmt_readonly(st)))
            currentAtomic_->beforeWrite();
        // A write of its own in autocommit takes the lock as it steps, in its turn.
        std::optional<OwnWriteTurn> turn;
        if (autocommit() && !sqlite3_stmt_readonly(st)) {
            releaseSnapshots();
            turn.emplace(*this);
        }
        if (t.statementKey)
            forgetRows(t.statementKey);
        // Every run resets its statement once done or failed; only a row's conversion that
        // failed halfway through a query leaves it stepping.
        if (sqlite3_stmt_busy(st))
            sqlite3_reset(st);
        bindParameters(st, t, values);
        if (t.mode == Translation::Mode::Query) {
            if (!fetchAll)
                return result;
            while (step(st, t))
                result.rows.push_back(rowValues(st, t));
            sqlite3_reset(st);
            continue;
        }
        while (step(st, t)) {
        }
        result.rowsAffected += sqlite3_changes64(db_);
        sqlite3_reset(st);
    }
    return result;
}

// What ora_store gives for the value, which SQLite would hand it with a date as its day
// number.
Value SessionImpl::storedValue(Value value, int storeId) const {
    const ColumnType& column = storeColumn(storeId);
    if (storesAsIs(cellOfValue(value), column))
        return value;
    if (value.kind() == ValueKind::Date)
        value = Value(value.dayNumber());
    return convertForColumn(value, column, nls_, clock_);
}

void SessionImpl::notifyObservers(const std::string& text, const std::vector<std::string>& names,
                                  const std::vector<Value>& values) {
    TraceEvent event;
    event.sql = text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        event.binds.emplace_back(names[i], i < values.size() ? values[i] : Value());
    }
    auto observers = observers_;
    for (auto& [id, observer] : observers)
        observer(event);
}

int SessionImpl::addTraceObserver(TraceObserver observer) {
    observers_.emplace_back(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

void SessionImpl::removeTraceObserver(int id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

// ---- errors ----

void SessionImpl::raise(int rc, const Translation* translation) const {
    std::string message = sqlite3_errmsg(db_);
    if (message.rfind("ORA-", 0) == 0 && message.size() > 11) {
        int code = std::atoi(message.c_str() + 4);
        throw OraError(code, message.substr(11));
    }
    int extended = sqlite3_extended_errcode(db_);
    auto tableOf = [&](const std::string& qualified) -> const CatalogTable* {
        return catalog_.findBySqliteName(qualified);
    };
    switch (extended) {
        case SQLITE_CONSTRAINT_NOTNULL: {
            std::string table;
            std::vector<std::string> columns;
            splitConstraintColumns(afterColon(message), table, columns);
            std::size_t dot = table.find('.');
            std::string target = errors::quotedName(table.substr(0, dot)) + "." +
                                 errors::quotedName(table.substr(dot + 1)) + "." +
                                 errors::quotedName(columns.empty() ? "" : columns[0]);
            // A delete breaks a mandatory column through ON DELETE SET NULL: an update.
            if (translation && (translation->isUpdate || translation->isDelete)) {
                throw errors::oraError<1407>(target);
            }
            throw errors::oraError<1400>(target);
        }
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY: {
            const std::string failed = afterColon(message);
            constexpr std::string_view kIndex = "index '";
            if (failed.starts_with(kIndex)) {
                std::string index = failed.substr(kIndex.size(), failed.size() - kIndex.size() - 1);
                std::string constraint = constraintOfNullPartIndex(index);
                throw errors::oraError<1>(constraint.empty() ? index : constraint);
            }
            std::string table;
            std::vector<std::string> columns;
            splitConstraintColumns(failed, table, columns);
            std::string name = table;
            if (const CatalogTable* t = tableOf(table)) {
                if (const CatalogConstraint* c = catalog_.constraintOnColumns(*t, columns)) {
                    name = t->owner + "." + c->name;
                }
            }
            throw errors::oraError<1>(name);
        }
        case SQLITE_CONSTRAINT_CHECK: {
            std::string name = afterColon(message);
            std::string owner = user_;
            if (translation && !translation->targetTable.empty()) {
                owner = translation->targetTable.substr(0, translation->targetTable.find('.'));
            }
            throw errors::oraError<2290>(owner + "." + name);
        }
        default:
            break;
    }
    const int primary = rc & 0xff;
    // A lock wait that an interrupt cut short is a cancel, not a timeout.
    if (primary == SQLITE_INTERRUPT ||
        (primary == SQLITE_BUSY && interruptRequested_.exchange(false))) {
        interruptRequested_.store(false);
        throw errors::oraError<1013>();
    }
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        throw errors::oraError<54>();
    }
    switch (extended & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
            throw fileError(db_, path_);
        default:
            break;
    }
    raiseIfSqliteLimit(db_, message);
    raiseIfRefusedStatement(message);
    throw errors::internalError({"sqlite " + std::to_string(extended), message});
}

// The foreign key a failed write most likely broke: the target's own key for inserts and
// updates, a key referencing the target for deletes.
std::string SessionImpl::foreignKeyName(const Translation& translation) const {
    std::size_t dot = translation.targetTable.find('.');
    if (dot == std::string::npos)
        return {};
    std::string owner = translation.targetTable.substr(0, dot);
    std::string table = translation.targetTable.substr(dot + 1);
    if (!translation.isDelete) {
        if (const CatalogTable* t = catalog_.find(owner, table)) {
            for (const auto& c : t->constraints) {
                if (c.type == 'R')
                    return t->owner + "." + c.name;
            }
        }
    }
    for (const CatalogTable* t : catalog_.referencing(owner, table)) {
        for (const auto& c : t->constraints) {
            if (c.type == 'R' && c.refOwner == owner && c.refTable == table) {
                return t->owner + "." + c.name;
            }
        }
    }
    return {};
}

// ---- transactions ----

void SessionImpl::cursorClosed(OpenCursor& cursor) {
    const auto found = std::find(openCursors_.rbegin(), openCursors_.rend(), &cursor);
    if (found != openCursors_.rend())
        openCursors_.erase(std::next(found).base());
}

void SessionImpl::endFinishedReads() {
    // A transaction reads one state to its end, which endTransaction comes back for.
    if (openCursors_.empty() || !autocommit())
        return;
    // Each cursor that ends its read leaves the list.
    const std::vector<OpenCursor*> open = openCursors_;
    for (OpenCursor* cursor : open)
        cursor->endFinishedRead();
}

void SessionImpl::releaseSnapshots() {
    // Each cursor leaves the list as it reads its last row.
    while (!openCursors_.empty())
        openCursors_.back()->readRest();
}

void SessionImpl::beginWriting() {
    if (server_) {
        store_->begin();
        return;
    }
    releaseSnapshots();
    takeWriterTurn();
    try {
        store_->begin();
    } catch (...) {
        lockWaitFromTurn_ = false;
        writerTurn_->release();
        throw;
    }
    lockWaitFromTurn_ = false;
}

// A statement that a running one calls runs in the caller's turn.
SessionImpl::OwnWriteTurn::OwnWriteTurn(SessionImpl& session)
    : session_(session), own_(!session.writerTurn_->held()) {
    if (own_)
        session_.takeWriterTurn();
}

// SQLite's hooks gave the turn back if the statement committed or was undone; one that wrote
// nothing gives it back here.
SessionImpl::OwnWriteTurn::~OwnWriteTurn() {
    if (!own_)
        return;
    session_.lockWaitFromTurn_ = false;
    session_.writerTurn_->release();
}

void SessionImpl::endWriting(const char* command) {
    exec(command);
    if (writerTurn_ && autocommit())
        writerTurn_->release();
}

void SessionImpl::startTransaction() {
    if (explicitTransaction_)
        throw errors::oraError<1453>();
    refuseWhenReadOnly();
    if (autocommit())
        beginWriting();
    explicitTransaction_ = true;
}

void SessionImpl::commit() {
    endTransaction("COMMIT");
}

void SessionImpl::rollback() {
    endTransaction("ROLLBACK");
}

void SessionImpl::endTransaction(const char* command) {
    if (!autocommit())
        endWriting(command);
    explicitTransaction_ = false;
    deleteTemporaryRowsOnCommit();
    endFinishedReads();
    // A COMMIT or ROLLBACK inside a block: the block's own scope starts over after it.
    if (currentAtomic_)
        currentAtomic_->restart();
}

void SessionImpl::deleteTemporaryRowsOnCommit() {
    for (const std::string& table : deleteOnCommit_)
        exec("DELETE FROM temp." + table);
}

void SessionImpl::afterAutocommit() {
    if (!explicitTransaction_ && autocommit())
        deleteTemporaryRowsOnCommit();
}

void SessionImpl::savepoint(const std::string& name) {
    beforeWrite();
    // SQLite's SAVEPOINT would begin a deferred transaction, whose first write fails at once
    // when another session committed after its first read.
    if (autocommit())
        startTransaction();
    exec("SAVEPOINT \"USER_" + name + "\"");
}

void SessionImpl::beforeWrite() {
    if (currentAtomic_)
        currentAtomic_->beforeWrite();
}

void SessionImpl::rollbackToSavepoint(const std::string& name) {
    if (autocommit() || !store_->rollbackTo("\"USER_" + name + "\""))
        throw errors::oraError<1086>(name);
}

SessionImpl::Atomic::Atomic(SessionImpl& session, bool needed, Start start)
    : session_(session), start_(start) {
    if (!needed)
        return;
    if (session_.depth_ > 1) {
        // A nested call that may write begins the scope of the block around it.
        session_.beforeWrite();
        // A nested call inside a running autocommit statement is covered by that statement.
        if (session_.autocommit())
            return;
    }
    number_ = ++session_.atomicCounter_;
    if (session_.depth_ <= 1) {
        previous_ = session_.currentAtomic_;
        session_.currentAtomic_ = this;
        registered_ = true;
    }
    restart();
}

std::string SessionImpl::Atomic::savepointName() const {
    return "zv_atomic_" + std::to_string(number_);
}

void SessionImpl::Atomic::restart() {
    active_ = true;
    done_ = false;
    pending_ = start_ == Start::AtFirstWrite && session_.autocommit();
    if (!pending_)
        open();
}

void SessionImpl::Atomic::beforeWrite() {
    // Also when SQLite undid the scope's transaction with a failed write (an interrupted
    // one) and a handler of the block went on.
    if (pending_ || (active_ && !done_ && outer_ && session_.autocommit()))
        open();
}

// Outside any transaction the scope is a transaction of its own, taking the write lock at
// once (a deferred one could not write after another session's commit); inside one it is a
// savepoint.
void SessionImpl::Atomic::open() {
    session_.refuseWhenReadOnly();
    pending_ = false;
    outer_ = session_.autocommit();
    if (outer_)
        session_.beginWriting();
    else
        session_.exec("SAVEPOINT \"" + savepointName() + "\"");
}

void SessionImpl::Atomic::success() {
    if (!active_ || done_)
        return;
    done_ = true;
    if (pending_ || session_.autocommit())
        return;  // a COMMIT inside ended it already
    if (outer_) {
        if (!session_.explicitTransaction_) {
            session_.endWriting("COMMIT");
            session_.deleteTemporaryRowsOnCommit();
        }
    } else {
        session_.exec("RELEASE \"" + savepointName() + "\"");
    }
}

SessionImpl::Atomic::~Atomic() {
    if (registered_)
        session_.currentAtomic_ = previous_;
    if (!active_ || done_ || pending_)
        return;
    if (session_.autocommit())
        return;
    try {
        if (outer_ && !session_.explicitTransaction_) {
            session_.store_->execute("ROLLBACK");
        } else if (!outer_) {
            const std::string name = "\"" + savepointName() + "\"";
            if (session_.store_->rollbackTo(name))
                session_.store_->execute("RELEASE " + name);
        }
    } catch (...) {
        // The failure that brought the scope down is the one its caller hears of.
    }
}

SessionImpl::DepthGuard::DepthGuard(SessionImpl& s, SessionClock::Moment* statementMoment)
    : session(s),
      topLevel(s.depth_ == 0),
      refuseRecompile(std::exchange(s.refuseRecompile_, false)),
      recompileGuard(std::exchange(s.recompileGuard_, false)) {
    if (s.depth_ > limits::kRecursiveSqlLevels)
        throw errors::oraError<36>(std::to_string(limits::kRecursiveSqlLevels));
    if (topLevel) {
        if (statementMoment)
            moment.emplace(s.clock_, *statementMoment);
        // No row of an earlier call is still being written.
        if (!s.sequenceRows_.empty())
            s.sequenceRows_.clear();
    }
    ++s.depth_;
}

SessionImpl::DepthGuard::~DepthGuard() {
    --session.depth_;
    session.refuseRecompile_ = refuseRecompile;
    session.recompileGuard_ = recompileGuard;
}

// ---- sequences, package state ----

// The server's own sequence, which no rollback gives back, as the server's.
Value SessionImpl::nextValueOnServer(const std::string& sequence) {
    const StoreRows next = server_->run("SELECT " + *serverDialect().sequenceValue(sequence, true));
    const Value v = next.rows.at(0).at(0);
    currentValues_[sequence] = v;
    return v;
}

Value SessionImpl::nextValue(const std::string& sequence) {
    refuseWhenReadOnly();
    if (server_)
        return nextValueOnServer(sequence);
    // The engine's own statements recompile as SQLite pleases.
    RecompilesRefused own(*this, false);
    if (!sequenceRead_) {
        Translation read;
        read.mode = Translation::Mode::Query;
        read.sqlite.push_back(
            "SELECT NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE_FLAG "
            "FROM \"SYS.SEQUENCES\" WHERE OWNER || '.' || SEQUENCE_NAME = ?1");
        sequenceRead_ = prepare(std::move(read));
        Translation write;
        write.sqlite.push_back(
            "UPDATE \"SYS.SEQUENCES\" SET NEXT_VALUE = ?2 WHERE OWNER || '.' || SEQUENCE_NAME = "
            "?1");
        sequenceWrite_ = prepare(std::move(write));
    }
    sqlite3_stmt* read = sequenceRead_->statements[0];
    sqlite3_reset(read);
    const CellView name{.kind = ValueKind::Text, .integer = 0, .real = 0, .bytes = sequence};
    bindCell(read, 1, name);
    if (!step(read, sequenceRead_->translation)) {
        sqlite3_reset(read);
        throw errors::oraError<2289>();
    }
    SequenceDefinition definition;
    definition.next = sqlite3_column_double(read, 0);
    definition.increment = sqlite3_column_double(read, 1);
    if (sqlite3_column_type(read, 2) != SQLITE_NULL)
        definition.minValue = sqlite3_column_double(read, 2);
    if (sqlite3_column_type(read, 3) != SQLITE_NULL)
        definition.maxValue = sqlite3_column_double(read, 3);
    const unsigned char* cycleFlag = sqlite3_column_text(read, 4);
    definition.cycle = cycleFlag && cycleFlag[0] == 'Y';
    sqlite3_reset(read);
    const double value = sequences_.take(sequence, definition, lockTimeout_);
    sqlite3_stmt* write = sequenceWrite_->statements[0];
    sqlite3_reset(write);
    bindCell(write, 1, name);
    bindCell(
        write, 2,
        {.kind = ValueKind::Real, .integer = 0, .real = value + definition.increment, .bytes = {}});
    while (step(write, sequenceWrite_->translation)) {
    }
    sqlite3_reset(write);
    const Value v = isWhole(value) ? Value(static_cast<std::int64_t>(value)) : Value(value);
    currentValues_[sequence] = v;
    return v;
}

Value SessionImpl::nextValueOfRow(const std::string& sequence, std::int64_t statementKey, int place,
                                  std::int64_t rowNumber) {
    SequenceRow& row = sequenceRows_[{statementKey, sequence}];
    const auto index = static_cast<std::size_t>(place);
    if (row.placesTaken.size() <= index)
        row.placesTaken.resize(index + 1, false);
    if (row.value.isNull() || row.number != rowNumber || row.placesTaken[index]) {
        row.value = nextValue(sequence);
        row.number = rowNumber;
        std::fill(row.placesTaken.begin(), row.placesTaken.end(), false);
    }
    row.placesTaken[index] = true;
    currentValues_[sequence] = row.value;
    return row.value;
}

void SessionImpl::forgetRows(std::int64_t statementKey) {
    auto first = sequenceRows_.lower_bound({statementKey, std::string()});
    auto last = sequenceRows_.lower_bound({statementKey + 1, std::string()});
    sequenceRows_.erase(first, last);
}

Value SessionImpl::currentValue(const std::string& sequence) const {
    auto it = currentValues_.find(sequence);
    if (it == currentValues_.end()) {
        throw errors::oraError<8002>(sequence);
    }
    return it->second;
}

Value& SessionImpl::packageVariable(const std::string& package, const std::string& name) {
    return packages_[rtl::ascii::Upper(package)][rtl::ascii::Upper(name)];
}

// ---- accounts ----

void SessionImpl::setRole(const std::string& role, const std::string& password) {
    const std::string name = rtl::ascii::Upper(role);
    if (!name.empty() && !checkRole(*store_, user_, name, password, user_ == "SYS"))
        throw errors::oraError<1979>(name);
    enabledRoles_.clear();
    if (!name.empty())
        enabledRoles_.push_back(name);
    if (server_)
        setServerRole(*server_, name);
    loadRights();
    dropIdleStatements();
}

void SessionImpl::createUser(const std::string& name, const std::string& password) {
    const std::string user = rtl::ascii::Upper(name);
    storeUser(*store_, user, password, clock_.now());
    if (server_)
        createServerLogin(*server_, user, password);
}

void SessionImpl::createRole(const std::string& name, const std::string& password) {
    const std::string role = rtl::ascii::Upper(name);
    storeRole(*store_, role, password);
    if (server_)
        createServerRole(*server_, role);
}

void SessionImpl::grantRole(const std::string& role, const std::string& user) {
    storeGrant(*store_, rtl::ascii::Upper(role), rtl::ascii::Upper(user));
    if (server_)
        grantServerRole(*server_, rtl::ascii::Upper(role), rtl::ascii::Upper(user));
}

SessionImpl::OwnerRights::OwnerRights(SessionImpl& session)
    : session_(session), caller_(session.catalog_.rights()) {
    session_.catalog_.useRights(ownerRights());
}

SessionImpl::OwnerRights::~OwnerRights() {
    session_.catalog_.useRights(caller_);
}

}  // namespace db
