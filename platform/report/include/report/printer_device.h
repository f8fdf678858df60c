// Prints a report on a printer: the job is named after the report's title; the printer is
// chosen by name, by the print dialog, or is the system's default. A file name prints to that
// PDF file instead, as the dialog's "print to file" does. A prepared report (the one a preview
// shows) prints its kept pages without laying the report out again.
#pragma once

#include <string>
#include <vector>

namespace report {

class PreparedReport;
class Report;

struct PrintOptions {
    std::string printerName{};  // empty: the default printer
    bool showDialog = false;
    std::string outputFile{};
    int copies = 1;
};

// False when the user cancelled the dialog; a missing printer raises EReportError.
bool PrintReport(Report& report, const PrintOptions& options = {});
bool PrintReport(const PreparedReport& prepared, const PrintOptions& options = {});

std::vector<std::string> AvailablePrinters();  // in the system's order
std::string DefaultPrinter();                  // empty when there is none

}  // namespace report
