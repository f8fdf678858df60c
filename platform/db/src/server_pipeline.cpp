// A translated statement's one round trip, in the client library's pipeline mode: what goes
// around the statement and the statement itself, each prepared at its first run, sent at once
// with one sync. After an error the server skips what follows up to the sync, so a statement
// that failed under its savepoint is undone in a second round trip, the only one a failure
// adds. A statement's savepoint is not released after it: the next one's nests in it, and one
// RELEASE ends a run of them, so that a statement in a transaction is two commands, not three:
//   Bind, Execute zv_1 (SAVEPOINT zv_statement) | Parse zv_7 | Bind, Execute zv_7 | Sync
#include <libpq-fe.h>

#include <algorithm>
#include <cstring>

#include "error_internal.h"
#include "server_connection.h"
#include "server_values.h"

namespace db::server {
namespace {

const std::vector<Value> kNoValues;

// A command of the round: the text its error names, and for one that prepares a text, the
// name to keep once the server took it.
struct Sent {
    std::string_view sql;
    PreparedText* prepares = nullptr;
    std::string name = {};
    std::span<const TypeOid> types = {};
    bool byKeptName = false;  // a statement prepared in an earlier round
};

bool failed(const PGresult* result) {
    return PQresultStatus(result) == PGRES_FATAL_ERROR;
}

// A statement prepared before a table changed now gives other columns, and the server keeps
// its plan's: prepared again, it runs. The message goes unread, being in the server's
// language.
bool planChangedItsResult(const PGresult* result) {
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return state && std::strcmp(state, "0A000") == 0;
}

}  // namespace

ServerRows ServerConnection::executeStatement(const std::string& sql,
                                              const std::vector<Value>& parameters,
                                              const StatementWrites& writes) {
    if (!connection_)
        throw notConnected(gone_);
    const bool underSavepoint = inTransaction();
    // Commands ahead of the statement's savepoint, whose results read as done or failed.
    std::vector<std::string> before;
    // A connection at its limit lets its statements go between transactions; inside one, a
    // new text runs unprepared.
    if (prepared_.full() && !underSavepoint) {
        prepared_.clear();
        before.push_back("DEALLOCATE ALL");
    }
    const bool room = !prepared_.full();
    PreparedText& text = prepared_.text(sql);
    bound_.assign(parameters, &text.named());
    static const ServerParameters none(kNoValues);
    for (bool retried = false;; retried = true) {
        if (!PQenterPipelineMode(connection_))
            throw errors::internalError({"server pipeline", PQerrorMessage(connection_)});
        std::vector<Sent> sent;
        sent.reserve(before.size() + 6);
        const auto queued = [&](int accepted, Sent command) {
            if (!accepted)
                lost();
            sent.push_back(std::move(command));
        };
        // A text runs by the name it is kept under, prepared first in the same round when it
        // is new, or unnamed when the connection has no room left; the index of its run.
        const auto sendText = [&](const std::string& command, PreparedText& kept,
                                  const ServerParameters& values) {
            const std::string* known = kept.find(values.typeList());
            const std::string name = known ? *known : room ? prepared_.newName() : std::string();
            if (!known && !name.empty()) {
                queued(PQsendPrepare(connection_, name.c_str(), command.c_str(), values.count(),
                                     values.types()),
                       {command, &kept, name, values.typeList()});
            }
            if (name.empty()) {
                queued(
                    PQsendQueryParams(connection_, command.c_str(), values.count(), values.types(),
                                      values.values(), values.lengths(), values.formats(), 0),
                    {command});
            } else {
                queued(PQsendQueryPrepared(connection_, name.c_str(), values.count(),
                                           values.values(), values.lengths(), values.formats(), 0),
                       {command, nullptr, name, {}, known != nullptr});
            }
            return sent.size() - 1;
        };
        for (const std::string& command : before) {
            queued(PQsendQueryParams(connection_, command.c_str(), 0, nullptr, nullptr, nullptr,
                                     nullptr, 0),
                   {command});
        }
        // The statement's savepoint nests in those of the statements before it, up to a run's
        // length, which one RELEASE then ends.
        const bool endRun = underSavepoint && savepoints_ >= kMostSavepoints;
        const std::size_t endAt =
            endRun ? sendText(PreparedStatements::kReleaseAll, prepared_.releaseAll(), none) : 0;
        const bool first = endRun || savepoints_ == 0;
        const std::size_t savepointAt =
            !underSavepoint ? 0
            : first
                ? sendText(PreparedStatements::kFirstSavepoint, prepared_.firstSavepoint(), none)
                : sendText(PreparedStatements::kSavepoint, prepared_.savepoint(), none);
        const std::size_t statementFrom = sent.size();
        const std::size_t statementAt = sendText(sql, text, bound_);
        if (!PQpipelineSync(connection_))
            lost();
        std::vector<Result> results = pipelineResults(sent.size());

        const std::size_t failedAt = static_cast<std::size_t>(
            std::ranges::find_if(results, [](const Result& r) { return failed(r.get()); }) -
            results.begin());
        for (std::size_t i = 0; i < failedAt; ++i) {
            if (sent[i].prepares)
                sent[i].prepares->keep(sent[i].types, sent[i].name);
        }
        if (endRun && failedAt > endAt)
            savepoints_ = 0;
        const bool savepointTaken = underSavepoint && failedAt > savepointAt;
        if (savepointTaken)
            ++savepoints_;
        if (failedAt == results.size())
            return ServerRows(results[statementAt].release());
        // Undone, the statement's savepoint stays open, as those before it.
        if (savepointTaken && isConnected() && inTransaction())
            script(first ? "ROLLBACK TO zv_statements" : "ROLLBACK TO zv_statement");
        const PGresult* failure = results[failedAt].get();
        const Sent& command = sent[failedAt];
        if (!retried && failedAt == statementAt && command.byKeptName &&
            planChangedItsResult(failure)) {
            text.forget(command.name);
            before = {"DEALLOCATE " + command.name};
            continue;
        }
        const bool ofTheStatement = failedAt >= statementFrom && failedAt <= statementAt;
        raise(failure, command.sql, ofTheStatement ? writes : StatementWrites{});
    }
}

std::vector<ServerConnection::Result> ServerConnection::pipelineResults(std::size_t commands) {
    std::vector<Result> results;
    results.reserve(commands);
    // Each command's result is followed by a null; two nulls in a row would wait forever.
    bool separated = true;
    while (true) {
        PGresult* result = PQgetResult(connection_);
        if (PQstatus(connection_) == CONNECTION_BAD) {
            PQclear(result);
            lost();
        }
        if (!result) {
            if (separated)
                throw errors::internalError({"server pipeline", "a result is missing"});
            separated = true;
            continue;
        }
        separated = false;
        if (PQresultStatus(result) == PGRES_PIPELINE_SYNC) {
            PQclear(result);
            break;
        }
        results.emplace_back(result, &PQclear);
    }
    if (results.size() != commands || !PQexitPipelineMode(connection_))
        throw errors::internalError({"server pipeline", PQerrorMessage(connection_)});
    noteTransaction();
    return results;
}

}  // namespace db::server
