// The decimal arithmetic under the SQL operators: the server's errors around the decimals, the
// precision a result keeps, and the fast roads (integers, short decimals) answering exactly as
// the digit strings do for every pair of a table of operands, and for ROUND and TRUNC of each.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_value.h"
#include "engine_test_support.h"
#include "named_cases.h"
#include "number_arithmetic.h"

namespace db {
namespace {

Decimal dec(const std::string& text) {
    return decimalOfText(text);
}

// The digits' own arithmetic is rtl::Decimal's (tests/platform/rtl/decimal_test.cpp); the
// engine adds the server's error for a zero divisor.
TEST(DecimalArithmetic, ZeroDivisorIsTheServersError) {
    EXPECT_EQ(testing::oraMessage([] { quotientOf(dec("1"), dec("0"), 3); }),
              "ORA-01476: divisor is equal to zero");
}

// The operand is text because a double could not hold its digits: "2.9999999999999999" would
// already be 3 before the code under test saw it.
struct ResultRow {
    std::string name;
    std::string exact;
    Value expected;
};

class ArithmeticResult : public ::testing::TestWithParam<ResultRow> {};

TEST_P(ArithmeticResult, KeepsTheDocumentedPrecision) {
    const Value result = arithmeticResult(dec(GetParam().exact));
    // The kind is checked on its own, so a whole result that came back as a Real is caught
    // whatever equality makes of an Integer and a Real of the same value.
    EXPECT_EQ(result.kind(), GetParam().expected.kind());
    EXPECT_EQ(result, GetParam().expected);
}

// Fractions keep fifteen significant digits: in -2.000000000000005 the sixteenth is a 5, so the
// result moves away from zero to -2.00000000000001. A whole part that fits 64 bits keeps all its
// digits instead, so 12345678901234567.5 rounds to 12345678901234568. One past the largest integer
// no longer fits and becomes a Real of fifteen digits.
INSTANTIATE_TEST_SUITE_P(
    Precision, ArithmeticResult,
    ::testing::Values(
        ResultRow{"FifteenDigitsRoundHalfAway", "0.3333333333333333333", Value(0.333333333333333)},
        ResultRow{"SixteenthDigitRoundsUp", "0.6666666666666666666", Value(0.666666666666667)},
        ResultRow{"NegativeRoundsAwayFromZero", "-2.000000000000005", Value(-2.00000000000001)},
        ResultRow{"RoundedToAWholeNumber", "2.9999999999999999", Value(std::int64_t{3})},
        ResultRow{"WholeResultIsInteger", "42.000", Value(std::int64_t{42})},
        ResultRow{"WholePartOfSeventeenDigitsKept", "12345678901234567.5",
                  Value(std::int64_t{12345678901234568})},
        ResultRow{"LargestInteger", "9223372036854775807",
                  Value(std::numeric_limits<std::int64_t>::max())},
        ResultRow{"SmallestInteger", "-9223372036854775808",
                  Value(std::numeric_limits<std::int64_t>::min())},
        ResultRow{"BeyondSixtyFourBits", "9223372036854775808", Value(9.22337203685478e18)},
        ResultRow{"BelowTheSmallestNumber", "1e-131", Value(std::int64_t{0})},
        ResultRow{"SmallestNumber", "1e-130", Value(1e-130)}),
    testing::rowName<ResultRow>);

// The two ends of the range differ: too small a result becomes 0, as 1e-131 does in the table
// above, while too large a one is an error. 9.9e125 still passes and 1e126 does not.
TEST(ArithmeticResult, BeyondTheLargestNumberOverflows) {
    EXPECT_EQ(testing::oraMessage([] { arithmeticResult(dec("1e126")); }),
              "ORA-01426: numeric overflow");
    EXPECT_EQ(arithmeticResult(dec("9.9e125")), Value(9.9e125));
}

// Operands for the fast roads and the digit strings alike: integers, short decimals, and
// doubles that are no short decimal (their shortest forms have more digits or decimals).
const std::vector<Value>& operands() {
    // 9007199254740993 is 2^53 + 1, which no double holds, so a road that passes through a double
    // shows up here. The largest and smallest integers make sums and products leave 64 bits, and
    // 2.675 is stored slightly below its decimal value, so binary rounding would go the wrong way.
    static const std::vector<Value> values = {
        Value(std::int64_t{0}),
        Value(std::int64_t{1}),
        Value(std::int64_t{-7}),
        Value(std::int64_t{86400}),
        Value(std::int64_t{1000}),
        Value(std::int64_t{1024}),
        Value(std::int64_t{9007199254740993}),
        Value(std::numeric_limits<std::int64_t>::max()),
        Value(std::numeric_limits<std::int64_t>::min()),
        Value(0.1),
        Value(-0.2),
        Value(1.115),
        Value(-2.675),
        Value(19.99),
        Value(0.0125),
        Value(-0.25),
        Value(2.5),
        Value(-0.005),
        Value(0.000000001),
        Value(999999999999999.0 / 100),
        Value(123456789.123456),
        Value(1.0 / 3),
        Value(0.1 + 0.2),
        Value(1e-20),
        Value(-1e20),
        Value(1234567890123456.7),
    };
    return values;
}

Decimal of(const Value& v) {
    return decimalOf(v);
}

std::string shown(const Value& a, const Value& b) {
    std::ostringstream out;
    PrintTo(a, &out);
    out << " and ";
    PrintTo(b, &out);
    return out.str();
}

TEST(NumberArithmetic, FastRoadsAnswerAsTheDigitStrings) {
    for (const Value& a : operands()) {
        for (const Value& b : operands()) {
            SCOPED_TRACE(shown(a, b));
            EXPECT_EQ(addNumbers(a, b), arithmeticResult(of(a) + of(b)));
            EXPECT_EQ(subtractNumbers(a, b), arithmeticResult(of(a) - of(b)));
            EXPECT_EQ(multiplyNumbers(a, b), arithmeticResult(of(a) * of(b)));
            // A zero divisor has no quotient to compare with, as quotientOf throws ORA-01476 for
            // it; the remainder by zero has its own test below.
            if (of(b).IsZero())
                continue;
            // Forty decimals beyond the quotient's first digit: far more than it needs.
            const int decimals = 40 - (of(a).Point() - of(b).Point());
            EXPECT_EQ(divideNumbers(a, b), arithmeticResult(quotientOf(of(a), of(b), decimals)));
            // The expected remainder is the dividend less the divisor times the quotient without
            // decimals: 86400 by 1000 gives 86, and 86400 - 86 * 1000 = 400.
            const Decimal whole = quotientOf(of(a), of(b), 0);
            EXPECT_EQ(remainderNumbers(a, b), arithmeticResult(of(a) - of(b) * whole));
        }
    }
}

TEST(NumberArithmetic, RoundAndTruncAnswerAsTheDigitStrings) {
    for (const Value& v : operands()) {
        for (int decimals : {-3, -1, 0, 1, 2, 3, 5, 9, 12, 20}) {
            SCOPED_TRACE(shown(v, Value(std::int64_t{decimals})));
            // Round and Truncate change the decimal in place, so each gets its own copy. At -1
            // decimals 19.99 rounds to 20 and truncates to 10.
            Decimal rounded = of(v), truncated = of(v);
            rounded.Round(decimals);
            truncated.Truncate(decimals);
            // An integer has no decimals to cut, so at zero or more places the very same value
            // must come back; negative places still change it and go through the digits.
            const bool integerKept = v.kind() == ValueKind::Integer && decimals >= 0;
            EXPECT_EQ(roundNumber(v, decimals), integerKept ? v : valueOf(rounded));
            EXPECT_EQ(truncateNumber(v, decimals), integerKept ? v : valueOf(truncated));
        }
    }
}

// Binary doubles would miss the last case: 0.1 is stored slightly too large and 10.1 slightly too
// small, so fmod leaves nearly 0.1 where the decimals leave 0.
TEST(NumberArithmetic, WholeResultsAreIntegers) {
    EXPECT_EQ(addNumbers(Value(0.5), Value(0.5)).kind(), ValueKind::Integer);
    EXPECT_EQ(multiplyNumbers(Value(1.5), Value(std::int64_t{2})).kind(), ValueKind::Integer);
    EXPECT_EQ(divideNumbers(Value(4.4), Value(2.2)).kind(), ValueKind::Integer);
    EXPECT_EQ(remainderNumbers(Value(10.1), Value(0.1)).kind(), ValueKind::Integer);
}

// Both results are at or next to 2^63, one more than the largest integer. The division needs its
// own check before it is done, since the smallest integer divided by -1 overflows in C++ and is
// undefined.
TEST(NumberArithmetic, IntegerOverflowBecomesADouble) {
    const Value max(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(addNumbers(max, Value(std::int64_t{1})), Value(9.22337203685478e18));
    EXPECT_EQ(
        divideNumbers(Value(std::numeric_limits<std::int64_t>::min()), Value(std::int64_t{-1})),
        Value(9.22337203685478e18));
}

// The dividend comes back as it was, not cut to fifteen digits, and a zero divisor counts as zero
// whether it is an Integer or a Real.
TEST(NumberArithmetic, ModOfZeroDivisorIsTheDividend) {
    EXPECT_EQ(remainderNumbers(Value(1.0 / 3), Value(std::int64_t{0})), Value(1.0 / 3));
    EXPECT_EQ(remainderNumbers(Value(2.5), Value(0.0)), Value(2.5));
}

// An empty sum is NULL, not 0. Ten times 0.1 must give exactly 1, where adding doubles gives
// 0.9999999999999999.
TEST(NumberSum, AddsExactlyAndTakesValuesBackOut) {
    NumberSum sum;
    EXPECT_TRUE(sum.total().isNull());
    for (int i = 0; i < 10; ++i)
        sum.add(Value(0.1));
    EXPECT_EQ(sum.total(), Value(std::int64_t{1}));
    sum.add(Value(1.0 / 3));
    sum.add(Value(0.0125));
    // Rounding happens once, on the total: the sum itself keeps every digit of 1.0 / 3, or taking
    // that value out again would not leave exactly 1.0125.
    EXPECT_EQ(sum.total(), arithmeticResult(dec("1.0125") + of(Value(1.0 / 3))));
    sum.remove(Value(1.0 / 3));
    EXPECT_EQ(sum.total(), Value(1.0125));
    // Eleven values are left, ten of 0.1 and one of 0.0125, so remove must lower the count that
    // average divides by.
    EXPECT_EQ(sum.average(), Value(0.0920454545454545));  // 1.0125 / 11
    for (int i = 0; i < 10; ++i)
        sum.remove(Value(0.1));
    sum.remove(Value(0.0125));
    // The sum is NULL again because no values are left, which a total of zero alone could not
    // tell.
    EXPECT_TRUE(sum.total().isNull());
}

// The second large value already takes the sum past 64 bits, and the tiny ones lie far below the
// last digit a double of that size could hold.
TEST(NumberSum, LargeSumsMoveIntoDigitsWithoutLoss) {
    NumberSum sum;
    const Value max(std::numeric_limits<std::int64_t>::max());
    for (int i = 0; i < 1000; ++i) {
        sum.add(max);
        sum.add(Value(0.000000001));
    }
    sum.remove(max);
    // One of the thousand large values was taken out, which leaves 999 of them, and 1000 *
    // 0.000000001 = 0.000001.
    Decimal expected = of(max) * dec("999");
    expected = expected + dec("0.000001");
    EXPECT_EQ(sum.total(), arithmeticResult(expected));
    for (int i = 0; i < 999; ++i)
        sum.remove(max);
    // With the large values gone, the small part must still be there in full.
    EXPECT_EQ(sum.total(), Value(0.000001));
}

}  // namespace
}  // namespace db
