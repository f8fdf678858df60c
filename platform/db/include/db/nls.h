// The session's formats: how text becomes a date or a number (and back) when a statement
// mixes them, as the server does with its NLS settings. The defaults are the module's own:
// "dd/mm/yyyy" dates and a decimal comma, so '1,5' is 1.5 and '18/12/2026' is a date.
#pragma once

#include <string>

namespace db {

struct NlsSettings {
    std::string dateFormat = "DD/MM/YYYY";
    char decimalChar = ',';
    char groupChar = '.';
};

}  // namespace db
