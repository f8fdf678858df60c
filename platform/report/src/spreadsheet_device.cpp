// Spreadsheet output with libxlsxwriter. The day numbers of TDateTime are the spreadsheet's
// date serials from 1900-03-01 on.
#include "report/spreadsheet_device.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "report/report.h"
#include "report/report_error.h"
#include "rtl/strings.h"

namespace report {

namespace {

// The field is borrowed from the report's detail band, so a column must not outlive the report.
struct Column {
    const DataText* field;
    std::string heading;
};

// Measures only across the page. The result is negative when there is a gap: spans 0 to 50 and 60
// to 90 give -10.
double Overlap(const Rect& a, const Rect& b) {
    return std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
}

// The order matters for ties in HeadingFor, where the earlier band wins: column headers, then the
// detail header, then the group headers.
std::vector<Band*> HeadingBands(Report& report) {
    std::vector<Band*> bands = report.Bands(BandKind::ColumnHeader);
    if (Band* header = report.Detail().HeaderIfAny()) {
        bands.push_back(header);
    }
    for (const auto& group : report.Detail().Groups()) {
        bands.push_back(&group->Header());
    }
    return bands;
}

// Picks the visible label that covers the most of the field's width, wherever it stands
// vertically. For a field from 100 to 160, a label from 90 to 140 overlaps by 40 and beats one
// from 140 to 200, which overlaps by 20. Labels that merely touch do not count, and without a
// match the field's name is the heading.
std::string HeadingFor(const DataText& field, const std::vector<Band*>& bands) {
    const Label* best = nullptr;
    double bestOverlap = 0;
    for (Band* band : bands) {
        for (const auto& element : band->Elements()) {
            const auto* label = dynamic_cast<const Label*>(element.get());
            if (label == nullptr || !label->Visible()) {
                continue;
            }
            const double overlap = Overlap(label->Bounds(), field.Bounds());
            if (overlap > bestOverlap) {
                best = label;
                bestOverlap = overlap;
            }
        }
    }
    return best != nullptr ? best->Text() : field.Field();
}

std::vector<Column> Columns(Report& report) {
    std::vector<const DataText*> fields;
    for (const auto& element : report.Detail().Elements()) {
        const auto* field = dynamic_cast<const DataText*>(element.get());
        if (field != nullptr && field->Visible() && !field->Field().empty()) {
            fields.push_back(field);
        }
    }
    // Sheet columns follow the fields from left to right on the page; the stable sort keeps fields
    // with the same left edge in the order of the band.
    std::stable_sort(fields.begin(), fields.end(), [](const DataText* a, const DataText* b) {
        return a->Bounds().x < b->Bounds().x;
    });
    const std::vector<Band*> headings = HeadingBands(report);
    std::vector<Column> columns;
    for (const DataText* field : fields) {
        columns.push_back({field, HeadingFor(*field, headings)});
    }
    return columns;
}

// Drops the characters that Excel does not allow in a sheet name and cuts to its length limit. A
// title with nothing left over gets a default name.
std::string SheetName(const std::string& title) {
    std::string name;
    for (char c : title) {
        if (std::string_view("[]:*?/\\").find(c) == std::string_view::npos) {
            name += c;
        }
    }
    name = rtl::Trim(name);
    // At most 31 characters (not bytes) of the UTF-8 text.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // UTF-8 continuation bytes are not counted, so the cut falls on the first byte of
        // character 32 and never splits a character.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++characters > 31) {
            name.resize(i);
            break;
        }
    }
    return name.empty() ? "Relatório" : name;
}

// Date formats of the layouts use "nn" for minutes, spreadsheets "mm" after the hours; without
// a format a date shows its day, and its time when it has one.
std::string SpreadsheetDateFormat(const std::string& format, double serial) {
    if (!format.empty()) {
        return rtl::StringReplace(format, "nn", "mm", rtl::rfReplaceAll);
    }
    // A serial without a fraction has no time: 45000 shows only the day, while 45000.5 is noon and
    // shows the time too.
    return serial == static_cast<double>(static_cast<std::int64_t>(serial)) ? "dd/mm/yyyy"
                                                                            : "dd/mm/yyyy hh:mm:ss";
}

// libxlsxwriter writes the numbers when the file closes, with the C library's printf, which
// follows the process's locale (Qt's application object sets it from the environment): under
// pt_BR 1.5 would be written "1,5", a number no spreadsheet reads. This thread writes with the C
// numbers while it lives.
class PointDecimals {
  public:
    // Copies the thread's current locale and replaces just its number category, so the other
    // categories stay as they were. If the locale cannot be made, the thread keeps the one it has
    // and the destructor does nothing.
    PointDecimals()
        : numbers_(newlocale(LC_NUMERIC_MASK, "C", duplocale(uselocale(nullptr)))),
          previous_(numbers_ != nullptr ? uselocale(numbers_) : nullptr) {}
    ~PointDecimals() {
        if (numbers_ != nullptr) {
            // The earlier locale is put back first, because a locale still in use by the thread
            // must not be freed.
            uselocale(previous_);
            freelocale(numbers_);
        }
    }
    PointDecimals(const PointDecimals&) = delete;
    PointDecimals& operator=(const PointDecimals&) = delete;

  private:
    // Must stay declared before previous_, whose initializer reads it.
    locale_t numbers_;
    locale_t previous_;
};

// Owns the libxlsxwriter workbook. Callers finish with Close, which reports a failed write. The
// destructor covers the case where an exception leaves the export early; it still closes the
// workbook but ignores the result, since it must not throw.
class Workbook {
  public:
    explicit Workbook(const std::string& path) : path_(path), book_(workbook_new(path.c_str())) {
        if (book_ == nullptr) {
            throw EReportError("cannot create the spreadsheet file '" + path + "'");
        }
    }
    ~Workbook() {
        if (book_ != nullptr) {
            const PointDecimals point;
            workbook_close(book_);
        }
    }
    lxw_workbook* get() const { return book_; }

    // Keeps one format per format string, so a date column of 1000 rows with the same format adds
    // one format to the workbook and not 1000. The formats belong to the workbook and are gone
    // once it is closed.
    lxw_format* NumberFormat(const std::string& format) {
        auto [it, inserted] = formats_.try_emplace(format, nullptr);
        if (inserted) {
            it->second = workbook_add_format(book_);
            format_set_num_format(it->second, format.c_str());
        }
        return it->second;
    }

    void Close() {
        const PointDecimals point;
        const lxw_error error = workbook_close(book_);
        // workbook_close frees the workbook, so the pointer is cleared before a possible throw;
        // otherwise the destructor would close it a second time.
        book_ = nullptr;
        if (error != LXW_NO_ERROR) {
            throw EReportError("cannot write the spreadsheet file '" + path_ +
                               "': " + lxw_strerror(error));
        }
    }

  private:
    std::string path_;
    lxw_workbook* book_;
    std::map<std::string, lxw_format*> formats_;
};

// Chooses the cell type from the value's type. Dates are written as numbers with a date format, as
// a bare serial would show up as a plain number. Null values and blank text leave the cell empty,
// while other text is written with its spaces kept.
void WriteCell(Workbook& book, lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col,
               const data::Variant& value, const std::string& format) {
    if (data::VarIsClear(value)) {
        return;
    }
    if (value.Type() == data::VarType::Date) {
        const double serial = value.ToDouble();
        worksheet_write_number(sheet, row, col, serial,
                               book.NumberFormat(SpreadsheetDateFormat(format, serial)));
    } else if (value.Type() == data::VarType::Boolean) {
        worksheet_write_boolean(sheet, row, col, value.ToBoolean(), nullptr);
    } else if (value.IsNumeric()) {
        worksheet_write_number(sheet, row, col, value.ToDouble(),
                               format.empty() ? nullptr : book.NumberFormat(format));
    } else if (const std::string text = value.ToString(); !rtl::Trim(text).empty()) {
        worksheet_write_string(sheet, row, col, text.c_str(), nullptr);
    }
}

// An empty name is passed as null, which makes the library pick a name of its own.
lxw_worksheet* AddSheet(Workbook& book, const std::string& name) {
    lxw_worksheet* sheet =
        workbook_add_worksheet(book.get(), name.empty() ? nullptr : name.c_str());
    if (sheet == nullptr) {
        throw EReportError("cannot add the sheet '" + name + "'");
    }
    return sheet;
}

}  // namespace

// Writes one row per detail row, reading the values from the source without laying out pages. The
// missing source is checked and the columns are worked out before the workbook is created, so a
// failure there touches no file.
void ExportSpreadsheet(Report& report, const std::string& path) {
    RowSource* source = report.Detail().Source();
    if (source == nullptr) {
        throw EReportError("report '" + report.Title() + "' has no detail rows to export");
    }
    const std::vector<Column> columns = Columns(report);
    Workbook book(path);
    lxw_worksheet* sheet = AddSheet(book, SheetName(report.Title()));
    lxw_format* bold = workbook_add_format(book.get());
    format_set_bold(bold);
    // Headings fill row 0. The column width follows the field: 100 points give 20 characters, and
    // fields under 40 points get the minimum of 8.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), columns[c].heading.c_str(),
                               bold);
        // A point is about a fifth of a character of the default spreadsheet font.
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             std::max(8.0, columns[c].field->Bounds().width / 5.0), nullptr);
    }
    lxw_row_t row = 1;
    // Moves the source's own position and leaves it at the end, so a caller that reads it
    // afterwards has to go back to the first row.
    for (source->First(); !source->Eof(); source->Next(), ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const DataText& field = *columns[c].field;
            // A field with its own source is read from there, at the row where that source stands;
            // this loop advances the detail source alone.
            const RowReader& reader = field.Source() != nullptr ? *field.Source() : *source;
            WriteCell(book, sheet, row, static_cast<lxw_col_t>(c), reader.Value(field.Field()),
                      field.DisplayFormat());
        }
    }
    // Closing here, and not in the destructor, turns a failed write into an exception.
    book.Close();
}

// Exports the rows with a given list of columns and needs no report. With a title, the title is in
// row 0, the headings in row 1 and the data from row 2; without one, headings and data each move
// up a row.
void ExportSheet(RowSource& rows, const SheetTable& table, const std::string& path) {
    Workbook book(path);
    lxw_worksheet* sheet = AddSheet(book, table.sheetName);
    lxw_row_t row = 0;
    if (!table.title.empty()) {
        worksheet_write_string(sheet, row++, 0, table.title.c_str(), nullptr);
    }
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c),
                               table.columns[c].heading.c_str(), nullptr);
    }
    ++row;
    // With no format given, numbers keep the sheet's default look, while dates still get a format
    // chosen from whether they carry a time.
    const std::string noFormat;
    for (rows.First(); !rows.Eof(); rows.Next(), ++row) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            WriteCell(book, sheet, row, static_cast<lxw_col_t>(c),
                      rows.Value(table.columns[c].field), noFormat);
        }
    }
    book.Close();
}

}  // namespace report
