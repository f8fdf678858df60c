// SUM and AVG as ora_sum and ora_avg, aggregates and window functions that add exactly
// (NumberSum), so that ten rows of 0.1 sum to 1 where SQLite's sum of doubles gives
// 0.9999999999999999. One design decision: the running sum lives behind a pointer in SQLite's
// aggregate context, created by the first row that is not NULL and deleted by the final call,
// which SQLite makes for every context it handed out, also when a statement stops early.
#include <sqlite3.h>

#include <new>

#include "db/error.h"
#include "error_internal.h"
#include "number_arithmetic.h"
#include "sql_functions_internal.h"
#include "sqlite_values.h"

namespace db {
namespace {

struct Settings {
    const NlsSettings* nls;
    const SessionClock* clock;
};

NumberSum* runningSum(sqlite3_context* ctx, bool create) {
    auto** slot =
        static_cast<NumberSum**>(sqlite3_aggregate_context(ctx, create ? sizeof(NumberSum*) : 0));
    if (slot && !*slot && create)
        *slot = new NumberSum;
    return slot ? *slot : nullptr;
}

void update(sqlite3_context* ctx, sqlite3_value** argv, void (NumberSum::*change)(const Value&)) {
    const auto& settings = *static_cast<const Settings*>(sqlite3_user_data(ctx));
    try {
        // Numbers as they are; text through the session's decimal char.
        Value number;
        if (!numberValue(argv[0], number)) {
            const SqlArgs args(1, argv, *settings.nls, *settings.clock);
            if (args.isNull(0))
                return;
            number = args.number(0);
        }
        NumberSum* sum = runningSum(ctx, true);
        if (!sum)
            throw std::bad_alloc();
        (sum->*change)(number);
    } catch (const OraError& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    }
}

void report(sqlite3_context* ctx, Value (NumberSum::*result)() const, bool last) {
    NumberSum* sum = runningSum(ctx, false);
    try {
        resultValue(ctx, sum ? (sum->*result)() : Value());
    } catch (const OraError& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
    if (last)
        delete sum;
}

void step(sqlite3_context* ctx, int, sqlite3_value** argv) {
    update(ctx, argv, &NumberSum::add);
}

void inverse(sqlite3_context* ctx, int, sqlite3_value** argv) {
    update(ctx, argv, &NumberSum::remove);
}

template <Value (NumberSum::*result)() const>
void currentValue(sqlite3_context* ctx) {
    report(ctx, result, false);
}

template <Value (NumberSum::*result)() const>
void finalValue(sqlite3_context* ctx) {
    report(ctx, result, true);
}

void release(void* settings) {
    delete static_cast<Settings*>(settings);
}

template <Value (NumberSum::*result)() const>
void create(sqlite3* db, const char* name, const NlsSettings* nls, const SessionClock* clock) {
    const int rc = sqlite3_create_window_function(
        db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, new Settings{nls, clock}, step,
        finalValue<result>, currentValue<result>, inverse, release);
    if (rc != SQLITE_OK)
        throw errors::internalError({name, sqlite3_errstr(rc)});
}

}  // namespace

void registerSqlAggregates(sqlite3* db, const NlsSettings* nls, const SessionClock* clock) {
    create<&NumberSum::total>(db, "ora_sum", nls, clock);
    create<&NumberSum::average>(db, "ora_avg", nls, clock);
}

}  // namespace db
