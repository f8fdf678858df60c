// Spreadsheet output with libxlsxwriter. Cells keep their kinds: numbers and Currency as
// numbers, dates as date serials (the day numbers of TDateTime are the spreadsheet's serials
// from 1900-03-01 on), Booleans as Booleans, the rest as text; Null leaves the cell empty.
#include "report/spreadsheet_device.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <map>

#include "report/report.h"
#include "report/report_error.h"
#include "rtl/strings.h"

namespace report {

namespace {

struct Column {
    const DataText* field;
    std::string heading;
};

double Overlap(const Rect& a, const Rect& b) {
    return std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
}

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
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++characters > 31) {
            name.resize(i);
            break;
        }
    }
    return name.empty() ? "Relatório" : name;
}

// Date formats of the layouts use "nn" for minutes, spreadsheets "mm" after the hours.
std::string SpreadsheetDateFormat(const std::string& format) {
    return format.empty() ? "dd/mm/yyyy"
                          : rtl::StringReplace(format, "nn", "mm", rtl::rfReplaceAll);
}

class Workbook {
  public:
    explicit Workbook(const std::string& path) : path_(path), book_(workbook_new(path.c_str())) {
        if (book_ == nullptr) {
            throw EReportError("cannot create the spreadsheet file '" + path + "'");
        }
    }
    ~Workbook() {
        if (book_ != nullptr) {
            workbook_close(book_);
        }
    }
    lxw_workbook* get() const { return book_; }

    lxw_format* NumberFormat(const std::string& format) {
        auto [it, inserted] = formats_.try_emplace(format, nullptr);
        if (inserted) {
            it->second = workbook_add_format(book_);
            format_set_num_format(it->second, format.c_str());
        }
        return it->second;
    }

    void Close() {
        const lxw_error error = workbook_close(book_);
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

void WriteCell(Workbook& book, lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col,
               const DataText& field, const RowReader& source) {
    const data::Variant value = source.Value(field.Field());
    if (data::VarIsClear(value)) {
        return;
    }
    const std::string& format = field.DisplayFormat();
    if (value.Type() == data::VarType::Date) {
        worksheet_write_number(sheet, row, col, value.ToDouble(),
                               book.NumberFormat(SpreadsheetDateFormat(format)));
    } else if (value.Type() == data::VarType::Boolean) {
        worksheet_write_boolean(sheet, row, col, value.ToBoolean(), nullptr);
    } else if (value.IsNumeric()) {
        worksheet_write_number(sheet, row, col, value.ToDouble(),
                               format.empty() ? nullptr : book.NumberFormat(format));
    } else {
        worksheet_write_string(sheet, row, col, value.ToString().c_str(), nullptr);
    }
}

}  // namespace

void ExportSpreadsheet(Report& report, const std::string& path) {
    RowSource* source = report.Detail().Source();
    if (source == nullptr) {
        throw EReportError("report '" + report.Title() + "' has no detail rows to export");
    }
    const std::vector<Column> columns = Columns(report);
    Workbook book(path);
    lxw_worksheet* sheet = workbook_add_worksheet(book.get(), SheetName(report.Title()).c_str());
    if (sheet == nullptr) {
        throw EReportError("cannot add the sheet of '" + report.Title() + "'");
    }
    lxw_format* bold = workbook_add_format(book.get());
    format_set_bold(bold);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), columns[c].heading.c_str(),
                               bold);
        // A point is about a fifth of a character of the default spreadsheet font.
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             std::max(8.0, columns[c].field->Bounds().width / 5.0), nullptr);
    }
    lxw_row_t row = 1;
    for (source->First(); !source->Eof(); source->Next(), ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const DataText& field = *columns[c].field;
            const RowReader& reader = field.Source() != nullptr ? *field.Source() : *source;
            WriteCell(book, sheet, row, static_cast<lxw_col_t>(c), field, reader);
        }
    }
    book.Close();
}

}  // namespace report
