// Reading rendered reports back with the tools a person would use: pdftotext and pdfinfo for
// PDFs, zbarimg for codes in page images, unzip for the sheet XML of a spreadsheet.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace report_test {

std::string Run(const std::string& command);  // stdout; a failing command fails the test
std::string PdfText(const std::string& pdf);  // pdftotext -layout, all pages
std::string PdfPageText(const std::string& pdf, int page);
int PdfPageCount(const std::string& pdf);
std::string PdfPageSize(const std::string& pdf);  // "595.28 x 841.89" as pdfinfo gives it
std::string PdfFonts(const std::string& pdf);     // pdffonts' table
std::string DecodeCodes(const std::string& png);  // zbarimg's lines "TYPE:data"
std::string SheetXml(const std::string& xlsx);
std::string SharedStringsXml(const std::string& xlsx);
// The cells of a spreadsheet's first sheet as a spreadsheet program reads them, from the sheet,
// shared-string and style XML: each cell's kind ("s" text, "n" number, "b" Boolean), its value
// as written (a text resolved from the shared strings) and its number format's code.
struct SheetCell {
    std::string kind;  // empty: no such cell
    std::string value;
    std::string format;  // "General" without one
};

class SheetReader {
  public:
    explicit SheetReader(const std::string& xlsx);
    SheetCell Cell(const std::string& reference) const;  // "A1"
    std::size_t CellCount() const { return cells_.size(); }
    std::string SheetName() const { return sheetName_; }

  private:
    std::map<std::string, SheetCell> cells_;
    std::string sheetName_;
};

// The words of a PDF's first page where pdftotext -bbox finds them, in points from the page's
// top-left corner, in the order of the page's text.
struct PdfWord {
    std::string text;
    double left = 0, right = 0, top = 0;
};
std::vector<PdfWord> PdfWords(const std::string& pdf);

// The line of the text that contains the needle, or "" when none does.
std::string LineWith(const std::string& text, const std::string& needle);

}  // namespace report_test
