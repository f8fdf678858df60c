// Writes reports as PDF files, one PDF page per report page, fonts embedded; no dialog.
// Pages go to the file as they are laid out, so memory does not grow with the page count.
// A PdfDocument puts several reports one after another into one file (a batch of slips, one
// report each); ExportPdf is the document of one report.
#pragma once

#include <memory>
#include <string>

namespace report {

class Report;

class PdfDocument {
  public:
    explicit PdfDocument(const std::string& path);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Lays the report out and writes its pages after those already written; the first report's
    // title is the document's.
    void Add(Report& report);
    // Closes the file; raises EReportError when it could not be written. A document that is
    // never finished leaves what it wrote unfinished.
    void Finish();

  private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
};

void ExportPdf(Report& report, const std::string& path);

}  // namespace report
