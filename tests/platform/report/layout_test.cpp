// The layout engine read back through PDFs: order of texts, page breaks, groups, page counts,
// hooks and run-time changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "readback.h"
#include "report/pdf_device.h"
#include "report/prepared_report.h"
#include "report/report.h"
#include "rtl/datetime.h"
#include "support/temp_dir.h"

namespace {

using namespace report;
using report_test::PdfPageCount;
using report_test::PdfPageText;
using report_test::PdfText;

// Companies and orders: two orders of company 1, one of company 2.
MemoryRowSource Orders(int rowsPerOrder) {
    MemoryRowSource rows({"EMPRESA", "ORDEM", "ITEM", "VALOR"});
    // Groups break when a value changes from one row to the next, so equal companies and orders
    // have to stay adjacent here. Both orders of company 1 come first, which gives two order
    // breaks inside one company break.
    const std::pair<int, const char*> orders[] = {{1, "2026/1"}, {1, "2026/2"}, {2, "2026/3"}};
    for (const auto& [company, order] : orders) {
        for (int i = 1; i <= rowsPerOrder; ++i) {
            // VALOR equals the item number, so expected sums can be worked out by hand: with two
            // rows per order, each order adds up to 1 + 2 = 3.
            rows.AddRow({company, order, "Item " + std::to_string(i), rtl::Currency(i)});
        }
    }
    return rows;
}

// At this resolution a pixel coordinate in a page image equals a distance in points from the
// page's top left corner, so tests can probe a spot computed from margins and band heights without
// scaling it.
ImageOptions At72Dpi() {
    ImageOptions options;
    options.dpi = 72;  // one pixel per point
    return options;
}

// The text sits 2 points below the band's top and is 12 high, so it just fills a 14-point band.
// The reference lets a caller adjust the label afterwards, such as its width, alignment, top or
// font.
Label& AddLabel(Band& band, const std::string& name, const std::string& text, double x) {
    auto& label = band.Add<Label>(name);
    label.SetText(text);
    label.SetBounds(x, 2, 200, 12);
    return label;
}

// The field name doubles as the element's name, which is how later code reaches the element again
// through Find("NOME") or Remove("NOME"). Two fields of the same name in one band would make that
// lookup ambiguous.
DataText& AddField(Band& band, const std::string& field, double x, double width = 120) {
    auto& text = band.Add<DataText>(field);
    text.SetField(field);
    text.SetBounds(x, 2, width, 12);
    return text;
}

// A listing: header with the title, detail rows, footer with "Pag.: n de m".
struct Listing {
    Report report;
    MemoryRowSource rows{{"N", "NOME"}};
    // A count of 0 is allowed and leaves the source empty, which gives a listing that has a header
    // and footer but no detail rows.
    explicit Listing(int count) {
        for (int i = 1; i <= count; ++i) {
            rows.AddRow({i, "Linha " + std::to_string(i)});
        }
        report.SetTitle("Listagem");
        Band& header = report.AddBand(BandKind::PageHeader, "Header");
        header.SetHeight(20);
        AddLabel(header, "Title", "Listagem de Teste", 0);
        Band& footer = report.AddBand(BandKind::PageFooter, "Footer");
        footer.SetHeight(16);
        auto& pages = footer.Add<SystemValue>("Pages");
        pages.SetKind(SystemKind::PageNumberOfCount);
        // The {pages} placeholder needs the total, which is known only after the whole report has
        // been laid out. This element is therefore what makes the listing run through its rows
        // twice, as the hook test counts.
        pages.SetFormat("Pag.: {page} de {pages}");
        pages.SetBounds(400, 2, 150, 12);
        // The report gets the address of the sibling member, so the rows must stay alive and in
        // place for as long as the report is being printed.
        report.Detail().SetSource(&rows);
        report.Detail().SetHeight(14);
        AddField(report.Detail(), "NOME", 0);
    }
};

TEST(Layout, BreaksPagesWhenRowsDoNotFitAndCountsPages) {
    support::TempDir dir;
    Listing listing(120);
    const std::string pdf = dir.file("listing.pdf");
    ExportPdf(listing.report, pdf);

    // A4 less 2 x 6.35 mm margins, 20 pt header and 16 pt footer leave room for 55 rows.
    const int rowsPerPage = static_cast<int>((Mm(297) - 2 * Mm(6.35) - 20 - 16) / 14);
    // Division rounded up, so that a partly filled last page counts as well. With 54 rows to a
    // page, 120 rows give (120 + 53) / 54 = 3 pages, and the third holds the remaining 12.
    const int pages = (120 + rowsPerPage - 1) / rowsPerPage;
    ASSERT_EQ(PdfPageCount(pdf), pages);
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PdfPageText(pdf, page);
        EXPECT_NE(text.find("Listagem de Teste"), std::string::npos) << "page " << page;
        EXPECT_NE(text.find("Pag.: " + std::to_string(page) + " de " + std::to_string(pages)),
                  std::string::npos)
            << text;
        const int firstRow = (page - 1) * rowsPerPage + 1;
        // The line break ends the match at the whole number. Without it "Linha 1" would also be
        // found in "Linha 10" and the check would pass for the wrong row.
        EXPECT_NE(text.find("Linha " + std::to_string(firstRow) + "\n"), std::string::npos)
            << "page " << page << " starts with row " << firstRow;
    }
    // The first row of page 2 must be absent from page 1. Together with the loop above this pins
    // the break to one exact row, so a page that takes one row too many fails too.
    EXPECT_EQ(PdfPageText(pdf, 1).find("Linha " + std::to_string(rowsPerPage + 1) + "\n"),
              std::string::npos);
}

TEST(Layout, HooksHaveTheirSideEffectsOncePerRowOfTheFinalPass) {
    support::TempDir dir;
    Listing listing(70);
    int beforePrintCalls = 0;
    std::vector<int> printedRows;
    // This hook runs in the counting pass as well as in the final one, so whatever it does must
    // bear repeating. A counter shows the repetition: 70 rows give 140 calls.
    listing.report.Detail().BeforePrint = [&](Band&, bool&) { ++beforePrintCalls; };
    // AfterPrint runs only in the final pass, which makes it the place for effects that must
    // happen once per printed row. Recording N rather than just counting also proves that the rows
    // arrive in source order.
    listing.report.Detail().AfterPrint = [&](Band& band) {
        printedRows.push_back(band.Row()->Value("N").ToInteger());
    };
    int reportHooks = 0;
    listing.report.BeforePrint = [&](Report& r) {
        ++reportHooks;
        EXPECT_TRUE(r.Bands(BandKind::PageFooter).size() == 1);
    };
    ExportPdf(listing.report, dir.file("hooks.pdf"));

    EXPECT_EQ(beforePrintCalls, 140) << "two passes for the page count";
    ASSERT_EQ(printedRows.size(), 70u);
    for (int i = 0; i < 70; ++i) {
        EXPECT_EQ(printedRows[i], i + 1);
    }
    // The report's own hook runs once in all, ahead of both passes, and not once per pass as the
    // band's BeforePrint does.
    EXPECT_EQ(reportHooks, 1);
}

TEST(Layout, BeforePrintChangesOneRowAndRefusesAnother) {
    support::TempDir dir;
    Listing listing(4);
    // The cast is unchecked and relies on the Listing constructor having added "NOME" through
    // AddField, which creates a DataText. Replacing that element by another type would break this
    // line without a compile error.
    auto& nome = static_cast<DataText&>(*listing.report.Detail().Find("NOME"));
    auto& mark = listing.report.Detail().Add<Label>("Mark");
    mark.SetText("<- par");
    mark.SetBounds(200, 2, 80, 12);
    // One set of elements serves every row, so a change made for one row stays until something
    // changes it back. Each property is therefore assigned on every call, true or false: setting
    // bold only when n is 4, with no reset, would leave it on for any row after that.
    listing.report.Detail().BeforePrint = [&](Band& band, bool& print) {
        const int n = band.Row()->Value("N").ToInteger();
        print = n != 3;
        mark.SetVisible(n % 2 == 0);
        nome.Font().bold = n == 4;
    };
    const std::string pdf = dir.file("changes.pdf");
    ExportPdf(listing.report, pdf);
    const std::string text = PdfText(pdf);
    EXPECT_EQ(text.find("Linha 3"), std::string::npos);
    EXPECT_NE(report_test::LineWith(text, "Linha 2").find("<- par"), std::string::npos);
    EXPECT_EQ(report_test::LineWith(text, "Linha 1").find("<- par"), std::string::npos);
    EXPECT_NE(report_test::LineWith(text, "Linha 4").find("<- par"), std::string::npos);
    // Nothing else in this listing asks for bold, so the bold font appears in the PDF only because
    // row 4 switched it on.
    EXPECT_NE(report_test::PdfFonts(pdf).find("LiberationSans-Bold"), std::string::npos);
}

// Groups: headers when the break value changes, footers with the group's last row and its sum,
// a running number that starts again per order.
TEST(Layout, GroupsPrintHeadersFootersSumsAndRunningNumbers) {
    support::TempDir dir;
    MemoryRowSource rows = Orders(2);
    Report r;
    r.Detail().SetSource(&rows);
    r.Detail().SetHeight(14);
    // The order of these calls sets the nesting: the first group is the outer one. A change of
    // EMPRESA closes the order and then the company, which is why the expected text has the order
    // total above the company total.
    Group& company = r.Detail().AddGroup("EMPRESA");
    Group& order = r.Detail().AddGroup("ORDEM");
    company.Header().SetHeight(14);
    AddLabel(company.Header(), "CompanyLabel", "Empresa:", 0);
    AddField(company.Header(), "EMPRESA", 60);
    order.Header().SetHeight(14);
    AddLabel(order.Header(), "OrderLabel", "Ordem:", 20);
    AddField(order.Header(), "ORDEM", 80);
    auto& seq = r.Detail().Add<AggregateText>("Seq");
    seq.CountOf(r.Detail());
    // The counter sits in the detail band, where nothing ends its count by itself, so it is told
    // which group starts it again. That is why each order in the expected text counts 1, 2 and not
    // on to 3, 4.
    seq.ResetAt(&order);
    seq.SetBounds(0, 2, 30, 12);
    AddField(r.Detail(), "ITEM", 40);
    order.Footer().SetHeight(14);
    AddLabel(order.Footer(), "OrderTotal", "Total da ordem", 40);
    // The footer prints once the break has been noticed, yet it must show the order that has just
    // ended. The field therefore has to read the group's last row and not the row that caused the
    // break.
    AddField(order.Footer(), "ORDEM", 160);
    auto& orderSum = order.Footer().Add<AggregateText>("OrderSum");
    // All three sums read VALOR from the same detail band and none calls ResetAt; the band that
    // holds the sum decides its range. The order footers show 3,00, the company footers 6,00 and
    // 3,00, and the summary 9,00.
    orderSum.SumOf(r.Detail(), "VALOR");
    orderSum.SetDisplayFormat("#,0.00;-#,0.00");
    orderSum.SetBounds(300, 2, 80, 12);
    company.Footer().SetHeight(14);
    AddLabel(company.Footer(), "CompanyTotal", "Total por Empresa", 40);
    auto& companySum = company.Footer().Add<AggregateText>("CompanySum");
    companySum.SumOf(r.Detail(), "VALOR");
    companySum.SetDisplayFormat("#,0.00;-#,0.00");
    companySum.SetBounds(300, 2, 80, 12);
    Band& summary = r.AddBand(BandKind::Summary, "Summary");
    summary.SetHeight(14);
    AddLabel(summary, "GrandTotal", "Total geral", 40);
    auto& total = summary.Add<AggregateText>("Total");
    total.SumOf(r.Detail(), "VALOR");
    total.SetDisplayFormat("#,0.00;-#,0.00");
    total.SetBounds(300, 2, 80, 12);

    const std::string pdf = dir.file("groups.pdf");
    ExportPdf(r, pdf);
    std::string text = PdfText(pdf);
    // The text read back fills horizontal gaps with runs of spaces whose length depends on
    // positions. Each run is cut to one space, so a single leading space in the expected text
    // still marks a line that starts to the right of the margin.
    text = std::regex_replace(text, std::regex(" +"), " ");
    EXPECT_NE(text.find("Empresa: 1\n Ordem: 2026/1\n1 Item 1\n2 Item 2\n"
                        " Total da ordem 2026/1 3,00\n"
                        " Ordem: 2026/2\n1 Item 1\n2 Item 2\n Total da ordem 2026/2 3,00\n"
                        " Total por Empresa 6,00\n"
                        "Empresa: 2\n Ordem: 2026/3\n1 Item 1\n2 Item 2\n"
                        " Total da ordem 2026/3 3,00\n Total por Empresa 3,00\n"
                        " Total geral 9,00"),
              std::string::npos)
        << text;
}

TEST(Layout, GroupHeaderMovesToTheNextPageWithItsFirstRow) {
    Report r;
    MemoryRowSource rows({"G", "N"});
    // Fill page 1 so that the second group's header is the last band that would fit.
    const double usable = Mm(297) - 2 * Mm(6.35);
    // One header and as many rows as fit, less one row. About 805.9 points are usable, so (805.9 -
    // 20) / 20 gives 39, and 38 after the subtraction. The first group then takes 20 + 38 * 20 =
    // 780 points and leaves about 26: enough for the 20-point header alone, but not for the header
    // with its row.
    const int firstGroupRows = static_cast<int>((usable - 20) / 20) - 1;
    for (int i = 0; i < firstGroupRows; ++i) {
        rows.AddRow({1, i});
    }
    rows.AddRow({2, 100});
    r.Detail().SetSource(&rows);
    r.Detail().SetHeight(20);
    Group& group = r.Detail().AddGroup("G");
    group.Header().SetHeight(20);
    // The header is a dark bar: page 2 must start with it, and page 1 must not end with it.
    auto& bar = group.Header().Add<Shape>("Bar");
    bar.SetBounds(0, 0, 100, 20);
    bar.SetTransparent(false);
    bar.SetBackColor(kBlack);
    PreparedReport prepared(r);
    ASSERT_EQ(prepared.PageCount(), 2);
    // Page images are numbered from 0, unlike the pages of PdfPageText, which start at 1. Index 1
    // is the second page.
    const Picture page2 = prepared.PageImage(1, At72Dpi());
    // The probe is the middle of the bar: 50 points into its width of 100 and 10 into its height
    // of 20, measured from the page margins.
    EXPECT_TRUE(page2.IsDark(static_cast<int>(Mm(6.35) + 50), static_cast<int>(Mm(6.35) + 10)));
    const Picture page1 = prepared.PageImage(0, At72Dpi());
    // The middle of the free slot right after the last row of group 1, where the second header
    // would stand if it had been left behind: the margin, the first header, 38 rows and another 10
    // points.
    const int lastSlot = static_cast<int>(Mm(6.35) + 20 + firstGroupRows * 20 + 10);
    EXPECT_FALSE(page1.IsDark(static_cast<int>(Mm(6.35) + 50), lastSlot));
}

TEST(Layout, PageNumbersCountPerGroupWhenTheGroupResetsThem) {
    support::TempDir dir;
    MemoryRowSource rows = Orders(60);
    Report r;
    r.Detail().SetSource(&rows);
    r.Detail().SetHeight(14);
    AddField(r.Detail(), "ITEM", 0);
    Group& order = r.Detail().AddGroup("ORDEM");
    // Besides restarting the number, this makes each order begin on a new page. The 183 bands of
    // 14 points would otherwise run on and fill four pages, not six.
    order.SetResetPageNumbers(true);
    order.Header().SetHeight(14);
    AddField(order.Header(), "ORDEM", 0);
    Band& footer = r.AddBand(BandKind::PageFooter, "Footer");
    footer.SetHeight(14);
    auto& pages = footer.Add<SystemValue>("Pages");
    // No format is set here, so the test also covers the default wording of this kind, "Página n
    // de m".
    pages.SetKind(SystemKind::PageNumberOfCount);
    pages.SetBounds(0, 0, 200, 12);

    const std::string pdf = dir.file("pagegroups.pdf");
    ExportPdf(r, pdf);
    // With the footer taken off, 56 bands of 14 points fit on a page. An order has 61, its header
    // and 60 rows, so it needs two pages, and three orders need six.
    ASSERT_EQ(PdfPageCount(pdf), 6);
    for (int page = 1; page <= 6; ++page) {
        // Pages 1 to 6 must read 1, 2, 1, 2, 1, 2. Page 3, for example, gives (3 - 1) % 2 + 1 = 1,
        // and its total is that of its own order.
        const std::string expected = "Página " + std::to_string((page - 1) % 2 + 1) + " de 2";
        EXPECT_NE(PdfPageText(pdf, page).find(expected), std::string::npos) << "page " << page;
    }
    EXPECT_NE(PdfPageText(pdf, 3).find("2026/2"), std::string::npos);
}

TEST(Layout, SummaryAnchoredAtTheBottomOfTheLastPage) {
    Listing listing(3);
    Band& summary = listing.report.AddBand(BandKind::Summary, "Summary");
    summary.SetHeight(30);
    auto& block = summary.Add<Shape>("Block");
    block.SetBounds(0, 0, 100, 30);
    block.SetTransparent(false);
    block.SetBackColor(kBlack);
    listing.report.SetSummaryAtBottom(true);
    PreparedReport prepared(listing.report);
    ASSERT_EQ(prepared.PageCount(), 1);
    const Picture page = prepared.PageImage(0, At72Dpi());
    const int x = static_cast<int>(Mm(6.35) + 50);
    const int footerTop = static_cast<int>(Mm(297) - Mm(6.35) - 16);
    // The block is 30 points high and must end where the footer starts. Five points above the
    // footer lies inside it, 35 points above lies just over its top edge.
    EXPECT_TRUE(page.IsDark(x, footerTop - 5));
    EXPECT_FALSE(page.IsDark(x, footerTop - 35));
    // Ten points below the third row is where the summary would print if it simply followed the
    // detail, so this spot has to stay blank.
    EXPECT_FALSE(page.IsDark(x, static_cast<int>(Mm(6.35) + 20 + 3 * 14 + 10)));
}

// A title whose sub-detail leaves less room on page 1 than the next band needs: that band
// opens page 2 instead of printing over page 1's footer, whether it is a summary, the first
// detail row or a group header with its first row.
TEST(Layout, ABandAfterTheTitlesSubDetailsThatDoesNotFitOpensTheNextPage) {
    support::TempDir dir;
    const double usable = Mm(297) - 2 * Mm(6.35) - 20 - 16;  // the listing's header, footer
    const int titleRows = static_cast<int>(usable / 14);     // less than 14 points remain
    enum class After { Summary, DetailRow, GroupHeader };
    for (After after : {After::Summary, After::DetailRow, After::GroupHeader}) {
        // The summary case has no detail rows, so that the summary itself is the first band after
        // the title. A single row in between would open page 2 and hide what is being tested.
        Listing listing(after == After::Summary ? 0 : 1);
        MemoryRowSource lines({"LINHA"});
        for (int i = 1; i <= titleRows; ++i) {
            lines.AddRow({"Parte " + std::to_string(i)});
        }
        Band& title = listing.report.AddBand(BandKind::Title, "Title");
        // With no height of its own the title takes no room, so the space left on page 1 depends
        // only on the number of sub-detail rows: 54 rows use 756 of about 769.9 points and leave
        // just under 14.
        title.SetHeight(0);
        DataBand& part = title.AddSubDetail("Parts");
        part.SetSource(&lines);
        part.SetHeight(14);
        AddField(part, "LINHA", 0);
        if (after == After::Summary) {
            Band& summary = listing.report.AddBand(BandKind::Summary, "Summary");
            summary.SetHeight(30);
            AddLabel(summary, "Total", "Total geral", 0);
        } else {
            listing.report.Detail().SetHeight(30);
        }
        if (after == After::GroupHeader) {
            Group& group = listing.report.Detail().AddGroup("N");
            group.Header().SetHeight(12);
            AddLabel(group.Header(), "Head", "Grupo", 0);
            // The header's 12 points alone would still fit into the space left on page 1, but 12 +
            // 14 = 26 with its first row do not. The case thus checks that header and row are
            // measured together.
            listing.report.Detail().SetHeight(14);
        }
        const std::string moved = after == After::Summary     ? "Total geral"
                                  : after == After::DetailRow ? "Linha 1"
                                                              : "Grupo";
        const std::string pdf = dir.file("after-title.pdf");
        ExportPdf(listing.report, pdf);
        SCOPED_TRACE(moved);
        // A failure is recorded and the loop goes on, where an ASSERT would leave the test and
        // skip the remaining cases. The checks below need two pages to make sense.
        if (PdfPageCount(pdf) != 2) {
            ADD_FAILURE() << PdfPageCount(pdf) << " pages";
            continue;
        }
        const std::string first = PdfPageText(pdf, 1);
        EXPECT_NE(first.find("Parte " + std::to_string(titleRows) + "\n"), std::string::npos);
        EXPECT_EQ(first.find(moved), std::string::npos) << first;
        EXPECT_NE(first.find("Pag.: 1 de 2"), std::string::npos);
        const std::string second = PdfPageText(pdf, 2);
        EXPECT_NE(second.find(moved), std::string::npos) << second;
        if (after == After::GroupHeader) {
            EXPECT_LT(second.find("Grupo"), second.find("Linha 1")) << second;
        }
    }
}

TEST(Layout, StretchingMemoGrowsItsBandAndAClippedOneDoesNot) {
    support::TempDir dir;
    MemoryRowSource rows({"OBS"});
    rows.AddRow({std::string("primeira linha\nsegunda linha\nterceira linha")});
    for (bool stretch : {true, false}) {
        Report r;
        r.Detail().SetSource(&rows);
        r.Detail().SetHeight(12);
        auto& memo = r.Detail().Add<Memo>("Obs");
        memo.SetField("OBS");
        memo.SetBounds(0, 0, 300, 12);
        memo.SetStretch(stretch);
        auto& after = r.AddBand(BandKind::Summary, "After");
        after.SetHeight(12);
        AddLabel(after, "End", "fim", 0);
        const std::string pdf = dir.file(stretch ? "stretch.pdf" : "clip.pdf");
        ExportPdf(r, pdf);
        const std::string text = PdfText(pdf);
        // One comparison serves both runs: the third line must be found when the memo stretches
        // and must be missing when its 12 points hold just the first line.
        EXPECT_EQ(text.find("terceira linha") != std::string::npos, stretch) << text;
        EXPECT_NE(text.find("primeira linha"), std::string::npos);
        if (stretch) {
            EXPECT_LT(text.find("terceira linha"), text.find("fim"));
        }
    }
}

// Texts too long for their boxes, each aligned its own way, beside a short one: the page holds
// only the whole characters inside each box (what the page shows), never a text that runs
// under its neighbour's; a text that fits is whole.
TEST(Layout, ATextIsClippedToItsWidth) {
    support::TempDir dir;
    Report r;
    // Without margins the word positions read from the PDF can be compared directly with the x
    // values of the boxes.
    r.Page().SetMargins(0);
    Band& band = r.AddBand(BandKind::PageHeader, "Header");
    band.SetHeight(20);
    struct Box {
        const char* text;
        HAlign align;
        double x;
    };
    // Each long text has a short neighbour 2 points to the right of its 60-point box, for example
    // 0 to 60 and then 62. A text that overran its box would reach the neighbour at once.
    const Box boxes[] = {
        {"Fornecedor de nome muito comprido Ltda", HAlign::Left, 0}, {"ANA", HAlign::Left, 62},
        {"Comprador de nome muito comprido", HAlign::Right, 140},    {"ANA", HAlign::Left, 202},
        {"Situação muito comprida do meio", HAlign::Center, 280},    {"ANA", HAlign::Left, 342}};
    constexpr double kWidth = 60;
    for (const Box& box : boxes) {
        Label& label =
            AddLabel(band, "T" + std::to_string(static_cast<int>(box.x)), box.text, box.x);
        label.SetWidth(kWidth);
        label.SetAlignment(box.align);
    }
    const std::string pdf = dir.file("clip.pdf");
    ExportPdf(r, pdf);

    std::vector<std::string> words;
    for (const report_test::PdfWord& word : report_test::PdfWords(pdf)) {
        words.push_back(word.text);
        // A word has to lie wholly within one box, with a point of tolerance on either side for
        // rounding. One that starts in a box and ends in the next matches neither and fails.
        const bool inside = std::any_of(std::begin(boxes), std::end(boxes), [&](const Box& b) {
            return word.left >= b.x - 1 && word.right <= b.x + kWidth + 1;
        });
        EXPECT_TRUE(inside) << word.text << " " << word.left << "-" << word.right;
    }
    EXPECT_EQ(std::count(words.begin(), words.end(), "ANA"), 3) << ::testing::PrintToString(words);
    EXPECT_EQ(words.front(), "Fornecedor") << "the start of a text on the left";
    EXPECT_NE(std::find(words.begin(), words.end(), "comprido"), words.end())
        << "the end of a text on the right " << ::testing::PrintToString(words);
    EXPECT_NE(std::find(words.begin(), words.end(), "muito"), words.end())
        << "the middle of a centred one " << ::testing::PrintToString(words);
}

// Rows of a 40-point band: a memo at y 10 that needs three lines, a rule at y 24 and a text
// at y 26 below it (partly under the memo), a text beside it.
TEST(Layout, ElementsBelowAStretchingMemoMoveDownAndTheBandKeepsItsRoomBelow) {
    support::TempDir dir;
    MemoryRowSource rows({"OBS"});
    for (int i = 0; i < 2; ++i) {
        rows.AddRow({std::string("primeira linha\nsegunda linha\nterceira linha")});
    }
    Report r;
    r.Detail().SetSource(&rows);
    r.Detail().SetHeight(40);
    auto& memo = r.Detail().Add<Memo>("Obs");
    memo.SetField("OBS");
    memo.SetBounds(0, 10, 200, 12);
    memo.SetStretch(true);
    auto& rule = r.Detail().Add<Line>("Rule");
    rule.SetBounds(0, 24, 500, 0);
    auto& after = AddLabel(r.Detail(), "After", "Depois", 150);
    after.SetTop(26);
    auto& beside = AddLabel(r.Detail(), "Beside", "Ao lado", 300);
    beside.SetTop(10);

    const std::string pdf = dir.file("shift.pdf");
    ExportPdf(r, pdf);
    const std::string text = PdfText(pdf);
    EXPECT_NE(report_test::LineWith(text, "primeira linha").find("Ao lado"), std::string::npos)
        << "a text beside the memo stays on its first line\n"
        << text;
    EXPECT_LT(text.find("terceira linha"), text.find("Depois")) << text;

    // One pixel per point: the rule sits below the memo's last line, and the band grew by as
    // much as the rule moved, so the next row's memo starts 40 points plus that below the
    // first row's.
    const Picture page = PreparedReport(r).PageImage(0, At72Dpi());
    const int left = static_cast<int>(Mm(6.35));
    const int top = static_cast<int>(Mm(6.35));
    // Goes down row by row and returns the topmost y with a dark pixel between x0 and x1, x1
    // excluded, or -1 when there is none down to the end of the page.
    auto firstDark = [&](int x0, int x1, int from) {
        for (int y = from; y < page.Height(); ++y) {
            for (int x = x0; x < x1; ++x) {
                if (page.IsDark(x, y)) {
                    return y;
                }
            }
        }
        return -1;
    };
    // The search runs through the whole range and keeps overwriting the result, so the lowest dark
    // row is left at the end. The row at "to" is excluded, which keeps the rule itself out when
    // its y is passed.
    auto lastDarkBefore = [&](int x0, int x1, int from, int to) {
        int last = -1;
        for (int y = from; y < to; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (page.IsDark(x, y)) {
                    last = y;
                }
            }
        }
        return last;
    };
    // This strip lies to the right of the memo and of the short label texts, so the first dark
    // pixel found in it belongs to the rule. The strip from 0 to 100 used below holds the memo's
    // text and the rule, but neither label.
    const int ruleY = firstDark(left + 420, left + 480, top);
    ASSERT_GT(ruleY, top + 24 + 12) << "the rule moved by at least one line";
    const int memoBottom = lastDarkBefore(left, left + 100, top, ruleY);
    EXPECT_LE(ruleY - memoBottom, 6) << "the rule follows the memo's last line";
    const int firstRow = firstDark(left, left + 100, top);
    // Starting 2 pixels below the rule steps over its thickness, since the rule crosses this strip
    // too and would otherwise be taken for the next row's text.
    const int nextRow = firstDark(left, left + 100, ruleY + 2);
    const int moved = ruleY - (top + 24);
    // If the rule moved from 24 to 48 points below the band's top, for instance, the next memo
    // must start 40 + 24 = 64 points below the first. A band that only grew to enclose its
    // elements would come out shorter.
    EXPECT_NEAR(nextRow - firstRow, 40 + moved, 1) << "the band kept its room below the rule";
}

TEST(Layout, PrintsTheFixedMomentWithItsFormat) {
    support::TempDir dir;
    Listing listing(1);
    // A fixed moment takes the place of the clock, which keeps the printed text the same on every
    // run. The 3 seconds do not show, because the default format ends at the minutes.
    listing.report.SetPrintMoment(rtl::EncodeDate(2026, 12, 16) + rtl::EncodeTime(17, 37, 3, 0));
    Band& footer = *listing.report.Bands(BandKind::PageFooter).front();
    AddLabel(footer, "Issued", "Emissão:", 0);
    auto& when = footer.Add<SystemValue>("When");
    when.SetKind(SystemKind::DateTime);
    when.SetBounds(60, 2, 150, 12);
    const std::string pdf = dir.file("moment.pdf");
    ExportPdf(listing.report, pdf);
    EXPECT_TRUE(std::regex_search(PdfText(pdf), std::regex("Emissão: +16/12/2026 17:37")))
        << PdfText(pdf);
}

// Sub-details read a source that depends on the detail row: the detail's hook refills it.
TEST(Layout, SubDetailPrintsTheRowsOfTheCurrentDetailRow) {
    support::TempDir dir;
    MemoryRowSource items({"ITEM"});
    items.AddRow({"A"});
    items.AddRow({"B"});
    MemoryRowSource requests({"REQ"});
    Report r;
    r.Detail().SetSource(&items);
    r.Detail().SetHeight(14);
    AddField(r.Detail(), "ITEM", 0);
    r.Detail().BeforePrint = [&](Band& band, bool&) {
        // Emptying the source first keeps the previous item's requests from printing under this
        // one, and it lets the hook run again for the same row without doubling them. The
        // sub-detail reads the source only after this hook has filled it.
        requests.Clear();
        const std::string item = band.Row()->Value("ITEM").ToString();
        for (int i = 1; i <= (item == "A" ? 2 : 1); ++i) {
            requests.AddRow({"Solicitação " + item + std::to_string(i)});
        }
    };
    DataBand& sub = r.Detail().AddSubDetail("Requests");
    sub.SetSource(&requests);
    sub.SetHeight(14);
    AddField(sub, "REQ", 40, 200);
    sub.Header().SetHeight(14);
    AddLabel(sub.Header(), "Head", "Solicitações:", 40);
    const std::string pdf = dir.file("sub.pdf");
    ExportPdf(r, pdf);
    std::string text = std::regex_replace(PdfText(pdf), std::regex(" +"), " ");
    EXPECT_NE(text.find("A\n Solicitações:\n Solicitação A1\n Solicitação A2\nB\n"
                        " Solicitações:\n Solicitação B1\n"),
              std::string::npos)
        << text;
}

TEST(Layout, LandscapeSwitchedAtRunTimeWidensThePage) {
    support::TempDir dir;
    Listing listing(1);
    auto& wide = listing.report.Detail().Add<Label>("Far");
    wide.SetText("coluna distante");
    // The label starts at 650 points. A portrait A4 page is about 595 wide, so the text can appear
    // only if the page was turned before the layout began.
    wide.SetBounds(650, 2, 120, 12);
    listing.report.BeforePrint = [](Report& r) { r.Page().SetOrientation(Orientation::Landscape); };
    const std::string pdf = dir.file("landscape.pdf");
    ExportPdf(listing.report, pdf);
    EXPECT_EQ(report_test::PdfPageSize(pdf), "842 x 595");
    EXPECT_NE(PdfText(pdf).find("coluna distante"), std::string::npos);
}

TEST(Layout, ElementsCreatedAtRunTimeFromColumns) {
    support::TempDir dir;
    Listing listing(2);
    const std::vector<std::pair<std::string, std::string>> columns = {{"N", "Número"},
                                                                      {"NOME", "Nome"}};
    Band& heads = listing.report.AddBand(BandKind::ColumnHeader, "Heads");
    heads.SetHeight(14);
    // The old field has to go before the loop adds a new one under the same name; otherwise the
    // detail band would hold two elements called "NOME" and print the name twice.
    listing.report.Detail().Remove("NOME");
    double x = 1;
    for (const auto& [field, caption] : columns) {
        AddLabel(heads, "L" + field, caption, x).Font().bold = true;
        AddField(listing.report.Detail(), field, x, 100);
        // Each field is 100 points wide and the step is 110, so neighbouring columns keep a gap of
        // 10. Heading and field share the same x, which lines them up.
        x += 110;
    }
    const std::string pdf = dir.file("columns.pdf");
    ExportPdf(listing.report, pdf);
    const std::string text = std::regex_replace(PdfText(pdf), std::regex(" +"), " ");
    EXPECT_NE(text.find("Número Nome\n1 Linha 1\n2 Linha 2\n"), std::string::npos) << text;
}

}  // namespace
