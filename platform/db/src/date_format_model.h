// Datetime format models of TO_CHAR(date, fmt) and TO_DATE(text, fmt). A model is read once
// into elements; 'DD "de" Month' writes 18/12/2026 as "18 de Dezembro " (the month padded to
// the longest name unless FM) and reads "18 de dezembro" back. Reading is lenient, as the
// server's: punctuation may differ or be missing, names match without case, and input that
// ends early leaves the remaining elements out. What a model leaves out defaults to the first
// day of the current month of the current year, at midnight.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace db {

class DateFormatModel {
  public:
    // ORA-01821 for an element the server does not know.
    explicit DateFormatModel(std::string_view model);

    // A model parsed before, kept per thread while it is in use.
    static const DateFormatModel& cached(const std::string& model);

    std::string format(double dayNumber) const;
    // now supplies the year and month the text leaves out, and the century of YY and RR.
    double parse(std::string_view text, double now) const;
    bool hasTimeOfDay() const;

    enum class Element {
        Literal,  // punctuation or "quoted text"
        Year4,
        Year3,
        Year2,
        Year1,
        RoundYear4,
        RoundYear2,
        Month,
        MonthAbbreviation,
        MonthName,
        Day,
        DayOfWeek,
        DayOfYear,
        DayAbbreviation,
        DayName,
        Hour12,
        Hour24,
        Minute,
        Second,
        SecondsOfDay,
        Meridian,
        Quarter,
        WeekOfYear,
        IsoWeek,
        WeekOfMonth,
        Julian,
        FillMode,
        ExactMode
    };
    enum class TextCase { Upper, Capital, Lower };
    struct Token {
        Element element = Element::Literal;
        std::string text;  // the literal, or the element as written ("Mon", "a.m.")
        TextCase textCase = TextCase::Upper;
        bool quoted = false;  // "quoted text" rather than punctuation
    };

  private:
    std::vector<Token> tokens_;
};

}  // namespace db
