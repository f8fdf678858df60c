// Date functions on day numbers. A date's time of day is kept apart from its day and joined
// back with ComposeDateTime, so that dates before 1899-12-30 (whose fraction still counts
// forwards) shift correctly. Weeks start on Sunday: TRUNC(d, 'D') of Friday 18/12/2026 is
// Sunday 13/12/2026.
#include <cstdint>

#include "date_names.h"
#include "error_internal.h"
#include "number_arithmetic.h"
#include "rtl/datetime.h"
#include "rtl/unicode.h"
#include "sql_functions_internal.h"

namespace db {
namespace {

enum class Unit { Year, Quarter, Month, Week, Day, Hour, Minute };

Unit unitOf(const SqlArgs& a, int i) {
    if (a.count() <= i)
        return Unit::Day;
    const std::string f = rtl::Utf8Upper(a.text(i));
    struct Name {
        const char* text;
        Unit unit;
    };
    static constexpr Name kNames[] = {
        {"YYYY", Unit::Year}, {"YEAR", Unit::Year}, {"SYYYY", Unit::Year}, {"YYY", Unit::Year},
        {"YY", Unit::Year},   {"Y", Unit::Year},    {"RRRR", Unit::Year},  {"RR", Unit::Year},
        {"Q", Unit::Quarter}, {"MM", Unit::Month},  {"MON", Unit::Month},  {"MONTH", Unit::Month},
        {"D", Unit::Week},    {"DY", Unit::Week},   {"DAY", Unit::Week},   {"DD", Unit::Day},
        {"DDD", Unit::Day},   {"J", Unit::Day},     {"HH", Unit::Hour},    {"HH12", Unit::Hour},
        {"HH24", Unit::Hour}, {"MI", Unit::Minute},
    };
    for (const Name& n : kNames) {
        if (f == n.text)
            return n.unit;
    }
    throw errors::oraError<1821>();
}

double dayOf(const rtl::DateTimeParts& p) {
    return rtl::EncodeDate(p.year, p.month, p.day);
}

int secondsOfDay(const rtl::DateTimeParts& p) {
    return (p.hour * 60 + p.minute) * 60 + p.second;
}

// The day plus seconds, which may reach into the next day.
double at(double day, int seconds) {
    const int days = seconds / 86400;
    seconds %= 86400;
    return rtl::ComposeDateTime(
        day + days, rtl::EncodeTime(seconds / 3600, seconds / 60 % 60, seconds % 60, 0));
}

// Seconds since 1899-12-30 00:00 on one line, which day numbers before that day are not:
// -1.25 is 1899-12-29 06:00, and six hours later is -1.5.
std::int64_t secondsOf(double date) {
    const rtl::DateTimeParts p = rtl::DecodeDateTime(date);
    return static_cast<std::int64_t>(dayOf(p)) * 86400 + secondsOfDay(p);
}

double dateAt(std::int64_t seconds) {
    std::int64_t day = seconds / 86400, rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --day;
    }
    return at(static_cast<double>(day), static_cast<int>(rest));
}

double firstOfMonth(int year, int month) {
    return rtl::EncodeDate(year, month, 1);
}

int quarterMonth(int month) {
    return (month - 1) / 3 * 3 + 1;
}

double truncate(double date, Unit unit) {
    const rtl::DateTimeParts p = rtl::DecodeDateTime(date);
    switch (unit) {
        case Unit::Year:
            return firstOfMonth(p.year, 1);
        case Unit::Quarter:
            return firstOfMonth(p.year, quarterMonth(p.month));
        case Unit::Month:
            return firstOfMonth(p.year, p.month);
        case Unit::Week:
            return dayOf(p) - (rtl::DayOfWeek(date) - 1);
        case Unit::Day:
            return dayOf(p);
        case Unit::Hour:
            return at(dayOf(p), secondsOfDay(p) / 3600 * 3600);
        case Unit::Minute:
            return at(dayOf(p), secondsOfDay(p) / 60 * 60);
    }
    return date;
}

// Years, quarters and months round up from a fixed day (1 July, the 16th of the quarter's
// second month, the 16th); the other units at their middle.
double round(double date, Unit unit) {
    const rtl::DateTimeParts p = rtl::DecodeDateTime(date);
    const double start = truncate(date, unit);
    switch (unit) {
        case Unit::Year:
            return date >= rtl::EncodeDate(p.year, 7, 1) ? rtl::IncMonth(start, 12) : start;
        case Unit::Quarter:
            return date >= rtl::EncodeDate(p.year, quarterMonth(p.month) + 1, 16)
                       ? rtl::IncMonth(start, 3)
                       : start;
        case Unit::Month:
            return p.day >= 16 ? rtl::IncMonth(start, 1) : start;
        case Unit::Week: {
            const int sinceStart = static_cast<int>(dayOf(p) - start) * 86400 + secondsOfDay(p);
            return sinceStart >= 3 * 86400 + 43200 ? start + 7 : start;
        }
        case Unit::Day:
            return at(dayOf(p), (secondsOfDay(p) + 43200) / 86400 * 86400);
        case Unit::Hour:
            return at(dayOf(p), (secondsOfDay(p) + 1800) / 3600 * 3600);
        case Unit::Minute:
            return at(dayOf(p), (secondsOfDay(p) + 30) / 60 * 60);
    }
    return date;
}

bool isLastDay(const rtl::DateTimeParts& p) {
    return p.day == rtl::DaysInMonth(p.year, p.month);
}

}  // namespace

// A date plus days, to the nearest second as the server keeps dates: DATE + 1/3 is 08:00:00,
// though 1/3 is 0.333333333333333 days. ORA-01841 beyond the years 1 to 9999.
Value oraDateAdd(const SqlArgs& a) {
    static const std::int64_t kFirst = secondsOf(rtl::EncodeDate(1, 1, 1));
    static const std::int64_t kEnd = secondsOf(rtl::EncodeDate(9999, 12, 31)) + 86400;
    std::int64_t at = secondsOf(a.date(0));
    // ora_date_add(d, 1, 0.5) is d + 1 + 0.5: each number of days in turn, to the second.
    for (int i = 1; i < a.count(); ++i) {
        const Value seconds = roundNumber(multiplyNumbers(a.number(i), Value(86400)), 0);
        if (seconds.kind() != ValueKind::Integer || seconds.asInteger() < kFirst - at ||
            seconds.asInteger() >= kEnd - at)
            throw errors::oraError<1841>();
        at += seconds.asInteger();
    }
    return Value::date(dateAt(at));
}

// Days between two dates, a decimal of the seconds between them: 12 hours are 0.5 days.
Value oraDateDiff(const SqlArgs& a) {
    return divideNumbers(Value(secondsOf(a.date(0)) - secondsOf(a.date(1))), Value(86400));
}

Value oraTruncDate(const SqlArgs& a) {
    return Value::date(truncate(a.date(0), unitOf(a, 1)));
}

Value oraRoundDate(const SqlArgs& a) {
    return Value::date(round(a.date(0), unitOf(a, 1)));
}

// The last day of a month stays the last day: ADD_MONTHS(28/02/2026, 1) is 31/03/2026.
Value oraAddMonths(const SqlArgs& a) {
    const double date = a.date(0);
    const rtl::DateTimeParts p = rtl::DecodeDateTime(date);
    const std::int64_t months = p.year * std::int64_t{12} + (p.month - 1) + a.integer(1);
    if (months < 12 || months >= 10000 * 12)
        throw errors::oraError<1841>();
    const int year = static_cast<int>(months / 12), month = static_cast<int>(months % 12) + 1;
    const int lastDay = rtl::DaysInMonth(year, month);
    const int day = isLastDay(p) || p.day > lastDay ? lastDay : p.day;
    return Value::date(rtl::ComposeDateTime(rtl::EncodeDate(year, month, day), rtl::TimeOf(date)));
}

Value oraLastDay(const SqlArgs& a) {
    const double date = a.date(0);
    const rtl::DateTimeParts p = rtl::DecodeDateTime(date);
    return Value::date(rtl::ComposeDateTime(
        rtl::EncodeDate(p.year, p.month, rtl::DaysInMonth(p.year, p.month)), rtl::TimeOf(date)));
}

// Whole months when both dates fall on the same day of the month or on the last days of
// their months; otherwise the difference of days and times counts in months of 31 days.
Value oraMonthsBetween(const SqlArgs& a) {
    const rtl::DateTimeParts p1 = rtl::DecodeDateTime(a.date(0));
    const rtl::DateTimeParts p2 = rtl::DecodeDateTime(a.date(1));
    const std::int64_t months = (p1.year - p2.year) * std::int64_t{12} + (p1.month - p2.month);
    if (p1.day == p2.day || (isLastDay(p1) && isLastDay(p2)))
        return Value(months);
    constexpr std::int64_t kMonth = 31 * 86400;
    const std::int64_t seconds =
        months * kMonth + (p1.day - p2.day) * 86400 + (secondsOfDay(p1) - secondsOfDay(p2));
    return divideNumbers(Value(seconds), Value(kMonth));
}

Value oraNextDay(const SqlArgs& a) {
    const double date = a.date(0);
    const std::u32string name = rtl::Utf8Decode(a.text(1));
    const auto match = matchDay(name, NameForms::Either);
    if (!match || match->length != name.size())
        throw errors::oraError<1846>();
    int ahead = (match->number - rtl::DayOfWeek(date) + 7) % 7;
    if (ahead == 0)
        ahead = 7;
    return Value::date(rtl::ComposeDateTime(rtl::DateOf(date) + ahead, rtl::TimeOf(date)));
}

Value oraExtract(const SqlArgs& a) {
    const std::string part = rtl::Utf8Upper(a.text(0));
    const rtl::DateTimeParts p = rtl::DecodeDateTime(a.date(1));
    const int value = part == "YEAR"     ? p.year
                      : part == "MONTH"  ? p.month
                      : part == "DAY"    ? p.day
                      : part == "HOUR"   ? p.hour
                      : part == "MINUTE" ? p.minute
                      : part == "SECOND" ? p.second
                                         : -1;
    if (value < 0)
        throw errors::oraError<30076>();
    return Value(std::int64_t{value});
}

}  // namespace db
