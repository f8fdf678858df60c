// A translated statement's one round trip, in the client library's pipeline mode: what goes
// around the statement and the statement itself, prepared at its first run, sent at once with
// one sync. After an error the server skips what follows up to the sync, so a statement that
// failed under its savepoint is undone in a second round trip, the only one a failure adds:
//   SAVEPOINT zv_statement | Parse zv_7 | Bind, Execute zv_7 | RELEASE zv_statement | Sync
#include <libpq-fe.h>

#include <algorithm>
#include <cstring>

#include "error_internal.h"
#include "server_connection.h"
#include "server_values.h"

namespace db::server {
namespace {

const std::string kSavepoint = "SAVEPOINT zv_statement";
const std::string kRelease = "RELEASE zv_statement";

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
    const ServerParameters bound(parameters, &text.named());
    for (bool retried = false;; retried = true) {
        const std::string* kept = text.find(bound.typeList());
        const std::string name = kept ? *kept : room ? prepared_.newName() : std::string();

        if (!PQenterPipelineMode(connection_))
            throw errors::internalError({"server pipeline", PQerrorMessage(connection_)});
        // What each command sent runs, for its error.
        std::vector<std::string_view> sent;
        const auto send = [&](int queued, std::string_view command) {
            if (!queued)
                lost();
            sent.push_back(command);
        };
        const auto sendCommand = [&](const std::string& command) {
            send(PQsendQueryParams(connection_, command.c_str(), 0, nullptr, nullptr, nullptr,
                                   nullptr, 0),
                 command);
        };
        for (const std::string& command : before)
            sendCommand(command);
        if (underSavepoint)
            sendCommand(kSavepoint);
        const std::size_t savepointAt = before.size();
        const std::size_t preparedAt = sent.size();
        if (!kept && !name.empty()) {
            send(
                PQsendPrepare(connection_, name.c_str(), sql.c_str(), bound.count(), bound.types()),
                sql);
        }
        const std::size_t statementAt = sent.size();
        if (name.empty()) {
            send(PQsendQueryParams(connection_, sql.c_str(), bound.count(), bound.types(),
                                   bound.values(), bound.lengths(), bound.formats(), 0),
                 sql);
        } else {
            send(PQsendQueryPrepared(connection_, name.c_str(), bound.count(), bound.values(),
                                     bound.lengths(), bound.formats(), 0),
                 sql);
        }
        if (underSavepoint)
            sendCommand(kRelease);
        if (!PQpipelineSync(connection_))
            lost();
        std::vector<Result> results = pipelineResults(sent.size());

        const std::size_t failedAt = static_cast<std::size_t>(
            std::ranges::find_if(results, [](const Result& r) { return failed(r.get()); }) -
            results.begin());
        if (!kept && !name.empty() && failedAt > preparedAt)
            text.keep(bound.typeList(), name);
        if (failedAt == results.size())
            return ServerRows(results[statementAt].release());
        if (underSavepoint && failedAt > savepointAt && isConnected() && inTransaction())
            executeScript("ROLLBACK TO zv_statement; RELEASE zv_statement");
        const PGresult* failure = results[failedAt].get();
        if (kept && !retried && failedAt == statementAt && planChangedItsResult(failure)) {
            text.forget(name);
            before = {"DEALLOCATE " + name};
            continue;
        }
        const bool ofTheStatement = failedAt >= preparedAt && failedAt <= statementAt;
        raise(failure, sent[failedAt], ofTheStatement ? writes : StatementWrites{});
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
    transactionOpen_ = PQtransactionStatus(connection_) != PQTRANS_IDLE;
    return results;
}

}  // namespace db::server
