// PDF output. 720 dpi makes a point ten device units, as the layout measures text; the writer
// embeds the subset of every font it draws with. Each report gives the pages it adds its own
// sheet, so reports of other sizes can share a document.
#include "report/pdf_device.h"

#include <QPdfWriter>

#include "layout.h"
#include "page_layout.h"
#include "painter.h"
#include "report/report.h"
#include "report/report_error.h"

namespace report {

namespace {

constexpr int kPdfResolution = 720;

}  // namespace

struct PdfDocument::Writer : detail::PageSink {
    explicit Writer(const std::string& file) : path(file), writer(QString::fromStdString(file)) {
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("ZEVRA report engine"));
    }
    ~Writer() override {
        if (painter.isActive()) {
            painter.end();
        }
    }

    void Start(const Report& report) override {
        if (!painter.isActive()) {
            writer.setTitle(QString::fromStdString(report.Title()));
        }
        writer.setPageLayout(detail::SheetLayout(report.Page()));
    }

    void Page(detail::PageContent& page) override {
        if (!painter.isActive()) {
            if (!painter.begin(&writer)) {
                throw EReportError("cannot write the PDF file '" + path + "'");
            }
        } else if (!writer.newPage()) {
            throw EReportError("cannot add a page to the PDF file '" + path + "'");
        }
        detail::PaintPage(painter, page);
    }

    std::string path;
    QPdfWriter writer;
    QPainter painter;
};

PdfDocument::PdfDocument(const std::string& path) : writer_(std::make_unique<Writer>(path)) {}

PdfDocument::~PdfDocument() = default;

void PdfDocument::Add(Report& report) {
    detail::LayoutReport(report, *writer_);
}

void PdfDocument::Finish() {
    if (writer_->painter.isActive() && !writer_->painter.end()) {
        throw EReportError("cannot finish the PDF file '" + writer_->path + "'");
    }
}

void ExportPdf(Report& report, const std::string& path) {
    PdfDocument document(path);
    document.Add(report);
    document.Finish();
}

}  // namespace report
