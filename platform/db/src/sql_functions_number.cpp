// The arithmetic operators, ROUND, TRUNC, MOD and the other number functions. Results that are
// whole numbers come back as INTEGER, so ROUND(2.5) is the integer 3 and compares and prints as
// one.
#include <cmath>
#include <cstdint>
#include <string>

#include "convert.h"
#include "decimal_value.h"
#include "error_internal.h"
#include "number_arithmetic.h"
#include "sql_functions_internal.h"

namespace db {
namespace {

// The digit count of ROUND and TRUNC, 0 when the call has no second argument. It is clamped to
// -1000..1000 while still 64 bits wide, because narrowing first could turn a huge count into an
// unrelated small one: 5000000000 arrives as 1000.
int digitsArgument(const SqlArgs& a) {
    if (a.count() < 2)
        return 0;
    const std::int64_t digits = a.integer(1);
    return static_cast<int>(std::max<std::int64_t>(-1000, std::min<std::int64_t>(1000, digits)));
}

Value fromDouble(double value) {
    return valueOf(decimalOf(value));
}

// ORA-01428 quoting argument i as the session prints numbers.
[[noreturn]] void outOfRange(const SqlArgs& a, int i) {
    throw errors::oraError<1428>(numberToText(a.number(i), a.nls()));
}

// The first argument's kind decides how all compare: as text, or as numbers.
Value extreme(const SqlArgs& a, bool greatest) {
    if (a.isText(0)) {
        // Text compares byte by byte, not by the session's language: 'Z' is less than 'a', and
        // '10' is less than '9'. Later arguments are converted to text whatever they are.
        std::string best = a.text(0);
        for (int i = 1; i < a.count(); ++i) {
            const std::string candidate = a.text(i);
            if (greatest ? candidate > best : candidate < best)
                best = candidate;
        }
        return Value(std::move(best));
    }
    Value best = a.number(0);
    for (int i = 1; i < a.count(); ++i) {
        const Value candidate = a.number(i);
        // Two integers are compared as integers because a double holds only 53 bits:
        // 9007199254740993 and 9007199254740992 would look equal as doubles.
        const bool integers =
            best.kind() == ValueKind::Integer && candidate.kind() == ValueKind::Integer;
        const bool above = integers ? candidate.asInteger() > best.asInteger()
                                    : candidate.asReal() > best.asReal();
        const bool below = integers ? candidate.asInteger() < best.asInteger()
                                    : candidate.asReal() < best.asReal();
        // Both comparisons are strict, so among equal arguments the earliest one is returned.
        if (greatest ? above : below)
            best = candidate;
    }
    return best;
}

}  // namespace

Value oraRound(const SqlArgs& a) {
    return roundNumber(a.number(0), digitsArgument(a));
}

Value oraTrunc(const SqlArgs& a) {
    return truncateNumber(a.number(0), digitsArgument(a));
}

Value oraAdd(const SqlArgs& a) {
    return addNumbers(a.number(0), a.number(1));
}

Value oraSubtract(const SqlArgs& a) {
    return subtractNumbers(a.number(0), a.number(1));
}

Value oraMultiply(const SqlArgs& a) {
    return multiplyNumbers(a.number(0), a.number(1));
}

Value oraDivide(const SqlArgs& a) {
    return divideNumbers(a.number(0), a.number(1));
}

// ora_chain('+-', a, b, c) is a + b - c, taken left to right as the operators' own
// functions take it, so a chain answers what its pairs would.
Value oraChain(const SqlArgs& a) {
    const std::string operators = a.text(0);
    // Argument 0 holds the operators and the rest are operands, one more than there are operators.
    // '+-' with a, b, c is four arguments and needs exactly two operators.
    if (static_cast<int>(operators.size()) != a.count() - 2)
        throw errors::oraError<909>();
    Value result = a.number(1);
    for (int i = 2; i < a.count(); ++i) {
        const Value operand = a.number(i);
        // Argument 2 is joined by the first operator, hence the offset. No precedence is applied:
        // '+*' with 1, 2, 3 gives 9, so whoever builds the chain must order it accordingly.
        switch (operators[i - 2]) {
            case '+':
                result = addNumbers(result, operand);
                break;
            case '-':
                result = subtractNumbers(result, operand);
                break;
            case '*':
                result = multiplyNumbers(result, operand);
                break;
            case '/':
                result = divideNumbers(result, operand);
                break;
            default:
                throw errors::oraError<909>();
        }
    }
    return result;
}

// SQLite's abs overflows on the least integer, whose magnitude is a number all the same.
Value oraAbs(const SqlArgs& a) {
    const Value n = a.number(0);
    if (n.kind() == ValueKind::Integer)
        return n.asInteger() < 0 ? subtractNumbers(Value(std::int64_t{0}), n) : n;
    return Value(std::fabs(n.asReal()));
}

Value oraMod(const SqlArgs& a) {
    return remainderNumbers(a.number(0), a.number(1));
}

Value oraSign(const SqlArgs& a) {
    const double n = a.real(0);
    return Value(std::int64_t{n > 0 ? 1 : n < 0 ? -1 : 0});
}

Value oraCeil(const SqlArgs& a) {
    const Value n = a.number(0);
    // An integer is its own ceiling and is returned untouched, since a trip through double would
    // lose digits above 2^53. FLOOR does the same.
    return n.kind() == ValueKind::Integer ? n : fromDouble(std::ceil(n.asReal()));
}

Value oraFloor(const SqlArgs& a) {
    const Value n = a.number(0);
    return n.kind() == ValueKind::Integer ? n : fromDouble(std::floor(n.asReal()));
}

Value oraPower(const SqlArgs& a) {
    ScaledNumber whole;
    // A whole exponent from 0 to kLargestDecimalExponent is raised by the number arithmetic
    // instead of by doubles. Fractional, negative and larger exponents go on to std::pow, so
    // POWER(2, 10) ends here and POWER(2, -1) does not.
    if (toScaledNumber(a.number(1), whole) && whole.scale == 0 && whole.units >= 0 &&
        whole.units <= kLargestDecimalExponent)
        return raiseNumber(a.number(0), static_cast<int>(whole.units));
    const double base = a.real(0), exponent = a.real(1);
    // A negative base has no real power for a fractional exponent, and std::pow would answer NaN.
    // POWER(-8, 0.5) is therefore refused, naming the base -8.
    if (base < 0 && exponent != std::trunc(exponent))
        outOfRange(a, 0);
    const double result = std::pow(base, exponent);
    // Infinity stands for a result too large for a double and also for zero raised to a negative
    // power: POWER(0, -1) is ORA-01426.
    if (std::isinf(result))
        throw errors::oraError<1426>();
    return fromDouble(result);
}

Value oraSqrt(const SqlArgs& a) {
    const double n = a.real(0);
    // Tested before the root is taken, as std::sqrt would turn a negative number into NaN rather
    // than fail.
    if (n < 0)
        outOfRange(a, 0);
    return fromDouble(std::sqrt(n));
}

Value oraGreatest(const SqlArgs& a) {
    return extreme(a, true);
}

Value oraLeast(const SqlArgs& a) {
    return extreme(a, false);
}

}  // namespace db
