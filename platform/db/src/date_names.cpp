// Name tables and the longest-match lookup that TO_DATE and NEXT_DAY read names with.
#include "date_names.h"

#include <array>

#include "rtl/unicode.h"

namespace db {
namespace {

// Keeps the names upper case in calendar order, so a position plus one is the month or weekday
// number. Writers index the tables by that number. Readers go the other way: matchMonth and
// matchDay run matchLongest over the tables the requested forms allow, passing one shared best
// candidate along, so the longest name opening the text wins whichever table holds it.
constexpr std::array<std::string_view, 12> kMonths = {
    "JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
    "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
constexpr std::array<std::string_view, 7> kDays = {"DOMINGO",      "SEGUNDA-FEIRA", "TERÇA-FEIRA",
                                                   "QUARTA-FEIRA", "QUINTA-FEIRA",  "SEXTA-FEIRA",
                                                   "SÁBADO"};
constexpr std::array<std::string_view, 7> kDaysWithoutFeira = {
    "DOMINGO", "SEGUNDA", "TERÇA", "QUARTA", "QUINTA", "SEXTA", "SÁBADO"};
constexpr std::array<std::string_view, 7> kDayAbbreviations = {"DOM", "SEG", "TER", "QUA",
                                                               "QUI", "SEX", "SÁB"};

template <std::size_t N>
void matchLongest(std::u32string_view text, const std::array<std::string_view, N>& names,
                  std::optional<NameMatch>& best) {
    for (std::size_t i = 0; i < N; ++i) {
        // Decoded first because "Ç" and "Á" take two bytes in UTF-8 but must count as one in the
        // length handed back.
        const std::u32string name = rtl::Utf8Decode(names[i]);
        // Only a strictly longer name replaces the best: "março 5" gives month 3 with length 5,
        // and the later "MAR" of length 3 leaves it alone.
        if (startsWithIgnoringCase(text, name) && (!best || name.size() > best->length)) {
            best = NameMatch{static_cast<int>(i) + 1, name.size()};
        }
    }
}

}  // namespace

bool startsWithIgnoringCase(std::u32string_view text, std::u32string_view upperPrefix) {
    if (text.size() < upperPrefix.size())
        return false;
    for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
        if (rtl::UnicodeUpper(text[i]) != upperPrefix[i])
            return false;
    }
    return true;
}

std::string_view monthName(int month) {
    // at() throws std::out_of_range for month 0 or 13 instead of reading outside the table.
    return kMonths.at(month - 1);
}
std::string_view monthAbbreviation(int month) {
    return kMonthAbbreviations.at(month - 1);
}
std::string_view dayName(int dayOfWeek) {
    return kDays.at(dayOfWeek - 1);
}
std::string_view dayAbbreviation(int dayOfWeek) {
    return kDayAbbreviations.at(dayOfWeek - 1);
}

std::optional<NameMatch> matchMonth(std::u32string_view text, NameForms forms) {
    std::optional<NameMatch> best;
    if (forms != NameForms::Abbreviated)
        matchLongest(text, kMonths, best);
    if (forms != NameForms::Full)
        matchLongest(text, kMonthAbbreviations, best);
    return best;
}

std::optional<NameMatch> matchDay(std::u32string_view text, NameForms forms) {
    std::optional<NameMatch> best;
    if (forms != NameForms::Abbreviated) {
        // "segunda-feira" matches here with 13 code points, so the shorter "SEGUNDA" below cannot
        // leave "-feira" unread.
        matchLongest(text, kDays, best);
        matchLongest(text, kDaysWithoutFeira, best);
    }
    if (forms != NameForms::Full)
        matchLongest(text, kDayAbbreviations, best);
    return best;
}

}  // namespace db
