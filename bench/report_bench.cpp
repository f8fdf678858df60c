// A listing (10 columns, 50 rows a page) written to PDF by the report engine, offscreen.
// Anchor: the same texts drawn directly with QPainter into a QPdfWriter with one font set
// once; its texts are made before its passes, as the engine's rows are. The note "peak MB" is the
// most memory the export itself held resident above what the process held before it (the kernel's
// high-water mark is reset first), so it shows that memory stays flat from 100 to 1,000 pages: the
// engine keeps only the page being laid out, and the rows it prints were read in beforehand.
#include <malloc.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "paired.h"
#include "report/fonts.h"
#include "report/pdf_device.h"
#include "report/report.h"

namespace {

constexpr int kColumns = 10;
constexpr int kRowsPerPage = 50;
constexpr double kRowHeight = 15;
constexpr double kColumnWidth = 55;

// A line "VmHWM:   123456 kB" of the process's status, in kB.
double StatusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, key.size() + 1, key + ":") == 0) {
            return std::stod(line.substr(key.size() + 1));
        }
    }
    throw std::runtime_error("/proc/self/status has no " + key);
}

// The resident memory that work adds at its peak, from the moment this is made.
class PeakGrowth {
  public:
    PeakGrowth() {
        malloc_trim(0);  // memory freed before must not hide what the work takes
        std::ofstream("/proc/self/clear_refs") << "5";  // the high-water mark starts again here
        startKb_ = StatusKb("VmRSS");
    }
    double Mb() const { return (StatusKb("VmHWM") - startKb_) / 1024.0; }

  private:
    double startKb_;
};

std::string Cell(int row, int column) {
    return "R" + std::to_string(row) + "C" + std::to_string(column);
}

report::MemoryRowSource Rows(int pages) {
    std::vector<std::string> names;
    for (int c = 0; c < kColumns; ++c) {
        names.push_back("C" + std::to_string(c));
    }
    report::MemoryRowSource rows(names);
    for (int r = 0; r < pages * kRowsPerPage; ++r) {
        std::vector<data::Variant> values;
        for (int c = 0; c < kColumns; ++c) {
            values.emplace_back(Cell(r, c));
        }
        rows.AddRow(std::move(values));
    }
    return rows;
}

bench::Side EngineListing(int pages) {
    return {[pages] {
        auto rows = std::make_shared<report::MemoryRowSource>(Rows(pages));
        auto listing = std::make_shared<report::Report>();
        listing->SetTitle("Listagem");
        listing->Page().SetMargins(report::Mm(6.35));
        report::Band& header = listing->AddBand(report::BandKind::PageHeader, "Header");
        header.SetHeight(14);
        report::Band& footer = listing->AddBand(report::BandKind::PageFooter, "Footer");
        footer.SetHeight(14);
        auto& page = footer.Add<report::SystemValue>("Page");
        page.SetKind(report::SystemKind::PageNumber);
        page.SetBounds(0, 0, 100, 12);
        report::DataBand& detail = listing->Detail();
        detail.SetSource(rows.get());
        detail.SetHeight(kRowHeight);
        for (int c = 0; c < kColumns; ++c) {
            auto& text = detail.Add<report::DataText>("C" + std::to_string(c));
            text.SetField("C" + std::to_string(c));
            text.SetBounds(c * kColumnWidth, 1, kColumnWidth - 2, 12);
        }
        const std::string path = bench::PrivateFile("engine.pdf");
        return bench::Work{[rows, listing, path] {
            PeakGrowth peak;
            report::ExportPdf(*listing, path);
            bench::Note("peak MB", peak.Mb());
        }};
    }};
}

// The anchor's texts, made before its passes as the engine's rows are: the pass draws only.
std::vector<QString> CellTexts(int pages) {
    std::vector<QString> texts;
    texts.reserve(static_cast<std::size_t>(pages) * kRowsPerPage * kColumns);
    for (int r = 0; r < pages * kRowsPerPage; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            texts.push_back(QString::fromStdString(Cell(r, c)));
        }
    }
    return texts;
}

bench::Side DirectPainter(int pages) {
    return {[pages] {
        const std::string path = bench::PrivateFile("direct.pdf");
        QFont font(QString::fromStdString(report::MappedFontFamily("Arial")));
        font.setPointSizeF(8);
        auto texts = std::make_shared<const std::vector<QString>>(CellTexts(pages));
        return bench::Work{[=] {
            PeakGrowth peak;
            QPdfWriter writer(QString::fromStdString(path));
            writer.setResolution(720);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            painter.setFont(font);
            const double scale = 10;  // 720 dpi
            int row = 0;
            for (int p = 0; p < pages; ++p) {
                if (p > 0) {
                    writer.newPage();
                }
                for (int r = 0; r < kRowsPerPage; ++r, ++row) {
                    const double y = (18 + 14 + r * kRowHeight + 1) * scale;
                    for (int c = 0; c < kColumns; ++c) {
                        painter.drawText(QRectF((18 + c * kColumnWidth) * scale, y,
                                                (kColumnWidth - 2) * scale, 12 * scale),
                                         Qt::AlignLeft | Qt::AlignTop,
                                         (*texts)[static_cast<std::size_t>(row) * kColumns + c]);
                    }
                }
                painter.drawText(QRectF(18 * scale, 810 * scale, 100 * scale, 12 * scale), 0,
                                 QString::number(p + 1));
            }
            painter.end();
            bench::Note("peak MB", peak.Mb());
        }};
    }};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::Run(
        argc, argv,
        {{"100-page listing to PDF", DirectPainter(100), EngineListing(100), 100},
         {"1,000-page listing to PDF", DirectPainter(1000), EngineListing(1000), 1000, 1.0}});
}
