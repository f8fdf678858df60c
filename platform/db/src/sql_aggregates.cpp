// The engine's aggregate functions. ora_single_row(x) is the value of a scalar sub-query:
// x of its one row, NULL for none, ORA-01427 at a second row. ora_listagg(x, sep, keys,
// k1, k2, ...) is LISTAGG: the values that are not NULL, sorted by their keys at the end and
// joined by sep; keys gives each key's order as two letters, A or D and then F or L for the
// place of NULLs, so ('b', 2), ('a', 1) with 'AL' give "a,b".
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "error_internal.h"
#include "sql_functions.h"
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

}  // namespace

void registerSqlAggregates(sqlite3* db) {
    struct Entry {
        const char* name;
        int args;
        void (*step)(sqlite3_context*, int, sqlite3_value**);
        void (*final)(sqlite3_context*);
    };
    static const Entry entries[] = {
        {"ora_single_row", 1, singleRowStep, singleRowFinal},
        {"ora_listagg", -1, listStep, listFinal},
    };
    for (const Entry& e : entries) {
        const int rc = sqlite3_create_function_v2(db, e.name, e.args, SQLITE_UTF8, nullptr, nullptr,
                                                  e.step, e.final, nullptr);
        if (rc != SQLITE_OK)
            throw errors::internalError({e.name, sqlite3_errstr(rc)});
    }
}

}  // namespace db
