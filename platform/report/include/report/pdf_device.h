// Writes a report as a PDF file, one PDF page per report page, fonts embedded; no dialog.
// Pages go to the file as they are laid out, so memory does not grow with the page count.
#pragma once

#include <string>

namespace report {

class Report;

void ExportPdf(Report& report, const std::string& path);

}  // namespace report
