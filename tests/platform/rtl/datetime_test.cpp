// Day numbers: encode and decode round trips at the calendar's edges, the rule for days before
// the epoch, millisecond rounding, week days and month arithmetic.
#include "rtl/datetime.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "rtl/exceptions.h"

namespace rtl {
namespace {

// One row feeds all three tests below. The parts run from year down to millisecond, in the order
// of DateTimeParts, and dayOfWeek counts from 1 for Sunday to 7 for Saturday.
struct CalendarCase {
    std::string name;
    DateTimeParts parts;
    TDateTime value;
    int dayOfWeek;
};

class CalendarTest : public testing::TestWithParam<CalendarCase> {};

// The parts go through ComposeDateTime instead of a plain sum, because before the epoch the time
// moves the value away from zero: day -1 and 0.25 make -1.25. The comparison allows a few units in
// the last place, which a fraction such as 86399999/86400000 may need.
TEST_P(CalendarTest, EncodesToTheDayNumber) {
    const DateTimeParts& p = GetParam().parts;
    const TDateTime value = ComposeDateTime(EncodeDate(p.year, p.month, p.day),
                                            EncodeTime(p.hour, p.minute, p.second, p.millisecond));
    EXPECT_DOUBLE_EQ(value, GetParam().value);
}

// Starts from the literal value and not from an encoded one, so an error made alike in encoding
// and decoding cannot cancel out.
TEST_P(CalendarTest, DecodesBackToTheSameParts) {
    const DateTimeParts expected = GetParam().parts;
    const DateTimeParts actual = DecodeDateTime(GetParam().value);
    EXPECT_EQ(actual.year, expected.year);
    EXPECT_EQ(actual.month, expected.month);
    EXPECT_EQ(actual.day, expected.day);
    EXPECT_EQ(actual.hour, expected.hour);
    EXPECT_EQ(actual.minute, expected.minute);
    EXPECT_EQ(actual.second, expected.second);
    EXPECT_EQ(actual.millisecond, expected.millisecond);
}

// The time must not shift the day, also on the negative side: -1.25 belongs to day -1, a Friday,
// so 6. Rounding down to -2 would give Thursday.
TEST_P(CalendarTest, KnowsTheDayOfWeek) {
    EXPECT_EQ(DayOfWeek(GetParam().value), GetParam().dayOfWeek);
}

// The rows sit where day counts tend to slip. 1900 is no leap year, so 60 is 28 February and 61 is
// already 1 March. Days -693593 and 2958465 are the two ends of the calendar, and one step past
// either is refused in a test further down.
INSTANTIATE_TEST_SUITE_P(
    Dates, CalendarTest,
    testing::Values(CalendarCase{"Epoch", {1899, 12, 30, 0, 0, 0, 0}, 0.0, 7},
                    CalendarCase{"EpochNoon", {1899, 12, 30, 12, 0, 0, 0}, 0.5, 7},
                    CalendarCase{"DayBeforeEpochAtSix", {1899, 12, 29, 6, 0, 0, 0}, -1.25, 6},
                    CalendarCase{"NineteenHundredFeb28", {1900, 2, 28, 0, 0, 0, 0}, 60.0, 4},
                    CalendarCase{"NineteenHundredMar1", {1900, 3, 1, 0, 0, 0, 0}, 61.0, 5},
                    CalendarCase{"LeapDay2000", {2000, 2, 29, 0, 0, 0, 0}, 36585.0, 3},
                    CalendarCase{"LeapDay2024", {2024, 2, 29, 0, 0, 0, 0}, 45351.0, 5},
                    CalendarCase{"WorkedExample", {2026, 12, 18, 12, 0, 0, 0}, 46374.5, 6},
                    CalendarCase{"LastMillisecond",
                                 {2026, 1, 31, 23, 59, 59, 999},
                                 46053.0 + 86399999.0 / 86400000.0,
                                 7},
                    CalendarCase{
                        "LeapDay1600EveningBeforeEpoch", {1600, 2, 29, 18, 0, 0, 0}, -109512.75, 3},
                    CalendarCase{"FirstDayOfYearOne", {1, 1, 1, 0, 0, 0, 0}, -693593.0, 2},
                    CalendarCase{"LastDayOfYear9999", {9999, 12, 31, 0, 0, 0, 0}, 2958465.0, 6}),
    [](const auto& info) { return info.param.name; });

struct InvalidDateCase {
    std::string name;
    int year, month, day;
};

class InvalidDateTest : public testing::TestWithParam<InvalidDateCase> {};

// The marker -7.0 proves that a refused date leaves the output alone; the throwing form must
// refuse the same parts.
TEST_P(InvalidDateTest, IsRefused) {
    const auto& c = GetParam();
    TDateTime out = -7.0;
    EXPECT_FALSE(TryEncodeDate(c.year, c.month, c.day, out));
    EXPECT_EQ(out, -7.0);
    EXPECT_THROW(EncodeDate(c.year, c.month, c.day), EConvertError);
}

INSTANTIATE_TEST_SUITE_P(Dates, InvalidDateTest,
                         testing::Values(InvalidDateCase{"Feb29InNonLeap1900", 1900, 2, 29},
                                         InvalidDateCase{"Feb30InLeapYear", 2024, 2, 30},
                                         InvalidDateCase{"April31", 2026, 4, 31},
                                         InvalidDateCase{"DayZero", 2026, 1, 0},
                                         InvalidDateCase{"MonthZero", 2026, 0, 1},
                                         InvalidDateCase{"Month13", 2026, 13, 1},
                                         InvalidDateCase{"YearZero", 0, 1, 1},
                                         InvalidDateCase{"Year10000", 10000, 1, 1}),
                         [](const auto& info) { return info.param.name; });

// Each call breaks one field and leaves the others at zero, so no other field can be the cause of
// the refusal. The values are the first ones past each limit, plus a negative hour.
TEST(EncodeTime, RefusesEachFieldOutOfRange) {
    TDateTime out;
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, out));
    EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, out));
    EXPECT_FALSE(TryEncodeTime(0, 0, 60, 0, out));
    EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, out));
    EXPECT_FALSE(TryEncodeTime(-1, 0, 0, 0, out));
    EXPECT_THROW(EncodeTime(25, 0, 0, 0), EConvertError);
}

// Adding 0.4 ms must not reach the next millisecond, so the result stays 11:59:59.999. A third of
// a day is 8 hours, but the double nearest to 1/3 lies slightly below it, and cutting off instead
// of rounding could give 7:59:59.999. The parentheses around the arrays keep the macro from
// splitting them at their commas.
TEST(DecodeTime, RoundsToTheNearestMillisecond) {
    int h, n, s, ms;
    DecodeTime(EncodeTime(11, 59, 59, 999) + 0.4 / 86400000.0, h, n, s, ms);
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{11, 59, 59, 999}));
    DecodeTime(1.0 / 3.0, h, n, s, ms);
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{8, 0, 0, 0}));
}

// The value is about 0.009 ms short of midnight, which rounds up to a full day. The carry has to
// reach the date: without it the result would be 29 February at 00:00, a whole day too early.
// DateOf and TimeOf must round the same way, or a value split by them would not fit together
// again.
TEST(DecodeDateTime, CarriesAlmostMidnightIntoTheNextDay) {
    const DateTimeParts p = DecodeDateTime(45351.0 + 0.9999999999);
    EXPECT_EQ((std::array{p.year, p.month, p.day, p.hour, p.minute}),
              (std::array{2024, 3, 1, 0, 0}));
    EXPECT_EQ(DateOf(45351.9999999999), 45352.0);
    EXPECT_EQ(TimeOf(45351.9999999999), 0.0);
}

// The two numbers are one day past the last and one before the first day of the calendar. NaN
// needs its own check, because every ordering comparison with it is false and a simple test
// against the limits would let it through.
TEST(DecodeDateTime, RefusesValuesOutsideTheCalendar) {
    int y, m, d;
    EXPECT_THROW(DecodeDate(2958466.0, y, m, d), EConvertError);
    EXPECT_THROW(DecodeDate(-693594.0, y, m, d), EConvertError);
    EXPECT_THROW(DecodeDate(std::numeric_limits<double>::quiet_NaN(), y, m, d), EConvertError);
}

// DateOf cuts toward zero and TimeOf is never negative here: -1.25 splits into -1 and 0.25. Adding
// these would give -0.75, so only ComposeDateTime puts the two halves back together.
TEST(DateOfAndTimeOf, SplitTheValueBeforeAndAfterTheEpoch) {
    EXPECT_EQ(DateOf(46374.75), 46374.0);
    EXPECT_EQ(TimeOf(46374.75), 0.75);
    EXPECT_EQ(DateOf(-1.25), -1.0);
    EXPECT_EQ(TimeOf(-1.25), 0.25);
    EXPECT_EQ(ComposeDateTime(DateOf(-1.25), TimeOf(-1.25)), -1.25);
}

struct IncMonthCase {
    std::string name;
    TDateTime from;
    int months;
    TDateTime expected;
};

class IncMonthTest : public testing::TestWithParam<IncMonthCase> {};

TEST_P(IncMonthTest, MovesByWholeMonths) {
    EXPECT_DOUBLE_EQ(IncMonth(GetParam().from, GetParam().months), GetParam().expected);
}

// A day that the target month lacks becomes that month's last day, so 31 January goes to the 28th,
// or to the 29th in a leap year. Going back 13 months from January 2026 crosses two year ends and
// lands in December 2024. In the last row the target day 1899-11-29 is -31, so the kept 06:00 is
// subtracted and gives -31.25.
INSTANTIATE_TEST_SUITE_P(
    Months, IncMonthTest,
    testing::Values(
        IncMonthCase{"Jan31ToFeb28", EncodeDate(2026, 1, 31), 1, EncodeDate(2026, 2, 28)},
        IncMonthCase{"Jan31ToLeapFeb29", EncodeDate(2024, 1, 31), 1, EncodeDate(2024, 2, 29)},
        IncMonthCase{"Mar31BackToFeb29", EncodeDate(2024, 3, 31), -1, EncodeDate(2024, 2, 29)},
        IncMonthCase{"AcrossYearForward", EncodeDate(2026, 11, 15), 3, EncodeDate(2027, 2, 15)},
        IncMonthCase{"AcrossYearBackward", EncodeDate(2026, 1, 15), -13, EncodeDate(2024, 12, 15)},
        IncMonthCase{"ZeroMonths", EncodeDate(2026, 5, 5), 0, EncodeDate(2026, 5, 5)},
        IncMonthCase{"KeepsTheTime", 46374.5, 1, EncodeDate(2027, 1, 18) + 0.5},
        IncMonthCase{"KeepsTheTimeBeforeEpoch", -1.25, -1, EncodeDate(1899, 11, 29) - 0.25}),
    [](const auto& info) { return info.param.name; });

// Both ends are crossed by a single month; the result is an exception, not a date held at the
// limit.
TEST(IncMonth, RefusesToLeaveTheCalendar) {
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
    EXPECT_THROW(IncMonth(EncodeDate(1, 1, 1), -1), EConvertError);
}

// 1900 and 2000 separate the century rules: a year divisible by 100 is a leap year only if 400
// divides it too. An impossible month raises instead of returning a length.
TEST(Calendar, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2026));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2026, 4), 30);
    EXPECT_THROW(DaysInMonth(2026, 13), EConvertError);
}

// A value with a time part would differ from its own DateOf, so the equality shows that Date
// carries none.
TEST(Clock, DateIsTodayAtMidnight) {
    const TDateTime now = Now();
    const TDateTime today = Date();
    EXPECT_EQ(today, DateOf(today));
    EXPECT_LE(today, now);
    EXPECT_LT(now - today, 1.0 + 1e-6);
}

}  // namespace
}  // namespace rtl
