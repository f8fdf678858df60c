// A translated statement on the server: its parameters bound (the binds and variables, the
// session's own SYSDATE, USER and UID, and the results of the calls only the client can make),
// run whole, its rows read.
#include <algorithm>

#include "convert.h"
#include "db/routines.h"
#include "error_internal.h"
#include "server_store.h"
#include "session_impl.h"
#include "sqlite_values.h"

namespace db {
namespace {

Value sessionValue(SessionValue value, const SessionImpl& session) {
    switch (value) {
        case SessionValue::Sysdate:
            return Value::date(session.clock().statementTime());
        case SessionValue::User:
            return Value(session.user());
        case SessionValue::Uid:
            return Value(session.userId());
        case SessionValue::None:
            break;
    }
    return {};
}

server::StatementWrites writesOf(const Translation& t) {
    server::StatementWrites writes;
    writes.kind = t.isDelete                         ? server::WriteKind::Delete
                  : t.isUpdate                       ? server::WriteKind::Update
                  : t.mode == Translation::Mode::Dml ? server::WriteKind::Insert
                                                     : server::WriteKind::None;
    writes.table = t.targetTable;
    return writes;
}

}  // namespace

std::vector<Value> SessionImpl::serverParameters(const Translation& t, SlotValues& values) {
    const int stored = static_cast<int>(t.storedParameters.size());
    std::vector<Value> bound;
    bound.reserve(t.slots.size());
    Value scratch;
    for (int p = 0; p < static_cast<int>(t.slots.size()); ++p) {
        const std::size_t i = static_cast<std::size_t>(p);
        if (t.slots[i] < 0) {
            bound.push_back(i < t.sessionValues.size() ? sessionValue(t.sessionValues[i], *this)
                                                       : Value());
            continue;
        }
        const Value& value = values.value(t.slots[i], scratch);
        const int storeId = p < stored ? t.storedParameters[i] : -1;
        // The server keeps a date as a date; any other value is checked as on the file.
        if (storeId >= 0 && value.kind() != ValueKind::Date &&
            !storesAsIs(cellOfValue(value), storeColumn(storeId))) {
            bound.push_back(storedValue(value, storeId));
        } else {
            bound.push_back(value);
        }
    }
    // Each call's arguments are a query over the parameters before its own.
    for (const ClientCall& call : t.clientCalls) {
        if (call.perRow)
            continue;
        const auto own = bound.begin() + call.parameter;
        std::vector<Value> args;
        if (!call.arguments.empty()) {
            const server::ServerRows row =
                server_->runStatement(call.arguments, {bound.begin(), own}, {});
            for (int c = 0; c < row.columnCount(); ++c)
                args.push_back(row.value(0, c));
        }
        if (call.kind == ClientCall::Kind::Block) {
            if (!localFunctions)
                throw errors::internalError({"block function", "no block is running"});
            std::vector<Value> all;
            for (const std::string& constant : call.constants)
                all.emplace_back(static_cast<std::int64_t>(std::stoll(constant)));
            all.insert(all.end(), args.begin(), args.end());
            *own = localFunctions->callLocal(all);
            continue;
        }
        *own = callRoutine(call.function, args);
    }
    return bound;
}

Value SessionImpl::callRoutine(const std::string& name, std::vector<Value>& args) {
    const RoutineDef* routine = findRoutine(name);
    if (!routine)
        throw errors::oraError<904>(errors::quotedName(name));
    DepthGuard depth(*this);
    OwnerRights rights(*this);
    return routine->body(*facade, args);
}

namespace {

constexpr int kMostRounds = 100;

// The arguments ora_client noted for call number `call` of the statement at `level`, typed as
// the routine takes them, after their text as the key of the answer.
std::string pendingArguments(const ClientCall& call, int number, const std::string& level) {
    const RoutineDef* routine = findRoutine(call.function);
    if (!routine)
        throw errors::oraError<904>(errors::quotedName(call.function));
    std::string sql = "SELECT args::text";
    for (std::size_t i = 0; i < routine->params.size(); ++i) {
        const std::string arg = "args[" + std::to_string(i + 1) + "]";
        switch (routine->params[i].type) {
            case OraType::Number:
                sql += ", CAST(" + arg + " AS numeric)";
                break;
            case OraType::Date:
                sql += ", CAST(" + arg + " AS timestamp(0))";
                break;
            default:
                sql += ", " + arg;
        }
    }
    return sql + " FROM pg_temp.zv_client_pending WHERE level = " + level +
           " AND call = " + std::to_string(number);
}

// The answers of a round at a level of calls, (call, arguments' text, result) after one
// another, stored with as few round trips as the server's limit on parameters allows.
void storeAnswers(server::ServerConnection& connection, const std::string& level,
                  const std::vector<Value>& answers) {
    constexpr std::size_t kRowsAtOnce = 1000;
    for (std::size_t first = 0; first < answers.size(); first += 3 * kRowsAtOnce) {
        const std::size_t end = std::min(answers.size(), first + 3 * kRowsAtOnce);
        std::string sql = "INSERT INTO pg_temp.zv_client_results VALUES ";
        for (std::size_t i = first; i < end; i += 3) {
            const std::string n = std::to_string(i - first + 1);
            sql += (i == first ? "(" : ", (") + level + ", $" + n + ", $" +
                   std::to_string(i - first + 2) + "::text[], $" + std::to_string(i - first + 3) +
                   "::text)";
        }
        connection.execute(sql, std::vector<Value>(answers.begin() + first, answers.begin() + end));
    }
}

}  // namespace

void SessionImpl::makeClientCallTables() {
    if (clientCallTables_)
        return;
    server_->connection().executeScript(
        "CREATE TEMPORARY TABLE IF NOT EXISTS zv_client_pending (level integer, call integer, "
        "args text[]); "
        "CREATE TEMPORARY TABLE IF NOT EXISTS zv_client_results (level integer, call integer, "
        "args text[], result text); "
        "GRANT ALL ON pg_temp.zv_client_pending, pg_temp.zv_client_results TO PUBLIC");
    clientCallTables_ = true;
}

void SessionImpl::vacuumClientCallTables() {
    constexpr std::size_t kRowsBeforeVacuum = 1000;
    if (clientRowsSinceVacuum_ < kRowsBeforeVacuum || server_->inTransaction())
        return;
    server_->connection().executeScript(
        "VACUUM pg_temp.zv_client_results, pg_temp.zv_client_pending");
    clientRowsSinceVacuum_ = 0;
}

// The statement runs; the arguments that ora_client met without an answer are computed here
// and the statement runs again (its first run undone), until every row had its answer.
server::ServerRows SessionImpl::runAskingClient(const Translation& t, const std::string& text,
                                                const std::vector<Value>& bound,
                                                const server::StatementWrites& writes) {
    server::ServerConnection& connection = server_->connection();
    makeClientCallTables();
    vacuumClientCallTables();
    // A routine the rows call may run statements that call routines of their rows: each
    // statement keeps its answers under its call depth, which its runs set.
    const std::string level = std::to_string(depth_);
    const std::string ofLevel = " WHERE level = " + level;
    const std::string setLevel = "SET zevra.client_level = " + level;
    connection.executeScript(setLevel + "; DELETE FROM pg_temp.zv_client_results" + ofLevel +
                             "; DELETE FROM pg_temp.zv_client_pending" + ofLevel);
    const bool undo = server_->inTransaction();
    // The arguments the runs noted, typed as each routine takes them.
    const auto noted = [&] {
        std::vector<std::pair<int, std::vector<Value>>> asked;
        for (int c = 0; c < static_cast<int>(t.clientCalls.size()); ++c) {
            if (!t.clientCalls[c].perRow)
                continue;
            const server::ServerRows pending =
                connection.execute(pendingArguments(t.clientCalls[c], c, level));
            for (int p = 0; p < pending.rowCount(); ++p) {
                std::vector<Value> row;
                for (int k = 0; k < pending.columnCount(); ++k)
                    row.push_back(pending.isNull(p, k) ? Value() : pending.value(p, k));
                asked.emplace_back(c, std::move(row));
            }
        }
        return asked;
    };
    const auto undoRun = [&] {
        if (undo && server_->inTransaction())
            connection.executeScript("ROLLBACK TO zv_client; RELEASE zv_client");
    };
    // A row's NULL for want of an answer may fail the statement (a mandatory column): after a
    // failed run, each row without an answer refuses it, naming its arguments, until one runs.
    bool strict = false;
    const auto setStrict = [&](bool on) {
        if (on != strict)
            connection.executeScript(on ? "SET zevra.client_strict = on"
                                        : "SET zevra.client_strict = off");
        strict = on;
    };
    for (int round = 0; round < kMostRounds; ++round) {
        if (undo)
            connection.executeScript("SAVEPOINT zv_client");
        std::vector<std::pair<int, std::vector<Value>>> asked;
        try {
            server::ServerRows rows = server_->runStatement(text, bound, writes);
            asked = noted();
            if (undo)
                connection.executeScript(asked.empty()
                                             ? "RELEASE zv_client"
                                             : "ROLLBACK TO zv_client; RELEASE zv_client");
            if (asked.empty()) {
                setStrict(false);
                return rows;
            }
            if (!undo)
                connection.executeScript("DELETE FROM pg_temp.zv_client_pending" + ofLevel);
            setStrict(false);
        } catch (const server::MissingClientAnswer& missing) {
            undoRun();
            connection.execute(
                "INSERT INTO pg_temp.zv_client_pending VALUES (" + level + ", $1, $2::text[])",
                {Value(static_cast<std::int64_t>(missing.call)), Value(missing.arguments)});
            asked = noted();
            connection.executeScript("DELETE FROM pg_temp.zv_client_pending" + ofLevel);
            // The loose run failed for want of answers and would fail again while any row
            // lacks one: staying strict costs one run per missing answer, not two.
        } catch (const OraError&) {
            undoRun();
            if (strict) {
                setStrict(false);
                throw;
            }
            setStrict(true);
        }
        // Each noted row leaves its question and its answer behind, deleted.
        clientRowsSinceVacuum_ += 2 * asked.size();
        std::vector<Value> answers;
        for (auto& [call, row] : asked) {
            std::vector<Value> args(row.begin() + 1, row.end());
            answers.push_back(Value(static_cast<std::int64_t>(call)));
            answers.push_back(row.front());
            answers.push_back(callRoutine(t.clientCalls[call].function, args));
        }
        storeAnswers(connection, level, answers);
        if (!asked.empty())
            connection.executeScript(setLevel);
    }
    setStrict(false);
    throw errors::internalError({"client calls", "the rows keep asking for new arguments"});
}

RunResult SessionImpl::runOnServer(const Translation& t, SlotValues& values) {
    RunResult result;
    SessionClock::OwnMoment moment(clock_);
    const server::StatementWrites writes = writesOf(t);
    const std::vector<Value> bound = serverParameters(t, values);
    for (const std::string& text : t.sqlite) {
        if (currentAtomic_ && (t.writes || t.mode != Translation::Mode::Query))
            currentAtomic_->beforeWrite();
        const server::ServerRows rows = std::any_of(t.clientCalls.begin(), t.clientCalls.end(),
                                                    [](const ClientCall& c) { return c.perRow; })
                                            ? runAskingClient(t, text, bound, writes)
                                            : server_->runStatement(text, bound, writes);
        if (t.mode != Translation::Mode::Query) {
            result.rowsAffected += rows.affectedRows();
            continue;
        }
        for (int r = 0; r < rows.rowCount(); ++r) {
            std::vector<Value> row;
            row.reserve(t.columns.size());
            for (int c = 0; c < static_cast<int>(t.columns.size()); ++c) {
                // A whole number reads as an integer, as on the file: 6.00 of a money column
                // is 6.
                Value v = rows.value(r, c);
                if (v.kind() == ValueKind::Real && isWhole(v.asReal()))
                    v = Value(static_cast<std::int64_t>(v.asReal()));
                row.push_back(std::move(v));
            }
            result.rows.push_back(std::move(row));
        }
    }
    return result;
}

}  // namespace db
