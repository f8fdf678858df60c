// A listing laid out from a table of columns, read back from its PDF: headings over their
// fields, formats and alignments, totals under the columns that have one, a column whose
// text takes as many lines as it needs.
#include <gtest/gtest.h>

#include <regex>

#include "readback.h"
#include "report/columns.h"
#include "report/pdf_device.h"
#include "report/report.h"
#include "support/temp_dir.h"

namespace {

using namespace report;

// Lays out one three-column table three times, as headings, detail fields and totals, so a single
// array decides position, width, format and alignment in all three bands. The test first checks
// the objects the placing functions return or add, then exports the report and compares the text
// of the page. Bands, heights and the row source are set up before anything is placed.
constexpr const char* kMoney = "#,0.00;-#,0.00";
constexpr Placement kPlace{Unit::Millimetres, 5};

// clang-format off
constexpr Column kColumns[] = {
    {"Documento", "DOCUMENTO",  0, 30},
    {"Histórico", "HISTORICO", 30, 40, "", HAlign::Left, nullptr, true},
    {"Valor",     "VALOR",     80, 30, kMoney, HAlign::Right, kMoney},
};
// clang-format on

TEST(Columns, HeadingsFieldsAndTotalsFollowTheTable) {
    support::TempDir dir;
    MemoryRowSource rows({"DOCUMENTO", "HISTORICO", "VALOR"});
    rows.AddRow({"NF 10", "primeira\nsegunda", rtl::Currency(1234.5)});
    rows.AddRow({"NF 11", "única", rtl::Currency(-4.5)});
    Report r;
    Band& heads = r.AddBand(BandKind::ColumnHeader, "Heads");
    heads.SetHeight(Mm(6));
    r.Detail().SetSource(&rows);
    r.Detail().SetHeight(Mm(5));
    Band& total = r.AddBand(BandKind::Summary, "Total");
    total.SetHeight(Mm(6));

    const std::vector<Label*> headings =
        PlaceHeadings(kPlace, heads, kColumns, 0, {.prefix = "LB_", .bold = true});
    // The results keep the table's order, so index 1 is HISTORICO, whose last entry in the table
    // makes it stretch.
    const std::vector<DataText*> fields = PlaceFields(kPlace, r.Detail(), kColumns, 0, "DT_");
    PlaceTotals(kPlace, total, r.Detail(), kColumns, 1, "SM_");

    ASSERT_EQ(headings.size(), 3u);
    EXPECT_EQ(headings[2]->Name(), "LB_VALOR");
    EXPECT_TRUE(headings[0]->Font().bold);
    EXPECT_EQ(headings[2]->Alignment(), HAlign::Right);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_NE(dynamic_cast<Memo*>(fields[1]), nullptr) << "the stretching column is a memo";
    EXPECT_EQ(total.Elements().size(), 1u) << "only the column with a total is summed";
    EXPECT_EQ(total.Find("SM_VALOR")->Bounds().x, Mm(80));

    const std::string pdf = dir.file("columns.pdf");
    ExportPdf(r, pdf);
    // Spacing in the extracted text depends on the layout, so runs of blanks and of line ends are
    // reduced to one before comparing. The sum is 1234.50 - 4.50 = 1230.00.
    std::string text = std::regex_replace(report_test::PdfText(pdf), std::regex(" +"), " ");
    text = std::regex_replace(text, std::regex("\n+"), "\n");
    EXPECT_NE(text.find("Documento Histórico Valor\n"
                        "NF 10 primeira 1.234,50\n"
                        " segunda\n"
                        "NF 11 única -4,50\n"
                        " 1.230,00"),
              std::string::npos)
        << text;
}

}  // namespace
