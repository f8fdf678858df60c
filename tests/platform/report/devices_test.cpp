// Devices read back: fonts in the PDF, page images, bar and QR codes, the spreadsheet's cells
// and printing to a PDF-backed printer.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "readback.h"
#include "report/fonts.h"
#include "report/pdf_device.h"
#include "report/prepared_report.h"
#include "report/printer_device.h"
#include "report/report.h"
#include "report/report_error.h"
#include "report/spreadsheet_device.h"
#include "rtl/datetime.h"
#include "support/process_locale.h"
#include "support/temp_dir.h"

namespace {

using namespace report;

// Builds small reports in memory, sends them to a PDF, a page image, a spreadsheet or a printer's
// output file, and examines the result with readback helpers, so the checks concern what the
// output holds. Unit conversion and font mapping come first, as plain tables of cases, since the
// layouts rely on both. Each test makes its own report or rows and, where it writes, its own
// temporary folder, so the tests can run in any order. Failures of a device are expected as
// EReportError.
TEST(Units, ConvertToPoints) {
    struct Case {
        const char* name;
        double value;
        Unit unit;
        double points;
    } cases[] = {
        {"slip band width in screen units", 718, Unit::ScreenUnits, 538.5},
        {"report margin in millimetres", 6.35, Unit::Millimetres, 18},
        {"detail height in inches", 0.3125, Unit::Inches, 22.5},
        {"points stay points", 12, Unit::Points, 12},
    };
    // Both directions are checked with the same pair. A screen unit is 1/96 inch, so 718 x 72 / 96
    // = 538.5 points, and 6.35 mm is a quarter of an inch, hence 18 points.
    for (const Case& c : cases) {
        EXPECT_NEAR(ToPoints(c.value, c.unit), c.points, 1e-9) << c.name;
        EXPECT_NEAR(FromPoints(c.points, c.unit), c.value, 1e-9) << c.name;
    }
}

TEST(Fonts, LayoutNamesMapToLiberation) {
    struct Case {
        const char* layoutName;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},         {"arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},   {"Comic Sans MS", "Liberation Sans"},
    };
    // The lower-case arial shows that case does not matter, and Comic Sans MS shows the sans-serif
    // family taken for a name without a counterpart of its own.
    for (const Case& c : cases) {
        EXPECT_EQ(MappedFontFamily(c.layoutName), c.family) << c.layoutName;
    }
}

TEST(PdfDevice, EmbedsTheMappedFontsAndKeepsAccents) {
    support::TempDir dir;
    Report r;
    Band& title = r.AddBand(BandKind::Title, "Title");
    title.SetHeight(40);
    const std::pair<const char*, const char*> fonts[] = {
        {"Arial", "Relação Inconsistências Contabilização"},
        {"Times New Roman", "Ordem de Compra Nº"},
        {"Courier New", "Solicitação"}};
    double y = 0;
    for (const auto& [family, text] : fonts) {
        auto& label = title.Add<Label>(family);
        label.SetText(text);
        label.Font().family = family;
        label.SetBounds(0, y, 400, 12);
        // Labels 12 high at steps of 13 do not overlap, and the third ends at 26 + 12 = 38, inside
        // the band's 40.
        y += 13;
    }
    const std::string pdf = dir.file("fonts.pdf");
    ExportPdf(r, pdf);
    const std::string table = report_test::PdfFonts(pdf);
    for (const char* font : {"LiberationSans", "LiberationSerif", "LiberationMono"}) {
        const std::string line = report_test::LineWith(table, font);
        ASSERT_FALSE(line.empty()) << table;
        // The pattern ties the yes to the column right after the encoding, so a yes in a later
        // column of the font table cannot pass for an embedded font.
        EXPECT_TRUE(std::regex_search(line, std::regex("Identity-H +yes ")))
            << "embedded: " << line;
    }
    const std::string text = report_test::PdfText(pdf);
    for (const auto& [family, expected] : fonts) {
        EXPECT_NE(text.find(expected), std::string::npos) << text;
    }
}

TEST(PdfDevice, UnwritablePathRaises) {
    Report r;
    // The report is empty but valid, so the missing folder is what raises.
    EXPECT_THROW(ExportPdf(r, "/nonexistent-folder/x.pdf"), EReportError);
}

// A report of two A4 pages and one of an A5 landscape page in one file: three pages in their
// order, each on its own report's sheet, under the first report's title.
TEST(PdfDevice, DocumentPutsReportsOneAfterAnother) {
    support::TempDir dir;
    Report first;
    first.SetTitle("Lote de boletos");
    Band& pages = first.AddBand(BandKind::Title, "Pages");
    pages.SetHeight(20);
    first.Detail().SetHeight(Mm(200));
    auto& one = pages.Add<Label>("One");
    one.SetText("primeira folha");
    one.SetBounds(0, 0, 200, 12);
    Band& next = first.AddBand(BandKind::Summary, "Next");
    // Detail and summary take 200 mm each, and 400 mm exceeds the 297 mm of an A4 sheet, so the
    // summary has to open the second page.
    next.SetHeight(Mm(200));
    auto& two = next.Add<Label>("Two");
    two.SetText("segunda folha");
    two.SetBounds(0, 0, 200, 12);
    Report second;
    second.SetTitle("Outro");
    second.Page().SetPaper(PaperSize::A5);
    second.Page().SetOrientation(Orientation::Landscape);
    Band& only = second.AddBand(BandKind::Title, "Only");
    only.SetHeight(20);
    auto& three = only.Add<Label>("Three");
    three.SetText("terceira folha");
    three.SetBounds(0, 0, 200, 12);

    const std::string pdf = dir.file("lote.pdf");
    PdfDocument document(pdf);
    document.Add(first);
    document.Add(second);
    // The file is complete after this call, so it comes before the first readback.
    document.Finish();
    ASSERT_EQ(report_test::PdfPageCount(pdf), 3);
    const char* texts[] = {"primeira folha", "segunda folha", "terceira folha"};
    for (int page = 1; page <= 3; ++page) {
        EXPECT_NE(report_test::PdfPageText(pdf, page).find(texts[page - 1]), std::string::npos)
            << "page " << page;
    }
    // With a page range pdfinfo prints one size line for each page; without it there would be a
    // single size and the A5 sheet could not be told apart.
    const std::string info = report_test::Run("pdfinfo -f 1 -l 3 '" + pdf + "'");
    EXPECT_NE(report_test::LineWith(info, "Page    1 size").find("595 x 842 pts (A4)"),
              std::string::npos)
        << info;
    // A5 upright is 420 x 595 points, so the wider side coming first proves the orientation as
    // well as the paper.
    EXPECT_NE(report_test::LineWith(info, "Page    3 size").find("595 x 420 pts (A5)"),
              std::string::npos)
        << info;
    EXPECT_NE(report_test::LineWith(info, "Title:").find("Lote de boletos"), std::string::npos)
        << info;
}

// Encodes a plain picture in memory so the tests need no image file. The returned string holds
// binary data with NUL bytes, so its length must travel with it.
std::string PngBytes(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Sets the resolution and leaves the other options at their defaults, so a call fits inside one
// expression.
ImageOptions Dpi(double dpi) {
    ImageOptions options;
    options.dpi = dpi;
    return options;
}

// A logo from a blob, in its box: stretched fills the box, proportional keeps its shape.
TEST(PageImages, BlobPicturesFitTheirBoxes) {
    Report r;
    // Without margins the band's coordinates are the page's, and at 72 dpi a pixel is a point, so
    // the pixel positions tested below can be read straight from the bounds.
    r.Page().SetMargins(0);
    Band& title = r.AddBand(BandKind::Title, "Title");
    title.SetHeight(100);
    auto& stretched = title.Add<Image>("Stretched");
    stretched.LoadFromBlob(PngBytes(10, 40, Qt::black));
    stretched.SetBounds(0, 0, 100, 100);
    auto& proportional = title.Add<Image>("Proportional");
    proportional.LoadFromBlob(PngBytes(10, 40, Qt::black));
    proportional.SetFit(ImageFit::Proportional);
    // The 10 x 40 picture is scaled by 100 / 40 = 2.5 to 25 x 100 and centred in the box from 200
    // to 300. It covers about 237 to 262, so x = 250 is dark and x = 210 is not.
    proportional.SetBounds(200, 0, 100, 100);
    const Picture page = PreparedReport(r).PageImage(0, Dpi(72));
    EXPECT_EQ(page.Width(), 595);
    EXPECT_TRUE(page.IsDark(5, 50));
    EXPECT_TRUE(page.IsDark(95, 95));
    EXPECT_TRUE(page.IsDark(250, 50)) << "centre of the proportional picture";
    EXPECT_FALSE(page.IsDark(210, 50)) << "a 1:4 picture is 25 points wide in a 100 box";
    EXPECT_THROW(Picture::FromBytes("not a picture"), EReportError);
}

TEST(PageImages, ResolutionMonochromeAndCrop) {
    Report r;
    r.Page().SetMargins(0);
    Band& title = r.AddBand(BandKind::Title, "Title");
    title.SetHeight(72);
    auto& box = title.Add<Shape>("Grey");
    box.SetBounds(72, 0, 72, 72);
    box.SetTransparent(false);
    // All three colour bytes are equal, so the grey is the same whichever order the bytes are read
    // in.
    box.SetBackColor(0x404040);
    PreparedReport prepared(r);

    const Picture at300 = prepared.PageImage(0, Dpi(300));
    // A4 is 210 x 297 mm: 210 / 25.4 x 300 gives 2480.3 and 297 / 25.4 x 300 gives 3507.9, rounded
    // to whole pixels.
    EXPECT_EQ(at300.Width(), 2480);
    EXPECT_EQ(at300.Height(), 3508);

    ImageOptions cropped = Dpi(100);
    // The crop is in points and matches the grey box exactly: 72 points are one inch, so at 100
    // dpi the result is 100 x 100 pixels, and its centre is dark only if the crop began at the
    // box.
    cropped.crop = Rect{72, 0, 72, 72};
    cropped.monochrome = true;
    const Picture part = prepared.PageImage(0, cropped);
    EXPECT_EQ(part.Width(), 100);
    EXPECT_EQ(part.Height(), 100);
    EXPECT_TRUE(part.IsDark(50, 50));
    // This crop counts in pixels of the picture, not in points: 20 points would come to about 28
    // pixels at 100 dpi.
    const Picture rest = part.Cropped(10, 10, 20, 20);
    EXPECT_EQ(rest.Width(), 20);
    // Pages count from 0 and the report has one, so 1 is already past the end.
    EXPECT_THROW(prepared.PageImage(1), EReportError);
}

// Both codes must decode from a 300-dpi page image, as a bank's reader would read the print.
TEST(Codes, InterleavedTwoOfFiveAndQrDecodeFromA300DpiImage) {
    support::TempDir dir;
    const std::string digits = "23793381286000782713695000063305975520000012345";
    // Interleaved 2 of 5 encodes digits in pairs, so the length must be even. The full string has
    // 47 digits and would be refused; its first 44 make 22 pairs.
    const std::string slipDigits = digits.substr(0, 44);
    const std::string pix =
        "00020101021226870014br.gov.bcb.pix2565qrpix.example.com/qr/v2/cobv/"
        "9d36b84fc70b478fb95c12729b90ca255204000053039865802BR5905ZEVRA6009SAO PAULO"
        "62070503***6304ABCD";
    Report r;
    Band& title = r.AddBand(BandKind::Title, "Slip");
    title.SetHeight(Screen(400));
    auto& bars = title.Add<Barcode2of5>("imgCodigoBarras3");
    bars.SetDigits(slipDigits);
    // The width of 415 screen units is about 1297 pixels at 300 dpi. At a wide-to-narrow ratio of
    // 3, 44 digits need 4 + 22 x 18 + 5 = 405 narrow units, about 3 pixels each, so a much smaller
    // box or resolution could make the bars unreadable.
    bars.SetBounds(Screen(20), Screen(20), Screen(415), Screen(49));
    auto& qr = title.Add<QrCode>("ImgQRCode3");
    qr.SetText(pix);
    qr.SetBounds(Screen(100), Screen(120), Screen(123), Screen(123));
    const std::string png = dir.file("slip.png");
    PreparedReport(r).PageImage(0, Dpi(300)).SavePng(png);

    const std::string codes = report_test::DecodeCodes(png);
    // The prefix is the kind of code the decoder recognised, so each match proves the symbology
    // together with the content.
    EXPECT_NE(codes.find("I2/5:" + slipDigits), std::string::npos) << codes;
    EXPECT_NE(codes.find("QR-Code:" + pix), std::string::npos) << codes;
}

TEST(Codes, InterleavedTwoOfFiveRejectsWhatItCannotEncode) {
    // Receives the total width in narrow units from the call that succeeds; the refused cases
    // leave it unread.
    double units = 0;
    struct Case {
        const char* name;
        const char* digits;
        double ratio;
    } bad[] = {
        {"odd number of digits", "123", 3},
        {"a letter", "12A4", 3},
        {"empty", "", 3},
        {"ratio below 2", "1234", 1.5},
    };
    for (const Case& c : bad) {
        EXPECT_THROW(Barcode2of5::Bars(c.digits, c.ratio, units), EReportError) << c.name;
    }
    // Start (4 narrow), a pair of digits (2 x (3 narrow + 2 wide)), stop (wide + 2 narrow).
    const auto barsOf12 = Barcode2of5::Bars("12", 3, units);
    // For the pair 12 at ratio 3 this is 4 + 18 + 5 = 27 narrow units.
    EXPECT_EQ(units, 4 + 2 * (3 + 2 * 3) + 3 + 2);
    // The list holds the dark bars alone: two of the start, five that carry digit 1 and two of the
    // stop. Digit 2 lies in the spaces between the bars of digit 1, so it adds width but no entry.
    EXPECT_EQ(barsOf12.size(), 2u + 5u + 2u);
    EXPECT_EQ(barsOf12[2].second, 3) << "the first bar of digit 1 is wide";
}

TEST(Spreadsheet, DetailRowsBecomeTypedCells) {
    support::TempDir dir;
    MemoryRowSource rows({"ORDEM", "VALOR", "EMISSAO", "QTDE", "OBS"});
    // A scaled currency counts ten-thousandths, so 12345678 is 1234.5678. The four decimals matter
    // below, where the cell must keep more than its format displays.
    rows.AddRow({"2026/1", rtl::Currency::FromScaled(12345678),
                 data::Variant::FromDate(rtl::EncodeDate(2026, 12, 16)), 3, data::Variant::Null()});
    rows.AddRow({"2026/2", rtl::Currency(-5), data::Variant::FromDate(rtl::EncodeDate(2026, 1, 2)),
                 7, "<urgente> & cia"});
    Report r;
    r.SetTitle("Análise Ordens de Compra - Sintético");
    r.Detail().SetSource(&rows);
    Band& heads = r.AddBand(BandKind::ColumnHeader, "Heads");
    // The order here differs from the row source's, with EMISSAO before VALOR, so the sheet's
    // columns B and C show that cells follow the position on the page.
    const std::pair<const char*, const char*> columns[] = {{"ORDEM", "O. Compra"},
                                                           {"EMISSAO", "Dt. Emissão"},
                                                           {"VALOR", "Total"},
                                                           {"QTDE", "Qtde"},
                                                           {"OBS", "Observação"}};
    double x = 0;
    for (const auto& [field, caption] : columns) {
        auto& label = heads.Add<Label>(std::string("L") + field);
        label.SetText(caption);
        label.SetBounds(x, 0, 60, 12);
        auto& text = r.Detail().Add<DataText>(field);
        text.SetField(field);
        // Each field starts 2 to the right of its heading but ends at the same edge, x + 60. The
        // export must still put both in one column, or the cell addresses checked below would
        // shift.
        text.SetBounds(x + 2, 0, 58, 12);
        x += 70;
    }
    // The cast is valid because the loop above added the detail band's elements as DataText under
    // their field names.
    static_cast<DataText*>(r.Detail().Find("VALOR"))->SetDisplayFormat("#,0.00;-#,0.00");
    static_cast<DataText*>(r.Detail().Find("EMISSAO"))->SetDisplayFormat("dd/mm/yyyy");
    const std::string xlsx = dir.file("orders.xlsx");
    ExportSpreadsheet(r, xlsx);

    const std::string sheet = report_test::SheetXml(xlsx);
    const std::string strings = report_test::SharedStringsXml(xlsx);
    EXPECT_NE(strings.find("<t>O. Compra</t>"), std::string::npos) << strings;
    EXPECT_NE(strings.find("<t>Dt. Emissão</t>"), std::string::npos);
    EXPECT_NE(strings.find("&lt;urgente&gt; &amp; cia"), std::string::npos);
    // B2: the date as its serial; C2: the amount as a number; D2: an integer; E2 empty.
    EXPECT_TRUE(std::regex_search(sheet, std::regex("<c r=\"B2\" s=\"\\d+\"><v>46372</v></c>")))
        << sheet;
    // The value keeps all four decimals although the display format shows two; rounding is left to
    // the cell's style, the s attribute.
    EXPECT_TRUE(std::regex_search(sheet, std::regex("<c r=\"C2\" s=\"\\d+\"><v>1234.5678</v>")));
    EXPECT_NE(sheet.find("<c r=\"D2\"><v>3</v></c>"), std::string::npos);
    // A null value writes no cell at all, not an empty one.
    EXPECT_EQ(sheet.find("r=\"E2\""), std::string::npos);
    EXPECT_TRUE(std::regex_search(sheet, std::regex("<c r=\"A3\" t=\"s\">")));
    EXPECT_TRUE(std::regex_search(sheet, std::regex("<c r=\"C3\" s=\"\\d+\"><v>-5</v>")));
    const std::string workbook = report_test::Run("unzip -p '" + xlsx + "' xl/workbook.xml");
    // The cut counts characters, not bytes: the accented letter takes two bytes in UTF-8, so a cut
    // at 31 bytes would end in Sin instead of Sint.
    EXPECT_NE(workbook.find("name=\"Análise Ordens de Compra - Sint\""), std::string::npos)
        << "the title cut to the 31 characters a sheet name may have: " << workbook;
}

// A list's export: the title over the headings, each value in its kind, blanks left empty.
TEST(Spreadsheet, ATableGoesUnderItsTitleAsItStands) {
    support::TempDir dir;
    MemoryRowSource rows({"ORDEM", "EMISSAO", "TOTAL", "NOMES"});
    rows.AddRow({"2020/9101", data::Variant::FromDate(rtl::EncodeDate(2020, 3, 2)), 148.42, "   "});
    // The fraction 0.4375 is 10:30 in the morning. It makes this cell take the format with a time,
    // while the whole date in the row before it takes the plain date format.
    rows.AddRow({"2020/9102", data::Variant::FromDate(rtl::EncodeDate(2020, 3, 4) + 0.4375),
                 rtl::Currency::FromScaled(-12345), "ANA"});
    const std::string xlsx = dir.file("lista.xlsx");
    ExportSheet(rows,
                {.sheetName = "Plan1",
                 .title = "Consulta Ordem de Compra",
                 .columns = {{"ORDEM", "ORDEM"},
                             {"EMISSAO", "EMISSAO"},
                             {"TOTAL", "TOTAL"},
                             {"NOMES", "NOMES"}}},
                xlsx);

    const report_test::SheetReader sheet(xlsx);
    EXPECT_EQ(sheet.SheetName(), "Plan1");
    struct Expected {
        const char* cell;
        const char* kind;
        const char* value;
        const char* format;
    };
    // Row 1 is the title and row 2 the headings, so data begins at row 3. D3, the text of blanks,
    // is expected with empty kind, value and format, as a cell that was not written.
    for (const Expected& e : std::initializer_list<Expected>{
             {"A1", "s", "Consulta Ordem de Compra", "General"},
             {"A2", "s", "ORDEM", "General"},
             {"D2", "s", "NOMES", "General"},
             {"A3", "s", "2020/9101", "General"},
             {"B3", "n", "43892", "dd/mm/yyyy"},
             {"C3", "n", "148.42", "General"},
             {"D3", "", "", ""},
             {"B4", "n", "43894.4375", "dd/mm/yyyy hh:mm:ss"},
             {"C4", "n", "-1.2345", "General"},
             {"D4", "s", "ANA", "General"},
         }) {
        const report_test::SheetCell cell = sheet.Cell(e.cell);
        EXPECT_EQ(cell.kind, e.kind) << e.cell;
        EXPECT_EQ(cell.value, e.value) << e.cell;
        EXPECT_EQ(cell.format, e.format) << e.cell;
    }
    // One title, four headings, three cells in the first data row and four in the second make 12.
    EXPECT_EQ(sheet.CellCount(), 12u) << "the title alone on its row, the blank text left out";
}

// The process's locale (Qt's application takes it from the environment) writes decimals with a
// comma; a sheet's numbers keep their point, and the locale stays the process's.
TEST(Spreadsheet, NumbersKeepTheirPointUnderACommaLocale) {
    support::TempDir dir;
    MemoryRowSource rows({"VALOR"});
    rows.AddRow({1.5});
    const std::string xlsx = dir.file("virgula.xlsx");
    {
        const support::ProcessLocale turkish("tr_TR.UTF-8");
        ExportSheet(rows, {.sheetName = {}, .title = {}, .columns = {{"VALOR", "VALOR"}}}, xlsx);
        char text[8];
        // Formatting a number after the export also proves the premise of the test: if no comma
        // locale were in force, this would give 2.5 and the check on the sheet would show nothing.
        std::snprintf(text, sizeof text, "%.1f", 2.5);
        EXPECT_STREQ(text, "2,5") << "the comma locale is the process's again";
    }
    // With no title the headings move up to row 1, so the value is in A2.
    EXPECT_EQ(report_test::SheetReader(xlsx).Cell("A2").value, "1.5");
}

TEST(Printer, PrintsToAFileAndNamesTheJobAfterTheTitle) {
    support::TempDir dir;
    Report r;
    r.SetTitle("Relação Inconsistências Contabilização");
    Band& title = r.AddBand(BandKind::Title, "Title");
    title.SetHeight(20);
    auto& label = title.Add<Label>("Heading");
    label.SetText("Inconsistências");
    label.SetBounds(0, 0, 300, 12);
    PrintOptions options;
    options.outputFile = dir.file("printed.pdf");
    // The checks below read the output file, so a failed print stops the test here.
    ASSERT_TRUE(PrintReport(r, options));
    EXPECT_NE(report_test::PdfText(options.outputFile).find("Inconsistências"), std::string::npos);
    const std::string info = report_test::Run("pdfinfo '" + options.outputFile + "'");
    // The job's name is read back as the title of the PDF the printer wrote.
    EXPECT_NE(report_test::LineWith(info, "Title:").find(r.Title()), std::string::npos) << info;
}

TEST(Printer, AnUnknownPrinterNameRaises) {
    Report r;
    PrintOptions options;
    options.printerName = "no such printer 7f3a";
    EXPECT_THROW(PrintReport(r, options), EReportError);
}

}  // namespace
