// Writes spreadsheet files (xlsx) of one sheet.
//
// ExportSpreadsheet writes a report's detail rows: one column per visible data text of the
// detail band, left to right, headed by the column-header label above it, with the element's
// display format. ExportSheet writes a table as a list's export needs it: a title in the first
// cell when there is one, a row of headings, then one row per row of the source.
//
// Cells keep their kinds: numbers as numbers, dates as dates ("dd/mm/yyyy", with the time when
// the value has one, unless a format is given), Booleans as Booleans, texts as texts; Null and a
// text of blanks leave the cell empty.
#pragma once

#include <string>
#include <vector>

namespace report {

class Report;
class RowSource;

void ExportSpreadsheet(Report& report, const std::string& path);

struct SheetColumn {
    std::string field;
    std::string heading;
};

struct SheetTable {
    std::string sheetName;  // empty: the writer's own ("Sheet1")
    std::string title;      // empty: the headings start the sheet
    std::vector<SheetColumn> columns;
};

void ExportSheet(RowSource& rows, const SheetTable& table, const std::string& path);

}  // namespace report
