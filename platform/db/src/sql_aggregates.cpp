// The engine's aggregate functions. ora_single_row(x) is the value of a scalar sub-query:
// x of its one row, NULL for none, ORA-01427 at a second row. ora_listagg(x, sep, keys,
// k1, k2, ...) is LISTAGG: the values that are not NULL, sorted by their keys at the end and
// joined by sep; keys gives each key's order as two letters, A or D and then F or L for the
// place of NULLs, so ('b', 2), ('a', 1) with 'AL' give "a,b". ora_sum and ora_avg are SUM and
// AVG, also as window functions, adding exactly (NumberSum): ten rows of 0.1 sum to 1, where
// SQLite's sum of doubles gives 0.9999999999999999.
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/error.h"
#include "error_internal.h"
#include "number_arithmetic.h"
#include "sql_functions.h"
#include "sql_functions_internal.h"
#include "sqlite_values.h"

namespace db {
namespace {

// The aggregate's state lives in C++; SQLite keeps a pointer to it and calls the final step
// also when a statement stops early, which frees it.
template <class State>
State* stateOf(sqlite3_context* ctx, bool create) {
    auto** slot = static_cast<State**>(sqlite3_aggregate_context(ctx, create ? sizeof(State*) : 0));
    if (!slot)
        return nullptr;
    if (!*slot && create)
        *slot = new State();
    return *slot;
}

template <class State>
State* takeState(sqlite3_context* ctx) {
    auto** slot = static_cast<State**>(sqlite3_aggregate_context(ctx, 0));
    State* state = slot ? *slot : nullptr;
    if (slot)
        *slot = nullptr;
    return state;
}

struct SingleRow {
    bool seen = false;
    Value value;
};

void singleRowStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    SingleRow* state = stateOf<SingleRow>(ctx, true);
    if (!state) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (state->seen) {
        sqlite3_result_error(ctx, errors::oraError<1427>().what(), -1);
        return;
    }
    state->seen = true;
    state->value = valueOf(argv[0]);
}

void singleRowFinal(sqlite3_context* ctx) {
    SingleRow* state = takeState<SingleRow>(ctx);
    resultValue(ctx, state ? state->value : Value());
    delete state;
}

struct Listed {
    std::vector<Value> keys;
    std::string text;
};

struct ListAggregate {
    std::string separator;
    std::string order;  // two letters per key
    std::vector<Listed> values;
};

// Numbers (and dates) before text before bytes; numbers by value, text byte by byte.
int compareKeys(const Value& a, const Value& b) {
    auto rank = [](const Value& v) {
        switch (v.kind()) {
            case ValueKind::Text:
                return 1;
            case ValueKind::Blob:
                return 2;
            default:
                return 0;
        }
    };
    if (rank(a) != rank(b))
        return rank(a) < rank(b) ? -1 : 1;
    if (rank(a) == 1)
        return a.text().compare(b.text());
    if (rank(a) == 2)
        return a.bytes() < b.bytes() ? -1 : (b.bytes() < a.bytes() ? 1 : 0);
    if (a.kind() == ValueKind::Integer && b.kind() == ValueKind::Integer)
        return a.asInteger() < b.asInteger() ? -1 : (b.asInteger() < a.asInteger() ? 1 : 0);
    return a.asReal() < b.asReal() ? -1 : (b.asReal() < a.asReal() ? 1 : 0);
}

bool listedBefore(const Listed& a, const Listed& b, const std::string& order) {
    for (std::size_t k = 0; k < a.keys.size(); ++k) {
        const bool descending = order[2 * k] == 'D';
        const bool nullsFirst = order[2 * k + 1] == 'F';
        const Value& x = a.keys[k];
        const Value& y = b.keys[k];
        if (x.isNull() || y.isNull()) {
            if (x.isNull() == y.isNull())
                continue;
            return x.isNull() == nullsFirst;
        }
        const int c = compareKeys(x, y);
        if (c != 0)
            return descending ? c > 0 : c < 0;
    }
    return false;
}

std::string textOf(sqlite3_value* v) {
    const auto* p = sqlite3_value_text(v);
    return p ? std::string(reinterpret_cast<const char*>(p),
                           static_cast<std::size_t>(sqlite3_value_bytes(v)))
             : std::string();
}

void listStep(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    ListAggregate* state = stateOf<ListAggregate>(ctx, true);
    if (!state) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (state->values.empty()) {
        state->separator = textOf(argv[1]);
        state->order = textOf(argv[2]);
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_bytes(argv[0]) == 0)
        return;
    Listed listed{{}, textOf(argv[0])};
    for (int i = 3; i < argc; ++i)
        listed.keys.push_back(valueOf(argv[i]));
    state->values.push_back(std::move(listed));
}

void listFinal(sqlite3_context* ctx) {
    ListAggregate* state = takeState<ListAggregate>(ctx);
    if (!state || state->values.empty()) {
        sqlite3_result_null(ctx);
        delete state;
        return;
    }
    std::stable_sort(
        state->values.begin(), state->values.end(),
        [&](const Listed& a, const Listed& b) { return listedBefore(a, b, state->order); });
    std::string text;
    for (std::size_t i = 0; i < state->values.size(); ++i)
        text += (i ? state->separator : std::string()) + state->values[i].text;
    sqlite3_result_text(ctx, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    delete state;
}

// What a sum reads its text with: the session's formats.
struct Settings {
    const NlsSettings* nls;
    const SessionClock* clock;
};

void changeSum(sqlite3_context* ctx, sqlite3_value** argv,
               void (NumberSum::*change)(const Value&)) {
    const auto& settings = *static_cast<const Settings*>(sqlite3_user_data(ctx));
    try {
        Value number;
        if (!numberValue(argv[0], number)) {
            const SqlArgs args(1, argv, *settings.nls, *settings.clock);
            if (args.isNull(0))
                return;
            number = args.number(0);
        }
        NumberSum* sum = stateOf<NumberSum>(ctx, true);
        if (!sum) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
        (sum->*change)(number);
    } catch (const OraError& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void sumStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    changeSum(ctx, argv, &NumberSum::add);
}

void sumInverse(sqlite3_context* ctx, int, sqlite3_value** argv) {
    changeSum(ctx, argv, &NumberSum::remove);
}

void reportSum(sqlite3_context* ctx, const NumberSum* sum, Value (NumberSum::*result)() const) {
    try {
        resultValue(ctx, sum ? (sum->*result)() : Value());
    } catch (const OraError& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

template <Value (NumberSum::*result)() const>
void sumValue(sqlite3_context* ctx) {
    reportSum(ctx, stateOf<NumberSum>(ctx, false), result);
}

template <Value (NumberSum::*result)() const>
void sumFinal(sqlite3_context* ctx) {
    NumberSum* sum = takeState<NumberSum>(ctx);
    reportSum(ctx, sum, result);
    delete sum;
}

void release(void* settings) {
    delete static_cast<Settings*>(settings);
}

}  // namespace

void registerSqlAggregates(sqlite3* db, const NlsSettings* nls, const SessionClock* clock) {
    struct Entry {
        const char* name;
        int args;
        void (*step)(sqlite3_context*, int, sqlite3_value**);
        void (*final)(sqlite3_context*);
        // Both set for a window function that a moving frame can take values back out of.
        void (*value)(sqlite3_context*);
        void (*inverse)(sqlite3_context*, int, sqlite3_value**);
    };
    static const Entry entries[] = {
        {"ora_single_row", 1, singleRowStep, singleRowFinal, nullptr, nullptr},
        {"ora_listagg", -1, listStep, listFinal, nullptr, nullptr},
        {"ora_sum", 1, sumStep, sumFinal<&NumberSum::total>, sumValue<&NumberSum::total>,
         sumInverse},
        {"ora_avg", 1, sumStep, sumFinal<&NumberSum::average>, sumValue<&NumberSum::average>,
         sumInverse},
    };
    for (const Entry& e : entries) {
        const int rc = sqlite3_create_window_function(db, e.name, e.args, SQLITE_UTF8,
                                                      new Settings{nls, clock}, e.step, e.final,
                                                      e.value, e.inverse, release);
        if (rc != SQLITE_OK)
            throw errors::internalError({e.name, sqlite3_errstr(rc)});
    }
}

}  // namespace db
