// Printing through the toolkit's print support. The printer gets the sheet layout without
// margins and full-page coordinates, so a page prints where the PDF puts it. A prepared report
// prints the pages it keeps, so printing from the preview runs no hook a second time.
#include "report/printer_device.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "gui_check.h"
#include "layout.h"
#include "page_layout.h"
#include "painter.h"
#include "prepared_pages.h"
#include "report/prepared_report.h"
#include "report/report.h"
#include "report/report_error.h"

namespace report {

namespace {

class PrinterSink : public detail::PageSink {
  public:
    explicit PrinterSink(QPrinter& printer) : printer_(printer) {}
    void Start(const Report& report) override {
        printer_.setPageLayout(detail::SheetLayout(report.Page()));
    }
    ~PrinterSink() override {
        if (painter_.isActive()) {
            painter_.end();
        }
    }
    void Page(detail::PageContent& page) override { Print(page); }
    void Print(const detail::PageContent& page) {
        if (!painter_.isActive()) {
            if (!painter_.begin(&printer_)) {
                throw EReportError("cannot start printing on '" +
                                   printer_.printerName().toStdString() + "'");
            }
        } else if (!printer_.newPage()) {
            throw EReportError("the printer refused a new page");
        }
        detail::PaintPage(painter_, page);
    }
    void Finish() {
        if (painter_.isActive() && !painter_.end()) {
            throw EReportError("the print job did not finish");
        }
    }

  private:
    QPrinter& printer_;
    QPainter painter_;
};

// Points the printer at the file, the named printer or the default one and asks the dialog
// when the options say so; false when the user cancelled it.
bool SetUpPrinter(QPrinter& printer, const PageSetup& setup, const std::string& title,
                  const PrintOptions& options) {
    detail::RequireGuiApplication();
    if (!options.outputFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(options.outputFile));
    } else if (!options.printerName.empty()) {
        const QPrinterInfo info =
            QPrinterInfo::printerInfo(QString::fromStdString(options.printerName));
        if (info.isNull()) {
            throw EReportError("there is no printer named '" + options.printerName + "'");
        }
        printer.setPrinterName(info.printerName());
    } else if (!options.showDialog && QPrinterInfo::defaultPrinter().isNull()) {
        throw EReportError("there is no printer to print '" + title + "' on");
    }
    printer.setDocName(QString::fromStdString(title));
    printer.setFullPage(true);
    printer.setPageLayout(detail::SheetLayout(setup));
    printer.setCopyCount(std::max(1, options.copies));
    if (options.showDialog) {
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(QString::fromStdString(title));
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool PrintReport(Report& report, const PrintOptions& options) {
    QPrinter printer(QPrinter::HighResolution);
    if (!SetUpPrinter(printer, report.Page(), report.Title(), options)) {
        return false;
    }
    PrinterSink sink(printer);
    detail::LayoutReport(report, sink);
    sink.Finish();
    return true;
}

bool PrintReport(const PreparedReport& prepared, const PrintOptions& options) {
    const detail::PreparedPages& pages = prepared.Pages();
    QPrinter printer(QPrinter::HighResolution);
    if (!SetUpPrinter(printer, pages.setup, pages.title, options)) {
        return false;
    }
    PrinterSink sink(printer);
    for (const detail::PageContent& page : pages.pages) {
        sink.Print(page);
    }
    sink.Finish();
    return true;
}

std::vector<std::string> AvailablePrinters() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        names.push_back(name.toStdString());
    }
    return names;
}

std::string DefaultPrinter() {
    return QPrinterInfo::defaultPrinterName().toStdString();
}

}  // namespace report
