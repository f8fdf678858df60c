// An xs:dateTime kept exactly as it travels: the date and time fields, the digits of the
// fraction of a second as written (none to any number: "2024-02-29T13:05:09.1230000" keeps
// "1230000") and the zone as written (none, "Z", or an offset such as "-03:00" or "-00:00").
// Text() gives back the text it was read from, since every field has one lexical form: the year
// with at least four digits and no leading zero beyond them, the other fields with two.
#pragma once

#include <string>
#include <string_view>

namespace soap {

class TXSDateTime {
  public:
    enum class Zone { None, Utc, Offset };

    // Raises rtl::EConvertError for any text that is no xs:dateTime (XML Schema 1.0: no year
    // 0000, 24:00:00 only as the end of a day, offsets up to 14:00).
    static TXSDateTime Parse(std::string_view text);
    // The same checks; a negative offset gives "-hh:mm".
    TXSDateTime(int year, int month, int day, int hour, int minute, int second,
                std::string fractionDigits = {}, Zone zone = Zone::None, int offsetMinutes = 0);

    int Year() const { return year_; }  // negative before the common era
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    int Second() const { return second_; }
    const std::string& FractionDigits() const { return fraction_; }
    Zone ZoneKind() const { return zone_; }
    int OffsetMinutes() const { return offsetNegative_ ? -offsetMinutes_ : offsetMinutes_; }

    std::string Text() const;
    bool operator==(const TXSDateTime&) const = default;

  private:
    TXSDateTime() = default;
    void Check() const;

    int year_ = 1;
    int month_ = 1;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    std::string fraction_;
    Zone zone_ = Zone::None;
    bool offsetNegative_ = false;
    int offsetMinutes_ = 0;
};

}  // namespace soap
