// Reading rendered reports back with the tools a person would use: pdftotext and pdfinfo for
// PDFs, zbarimg for codes in page images, unzip for the sheet XML of a spreadsheet.
#pragma once

#include <string>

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
// The line of the text that contains the needle, or "" when none does.
std::string LineWith(const std::string& text, const std::string& needle);

}  // namespace report_test
