// Writing and reading dates by format model. Reading works on code points so that names with
// "Ç" and "Á" compare without case; a numeric element reads up to its width in digits, which
// lets "18122026" fill DDMMYYYY. The server's rules kept here: YYYY takes the year as
// written ("18/12/26" is the year 26), YY and Y complete it from the current year, RR puts
// 00-49 and 50-99 in the centuries around the current year (in 2026, "95" is 1995 and "30"
// is 2030).
#include "date_format_model.h"

#include <optional>
#include <unordered_map>

#include "date_names.h"
#include "error_internal.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/unicode.h"
#include "text_case.h"

namespace db {
namespace {

using Element = DateFormatModel::Element;
using TextCase = DateFormatModel::TextCase;
using Token = DateFormatModel::Token;

// Adding it to a day number gives J, and subtracting it goes back: 46374, which is 18/12/2026, has
// J 2461393.
constexpr double kJulianOfDayZero = 2415019;  // J of 1899-12-30

// A row of the table that the constructor searches from the top, taking the first spelling the
// model continues with.
struct Spelling {
    std::string_view text;
    Element element;
};

// Longest spellings first, so that "DDD" is not read as "DD" and "D".
constexpr Spelling kSpellings[] = {
    {"SSSSS", Element::SecondsOfDay},
    {"MONTH", Element::MonthName},
    {"RRRR", Element::RoundYear4},
    {"YYYY", Element::Year4},
    {"HH24", Element::Hour24},
    {"HH12", Element::Hour12},
    {"A.M.", Element::Meridian},
    {"P.M.", Element::Meridian},
    {"YYY", Element::Year3},
    {"MON", Element::MonthAbbreviation},
    {"DDD", Element::DayOfYear},
    {"DAY", Element::DayName},
    {"YY", Element::Year2},
    {"RR", Element::RoundYear2},
    {"MM", Element::Month},
    {"DD", Element::Day},
    {"DY", Element::DayAbbreviation},
    {"HH", Element::Hour12},
    {"MI", Element::Minute},
    {"SS", Element::Second},
    {"AM", Element::Meridian},
    {"PM", Element::Meridian},
    {"WW", Element::WeekOfYear},
    {"IW", Element::IsoWeek},
    {"FM", Element::FillMode},
    {"FX", Element::ExactMode},
    {"Y", Element::Year1},
    {"D", Element::DayOfWeek},
    {"Q", Element::Quarter},
    {"W", Element::WeekOfMonth},
    {"J", Element::Julian},
};

// Digits of a numeric element; 0 for the others.
int widthOf(Element e) {
    // The same width serves both directions: zeros are added up to it on output, and on input it
    // bounds the digits taken, which under FX must all be there.
    switch (e) {
        case Element::Year4:
        case Element::RoundYear4:
            return 4;
        case Element::Year3:
        case Element::DayOfYear:
            return 3;
        case Element::Year2:
        case Element::RoundYear2:
        case Element::Month:
        case Element::Day:
        case Element::Hour12:
        case Element::Hour24:
        case Element::Minute:
        case Element::Second:
        case Element::WeekOfYear:
        case Element::IsoWeek:
            return 2;
        case Element::Year1:
        case Element::DayOfWeek:
        case Element::Quarter:
        case Element::WeekOfMonth:
            return 1;
        case Element::SecondsOfDay:
            return 5;
        case Element::Julian:
            return 7;
        default:
            return 0;
    }
}

// Elements that set the same part of a date may appear only once in an input model.
int fieldOf(Element e) {
    switch (e) {
        case Element::Year4:
        case Element::Year3:
        case Element::Year2:
        case Element::Year1:
        case Element::RoundYear4:
        case Element::RoundYear2:
            return 1;
        case Element::Month:
        case Element::MonthAbbreviation:
        case Element::MonthName:
            return 2;
        case Element::DayOfWeek:
        case Element::DayAbbreviation:
        case Element::DayName:
            return 3;
        case Element::Hour12:
        case Element::Hour24:
            return 4;
        default:
            // An element without rivals gets a number of its own, so it clashes only with its own
            // repetition. DD and DDD count as different fields and may stand together; compose
            // then lets DDD decide.
            return 10 + static_cast<int>(e);
    }
}

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The first two characters decide: "month" is Lower, "Month" is Capital, "MONTH" is Upper. In
// "A.M." the second character is a point, so it counts as Upper. The text must not be empty; the
// constructor passes a matched spelling.
TextCase caseOf(std::string_view written) {
    auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    if (isLower(written[0]))
        return TextCase::Lower;
    if (written.size() > 1 && isLower(written[1]))
        return TextCase::Capital;
    return TextCase::Upper;
}

std::string applyCase(std::string_view upperText, TextCase textCase) {
    switch (textCase) {
        case TextCase::Lower:
            return rtl::Utf8Lower(upperText);
        case TextCase::Capital:
            return initCap(upperText);
        default:
            return std::string(upperText);
    }
}

// A number longer than the width is not cut. With fill, 7 at width 2 is "07"; without it, "7".
std::string padded(int value, int width, bool fill) {
    std::string digits = std::to_string(value);
    if (fill && static_cast<int>(digits.size()) < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

// The padding counts characters, so a name with "Ç", which takes two bytes, still lines up with
// the others. Width 0 means no padding, as the abbreviations use it.
std::string name(std::string_view upperName, const Token& token, int width, bool fill) {
    std::string text = applyCase(upperName, token.textCase);
    const auto length = static_cast<int>(rtl::Utf8Length(text));
    if (fill && length < width)
        text.append(width - length, ' ');
    return text;
}

// The day plus the lengths of the months before it: 1 March 2024 is 1 + 31 + 29 = 61.
int dayOfYear(int year, int month, int day) {
    int days = day;
    for (int m = 1; m < month; ++m)
        days += rtl::DaysInMonth(year, m);
    return days;
}

// An ISO week belongs to the year that holds its Thursday, so the week is counted from that
// Thursday's place in its own year. 1 January 2027 is a Friday; its Thursday is 31 December 2026,
// day 365, hence (365 - 1) / 7 + 1 = week 53.
int isoWeek(double date) {
    const double day = rtl::DateOf(date);
    const int isoWeekday = (rtl::DayOfWeek(day) + 5) % 7 + 1;  // Monday 1 .. Sunday 7
    const double thursday = day + (4 - isoWeekday);
    int year, month, dayOfMonth;
    rtl::DecodeDate(thursday, year, month, dayOfMonth);
    return (dayOfYear(year, month, dayOfMonth) - 1) / 7 + 1;
}

// Writes one element. The parts are already decoded from date, which is still needed for the
// weekday, the ISO week and J. Under FM, fill is false and the padding goes.
std::string formatElement(const Token& t, double date, const rtl::DateTimeParts& p, bool fill) {
    // Midnight and noon are both 12 on this clock, and 13 becomes 1.
    const int hour12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    switch (t.element) {
        case Element::Year4:
        case Element::RoundYear4:
            return padded(p.year, 4, fill);
        case Element::Year3:
            return padded(p.year % 1000, 3, fill);
        case Element::Year2:
        case Element::RoundYear2:
            return padded(p.year % 100, 2, fill);
        case Element::Year1:
            return padded(p.year % 10, 1, fill);
        case Element::Month:
            return padded(p.month, 2, fill);
        case Element::MonthAbbreviation:
            return name(monthAbbreviation(p.month), t, 0, fill);
        case Element::MonthName:
            return name(monthName(p.month), t, kLongestMonthName, fill);
        case Element::Day:
            return padded(p.day, 2, fill);
        case Element::DayOfWeek:
            return std::to_string(rtl::DayOfWeek(date));
        case Element::DayOfYear:
            return padded(dayOfYear(p.year, p.month, p.day), 3, fill);
        case Element::DayAbbreviation:
            return name(dayAbbreviation(rtl::DayOfWeek(date)), t, 0, fill);
        case Element::DayName:
            return name(dayName(rtl::DayOfWeek(date)), t, kLongestDayName, fill);
        case Element::Hour12:
            return padded(hour12, 2, fill);
        case Element::Hour24:
            return padded(p.hour, 2, fill);
        case Element::Minute:
            return padded(p.minute, 2, fill);
        case Element::Second:
            return padded(p.second, 2, fill);
        case Element::SecondsOfDay:
            // 14:30:00 gives (14 * 60 + 30) * 60 = 52200.
            return padded((p.hour * 60 + p.minute) * 60 + p.second, 5, fill);
        case Element::Meridian: {
            // The model chooses only the dotted or plain form and the letter case; the hour
            // chooses between A and P, so "AM" in a model prints "PM" in the afternoon.
            const bool dotted = t.text.size() == 4;
            const char* text = p.hour < 12 ? (dotted ? "A.M." : "AM") : (dotted ? "P.M." : "PM");
            return applyCase(text, t.textCase);
        }
        case Element::Quarter:
            return std::to_string((p.month - 1) / 3 + 1);
        case Element::WeekOfYear:
            // These weeks are blocks of seven days from 1 January, whatever its weekday: 18
            // December 2026 is day 352, so (352 - 1) / 7 + 1 = 51.
            return padded((dayOfYear(p.year, p.month, p.day) - 1) / 7 + 1, 2, fill);
        case Element::IsoWeek:
            return padded(isoWeek(date), 2, fill);
        case Element::WeekOfMonth:
            // Counted in sevens from the first of the month, so days 1 to 7 are week 1 and day 18
            // is in week 3.
            return std::to_string((p.day - 1) / 7 + 1);
        case Element::Julian:
            return padded(static_cast<int>(rtl::DateOf(date) + kJulianOfDayZero), 7, fill);
        default:
            return t.text;
    }
}

// ---- reading ----

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// A cursor over the decoded text that moves only forward. The read functions share one Input, each
// starting where the one before stopped.
class Input {
  public:
    explicit Input(std::string_view text) : text_(rtl::Utf8Decode(text)) {}

    bool atEnd() const { return at_ >= text_.size(); }
    // Valid only when atEnd() is false, so the callers test that first.
    char32_t peek() const { return text_[at_]; }
    std::u32string_view rest() const { return std::u32string_view(text_).substr(at_); }
    void advance(std::size_t count) { at_ += count; }

    void skipBlanks() {
        while (!atEnd() && (peek() == U' ' || peek() == U'\t'))
            ++at_;
    }
    // Punctuation and blanks between elements, which need not match the model's.
    void skipSeparators() {
        while (!atEnd() && !isWordCharacter(peek()))
            ++at_;
    }
    // Up to width digits; count tells how many there were.
    int digitsAhead() const {
        // Looks without moving, so that readNumber can choose a width from the length of the whole
        // run before it takes any digit.
        int count = 0;
        while (at_ + count < text_.size() && isDigit(text_[at_ + count]))
            ++count;
        return count;
    }
    int digits(int width, int& count) {
        // At the widest element, 7 digits, the value is at most 9999999 and fits an int. No digits
        // also give 0, so the caller must look at count to tell that from a written zero.
        int value = 0;
        for (count = 0; count < width && !atEnd() && isDigit(peek()); ++count, ++at_) {
            value = value * 10 + static_cast<int>(peek() - U'0');
        }
        return value;
    }

  private:
    std::u32string text_;
    std::size_t at_ = 0;
};

// What the text supplied, gathered by readElement and turned into a date by compose. An empty
// optional means the text left the part out, which differs from a written 0: a missing day becomes
// 1, while day 0 is an error.
struct DateFields {
    std::optional<int> year, month, day, dayOfYear, hour, minute, second, secondsOfDay, julian;
    Element yearElement = Element::Year4;
    // The digits actually read, not the element's width, since fullYear treats "26" and "1926"
    // differently under RR.
    int yearDigits = 0;
    // Set together with the hour. The pm flag counts only when this is true.
    bool twelveHour = false;
    bool pm = false;
};

// Runs when text is read, not when the model is built, because the elements refused here are valid
// for output. readElement relies on it: once these are ruled out, J is the only numeric element
// left for its last case.
void checkInputModel(const std::vector<Token>& tokens) {
    std::vector<int> seen;
    bool meridian = false, hour24 = false;
    for (const Token& t : tokens) {
        switch (t.element) {
            case Element::Literal:
            case Element::FillMode:
            case Element::ExactMode:
                // Literals and the mode switches set no part of a date, so they may repeat.
                continue;
            case Element::Quarter:
            case Element::WeekOfYear:
            case Element::IsoWeek:
            case Element::WeekOfMonth:
                throw errors::oraError<1820>();
            default:
                break;
        }
        const int field = fieldOf(t.element);
        for (int s : seen) {
            if (s == field)
                throw errors::oraError<1810>();
        }
        seen.push_back(field);
        meridian = meridian || t.element == Element::Meridian;
        hour24 = hour24 || t.element == Element::Hour24;
    }
    // Tested after the loop because either of the two may come first in the model.
    if (meridian && hour24)
        throw errors::oraError<1818>();
}

void readLiteral(Input& in, const Token& t, bool exact) {
    // Without FX, a punctuation mark in the model stands for any run of separators, even none:
    // DD/MM/YYYY reads "18-12-2026" and "18122026" alike.
    if (!exact && !t.quoted) {
        in.skipSeparators();
        return;
    }
    for (char32_t expected : rtl::Utf8Decode(t.text)) {
        // Without FX, blanks in quoted text are optional on both sides: those of the model are
        // passed over here, those of the input before each compared character.
        if (!exact && expected == U' ')
            continue;
        if (!exact)
            in.skipBlanks();
        if (in.atEnd() || rtl::UnicodeUpper(in.peek()) != rtl::UnicodeUpper(expected)) {
            throw errors::oraError<1861>();
        }
        in.advance(1);
    }
}

// Under FX a number has all the digits of its element, unless FM is also on.
// YY and RR also take a year of three or four digits ("18/12/1926" for DD/MM/RR).
int readNumber(Input& in, Element e, bool exact, bool fill, int& count) {
    const bool twoDigitYear = e == Element::Year2 || e == Element::RoundYear2;
    const int run = in.digitsAhead();
    // The longer year is taken only when the run of digits is 3 or 4 long. "1926" under RR is read
    // whole, but in "261218" under YYMMDD the run is 6, so YY keeps its 2 digits and leaves the
    // rest for MM and DD.
    const int width = !exact && twoDigitYear && run > 2 && run <= 4 ? run : widthOf(e);
    const int value = in.digits(width, count);
    if (count == 0)
        throw errors::oraError<1858>();
    // Under FX the day "1" for DD is refused, while "01" passes; with FM on as well, both do.
    if (exact && !fill && count < widthOf(e))
        throw errors::oraError<1862>();
    return value;
}

// Reads one element and stores its value in the fields. Most ranges are left to compose, which
// sees all the parts together, as the length of a month needs its year.
void readElement(Input& in, const Token& t, bool exact, bool fill, DateFields& f) {
    if (!exact)
        in.skipSeparators();
    // The text may end after a separator, as "18/12/" does under DD/MM/YYYY. The element then
    // stays unset and compose fills it in.
    if (in.atEnd())
        return;
    const Element e = t.element;
    switch (e) {
        case Element::MonthAbbreviation:
        case Element::MonthName:
        case Element::Month: {
            // MM takes digits when there are any; otherwise the text is tried as a month name,
            // which under FX must be the abbreviated one.
            if (e == Element::Month && isDigit(in.peek())) {
                int count = 0;
                f.month = readNumber(in, e, exact, fill, count);
                return;
            }
            const NameForms forms = !exact                    ? NameForms::Either
                                    : e == Element::MonthName ? NameForms::Full
                                                              : NameForms::Abbreviated;
            const auto match = matchMonth(in.rest(), forms);
            if (!match)
                throw errors::oraError<1843>();
            f.month = match->number;
            in.advance(match->length);
            return;
        }
        case Element::DayAbbreviation:
        case Element::DayName: {
            const NameForms forms = !exact                  ? NameForms::Either
                                    : e == Element::DayName ? NameForms::Full
                                                            : NameForms::Abbreviated;
            const auto match = matchDay(in.rest(), forms);
            if (!match)
                throw errors::oraError<1846>();
            in.advance(match->length);
            return;
        }
        case Element::Meridian: {
            // Each of the four markers is accepted whichever one the model wrote, so "P.M." fits a
            // model with AM. The first letter alone settles the half of the day.
            for (std::u32string_view marker : {U"A.M.", U"P.M.", U"AM", U"PM"}) {
                if (startsWithIgnoringCase(in.rest(), marker)) {
                    f.pm = marker[0] == U'P';
                    in.advance(marker.size());
                    return;
                }
            }
            throw errors::oraError<1855>();
        }
        default:
            break;
    }
    int count = 0;
    const int value = readNumber(in, e, exact, fill, count);
    switch (e) {
        case Element::Year4:
        case Element::Year3:
        case Element::Year2:
        case Element::Year1:
        case Element::RoundYear4:
        case Element::RoundYear2:
            f.year = value;
            f.yearElement = e;
            f.yearDigits = count;
            break;
        case Element::Day:
            f.day = value;
            break;
        case Element::DayOfWeek:
            // The weekday number is checked here because it is not stored, so compose could not do
            // it.
            if (value < 1 || value > 7)
                throw errors::oraError<1846>();
            break;
        case Element::DayOfYear:
            f.dayOfYear = value;
            break;
        case Element::Hour12:
        case Element::Hour24:
            f.hour = value;
            f.twelveHour = e == Element::Hour12;
            break;
        case Element::Minute:
            f.minute = value;
            break;
        case Element::Second:
            f.second = value;
            break;
        case Element::SecondsOfDay:
            f.secondsOfDay = value;
            break;
        default:
            f.julian = value;
            break;
    }
}

// Needs f.year to be set. The current year comes from the clock passed to parse.
int fullYear(const DateFields& f, int currentYear) {
    const int y = *f.year;
    // More digits than the element has mean the year was written out, as "1926" under RR, and it
    // is not completed.
    if (f.yearDigits > widthOf(f.yearElement))
        return y;
    switch (f.yearElement) {
        case Element::Year3:
            // Only the missing leading digits come from the current year: in 2026, YYY with "995"
            // is 2995, YY with "95" is 2095 and Y with "5" is 2025.
            return currentYear - currentYear % 1000 + y;
        case Element::Year2:
            return currentYear - currentYear % 100 + y;
        case Element::Year1:
            return currentYear - currentYear % 10 + y;
        case Element::RoundYear2:
        case Element::RoundYear4: {
            if (f.yearDigits > 2)
                return y;
            const int century = currentYear - currentYear % 100;
            // The half of the century the current year is in decides which way to go. In 2060, the
            // second half, "30" is 2130 and "95" is 2095.
            const bool firstHalf = currentYear % 100 < 50;
            if (y < 50)
                return firstHalf ? century + y : century + 100 + y;
            return firstHalf ? century - 100 + y : century + y;
        }
        default:
            return y;
    }
}

// Fills the gaps, then checks and joins the parts. A missing year or month comes from now, a
// missing day is the 1st and a missing time is midnight, so a text with only a time falls on the
// first of the current month.
double compose(const DateFields& f, double now) {
    const rtl::DateTimeParts today = rtl::DecodeDateTime(now);
    int year = f.year ? fullYear(f, today.year) : today.year;
    int month = f.month.value_or(today.month);
    int day = f.day.value_or(1);
    // J fixes the whole date and replaces any year, month and day read beside it. It is resolved
    // before the checks below, so they apply to its result too.
    if (f.julian) {
        if (*f.julian < 1)
            throw errors::oraError<1854>();
        const double date = *f.julian - kJulianOfDayZero;
        if (date < -693593)
            throw errors::oraError<1841>();
        rtl::DecodeDate(date, year, month, day);
    }
    if (year == 0)
        throw errors::oraError<1841>();
    // The month must be known good before DaysInMonth is asked about it further down.
    if (month < 1 || month > 12)
        throw errors::oraError<1843>();
    // DDD replaces the month and day. The range check guarantees that the loop ends by December.
    // Day 61 of 2024 loses 31, then 29, which leaves 1 in month 3: 1 March.
    if (f.dayOfYear) {
        if (*f.dayOfYear < 1 || *f.dayOfYear > (rtl::IsLeapYear(year) ? 366 : 365)) {
            throw errors::oraError<1848>();
        }
        int remaining = *f.dayOfYear;
        for (month = 1; remaining > rtl::DaysInMonth(year, month); ++month) {
            remaining -= rtl::DaysInMonth(year, month);
        }
        day = remaining;
    }
    // Two different errors: day 32 exists in no month and is ORA-01847, while 31 April fails only
    // for its month and is ORA-01839.
    if (day < 1 || day > 31)
        throw errors::oraError<1847>();
    if (day > rtl::DaysInMonth(year, month))
        throw errors::oraError<1839>();

    int hour = f.hour.value_or(0);
    if (f.twelveHour) {
        if (hour < 1 || hour > 12)
            throw errors::oraError<1849>();
        // The remainder makes 12 the start of each half: 12 AM is 0, 12 PM is 12 and 2 PM is 14.
        // Without a marker the hour counts as morning.
        hour = hour % 12 + (f.pm ? 12 : 0);
    } else if (hour > 23) {
        throw errors::oraError<1850>();
    }
    int minute = f.minute.value_or(0);
    int second = f.second.value_or(0);
    if (minute > 59)
        throw errors::oraError<1851>();
    if (second > 59)
        throw errors::oraError<1852>();
    // SSSSS replaces the hour, minute and second, although any that were read have passed their
    // own checks first. 52200 becomes 14:30:00.
    if (f.secondsOfDay) {
        if (*f.secondsOfDay > 86399)
            throw errors::oraError<1853>();
        hour = *f.secondsOfDay / 3600;
        minute = *f.secondsOfDay / 60 % 60;
        second = *f.secondsOfDay % 60;
    }
    return rtl::ComposeDateTime(rtl::EncodeDate(year, month, day),
                                rtl::EncodeTime(hour, minute, second, 0));
}

}  // namespace

// Cuts the model from left to right into tokens: quoted text, a known spelling, or one punctuation
// character. An element needs no separator after it, so DDMMYYYY gives DD, MM and YYYY.
DateFormatModel::DateFormatModel(std::string_view model) {
    std::size_t i = 0;
    while (i < model.size()) {
        Token t;
        if (model[i] == '"') {
            const std::size_t close = model.find('"', i + 1);
            if (close == std::string_view::npos)
                throw errors::oraError<1821>();
            t.text = std::string(model.substr(i + 1, close - i - 1));
            // The flag lets readLiteral tell text that must be matched from punctuation that may
            // vary.
            t.quoted = true;
            i = close + 1;
        } else if (isAsciiAlnum(model[i])) {
            const auto rest = model.substr(i);
            const Spelling* found = nullptr;
            for (const Spelling& s : kSpellings) {
                if (startsWithAsciiIgnoringCase(rest, s.text)) {
                    found = &s;
                    break;
                }
            }
            if (!found)
                throw errors::oraError<1821>();
            t.element = found->element;
            // Kept as written, not as the table spells it, because the letter case and the points
            // of "a.m." decide how the element is printed.
            t.text = std::string(rest.substr(0, found->text.size()));
            t.textCase = caseOf(t.text);
            i += found->text.size();
        } else if (static_cast<unsigned char>(model[i]) < 0x80 && model[i] >= ' ') {
            t.text = std::string(1, model[i++]);
        } else {
            throw errors::oraError<1821>();
        }
        tokens_.push_back(std::move(t));
    }
}

// Each thread has its own models, so no lock is needed. The reference lasts until a later call on
// the same thread empties the map, so use it at once, as convert.cpp does, and do not store it.
const DateFormatModel& DateFormatModel::cached(const std::string& model) {
    thread_local std::unordered_map<std::string, DateFormatModel> models;
    if (auto it = models.find(model); it != models.end())
        return it->second;
    // Parsed before the map is touched, so a faulty model throws without leaving an entry or
    // clearing the others.
    DateFormatModel parsed(model);
    if (models.size() >= 64)
        models.clear();
    return models.emplace(model, std::move(parsed)).first->second;
}

bool DateFormatModel::hasTimeOfDay() const {
    for (const Token& t : tokens_) {
        switch (t.element) {
            case Element::Hour12:
            case Element::Hour24:
            case Element::Minute:
            case Element::Second:
            case Element::SecondsOfDay:
                return true;
            default:
                break;
        }
    }
    return false;
}

// Decodes the day number once for all the tokens; one that cannot be decoded is ORA-01841.
std::string DateFormatModel::format(double dayNumber) const {
    rtl::DateTimeParts parts;
    try {
        parts = rtl::DecodeDateTime(dayNumber);
    } catch (const rtl::EConvertError&) {
        throw errors::oraError<1841>();
    }
    std::string out;
    // Padding starts on and each FM flips it, so a second FM brings it back. In parse the variable
    // of the same name means that FM is on, and starts false.
    bool fill = true;
    for (const Token& t : tokens_) {
        if (t.element == Element::FillMode) {
            fill = !fill;
        } else if (t.element != Element::ExactMode) {
            out += formatElement(t, dayNumber, parts, fill);
        }
    }
    return out;
}

// Walks the model and the text side by side, filling the fields token by token, and makes the date
// only when all the text is used.
double DateFormatModel::parse(std::string_view text, double now) const {
    checkInputModel(tokens_);
    Input in(text);
    DateFields fields;
    bool exact = false, fill = false;
    for (const Token& t : tokens_) {
        if (t.element == Element::FillMode) {
            fill = !fill;
        } else if (t.element == Element::ExactMode) {
            exact = !exact;
        } else if (!in.atEnd()) {
            if (t.element == Element::Literal) {
                readLiteral(in, t, exact);
            } else {
                readElement(in, t, exact, fill, fields);
            }
        }
    }
    if (!exact)
        in.skipBlanks();
    // Text remaining after the last token is an error, such as a time of day after a date under
    // DD/MM/YYYY. Under FX, trailing blanks count as such text too.
    if (!in.atEnd())
        throw errors::oraError<1830>();
    return compose(fields, now);
}

}  // namespace db
