// FormatDateTime: one pass over the format, each run of a specifier letter handled as a unit.
// The formats that a specifier stands for (c, ddddd, t, ...) are written by the same pass, two
// levels deep at most, so a ShortDateFormat that names itself cannot recurse for ever.
#include "rtl/date_format.h"

#include <string_view>

#include "rtl/ascii.h"
#include "quoted.h"

namespace rtl {
namespace {

// Case is folded for ASCII letters only, and a text shorter than the prefix does not match.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (ascii::ToUpper(text[i]) != ascii::ToUpper(prefix[i])) {
            return false;
        }
    }
    return true;
}

// The hour is on a 12-hour clock when the next unquoted "a" after it starts an AM/PM
// specifier; another hour specifier ends the search.
bool UsesTwelveHourClock(std::string_view rest) {
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (IsQuote(c)) {
            // next is the index just after the quoted part; the 1 taken off is given back by the
            // loop's ++i.
            i = ReadQuoted(rest, i).next - 1;
        } else if (c == 'a' || c == 'A') {
            const std::string_view at = rest.substr(i);
            return StartsWithNoCase(at, "am/pm") || StartsWithNoCase(at, "a/p") ||
                   StartsWithNoCase(at, "ampm");
        } else if (c == 'h' || c == 'H') {
            return false;
        }
    }
    return false;
}

// Holds one decoded value and builds its text in out_. Nested formats append to the same string,
// so their output lands in place. Write moves out_ away, so an instance serves for one call.
class DateTimeWriter {
  public:
    // The value is decoded once here, so all specifiers describe the same instant, and a value
    // outside the supported dates throws before any text is written.
    DateTimeWriter(TDateTime value, const TFormatSettings& settings)
        : settings_(settings), parts_(DecodeDateTime(value)), dayOfWeek_(DayOfWeek(value)) {}

    std::string Write(std::string_view format) {
        WriteFormat(format.empty() ? std::string_view("c") : format, 0);
        return std::move(out_);
    }

  private:
    // The caller's format is level 0. With "c" the ShortDateFormat runs at level 1, and a "ddddd"
    // inside it at level 2; anything deeper writes nothing.
    static constexpr int kMaxNesting = 2;

    void WriteFormat(std::string_view format, int nesting) {
        if (nesting > kMaxNesting) {
            return;
        }
        // This is local to the call, so a nested format does not see an hour specifier of the
        // format around it.
        char lastLetter = 0;
        std::size_t i = 0;
        while (i < format.size()) {
            const char starter = format[i];
            std::size_t count = 1;
            // The run compares exact characters, so "Mm" is two runs of one letter, not one of
            // two.
            while (i + count < format.size() && format[i + count] == starter) {
                ++count;
            }
            char token = ascii::ToUpper(starter);
            if (ascii::IsLetter(starter)) {
                // An "m" run means minutes when the last letter run was an hour. In "hh:mm" the
                // colon is no letter and leaves lastLetter at H. The run is then remembered as N,
                // so a further "mm" would be the month again.
                if (token == 'M' && lastLetter == 'H') {
                    token = 'N';
                }
                lastLetter = token;
            }
            // The specifier decides how far to move, because this may differ from the run: "am/pm"
            // takes five characters although its run is one, and "//" is written one separator at
            // a time.
            i += WriteSpecifier(format, i, token, count, nesting);
        }
    }

    // Writes the specifier at format[at] and returns how many characters it took.
    std::size_t WriteSpecifier(std::string_view format, std::size_t at, char token,
                               std::size_t count, int nesting) {
        const DateTimeParts& p = parts_;
        switch (token) {
            case 'Y':
                // For 2024, "y" and "yy" both give 24, and three or more letters give 2024. The
                // year 5 is padded to 0005.
                Number(count <= 2 ? p.year % 100 : p.year, count <= 2 ? 2 : 4);
                return count;
            case 'M':
                if (count <= 2) {
                    Number(p.month, count);
                } else {
                    // Months count from 1 and the name tables from 0. Four or more letters select
                    // the long name.
                    out_ += (count == 3 ? settings_.ShortMonthNames
                                        : settings_.LongMonthNames)[p.month - 1];
                }
                return count;
            case 'D':
                WriteDay(count, nesting);
                return count;
            case 'H':
                // Only the rest of the format at this level is searched, so an AM/PM specifier
                // placed before the hour, or in an enclosing format, does not turn on the 12-hour
                // clock.
                Number(UsesTwelveHourClock(format.substr(at + count)) ? TwelveHour(p.hour) : p.hour,
                       count > 2 ? 2 : count);
                return count;
            case 'N':
                Number(p.minute, count > 2 ? 2 : count);
                return count;
            case 'S':
                Number(p.second, count > 2 ? 2 : count);
                return count;
            case 'Z':
                Number(p.millisecond, count > 3 ? 3 : count);
                return count;
            case 'T':
                WriteFormat(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat,
                            nesting + 1);
                return count;
            case 'C':
                WriteFormat(settings_.ShortDateFormat, nesting + 1);
                // A value at midnight is written as a date alone. Milliseconds are not looked at,
                // so 00:00:00.500 counts as midnight here.
                if (p.hour != 0 || p.minute != 0 || p.second != 0) {
                    out_ += ' ';
                    WriteFormat(settings_.LongTimeFormat, nesting + 1);
                }
                return count;
            case 'A':
                return WriteAmPm(format.substr(at));
            case '/':
                out_ += settings_.DateSeparator;
                return 1;
            case ':':
                out_ += settings_.TimeSeparator;
                return 1;
            case '\'':
            case '"': {
                const QuotedText quoted = ReadQuoted(format, at);
                out_ += quoted.text;
                return quoted.next - at;
            }
            default:
                // The character is copied from the format, not from token, which has been
                // upper-cased.
                out_ += format[at];
                return 1;
        }
    }

    void WriteDay(std::size_t count, int nesting) {
        switch (count) {
            case 1:
            case 2:
                Number(parts_.day, count);
                break;
            case 3:
                // dayOfWeek_ runs from 1 for Sunday to 7 for Saturday, so the name tables must
                // start with Sunday.
                out_ += settings_.ShortDayNames[dayOfWeek_ - 1];
                break;
            case 4:
                out_ += settings_.LongDayNames[dayOfWeek_ - 1];
                break;
            case 5:
                WriteFormat(settings_.ShortDateFormat, nesting + 1);
                break;
            default:
                WriteFormat(settings_.LongDateFormat, nesting + 1);
                break;
        }
    }

    // "am/pm" and "a/p" copy the letters as the format writes them; "ampm" writes the
    // settings' strings. Any other "a" is text.
    std::size_t WriteAmPm(std::string_view at) {
        const bool pm = parts_.hour >= 12;
        if (StartsWithNoCase(at, "am/pm")) {
            // The half that applies is cut out of the format itself, so "AM/PM" at 15:00 gives
            // "PM" and "am/pm" gives "pm".
            out_ += at.substr(pm ? 3 : 0, 2);
            return 5;
        }
        if (StartsWithNoCase(at, "a/p")) {
            out_ += at[pm ? 2 : 0];
            return 3;
        }
        if (StartsWithNoCase(at, "ampm")) {
            out_ += pm ? settings_.TimePMString : settings_.TimeAMString;
            return 4;
        }
        // One letter is taken, and the characters after it are then read as specifiers in their
        // own right.
        out_ += at[0];
        return 1;
    }

    // Hour 0 becomes 12, 1 to 12 stay, and 13 to 23 become 1 to 11.
    static int TwelveHour(int hour) { return hour == 0 ? 12 : hour > 12 ? hour - 12 : hour; }

    // minDigits pads and does not cut: 7 with two digits is "07", while 123 milliseconds under a
    // single "z" is still "123".
    void Number(int value, std::size_t minDigits) {
        const std::string digits = std::to_string(value);
        if (digits.size() < minDigits) {
            out_.append(minDigits - digits.size(), '0');
        }
        out_ += digits;
    }

    // This is a reference, so the settings must outlive the writer; FormatDateTime uses the writer
    // within a single expression.
    const TFormatSettings& settings_;
    DateTimeParts parts_;
    int dayOfWeek_;
    std::string out_;
};

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime value,
                           const TFormatSettings& settings) {
    return DateTimeWriter(value, settings).Write(format);
}

std::string DateToStr(TDateTime value, const TFormatSettings& settings) {
    // Five letters make WriteDay expand ShortDateFormat.
    return FormatDateTime("ddddd", value, settings);
}

std::string TimeToStr(TDateTime value, const TFormatSettings& settings) {
    // Two letters select LongTimeFormat; a single "t" would select the short one.
    return FormatDateTime("tt", value, settings);
}

std::string DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime("c", value, settings);
}

}  // namespace rtl
