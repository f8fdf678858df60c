// Dates and times to text and back, with the class library's format specifiers. Writing walks the
// format once, specifier by specifier; reading does not use the format's letters but only the
// order of day, month and year in ShortDateFormat, so "5/1/26", "05/01/2026" and " 5 / 1 / 2026"
// all read as 2026-01-05 under "dd/mm/yyyy".
//   FormatDateTime("dddd, d' de 'mmmm", 46374.5)  ->  "sexta-feira, 18 de dezembro"
//   FormatDateTime("hh:mm am/pm", 46374.5)        ->  "12:00 pm"  (m after h is the minute)
#pragma once

#include <string>

#include "rtl/datetime.h"
#include "rtl/format_settings.h"

namespace rtl {

// Specifiers: c d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz t tt
// am/pm a/p ampm, "/" and ":" as the settings' separators, text in '...' or "..." as it stands.
// An empty format means "c".
std::string FormatDateTime(const std::string& format, TDateTime value,
                           const TFormatSettings& settings = FormatSettings());

std::string DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
std::string TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
// The date, and the time after a blank only when it is not midnight.
std::string DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());

// Dates: up to three numbers split by DateSeparator, ordered as in ShortDateFormat; without the
// year, the current year. Times: "hh:nn[:ss[.zzz]]", optionally followed by AM or PM.
// Blanks around the parts are allowed. The Str* forms throw EConvertError.
bool TryStrToDate(const std::string& text, TDateTime& out,
                  const TFormatSettings& settings = FormatSettings());
bool TryStrToTime(const std::string& text, TDateTime& out,
                  const TFormatSettings& settings = FormatSettings());
bool TryStrToDateTime(const std::string& text, TDateTime& out,
                      const TFormatSettings& settings = FormatSettings());
TDateTime StrToDate(const std::string& text, const TFormatSettings& settings = FormatSettings());
TDateTime StrToTime(const std::string& text, const TFormatSettings& settings = FormatSettings());
TDateTime StrToDateTime(const std::string& text,
                        const TFormatSettings& settings = FormatSettings());

// The century of a year written with two digits: the year that falls in the window of
// `window` years before currentYear and the years after it (26 -> 2026 and 80 -> 1980 in 2026
// with a window of 50). A window of 0 keeps the current century.
int ExpandTwoDigitYear(int twoDigitYear, int currentYear, int window);

}  // namespace rtl
