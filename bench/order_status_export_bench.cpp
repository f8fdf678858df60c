// What the status window's export to a spreadsheet costs over its anchor: the window's list of
// the 100,022 orders of 2026 (direct_order_data.h, every filter empty; 44 columns) written to an
// .xlsx file by the window's own export (ExportaPlanilha: the file checked, the sheet written
// through the report engine's spreadsheet device, the closing question answered No by a
// script), against libxlsxwriter writing the same cells directly: the same dataset walked with
// its fields taken once, each value written by its kind with the same date format. Both sides
// walk the dataset and write the same file; the anchor leaves the walk's and libxlsxwriter's own
// costs, the difference is the export's. Goal: under 1.5 times the anchor.
//
// Project and anchor alternate, three rounds in one process, since the machine is shared.
// `--count=export|raw --passes=N` runs N passes of one side for callgrind (valgrind
// --tool=callgrind --collect-atstart=no) on the database an earlier plain run left.
#include <xlsxwriter.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/fields.h"
#include "order_status_window.h"
#include "orderstatus/exporta_planilha.h"
#include "rtl/strings.h"
#include "ui/dialog_script.h"

namespace {

bool reuseDatabase = false;

std::unique_ptr<StatusWindow> shared;

// The window with its list searched once.
StatusWindow& SearchedWindow() {
    if (!shared) {
        shared = std::make_unique<StatusWindow>(reuseDatabase);
        shared->Search();
    }
    return *shared;
}

const std::string& OutputFile() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / "zv-bench-status-export.xlsx").string();
    return path;
}

// The list as the window's printing leaves it while exporting: its controls off.
struct ListWithoutControls {
    ListWithoutControls() : list(*SearchedWindow().window->Q_OrdemCompra) {
        list.DisableControls();
    }
    ~ListWithoutControls() { list.EnableControls(); }
    data::TDataSet& list;
};

struct ExportSide {
    ListWithoutControls off;
    // Answers the closing question with its escape, No, and asks nothing else of the user.
    ui::DialogScript noViewing{[](const std::string&) {}};

    std::int64_t pass() {
        std::filesystem::remove(OutputFile());
        orderstatus::ExportaPlanilha(off.list, OutputFile(), SearchedWindow().window->Caption());
        return off.list.RecordCount();
    }
};

struct RawSide {
    ListWithoutControls off;

    std::int64_t pass() {
        std::filesystem::remove(OutputFile());
        data::TDataSet& list = off.list;
        lxw_workbook* book = workbook_new(OutputFile().c_str());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Plan1");
        lxw_format* day = workbook_add_format(book);
        format_set_num_format(day, "dd/mm/yyyy");
        lxw_format* moment = workbook_add_format(book);
        format_set_num_format(moment, "dd/mm/yyyy hh:mm:ss");
        worksheet_write_string(sheet, 0, 0, SearchedWindow().window->Caption().c_str(), nullptr);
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
        return list.RecordCount();
    }
};

template <typename Side>
void Measure(benchmark::State& state) {
    Side side;
    for (auto _ : state)
        state.counters["rows"] = static_cast<double>(side.pass());
}

int CountSide(const std::string& side, int passes) {
    if (side == "raw") {
        RawSide raw;
        return CountPasses(passes, [&] { return raw.pass(); });
    }
    ExportSide project;
    return CountPasses(passes, [&] { return project.pass(); });
}

}  // namespace

int main(int argc, char** argv) {
    return RunStatusBenchmark(
        argc, argv, reuseDatabase,
        {{"StatusExport", Measure<ExportSide>}, {"StatusExportRaw", Measure<RawSide>}}, CountSide,
        [] {
            shared.reset();
            std::filesystem::remove(OutputFile());
        });
}
