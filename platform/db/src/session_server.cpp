// A translated statement on the server: its parameters bound (the binds and variables, the
// session's own SYSDATE, USER and UID, and the results of the calls only the client can make),
// run whole, its rows read.
#include <cmath>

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
        const RoutineDef* routine = findRoutine(call.function);
        if (!routine)
            throw errors::oraError<904>(errors::quotedName(call.function));
        DepthGuard depth(*this);
        OwnerRights rights(*this);
        *own = routine->body(*facade, args);
    }
    return bound;
}

RunResult SessionImpl::runOnServer(const Translation& t, SlotValues& values) {
    RunResult result;
    SessionClock::OwnMoment moment(clock_);
    const server::StatementWrites writes = writesOf(t);
    const std::vector<Value> bound = serverParameters(t, values);
    for (const std::string& text : t.sqlite) {
        if (currentAtomic_ && (t.writes || t.mode != Translation::Mode::Query))
            currentAtomic_->beforeWrite();
        const server::ServerRows rows = server_->runStatement(text, bound, writes);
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
                if (v.kind() == ValueKind::Real && v.asReal() > -9.0e15 && v.asReal() < 9.0e15 &&
                    v.asReal() == std::trunc(v.asReal()))
                    v = Value(static_cast<std::int64_t>(v.asReal()));
                row.push_back(std::move(v));
            }
            result.rows.push_back(std::move(row));
        }
    }
    return result;
}

}  // namespace db
