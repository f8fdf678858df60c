// How numbers, dates and times are written and read: separators, date and time formats, currency
// and the Portuguese names of months and days. The settings belong to the module, never to the
// process locale: each module has its own FormatSettings() and may change it at load (for example
// its ShortDateFormat), and no conversion in this library consults setlocale or std::locale.
#pragma once

#include <array>
#include <string>

namespace rtl {

struct TFormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::string CurrencyString = "R$";
    int CurrencyDecimals = 2;
    // A two-digit year falls within this many years before the current one and the years after.
    int TwoDigitYearCenturyWindow = 50;
    std::array<std::string, 12> ShortMonthNames = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                   "jul", "ago", "set", "out", "nov", "dez"};
    std::array<std::string, 12> LongMonthNames = {"janeiro",  "fevereiro", "março",    "abril",
                                                  "maio",     "junho",     "julho",    "agosto",
                                                  "setembro", "outubro",   "novembro", "dezembro"};
    // Index 0 is Sunday, as DayOfWeek counts from 1 = Sunday.
    std::array<std::string, 7> ShortDayNames = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    std::array<std::string, 7> LongDayNames = {"domingo",      "segunda-feira", "terça-feira",
                                               "quarta-feira", "quinta-feira",  "sexta-feira",
                                               "sábado"};
};

// The module's own settings, starting from the defaults above.
TFormatSettings& FormatSettings();

}  // namespace rtl
