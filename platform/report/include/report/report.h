// Report: page setup, bands and the hooks around one rendering. Devices (pdf_device.h,
// printer_device.h, prepared_report.h, spreadsheet_device.h) take a report and render it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "report/band.h"
#include "report/elements.h"
#include "report/units.h"
#include "rtl/datetime.h"

namespace report {

namespace detail {
class LayoutRun;
}

enum class PaperSize { A4, A5, A3, Letter, Legal, Custom };
enum class Orientation { Portrait, Landscape };

struct Margins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class PageSetup {
  public:
    PaperSize Paper() const { return paper_; }
    void SetPaper(PaperSize paper);
    void SetCustomSize(double width, double height);  // portrait width and height
    Orientation GetOrientation() const { return orientation_; }
    void SetOrientation(Orientation orientation) { orientation_ = orientation; }
    const Margins& GetMargins() const { return margins_; }
    void SetMargins(Margins margins) { margins_ = margins; }
    void SetMargins(double all) { margins_ = {all, all, all, all}; }

    // The sheet as it lies for this orientation.
    double Width() const;
    double Height() const;
    double PrintableWidth() const { return Width() - margins_.left - margins_.right; }
    double PortraitWidth() const { return width_; }
    double PortraitHeight() const { return height_; }

  private:
    PaperSize paper_ = PaperSize::A4;
    double width_ = Mm(210);
    double height_ = Mm(297);
    Orientation orientation_ = Orientation::Portrait;
    Margins margins_ = {Mm(6.35), Mm(6.35), Mm(6.35), Mm(6.35)};
};

class Report {
  public:
    Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    ~Report();

    // The title names print jobs and spreadsheet sheets.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    PageSetup& Page() { return page_; }
    const PageSetup& Page() const { return page_; }

    // Title, page header, column header, summary and page footer bands; several of a kind
    // print in the order they were added.
    Band& AddBand(BandKind kind, std::string name);
    std::vector<Band*> Bands(BandKind kind) const;
    DataBand& Detail() { return detail_; }
    const DataBand& Detail() const { return detail_; }
    Element* FindElement(const std::string& name) const;  // on any band

    // The summary sits at the bottom of the last page instead of below the last row.
    bool SummaryAtBottom() const { return summaryAtBottom_; }
    void SetSummaryAtBottom(bool on) { summaryAtBottom_ = on; }

    // The moment that date and time values print; without one, the clock when rendering starts.
    void SetPrintMoment(std::optional<rtl::TDateTime> moment) { printMoment_ = moment; }
    std::optional<rtl::TDateTime> PrintMoment() const { return printMoment_; }

    // Once per rendering, before the first and after the last layout pass.
    std::function<void(Report& report)> BeforePrint;
    std::function<void(Report& report)> AfterPrint;
    // During a rendering: whether this layout pass is the one that reaches the device.
    bool FinalPass() const { return finalPass_; }

    // Every band the report has, in no particular order: for walks over all elements.
    std::vector<Band*> AllBands();

  private:
    friend class detail::LayoutRun;

    std::string title_;
    PageSetup page_;
    std::vector<std::unique_ptr<Band>> bands_;
    DataBand detail_;
    bool summaryAtBottom_ = false;
    std::optional<rtl::TDateTime> printMoment_;
    bool finalPass_ = true;
};

}  // namespace report
