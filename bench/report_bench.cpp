// A 1,000-page listing (10 columns, 50 rows a page) written to PDF by the report engine, against
// the same texts drawn directly with QPainter into a QPdfWriter. The "peak_rss_mb" counter shows
// that memory stays flat: the engine keeps only the page being laid out.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <filesystem>

#include "report/fonts.h"
#include "report/pdf_device.h"
#include "report/report.h"

namespace {

constexpr int kColumns = 10;
constexpr int kRowsPerPage = 50;
constexpr double kRowHeight = 15;
constexpr double kColumnWidth = 55;

std::string OutputPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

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

void EngineListing(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    report::MemoryRowSource rows = Rows(pages);
    report::Report listing;
    listing.SetTitle("Listagem");
    listing.Page().SetMargins(report::Mm(6.35));
    report::Band& header = listing.AddBand(report::BandKind::PageHeader, "Header");
    header.SetHeight(14);
    report::Band& footer = listing.AddBand(report::BandKind::PageFooter, "Footer");
    footer.SetHeight(14);
    auto& page = footer.Add<report::SystemValue>("Page");
    page.SetKind(report::SystemKind::PageNumber);
    page.SetBounds(0, 0, 100, 12);
    report::DataBand& detail = listing.Detail();
    detail.SetSource(&rows);
    detail.SetHeight(kRowHeight);
    for (int c = 0; c < kColumns; ++c) {
        auto& text = detail.Add<report::DataText>("C" + std::to_string(c));
        text.SetField("C" + std::to_string(c));
        text.SetBounds(c * kColumnWidth, 1, kColumnWidth - 2, 12);
    }
    const std::string path = OutputPath("report_bench_engine.pdf");
    for (auto _ : state) {
        report::ExportPdf(listing, path);
    }
    state.counters["peak_rss_mb"] = PeakRssMb();
    std::filesystem::remove(path);
}

void DirectPainter(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const std::string path = OutputPath("report_bench_direct.pdf");
    QFont font(QString::fromStdString(report::MappedFontFamily("Arial")));
    font.setPointSizeF(8);
    for (auto _ : state) {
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
                                     QString::fromStdString(Cell(row, c)));
                }
            }
            painter.drawText(QRectF(18 * scale, 810 * scale, 100 * scale, 12 * scale), 0,
                             QString::number(p + 1));
        }
    }
    state.counters["peak_rss_mb"] = PeakRssMb();
    std::filesystem::remove(path);
}

BENCHMARK(DirectPainter)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(EngineListing)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
