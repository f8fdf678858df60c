// A report over a real client dataset: fields' display formats print, the walk covers every
// row, and a closed dataset prints no rows.
#include <gtest/gtest.h>

#include <regex>

#include "data/client_dataset.h"
#include "readback.h"
#include "report/dataset_rows.h"
#include "report/pdf_device.h"
#include "report/report.h"
#include "support/temp_dir.h"

namespace {

using namespace report;

// Fills a client dataset in memory, wraps it as the detail band's row source and exports the
// report twice to the same path. The first export must show both orders in the order they were
// posted. The second runs after the dataset is closed, with the same wrapper and report, so it
// shows that the rows are read at export time.
TEST(DataSetRows, ReportWalksTheDatasetWithItsDisplayFormats) {
    support::TempDir dir;
    data::TClientDataSet orders("Q_OrdemCompra");
    orders.FieldDefs().Add("ORDEM_COMPRA", data::TFieldType::ftString, 20);
    orders.FieldDefs().Add("VALOR_TOTAL_ORDEM", data::TFieldType::ftCurrency);
    orders.CreateDataSet();
    // The format belongs to the dataset's field and the report's text gets none, so -2,00 in the
    // PDF proves that the field's format was used.
    orders.FieldByName("VALOR_TOTAL_ORDEM").SetDisplayFormat("#,0.00;-#,0.00");
    for (const auto& [order, value] : {std::pair{"2026/7", 1234.5}, {"2026/8", -2.0}}) {
        orders.Append();
        orders.FieldByName("ORDEM_COMPRA").SetAsString(order);
        orders.FieldByName("VALOR_TOTAL_ORDEM").SetAsFloat(value);
        orders.Post();
    }
    DataSetRows rows(orders);
    Report r;
    r.Detail().SetSource(&rows);
    r.Detail().SetHeight(14);
    double x = 0;
    for (const char* field : {"ORDEM_COMPRA", "VALOR_TOTAL_ORDEM"}) {
        auto& text = r.Detail().Add<DataText>(field);
        text.SetField(field);
        text.SetBounds(x, 0, 100, 12);
        // Fields are 100 wide, which leaves a gap of 10.
        x += 110;
    }
    const std::string pdf = dir.file("orders.pdf");
    ExportPdf(r, pdf);
    const std::string text = std::regex_replace(report_test::PdfText(pdf), std::regex(" +"), " ");
    EXPECT_NE(text.find("2026/7 1.234,50\n2026/8 -2,00\n"), std::string::npos) << text;

    orders.Close();
    ExportPdf(r, pdf);
    EXPECT_EQ(report_test::PdfText(pdf).find("2026/7"), std::string::npos);
}

}  // namespace
