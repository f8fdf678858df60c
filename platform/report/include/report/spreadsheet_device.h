// Writes a report's detail rows as one spreadsheet sheet (xlsx): one column per visible data
// text of the detail band, left to right, headed by the column-header label above it; numbers
// and dates are typed cells with the element's display format, texts are text cells.
#pragma once

#include <string>

namespace report {

class Report;

void ExportSpreadsheet(Report& report, const std::string& path);

}  // namespace report
