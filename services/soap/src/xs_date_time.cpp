/*
 * Reads, checks and writes xs:dateTime values field by field, with the fraction kept as digits and
 * the zone as it was given. Parse moves a Reader through the text, fills the fields and ends in
 * Check; the constructor takes the fields directly and ends in the same Check, so both keep the
 * same ranges. Text relies on those ranges when it turns the fields back into characters.
 */
#include "services/soap/xs_date_time.h"

#include <limits>

#include "rtl/ascii.h"
#include "rtl/exceptions.h"
#include "services/soap/lexical.h"

namespace soap {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view why) {
    throw rtl::EConvertError("\"" + std::string(text) +
                             "\" is not an xs:dateTime: " + std::string(why));
}

bool IsLeapYear(int year) {
    // The year before 1 is 0 astronomically (-0001 is a leap year).
    const long long y = year < 0 ? static_cast<long long>(year) + 1 : year;
    // A negative multiple also leaves remainder 0 in C++, so the tests hold below zero: -0005
    // becomes -4, a leap year, and -0101 becomes -100, which is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be within 1-12, as it indexes the table; Check tests it before the
    // day for this reason.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads the text field by field; every accessor refuses when the text runs out or differs.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }
    bool Peek(char c) const { return !AtEnd() && text_[position_] == c; }
    bool Take(char c) {
        if (!Peek(c))
            return false;
        ++position_;
        return true;
    }
    void Expect(char c, std::string_view what) {
        if (!Take(c))
            Refuse(text_, std::string("expected ") + c + " " + std::string(what));
    }
    // Takes the longest run of digits, possibly empty, and leaves judging its length to the
    // caller.
    std::string_view Digits() {
        const std::size_t first = position_;
        while (!AtEnd() && rtl::ascii::IsDigit(text_[position_]))
            ++position_;
        return text_.substr(first, position_ - first);
    }
    // The whole run is taken before its length is tested, so "123" is refused rather than read as
    // 12 with a 3 left over.
    int TwoDigits(std::string_view what) {
        const std::string_view digits = Digits();
        if (digits.size() != 2)
            Refuse(text_, std::string(what) + " must have two digits");
        return (digits[0] - '0') * 10 + (digits[1] - '0');
    }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Right only for 0-99; larger values would give characters that are not digits.
std::string TwoDigitText(int value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

TXSDateTime TXSDateTime::Parse(std::string_view original) {
    const std::string_view text = lexical::Collapse(original);
    Reader reader(text);
    TXSDateTime value;
    const bool negativeYear = reader.Take('-');
    const std::string_view yearDigits = reader.Digits();
    if (yearDigits.size() < 4)
        Refuse(text, "the year must have at least four digits");
    if (yearDigits.size() > 4 && yearDigits[0] == '0')
        Refuse(text, "a year of more than four digits has no leading zero");
    long long year = 0;
    for (char digit : yearDigits) {
        year = year * 10 + (digit - '0');
        // Tested after each digit, so a year of any length stops just past the int range, long
        // before the long long could overflow.
        if (year > std::numeric_limits<int>::max())
            Refuse(text, "the year is beyond the range kept");
    }
    // The range test above covers the positive value, so its negation fits an int as well. "-0000"
    // becomes 0, which Check refuses.
    value.year_ = static_cast<int>(negativeYear ? -year : year);
    reader.Expect('-', "after the year");
    value.month_ = reader.TwoDigits("the month");
    reader.Expect('-', "after the month");
    value.day_ = reader.TwoDigits("the day");
    reader.Expect('T', "between date and time");
    value.hour_ = reader.TwoDigits("the hour");
    reader.Expect(':', "after the hour");
    value.minute_ = reader.TwoDigits("the minute");
    reader.Expect(':', "after the minute");
    value.second_ = reader.TwoDigits("the second");
    if (reader.Take('.')) {
        value.fraction_ = std::string(reader.Digits());
        if (value.fraction_.empty())
            Refuse(text, "a point without fraction digits");
    }
    if (reader.Take('Z')) {
        value.zone_ = Zone::Utc;
    } else if (reader.Peek('+') || reader.Peek('-')) {
        value.zone_ = Zone::Offset;
        // The sign is kept apart from the minutes, so "-00:00" is written back with its minus.
        value.offsetNegative_ = reader.Take('-');
        if (!value.offsetNegative_)
            reader.Take('+');
        const int hours = reader.TwoDigits("the offset's hours");
        reader.Expect(':', "inside the offset");
        const int minutes = reader.TwoDigits("the offset's minutes");
        // Must be refused before the sum: 01:75 would become 135 minutes and pass Check as 02:15.
        if (minutes > 59)
            Refuse(text, "the offset's minutes are outside 00-59");
        value.offsetMinutes_ = hours * 60 + minutes;
    }
    if (!reader.AtEnd())
        Refuse(text, "unexpected text after the value");
    // Check names only the broken rule; its error is raised again with the text quoted in front.
    try {
        value.Check();
    } catch (const rtl::EConvertError& e) {
        Refuse(text, e.what());
    }
    return value;
}

// A signed offset is split into sign and magnitude, as Parse stores it: -330 becomes a negative
// offset of 330 minutes, "-05:30".
TXSDateTime::TXSDateTime(int year, int month, int day, int hour, int minute, int second,
                         std::string fractionDigits, Zone zone, int offsetMinutes)
    : year_(year),
      month_(month),
      day_(day),
      hour_(hour),
      minute_(minute),
      second_(second),
      fraction_(std::move(fractionDigits)),
      zone_(zone),
      offsetNegative_(offsetMinutes < 0),
      offsetMinutes_(offsetMinutes < 0 ? -offsetMinutes : offsetMinutes) {
    // Parse gets only digits from its Reader, but here the caller supplies the string, and Check
    // does not look for other characters.
    for (char digit : fraction_) {
        if (!rtl::ascii::IsDigit(digit))
            throw rtl::EConvertError("the fraction of an xs:dateTime holds only digits");
    }
    Check();
}

void TXSDateTime::Check() const {
    auto fail = [](const char* why) { throw rtl::EConvertError(why); };
    if (year_ == 0)
        fail("there is no year 0000");
    if (month_ < 1 || month_ > 12)
        fail("the month is outside 01-12");
    if (day_ < 1 || day_ > DaysInMonth(year_, month_))
        fail("the day is outside its month");
    if (minute_ > 59 || minute_ < 0)
        fail("the minute is outside 00-59");
    if (second_ > 59 || second_ < 0)
        fail("the second is outside 00-59");
    if (hour_ < 0 || hour_ > 24)
        fail("the hour is outside 00-24");
    // Hour 24 passes the range above but stands only for midnight at the day's end: "24:00:00.000"
    // is accepted since its fraction is all zeros, "24:00:00.5" is not.
    if (hour_ == 24 &&
        (minute_ != 0 || second_ != 0 || fraction_.find_first_not_of('0') != std::string::npos))
        fail("24:00:00 is the only time with hour 24");
    // Compares the magnitude, so one test bounds both signs: 14:00 is 840 minutes and passes,
    // 14:01 is 841 and fails.
    if (zone_ == Zone::Offset && offsetMinutes_ > 14 * 60)
        fail("the offset is beyond 14:00");
}

std::string TXSDateTime::Text() const {
    // Widened before negation because the lowest int has no positive counterpart.
    std::string year = std::to_string(year_ < 0 ? -static_cast<long long>(year_) : year_);
    // Padded before the sign is added, so year -44 gives "-0044".
    if (year.size() < 4)
        year.insert(0, 4 - year.size(), '0');
    std::string text = (year_ < 0 ? "-" : "") + year + "-" + TwoDigitText(month_) + "-" +
                       TwoDigitText(day_) + "T" + TwoDigitText(hour_) + ":" +
                       TwoDigitText(minute_) + ":" + TwoDigitText(second_);
    if (!fraction_.empty())
        text += "." + fraction_;
    if (zone_ == Zone::Utc)
        text += "Z";
    if (zone_ == Zone::Offset) {
        text += offsetNegative_ ? "-" : "+";
        text += TwoDigitText(offsetMinutes_ / 60) + ":" + TwoDigitText(offsetMinutes_ % 60);
    }
    return text;
}

}  // namespace soap
