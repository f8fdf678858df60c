// ora_sysdate(), ora_user(), ora_uid(), ora_nextval(name, statement, place, row),
// ora_currval(name, row), ora_call(name, ...), ora_local(...) for the running block's
// functions, ora_store(value, column id), ora_merge_match(source rows) and
// ora_rownum_rows(...). Errors are reported with their full "ORA-nnnnn: text", which the
// session turns back into OraError.
#include "engine_functions.h"

#include <sqlite3.h>

#include <exception>

#include "convert.h"
#include "db/routines.h"
#include "error_internal.h"
#include "rownum_rows.h"
#include "session_impl.h"
#include "sqlite_values.h"

namespace db {
namespace {

SessionImpl& sessionOf(sqlite3_context* ctx) {
    return *static_cast<SessionImpl*>(sqlite3_user_data(ctx));
}

// Runs the body of the SQL function named, reporting any failure the way SQLite expects it;
// anything but the server's errors is a failure of the engine itself.
template <class F>
void guarded(sqlite3_context* ctx, const char* function, F&& body) {
    try {
        body();
    } catch (const OraError& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, errors::internalError({function, e.what()}).what(), -1);
    }
}

void sysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_double(ctx, sessionOf(ctx).clock().statementTime());
}

void user(sqlite3_context* ctx, int, sqlite3_value**) {
    const std::string& name = sessionOf(ctx).user();
    sqlite3_result_text(ctx, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
}

void uid(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_int64(ctx, sessionOf(ctx).userId());
}

std::string textArg(sqlite3_value* v) {
    const unsigned char* p = sqlite3_value_text(v);
    return p ? reinterpret_cast<const char*>(p) : std::string();
}

// ora_nextval(sequence, statement key, place, row number): see Translator::Impl::sequence.
void nextval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, "ora_nextval", [&] {
        resultValue(ctx, sessionOf(ctx).nextValueOfRow(
                             textArg(argv[0]), sqlite3_value_int64(argv[1]),
                             sqlite3_value_int(argv[2]), sqlite3_value_int64(argv[3])));
    });
}

// ora_currval(sequence, row number): the row number matters only to Impl::finish.
void currval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, "ora_currval",
            [&] { resultValue(ctx, sessionOf(ctx).currentValue(textArg(argv[0]))); });
}

// ora_rownum_rows(op, value, ...): the rows that ROWNUM op value, ... let through, for LIMIT.
void rownumLimit(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    long long rows = kAllRows;
    for (int i = 0; i + 1 < argc; i += 2) {
        std::optional<double> value;
        if (sqlite3_value_type(argv[i + 1]) != SQLITE_NULL)
            value = sqlite3_value_double(argv[i + 1]);
        rows = fewerRows(rows, rownumRows(textArg(argv[i]), value));
    }
    sqlite3_result_int64(ctx, rows);
}

void callRoutine(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, "ora_call", [&] {
        std::string name = textArg(argv[0]);
        const RoutineDef* routine = findRoutine(name);
        if (!routine)
            throw errors::oraError<904>(errors::quotedName(name));
        std::vector<Value> args;
        for (int i = 1; i < argc; ++i) {
            Value v = valueOf(argv[i]);
            std::size_t p = static_cast<std::size_t>(i - 1);
            if (p < routine->params.size() && routine->params[p].type == OraType::Date &&
                v.isNumber()) {
                v = Value::date(v.asReal());
            }
            args.push_back(std::move(v));
        }
        SessionImpl& session = sessionOf(ctx);
        SessionImpl::DepthGuard depth(session);
        SessionImpl::OwnerRights rights(session);
        resultValue(ctx, routine->body(*session.facade, args));
    });
}

void localFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, "ora_local", [&] {
        SessionImpl& session = sessionOf(ctx);
        if (!session.localFunctions)
            throw errors::internalError({"ora_local", "no block is running"});
        std::vector<Value> args;
        for (int i = 0; i < argc; ++i)
            args.push_back(valueOf(argv[i]));
        resultValue(ctx, session.localFunctions->callLocal(args));
    });
}

void store(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, "ora_store", [&] {
        SessionImpl& session = sessionOf(ctx);
        int id = sqlite3_value_int(argv[1]);
        const auto& columns = session.catalog().storeColumns();
        if (id < 0 || id >= static_cast<int>(columns.size())) {
            throw errors::internalError({"ora_store", "unknown column " + std::to_string(id)});
        }
        const ColumnType& column = columns[id];
        sqlite3_value* written = argv[0];
        const int type = sqlite3_value_type(written);
        if ((type == SQLITE_INTEGER && storesAsIs(sqlite3_value_int64(written), column)) ||
            (type == SQLITE_TEXT && storesAsIs(textOf(written), column))) {
            sqlite3_result_value(ctx, written);
            return;
        }
        resultValue(ctx, session.storedValue(valueOf(written), id));
    });
}

// Whether MERGE updates a target row that this many source rows match: a second match would
// update it twice, which the server refuses.
void mergeMatch(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const sqlite3_int64 matches = sqlite3_value_int64(argv[0]);
    if (matches > 1) {
        sqlite3_result_error(ctx, errors::oraError<30926>().what(), -1);
        return;
    }
    sqlite3_result_int(ctx, matches == 1 ? 1 : 0);
}

}  // namespace

void registerEngineFunctions(sqlite3* db, SessionImpl* session) {
    struct Entry {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
        bool deterministic;
    };
    static const Entry entries[] = {
        {"ora_sysdate", 0, sysdate, false},
        {"ora_user", 0, user, false},
        {"ora_uid", 0, uid, false},
        {"ora_nextval", 4, nextval, false},
        {"ora_currval", 2, currval, false},
        {"ora_call", -1, callRoutine, false},
        {"ora_local", -1, localFunction, false},
        {"ora_store", 2, store, true},
        {"ora_merge_match", 1, mergeMatch, true},
        {"ora_rownum_rows", -1, rownumLimit, true},
    };
    for (const Entry& e : entries) {
        int flags = SQLITE_UTF8 | (e.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, e.name, e.args, flags, session, e.fn, nullptr, nullptr,
                                   nullptr);
    }
}

}  // namespace db
