// Day-number arithmetic. Decoding first rounds the value to whole milliseconds, counted from the
// epoch, so every decode function agrees on the day and the time (23:59:59.9996 is the next day).
// Civil dates convert through a proleptic Gregorian day count, 1899-12-30 being day 0.
#include "rtl/datetime.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>

#include "rtl/exceptions.h"

namespace rtl {
namespace {

// Milliseconds are the unit in which values are rounded and split.
constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr std::int64_t kFirstDay = -693'593;    // 0001-01-01
constexpr std::int64_t kLastDay = 2'958'465;    // 9999-12-31
// Adding this turns a day count from 1970 into a day number of this library; subtracting it goes
// back.
constexpr std::int64_t kUnixEpochDay = 25'569;  // 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // The year is taken to start in March, which puts the leap day at its very end. January and
    // February therefore belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // An era is 400 years. The adjustment makes the division round down for negative years, which
    // keeps yoe in 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the year counted from 1 March, with March as month 0; the 153 / 5 term yields the
    // lengths of 31 and 30 days in their order.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 is the distance from 1 March of year 0 to 1970-01-01. For
    // that date era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, going through the same March-based years and eras.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Taking out the leap days first leaves 365 days to a year, so the division gives a year in
    // 0..399 even on the last day of an era.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp is 0 for March and 11 for February, so 10 and 11 map back to months 1 and 2, which fall
    // in the next calendar year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

[[noreturn]] void ThrowInvalidValue(TDateTime value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    throw EConvertError("'" + std::string(text, end) + "' is not a valid date and time value");
}

struct DayAndTime {
    std::int64_t day;      // day number, counted from 1899-12-30
    std::int64_t msOfDay;  // 0 .. 86'399'999
};

// Splits a value into day and time. Before day 0 the fraction still counts forward from midnight:
// -1.25 is day -1 at 06:00, not day -2 at 18:00.
DayAndTime Split(TDateTime value) {
    // The limits lie one whole day outside the range because a negative first day carries its time
    // away from zero. The test also rejects NaN and keeps llround within 64 bits.
    if (!std::isfinite(value) || value <= static_cast<double>(kFirstDay - 1) ||
        value >= static_cast<double>(kLastDay + 1)) {
        ThrowInvalidValue(value);
    }
    const std::int64_t total = std::llround(value * static_cast<double>(kMsPerDay));
    // Division truncates toward zero, which matches that layout: -1.25 is -108000000 ms, giving
    // day -1 and 21600000 ms.
    const std::int64_t day = total / kMsPerDay;
    const std::int64_t ms = (total < 0 ? -total : total) % kMsPerDay;
    // Rounding can carry the last fraction of a millisecond of 9999-12-31 into the next day, so
    // the day is tested again.
    if (day < kFirstDay || day > kLastDay) {
        ThrowInvalidValue(value);
    }
    return {day, ms};
}

}  // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        throw EConvertError("Month " + std::to_string(month) + " is out of range");
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
    // The month is tested before DaysInMonth is called, since that function throws on a bad month
    // and this one must return false.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month)) {
        return false;
    }
    out = static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochDay);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime out;
    if (!TryEncodeDate(year, month, day, out)) {
        throw EConvertError("Invalid date: year " + std::to_string(year) + ", month " +
                            std::to_string(month) + ", day " + std::to_string(day));
    }
    return out;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999) {
        return false;
    }
    // The long long factor widens the whole sum. 06:00 is 21600000 ms, or 0.25 of a day.
    const std::int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    out = static_cast<double>(ms) / static_cast<double>(kMsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    TDateTime out;
    if (!TryEncodeTime(hour, minute, second, millisecond, out)) {
        throw EConvertError("Invalid time: " + std::to_string(hour) + ":" + std::to_string(minute) +
                            ":" + std::to_string(second) + "." + std::to_string(millisecond));
    }
    return out;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
    const double day = std::trunc(date);
    const double fraction = std::fabs(time - std::trunc(time));
    // The time is added away from zero so that Split can read it back: day -1 with 0.25 must be
    // -1.25, because -0.75 would be day 0 at 18:00.
    return day < 0 ? day - fraction : day + fraction;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    CivilFromDays(Split(value).day - kUnixEpochDay, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
    const std::int64_t ms = Split(value).msOfDay;
    hour = static_cast<int>(ms / 3'600'000);
    minute = static_cast<int>(ms / 60'000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    millisecond = static_cast<int>(ms % 1000);
}

DateTimeParts DecodeDateTime(TDateTime value) {
    DateTimeParts parts{};
    DecodeDate(value, parts.year, parts.month, parts.day);
    DecodeTime(value, parts.hour, parts.minute, parts.second, parts.millisecond);
    return parts;
}

int DayOfWeek(TDateTime value) {
    // Day 0 (1899-12-30) was a Saturday.
    const std::int64_t shifted = (Split(value).day + 6) % 7;
    // The remainder keeps the sign of a negative day, so 7 is added: day -10 gives -4, then 3, and
    // the result is 4, a Wednesday. Sunday is 1 and day 0 gives 7.
    return static_cast<int>(shifted < 0 ? shifted + 7 : shifted) + 1;
}

TDateTime DateOf(TDateTime value) {
    return static_cast<double>(Split(value).day);
}

TDateTime TimeOf(TDateTime value) {
    // The result is rounded to the millisecond and lies in 0 up to but not including 1, also for
    // days before day 0.
    return static_cast<double>(Split(value).msOfDay) / static_cast<double>(kMsPerDay);
}

TDateTime IncMonth(TDateTime value, int months) {
    int year, month, day;
    DecodeDate(value, year, month, day);
    // Months are numbered in one sequence from year 0, so year changes need no special case.
    // January 2024 is 24288; one month on is 24289, which splits into 2024 and month 2.
    const std::int64_t index = year * 12LL + (month - 1) + months;
    // Rounds down for a negative index too, which keeps newMonth in 1..12 until the year is
    // checked.
    const std::int64_t newYear = index >= 0 ? index / 12 : (index - 11) / 12;
    const int newMonth = static_cast<int>(index - newYear * 12) + 1;
    if (newYear < 1 || newYear > 9999) {
        throw EConvertError("IncMonth by " + std::to_string(months) + " leaves the years 1..9999");
    }
    const int y = static_cast<int>(newYear);
    // A day the new month lacks becomes its last day: 31 January 2024 plus one month is 29
    // February.
    const int clampedDay = day > DaysInMonth(y, newMonth) ? DaysInMonth(y, newMonth) : day;
    return ComposeDateTime(EncodeDate(y, newMonth, clampedDay), TimeOf(value));
}

TDateTime Now() {
    timespec now{};
    // Seconds and nanoseconds come from one clock reading, so the milliseconds belong to the
    // second they are joined to.
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    const TDateTime date = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // tm_sec may be 60 in a leap second, which EncodeTime would reject; the remainder turns it
    // into 0.
    const TDateTime time = EncodeTime(local.tm_hour, local.tm_min, local.tm_sec % 60,
                                      static_cast<int>(now.tv_nsec / 1'000'000));
    return ComposeDateTime(date, time);
}

TDateTime Date() {
    return DateOf(Now());
}

}  // namespace rtl
