// Reading dates and times typed by a user. The scanner knows numbers, separators and blanks only;
// which number is the day, the month or the year comes from the order of those letters in
// ShortDateFormat ("dd/mm/yyyy": day, month, year; "yyyy-mm-dd": year, month, day).
#include <array>
#include <string_view>

#include "rtl/ascii.h"
#include "quoted.h"
#include "rtl/date_format.h"
#include "rtl/exceptions.h"

namespace rtl {
namespace {

enum class DatePart { Day, Month, Year };

// A cursor over the text. Each read skips spaces and tabs first, so blanks may stand between any
// two tokens. When Char or Word fails, the cursor has moved past blanks at most, and the caller
// can try an alternative; a failed Number may already have consumed digits. The text is only
// viewed and must outlive the scanner.
class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // Skipping blanks first means that trailing spaces are accepted.
    bool AtEnd() {
        SkipBlanks();
        return pos_ == text_.size();
    }

    bool Char(char c) {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // One to four digits.
    bool Number(int& value, int& digits) {
        SkipBlanks();
        value = 0;
        digits = 0;
        while (pos_ < text_.size() && ascii::IsDigit(text_[pos_])) {
            // A fifth digit fails the read, which also keeps value at 9999 or below. The digit
            // count is reported because "24" and "0024" are different years to ScanDate.
            if (++digits > 4) {
                return false;
            }
            value = value * 10 + (text_[pos_++] - '0');
        }
        return digits > 0;
    }

    bool Number(int& value) {
        int digits;
        return Number(value, digits);
    }

    bool Word(std::string_view word) {
        SkipBlanks();
        // An empty word must not match, or a blank TimeAMString would turn every time into a
        // morning one.
        if (word.empty() || text_.size() - pos_ < word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (ascii::ToUpper(text_[pos_ + i]) != ascii::ToUpper(word[i])) {
                return false;
            }
        }
        // No word boundary is needed after the match; letters left over are rejected by the
        // caller's AtEnd.
        pos_ += word.size();
        return true;
    }

  private:
    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The order in which day, month and year first appear in the format, quoted text skipped;
// parts the format leaves out follow in the order day, month, year.
std::array<DatePart, 3> DateOrder(std::string_view format) {
    std::array<DatePart, 3> order{};
    std::size_t found = 0;
    // A part already listed is ignored, so "yyyy" counts once and found cannot pass 3, the size of
    // the array.
    const auto add = [&](DatePart part) {
        for (std::size_t i = 0; i < found; ++i) {
            if (order[i] == part) {
                return;
            }
        }
        order[found++] = part;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = ascii::ToUpper(format[i]);
        if (IsQuote(c)) {
            i = ReadQuoted(format, i).next - 1;
        } else if (c == 'D') {
            add(DatePart::Day);
        } else if (c == 'M') {
            add(DatePart::Month);
        } else if (c == 'Y') {
            add(DatePart::Year);
        }
    }
    // This fills the array for short formats: "mm/dd" gives month, day, year.
    for (const DatePart part : {DatePart::Day, DatePart::Month, DatePart::Year}) {
        add(part);
    }
    return order;
}

// Reads two or three numbers joined by DateSeparator and leaves the scanner after the last one, so
// that a time may follow.
bool ScanDate(Scanner& scanner, const TFormatSettings& settings, TDateTime& out) {
    int numbers[3];
    int digits[3];
    int count = 0;
    do {
        if (!scanner.Number(numbers[count], digits[count])) {
            return false;
        }
        // The count is tested before the separator is read, so a separator after the third number
        // stays in the text. One after the first or second number must be followed by another
        // number.
        ++count;
    } while (count < 3 && scanner.Char(settings.DateSeparator));
    if (count < 2) {
        return false;
    }
    int currentYear, currentMonth, currentDay;
    // Today supplies the year when the text has none and the base for expanding a two-digit year.
    DecodeDate(Date(), currentYear, currentMonth, currentDay);
    int day = 0, month = 0, year = currentYear;
    int next = 0;
    for (const DatePart part : DateOrder(settings.ShortDateFormat)) {
        // With two numbers the year is passed over without using one up: under "yyyy-mm-dd",
        // "05-06" is month 5, day 6 of the current year.
        if (part == DatePart::Year && count == 2) {
            continue;
        }
        const int value = numbers[next];
        const int written = digits[next++];
        if (part == DatePart::Day) {
            day = value;
        } else if (part == DatePart::Month) {
            month = value;
        } else {
            // The digits written decide, not the value: "05" is expanded to a nearby century,
            // while "0005" is the year 5.
            year = written <= 2
                       ? ExpandTwoDigitYear(value, currentYear, settings.TwoDigitYearCenturyWindow)
                       : value;
        }
    }
    // Range checks are left to TryEncodeDate, so 31 February fails here.
    return TryEncodeDate(year, month, day, out);
}

// Hour and minute are required; seconds, a fraction after them and an AM/PM word are optional.
bool ScanTime(Scanner& scanner, const TFormatSettings& settings, TDateTime& out) {
    int hour, minute, second = 0, millisecond = 0;
    if (!scanner.Number(hour) || !scanner.Char(settings.TimeSeparator) || !scanner.Number(minute)) {
        return false;
    }
    if (scanner.Char(settings.TimeSeparator)) {
        if (!scanner.Number(second)) {
            return false;
        }
        if ((scanner.Char('.') || scanner.Char(settings.DecimalSeparator)) &&
            !scanner.Number(millisecond)) {
            return false;
        }
    }
    const bool am = scanner.Word(settings.TimeAMString) || scanner.Word("AM");
    // The PM words are tried only when no AM word was read, so at most one marker is consumed.
    const bool pm = !am && (scanner.Word(settings.TimePMString) || scanner.Word("PM"));
    if (am || pm) {
        // With a marker the hour must be 1 to 12. The remainder turns 12 into 0 first, so 12 AM is
        // 0, 12 PM is 12 and 3 PM is 15. Without a marker, TryEncodeTime checks the hour.
        if (hour < 1 || hour > 12) {
            return false;
        }
        hour = hour % 12 + (pm ? 12 : 0);
    }
    return TryEncodeTime(hour, minute, second, millisecond, out);
}

// Turns a Try function into its throwing form; out is read only after the function has succeeded.
template <typename Try>
TDateTime OrThrow(Try tryParse, const std::string& text, const TFormatSettings& settings,
                  const char* what) {
    TDateTime out;
    if (!tryParse(text, out, settings)) {
        throw EConvertError("'" + text + "' is not a valid " + what);
    }
    return out;
}

}  // namespace

int ExpandTwoDigitYear(int twoDigitYear, int currentYear, int window) {
    // The hundred years starting at windowStart receive the two digits. For 2024 and a window of
    // 50 the start is 1974: 80 gives 1980, while 30 gives 1930, which lies before the start and
    // becomes 2030. With a window of 0 the current century is used, so 80 is 2080.
    const int windowStart = currentYear - window;
    const int year = twoDigitYear + windowStart / 100 * 100;
    return window > 0 && year < windowStart ? year + 100 : year;
}

bool TryStrToDate(const std::string& text, TDateTime& out, const TFormatSettings& settings) {
    Scanner scanner(text);
    // Parsing goes into a local, so out keeps its value when the date is good but other text
    // follows it.
    TDateTime date;
    if (!ScanDate(scanner, settings, date) || !scanner.AtEnd()) {
        return false;
    }
    out = date;
    return true;
}

bool TryStrToTime(const std::string& text, TDateTime& out, const TFormatSettings& settings) {
    Scanner scanner(text);
    TDateTime time;
    if (!ScanTime(scanner, settings, time) || !scanner.AtEnd()) {
        return false;
    }
    out = time;
    return true;
}

bool TryStrToDateTime(const std::string& text, TDateTime& out, const TFormatSettings& settings) {
    Scanner scanner(text);
    TDateTime date;
    // Zero stands for midnight when the text holds a date alone.
    TDateTime time = 0.0;
    // A date must come first, followed by the end or by a time that reaches the end. If that
    // fails, the whole text is read again from its start as a time, so "10:20" gives a value on
    // day 0.
    if (ScanDate(scanner, settings, date) &&
        (scanner.AtEnd() || (ScanTime(scanner, settings, time) && scanner.AtEnd()))) {
        out = ComposeDateTime(date, time);
        return true;
    }
    return TryStrToTime(text, out, settings);
}

TDateTime StrToDate(const std::string& text, const TFormatSettings& settings) {
    return OrThrow(TryStrToDate, text, settings, "date");
}

TDateTime StrToTime(const std::string& text, const TFormatSettings& settings) {
    return OrThrow(TryStrToTime, text, settings, "time");
}

TDateTime StrToDateTime(const std::string& text, const TFormatSettings& settings) {
    return OrThrow(TryStrToDateTime, text, settings, "date and time");
}

}  // namespace rtl
