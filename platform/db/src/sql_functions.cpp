// The registration table of the engine's SQL functions, one row each, and the one wrapper
// through which SQLite calls them: it gives NULL for a NULL argument where the server does
// and turns a thrown error into its ORA- text.
#include "sql_functions.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "convert.h"
#include "db/error.h"
#include "error_internal.h"
#include "number_arithmetic.h"
#include "session_clock.h"
#include "sql_functions_internal.h"
#include "sqlite_values.h"

namespace db {
namespace {

using SqlFunction = Value (*)(const SqlArgs&);
using NumberOperator = Value (*)(const Value&, const Value&);

// Read by call() before a function body runs. Empty text counts as NULL here too, by
// isNullValue().
enum class Nulls {
    GiveNull,  // any NULL argument makes the result NULL
    Passed     // the function decides (|| takes NULL as empty text)
};

// One row describes one SQL name; create() picks the wrapper from it. A row with operation gets
// callOperator, one with keepsNumbers gets callKeepingNumbers, the rest get call; operation is
// tested first, so it would win if both were set.
struct FunctionDef {
    const char* name;
    int minArgs;
    int maxArgs;  // -1: any number
    Nulls nulls;
    SqlFunction body;
    // The arithmetic operators, which two numbers reach without the arguments' conversions.
    NumberOperator operation = nullptr;
    // A conversion to NUMBER, which a number passes unchanged (a bound key, once per lookup).
    bool keepsNumbers = false;
};

// Registrations keep pointers to these rows for as long as SQLite holds the functions, so the
// table must keep its static storage.
constexpr FunctionDef kFunctions[] = {
    // conversion
    {"ora_to_char_date", 1, 2, Nulls::GiveNull, oraToCharDate},
    {"ora_to_char_number", 1, 2, Nulls::GiveNull, oraToCharNumber},
    {"ora_to_date", 1, 2, Nulls::GiveNull, oraToDate},
    {"ora_to_number", 1, 2, Nulls::GiveNull, oraToNumber},
    {"ora_implicit_date", 1, 1, Nulls::GiveNull, oraImplicitDate},
    {"ora_implicit_number", 1, 1, Nulls::GiveNull, oraImplicitNumber, nullptr, true},
    {"ora_concat", 1, -1, Nulls::Passed, oraConcat},
    // numbers
    {"ora_add", 2, 2, Nulls::GiveNull, oraAdd, addNumbers},
    {"ora_sub", 2, 2, Nulls::GiveNull, oraSubtract, subtractNumbers},
    {"ora_mul", 2, 2, Nulls::GiveNull, oraMultiply, multiplyNumbers},
    {"ora_div", 2, 2, Nulls::GiveNull, oraDivide, divideNumbers},
    {"ora_chain", 3, -1, Nulls::GiveNull, oraChain},
    {"ora_abs", 1, 1, Nulls::GiveNull, oraAbs},
    {"ora_round", 1, 2, Nulls::GiveNull, oraRound},
    {"ora_trunc", 1, 2, Nulls::GiveNull, oraTrunc},
    {"ora_mod", 2, 2, Nulls::GiveNull, oraMod},
    {"ora_sign", 1, 1, Nulls::GiveNull, oraSign},
    {"ora_ceil", 1, 1, Nulls::GiveNull, oraCeil},
    {"ora_floor", 1, 1, Nulls::GiveNull, oraFloor},
    {"ora_power", 2, 2, Nulls::GiveNull, oraPower},
    {"ora_sqrt", 1, 1, Nulls::GiveNull, oraSqrt},
    {"ora_greatest", 1, -1, Nulls::GiveNull, oraGreatest},
    {"ora_least", 1, -1, Nulls::GiveNull, oraLeast},
    // text
    {"ora_upper", 1, 1, Nulls::GiveNull, oraUpper},
    {"ora_lower", 1, 1, Nulls::GiveNull, oraLower},
    {"ora_initcap", 1, 1, Nulls::GiveNull, oraInitcap},
    {"ora_substr", 2, 3, Nulls::GiveNull, oraSubstr},
    {"ora_instr", 2, 4, Nulls::GiveNull, oraInstr},
    {"ora_length", 1, 1, Nulls::GiveNull, oraLength},
    {"ora_lpad", 2, 3, Nulls::GiveNull, oraLpad},
    {"ora_rpad", 2, 3, Nulls::GiveNull, oraRpad},
    {"ora_trim", 3, 3, Nulls::GiveNull, oraTrim},
    {"ora_ltrim", 1, 2, Nulls::GiveNull, oraLtrim},
    {"ora_rtrim", 1, 2, Nulls::GiveNull, oraRtrim},
    {"ora_replace", 2, 3, Nulls::Passed, oraReplace},
    {"ora_chr", 1, 1, Nulls::GiveNull, oraChr},
    {"ora_ascii", 1, 1, Nulls::GiveNull, oraAscii},
    {"ora_translate", 3, 3, Nulls::GiveNull, oraTranslate},
    // dates
    {"ora_date_add", 2, -1, Nulls::GiveNull, oraDateAdd},
    {"ora_date_diff", 2, 2, Nulls::GiveNull, oraDateDiff},
    {"ora_trunc_date", 1, 2, Nulls::GiveNull, oraTruncDate},
    {"ora_round_date", 1, 2, Nulls::GiveNull, oraRoundDate},
    {"ora_add_months", 2, 2, Nulls::GiveNull, oraAddMonths},
    {"ora_last_day", 1, 1, Nulls::GiveNull, oraLastDay},
    {"ora_months_between", 2, 2, Nulls::GiveNull, oraMonthsBetween},
    {"ora_next_day", 2, 2, Nulls::GiveNull, oraNextDay},
    {"ora_extract", 2, 2, Nulls::GiveNull, oraExtract},
};

// SQLite's user data for one name and argument count. It points at the session's settings and
// clock without owning them, so both must outlive the functions registered on the connection.
struct Registration {
    const FunctionDef* def;
    const NlsSettings* nls;
    const SessionClock* clock;
};

// The server has no empty text: '' arrives as NULL.
bool isNullValue(sqlite3_value* v) {
    // The type is read before the byte count, because sqlite3_value_bytes can convert a number to
    // text. A blob of no bytes is not NULL by this test.
    const int type = sqlite3_value_type(v);
    return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

const Registration& registrationOf(sqlite3_context* ctx) {
    return *static_cast<const Registration*>(sqlite3_user_data(ctx));
}

// Runs body, reporting a thrown error as its ORA- text.
template <class Body>
void guarded(sqlite3_context* ctx, Body&& body) {
    // No exception may travel through SQLite's C frames, so each is turned into a result here.
    // Handlers are tried in order: bad_alloc must stand before std::exception, its base, or it
    // would be reported as plain text.
    try {
        body();
    } catch (const OraError& e) {
        // SQLite copies the message, so it may outlive e; -1 means up to the terminating zero.
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (const rtl::EConvertError&) {
        // The only conversions that fail below are dates beyond the years 1 to 9999.
        sqlite3_result_error(ctx, errors::oraError<1841>().what(), -1);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void call(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const Registration& r = registrationOf(ctx);
    guarded(ctx, [&] {
        // Only functions registered for any number of arguments can fail this: ora_chain with two
        // arguments is accepted by SQLite and ends here as ORA-00909. For the others SQLite has
        // already matched the exact count.
        if (argc < r.def->minArgs)
            throw errors::oraError<909>();
        // The test comes before any conversion, so ora_add(NULL, 'abc') is NULL and the text is
        // never parsed as a number.
        if (r.def->nulls == Nulls::GiveNull) {
            for (int i = 0; i < argc; ++i) {
                if (isNullValue(argv[i])) {
                    sqlite3_result_null(ctx);
                    return;
                }
            }
        }
        // The settings are dereferenced at each call, which is how a changed session format takes
        // effect without registering again.
        resultValue(ctx, r.def->body(SqlArgs(argc, argv, *r.nls, *r.clock)));
    });
}

// The operators run once per row and operand: two numbers go straight to them, anything
// else (NULL, text) takes the way of every function.
void callOperator(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Reading argv[1] needs no count check, since rows with an operation are registered for
    // exactly two arguments.
    Value a, b;
    if (!numberValue(argv[0], a) || !numberValue(argv[1], b)) {
        call(ctx, argc, argv);
        return;
    }
    // The operation can throw as a function body can, so the short way needs the same guard.
    guarded(ctx, [&] { resultValue(ctx, registrationOf(ctx).def->operation(a, b)); });
}

// A number is handed back as SQLite's own value, with no Value built in between. NULL and text go
// on to call(), which gives NULL for '' and parses '12' through the row's body.
void callKeepingNumbers(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    call(ctx, argc, argv);
}

void release(void* registration) {
    delete static_cast<Registration*>(registration);
}

void create(sqlite3* db, const FunctionDef& def, int argCount, const NlsSettings* nls,
            const SessionClock* clock) {
    // Ownership passes to SQLite with the next call, which runs release when the function is
    // replaced or the connection closes.
    auto* registration = new Registration{&def, nls, clock};
    const int rc = sqlite3_create_function_v2(db, def.name, argCount,
                                              SQLITE_UTF8 | SQLITE_DETERMINISTIC, registration,
                                              def.operation      ? callOperator
                                              : def.keepsNumbers ? callKeepingNumbers
                                                                 : call,
                                              nullptr, nullptr, release);
    // SQLite runs release on a failed registration as well, so deleting the object here would free
    // it twice.
    if (rc != SQLITE_OK) {
        throw errors::internalError({def.name, sqlite3_errstr(rc)});
    }
}

}  // namespace

void registerSqlFunctions(sqlite3* db, const NlsSettings* nls, const SessionClock* clock) {
    // The reference matters: create() stores the address of def, and a copy made by the loop would
    // leave it dangling.
    for (const FunctionDef& def : kFunctions) {
        if (def.maxArgs < 0) {
            create(db, def, -1, nls, clock);
            continue;
        }
        // One registration per count: ora_instr, with 2 to 4, is registered three times, and a
        // call with five arguments is refused by SQLite when the statement is prepared.
        for (int n = def.minArgs; n <= def.maxArgs; ++n)
            create(db, def, n, nls, clock);
    }
}

// ---- arguments ----

double SqlArgs::now() const {
    return clock_.statementTime();
}

bool SqlArgs::isNull(int i) const {
    return isNullValue(values_[i]);
}

bool SqlArgs::isText(int i) const {
    return sqlite3_value_type(values_[i]) == SQLITE_TEXT;
}

Value SqlArgs::value(int i) const {
    return valueOf(values_[i]);
}

// A blob's bytes are taken as they are; everything else is written with the session's formats.
std::string SqlArgs::text(int i) const {
    const Value v = value(i);
    if (v.kind() == ValueKind::Blob)
        return std::string(v.bytes().begin(), v.bytes().end());
    return valueToText(v, nls_);
}

// Text, the common case for ||, is appended without a Value in between; other types take the way
// of text().
void SqlArgs::appendText(int i, std::string& out) const {
    if (sqlite3_value_type(values_[i]) == SQLITE_TEXT)
        out += textOf(values_[i]);
    else
        out += text(i);
}

// Text is parsed by the session's settings and a blob raises ORA-00932; any other kind is returned
// unchanged.
Value SqlArgs::number(int i) const {
    const Value v = value(i);
    switch (v.kind()) {
        case ValueKind::Text:
            return textToNumber(v.text(), nls_);
        case ValueKind::Blob:
            throw errors::oraError<932>("NUMBER", "BLOB");
        default:
            return v;
    }
}

// Within 2^53, beyond any position or count, so that no arithmetic on it overflows:
// INSTR('abc', 'b', -9223372036854775808) negates it.
std::int64_t SqlArgs::integer(int i) const {
    constexpr std::int64_t kLimit = std::int64_t{1} << 53;
    const Value n = number(i);
    if (n.kind() == ValueKind::Integer)
        return std::clamp(n.asInteger(), -kLimit, kLimit);
    // Fractions are cut towards zero: 2.7 gives 2 and -2.7 gives -2.
    const double truncated = std::trunc(n.asReal());
    const auto limit = static_cast<double>(kLimit);
    // The clamp must come before the cast, since casting a double beyond the range of int64 is
    // undefined. 1e300 becomes 2^53, which a double holds exactly.
    return static_cast<std::int64_t>(std::fmax(-limit, std::fmin(limit, truncated)));
}

// Text is parsed with now() to fill in the parts it leaves out; a number is taken as a day number
// already.
double SqlArgs::date(int i) const {
    const Value v = value(i);
    switch (v.kind()) {
        case ValueKind::Text:
            return textToDate(v.text(), nls_, now());
        case ValueKind::Blob:
            throw errors::oraError<932>("DATE", "BLOB");
        default:
            return v.asReal();
    }
}

}  // namespace db
