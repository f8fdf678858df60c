// The screen device: a control that shows one page of a prepared report at a time, zoomed to
// the page's width, to the whole page or to a percentage, where 100 % is the paper's real size
// on a 96-dpi screen (an A4 page is 794 pixels wide). A preview window puts it over its client
// area and drives it with its buttons, page box and zoom list.
#pragma once

#include <memory>
#include <string>

#include "report/prepared_report.h"
#include "report/printer_device.h"
#include "ui/win_control.h"

namespace report {

class Report;
class ReportViewerPeer;

enum class ZoomMode { PageWidth, WholePage, Percentage };

class TReportViewer : public ui::TWinControl {
    UI_CLASS(TReportViewer, ui::TWinControl)
  public:
    explicit TReportViewer(ui::TComponent* owner);
    ~TReportViewer() override;

    // Lays the report out and shows its first page; null shows nothing. The viewer keeps the
    // pointer: the report must outlive it or be detached first.
    void SetReport(Report* report);
    Report* GetReport() const { return report_; }
    // Lays the attached report out again (after its data or page setup changed).
    void Refresh();
    const PreparedReport* Prepared() const { return prepared_.get(); }

    // Pages are numbered from 1; without a report the page is 0 of 0.
    int PageNo() const { return pageNo_; }
    int PageCount() const;
    // Goes to the page, brought into 1..PageCount(); a new page fires OnPageChange.
    void GotoPage(int pageNo);
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(pageNo_ - 1); }
    void NextPage() { GotoPage(pageNo_ + 1); }
    void LastPage() { GotoPage(PageCount()); }

    ZoomMode GetZoomMode() const { return zoomMode_; }
    void SetZoomMode(ZoomMode mode);
    // Sets a fixed zoom (ZoomMode::Percentage); between 5 and 800.
    void SetZoomPercentage(int percentage);
    // The zoom that shows now: for the fitting modes, what the window's size gives.
    double ZoomPercentage() const;

    // Scrolling within the page, by steps of 20 pixels.
    void ScrollBy(int steps);
    void ScrollToTop();
    void ScrollToBottom();
    bool AtTop() const;
    bool AtBottom() const;
    // The keys of a page box: Page Up and Page Down scroll by ten steps, or at the page's
    // edge go on to the bottom of the previous or the top of the next page; Ctrl+Home and
    // Ctrl+End go to the first and last page; Home and End scroll to the page's top and
    // bottom; the arrows scroll by one step. False for any other key.
    bool ScrollKey(ui::Word key, ui::TShiftState shift);

    // "Página 3 de 12", or empty without a report.
    const std::string& StatusText() const { return status_; }

    // Prints the pages shown; false when the user cancelled the print dialog.
    bool Print(const PrintOptions& options);

    ui::TNotifyEvent OnPageChange;
    ui::TNotifyEvent OnStatusChange;

    bool KeyDown(ui::Word& key, ui::TShiftState shift) override;

    // Called by the Qt side when the visible area changes size.
    void ViewportResized();

  private:
    ReportViewerPeer& ViewerPeer() const;
    double FittedPercentage() const;
    void ShowPage();
    void SetStatus(std::string status);
    void PageChanged();
    void StatusChanged();

    Report* report_ = nullptr;
    std::unique_ptr<PreparedReport> prepared_;
    int pageNo_ = 0;
    ZoomMode zoomMode_ = ZoomMode::PageWidth;
    int percentage_ = 100;
    std::string status_;
};

}  // namespace report
