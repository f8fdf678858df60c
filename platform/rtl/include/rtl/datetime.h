// Dates and times as one day number: TDateTime counts days since 1899-12-30 and keeps the time of
// day as the fraction, so date arithmetic is plain addition and comparison is plain <.
//   1899-12-30 00:00 is 0.0        2026-12-18 12:00 is 46374.5        9999-12-31 is 2958465.0
// Before the epoch the integer part counts days backwards while the fraction is still the time of
// day: -1.25 is 1899-12-29 06:00 (not 1899-12-28 18:00). Decoding rounds to whole milliseconds
// first, so 0.5 is 12:00:00.000 and never 11:59:59.999. Years run from 1 to 9999.
#pragma once

namespace rtl {

using TDateTime = double;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeDate(int year, int month, int day);  // throws EConvertError
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);  // throws EConvertError

// Joins a day number and a time of day, keeping the rule for days before the epoch.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);

struct DateTimeParts {
    int year, month, day, hour, minute, second, millisecond;
};
DateTimeParts DecodeDateTime(TDateTime value);

int DayOfWeek(TDateTime value);  // 1 = Sunday .. 7 = Saturday
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
TDateTime IncMonth(TDateTime value, int months);  // the day is clamped to the month's end

TDateTime Now();   // local wall-clock time
TDateTime Date();  // today, midnight

}  // namespace rtl
