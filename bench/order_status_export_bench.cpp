// What the status window's export to a spreadsheet costs over its anchor: the window's list of
// the 100,022 orders of 2026 (direct_order_data.h, every filter empty; 44 columns) written to an
// .xlsx file by the window's own export (ExportaPlanilha: the file checked, the sheet written
// through the report engine's spreadsheet device, the closing question answered No by a
// script), against libxlsxwriter writing the same cells directly: the same dataset walked with
// its fields taken once, each value written by its kind with the same date format. Both sides
// walk the dataset and write the same file; the anchor leaves the walk's and libxlsxwriter's own
// costs, the difference is the export's. Goal: under 1.5 times the anchor.
#include <xlsxwriter.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/fields.h"
#include "offscreen_widgets.h"
#include "order_status_window.h"
#include "orderstatus/exporta_planilha.h"
#include "rtl/strings.h"
#include "ui/dialog_script.h"

namespace {

// Made at the first side and freed by main while the QApplication still exists.
std::unique_ptr<StatusWindow> shared;

// The window with its list searched once, its controls off as the window's printing leaves
// them while exporting.
data::TDataSet& SearchedList() {
    if (!shared) {
        shared = std::make_unique<StatusWindow>();
        shared->Search();
        shared->window->Q_OrdemCompra->DisableControls();
    }
    return *shared->window->Q_OrdemCompra;
}

const std::string& OutputFile() {
    static const std::string path = bench::PrivateFile("status-export.xlsx");
    return path;
}

bench::Side WindowExport() {
    return {[] {
        SearchedList();
        // Answers the closing question with its escape, No, and asks nothing else of the user.
        auto noViewing = std::make_shared<ui::DialogScript>([](const std::string&) {});
        return bench::Work{[noViewing] {
            std::filesystem::remove(OutputFile());
            orderstatus::ExportaPlanilha(SearchedList(), OutputFile(), shared->window->Caption());
            bench::Note("rows", SearchedList().RecordCount());
        }};
    }};
}

void WriteDirectly(data::TDataSet& list) {
    lxw_workbook* book = workbook_new(OutputFile().c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Plan1");
    lxw_format* day = workbook_add_format(book);
    format_set_num_format(day, "dd/mm/yyyy");
    lxw_format* moment = workbook_add_format(book);
    format_set_num_format(moment, "dd/mm/yyyy hh:mm:ss");
    worksheet_write_string(sheet, 0, 0, shared->window->Caption().c_str(), nullptr);
    std::vector<data::TField*> fields;
    for (int c = 0; c < list.FieldCount(); ++c) {
        fields.push_back(&list.Fields()[c]);
        worksheet_write_string(sheet, 1, c, fields.back()->FieldName().c_str(), nullptr);
    }
    lxw_row_t row = 2;
    for (list.First(); !list.Eof(); list.Next(), ++row) {
        for (lxw_col_t c = 0; c < fields.size(); ++c) {
            const data::TField& field = *fields[c];
            if (field.IsNull())
                continue;
            switch (field.DataType()) {
                case data::TFieldType::ftDateTime: {
                    const double serial = field.AsFloat();
                    worksheet_write_number(sheet, row, c, serial,
                                           serial == std::floor(serial) ? day : moment);
                    break;
                }
                case data::TFieldType::ftFloat:
                    worksheet_write_number(sheet, row, c, field.AsFloat(), nullptr);
                    break;
                default:
                    if (const std::string text = field.AsString(); !rtl::Trim(text).empty())
                        worksheet_write_string(sheet, row, c, text.c_str(), nullptr);
            }
        }
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        throw std::runtime_error("cannot write " + OutputFile());
}

bench::Side DirectWriter() {
    return {[] {
        SearchedList();
        return bench::Work{[] {
            std::filesystem::remove(OutputFile());
            WriteDirectly(SearchedList());
            bench::Note("rows", SearchedList().RecordCount());
        }};
    }};
}

std::vector<bench::Pair> Pairs() {
    return {{"the status list's export of the year's 100,022 orders to .xlsx", DirectWriter(),
             WindowExport(), 100022, 1.5}};
}

}  // namespace

int main(int argc, char** argv) {
    database::registerRoutines();
    return RunOffscreen(argc, argv, Pairs, [] {
        if (shared)
            shared->window->Q_OrdemCompra->EnableControls();
        shared.reset();
    });
}
