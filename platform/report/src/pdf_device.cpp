// PDF output. 720 dpi makes a point ten device units, as the layout measures text; the writer
// embeds the subset of every font it draws with.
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

class PdfSink : public detail::PageSink {
  public:
    PdfSink(QPdfWriter& writer, const std::string& path) : writer_(writer), path_(path) {}
    ~PdfSink() override {
        if (painter_.isActive()) {
            painter_.end();
        }
    }

    void Start(const Report& report) override {
        writer_.setPageLayout(detail::SheetLayout(report.Page()));
    }

    void Page(detail::PageContent& page) override {
        if (!painter_.isActive()) {
            if (!painter_.begin(&writer_)) {
                throw EReportError("cannot write the PDF file '" + path_ + "'");
            }
        } else if (!writer_.newPage()) {
            throw EReportError("cannot add a page to the PDF file '" + path_ + "'");
        }
        detail::PaintPage(painter_, page);
    }

    void Finish() {
        if (painter_.isActive() && !painter_.end()) {
            throw EReportError("cannot finish the PDF file '" + path_ + "'");
        }
    }

  private:
    QPdfWriter& writer_;
    std::string path_;
    QPainter painter_;
};

}  // namespace

void ExportPdf(Report& report, const std::string& path) {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(kPdfResolution);
    writer.setTitle(QString::fromStdString(report.Title()));
    writer.setCreator(QStringLiteral("ZEVRA report engine"));
    PdfSink sink(writer, path);
    detail::LayoutReport(report, sink);
    sink.Finish();
}

}  // namespace report
