// Month and day names as the server writes them in Brazilian Portuguese, upper case:
// month 12 is "DEZEMBRO" ("DEZ"), day 1 of the week is Sunday, "DOMINGO" ("DOM").
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace db {

constexpr int kLongestMonthName = 9;  // FEVEREIRO
constexpr int kLongestDayName = 13;   // SEGUNDA-FEIRA

std::string_view monthName(int month);
std::string_view monthAbbreviation(int month);
std::string_view dayName(int dayOfWeek);
std::string_view dayAbbreviation(int dayOfWeek);

// Whether text starts with upperPrefix, comparing the text's code points in upper case.
bool startsWithIgnoringCase(std::u32string_view text, std::u32string_view upperPrefix);

// The name that text starts with, compared without case, and its length in code points.
// Full day names also match without "-FEIRA" ("SEGUNDA").
struct NameMatch {
    int number;  // month 1..12, day of week 1..7
    std::size_t length;
};
enum class NameForms { Full, Abbreviated, Either };
std::optional<NameMatch> matchMonth(std::u32string_view text, NameForms forms);
std::optional<NameMatch> matchDay(std::u32string_view text, NameForms forms);

}  // namespace db
