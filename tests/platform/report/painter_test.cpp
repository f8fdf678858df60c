// The painter gives the device a font and a pen only when they change: texts that follow a
// line, or a text of another colour or font, must still come out in their own.
#include <gtest/gtest.h>

#include <QImage>

#include "readback.h"
#include "report/pdf_device.h"
#include "report/prepared_report.h"
#include "report/report.h"
#include "support/temp_dir.h"

namespace {

using namespace report;

constexpr Rgb kRed = 0xD00000;
constexpr Rgb kBlue = 0x0000D0;

// A header band of texts and a line side by side, 100 points apart, each 90 wide.
struct Strip {
    Report report;
    Band& header = report.AddBand(BandKind::PageHeader, "Header");
    Strip() {
        report.Page().SetMargins(0);
        header.SetHeight(40);
    }
    void AddText(const std::string& text, Rgb color, bool bold) {
        auto& label = header.Add<Label>("T" + std::to_string(next_));
        label.SetText(text);
        label.SetColor(color);
        label.Font().size = 24;
        label.Font().bold = bold;
        label.SetBounds(next_++ * 100.0, 0, 90, 36);
    }
    void AddLine(Rgb color) {
        auto& line = header.Add<Line>("L" + std::to_string(next_));
        line.SetColor(color);
        line.SetPenWidth(6);
        line.SetBounds(next_++ * 100.0, 18, 90, 6);
    }
    int next_ = 0;
};

// How many pixels of the 100-point slot are of the colour (each channel within 80 of it).
int PixelsOf(const QImage& image, int slot, Rgb color) {
    const QColor wanted(static_cast<QRgb>(color));
    int count = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = slot * 100; x < slot * 100 + 90; ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - wanted.red()) < 80 &&
                     std::abs(c.green() - wanted.green()) < 80 &&
                     std::abs(c.blue() - wanted.blue()) < 80;
        }
    }
    return count;
}

TEST(Painter, TextsAfterALineOrAnotherTextKeepTheirOwnColourAndFont) {
    Strip strip;
    strip.AddText("AA", kRed, false);
    strip.AddLine(kBlue);
    strip.AddText("BB", kRed, false);
    strip.AddText("CC", kBlue, true);
    strip.AddText("DD", kRed, false);
    PreparedReport prepared(strip.report);
    ImageOptions options;
    options.dpi = 72;  // one pixel per point
    QImage image;
    ASSERT_TRUE(
        image.loadFromData(QByteArray::fromStdString(prepared.PageImage(0, options).ToPng())));
    const struct {
        int slot;
        Rgb shown;
        Rgb absent;
    } expected[] = {
        {0, kRed, kBlue}, {1, kBlue, kRed}, {2, kRed, kBlue}, {3, kBlue, kRed}, {4, kRed, kBlue}};
    for (const auto& s : expected) {
        EXPECT_GT(PixelsOf(image, s.slot, s.shown), 20) << "slot " << s.slot;
        EXPECT_EQ(PixelsOf(image, s.slot, s.absent), 0) << "slot " << s.slot;
    }
    support::TempDir dir;
    const std::string pdf = dir.file("strip.pdf");
    ExportPdf(strip.report, pdf);
    const std::string fonts = report_test::PdfFonts(pdf);
    EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("LiberationSans "), std::string::npos) << fonts;
}

}  // namespace
