// The viewer keeps the prepared pages and draws only the page that shows, as an image at the
// zoom's resolution: 100 % is 96 dpi, so an A4 page (595 points) is 794 pixels wide.
#include "report/report_viewer.h"

#include <algorithm>
#include <cmath>

#include "picture_data.h"
#include "qt/report_viewer_peer.h"
#include "report/report.h"
#include "report/report_error.h"

namespace report {

namespace {

constexpr double kScreenDpi = 96;
constexpr int kMinPercentage = 5;
constexpr int kMaxPercentage = 800;
// Ten steps of 20 pixels each, so a page key scrolls by 200 pixels.
constexpr int kPageKeySteps = 10;

}  // namespace

TReportViewer::TReportViewer(ui::TComponent* owner)
    : TWinControl(owner, std::make_unique<ReportViewerPeer>()) {
    SetBounds(0, 0, 400, 300);
    ViewerPeer().SetScrollBarsFor(zoomMode_);
}

TReportViewer::~TReportViewer() = default;

// The cast holds because the constructor hands the base class a ReportViewerPeer.
ReportViewerPeer& TReportViewer::ViewerPeer() const {
    return static_cast<ReportViewerPeer&>(GetPeer());
}

// The pointer is kept but not owned; null empties the viewer.
void TReportViewer::SetReport(Report* report) {
    report_ = report;
    Refresh();
}

// Prepares the pages again and starts at page 1, or 0 when there are none. If preparing throws,
// the assignment does not happen and the earlier pages stay. The event is raised even when the
// page number is unchanged, since the page count may differ.
void TReportViewer::Refresh() {
    prepared_ = report_ != nullptr ? std::make_unique<PreparedReport>(*report_) : nullptr;
    pageNo_ = PageCount() > 0 ? 1 : 0;
    ShowPage();
    ViewerPeer().ScrollToTop();
    PageChanged();
}

int TReportViewer::PageCount() const {
    return prepared_ ? prepared_->PageCount() : 0;
}

void TReportViewer::GotoPage(int pageNo) {
    // The lower bound drops to 0 when there are no pages, because clamp needs its bounds in order.
    // With 5 pages, 9 becomes 5 and -2 becomes 1.
    const int page = std::clamp(pageNo, std::min(1, PageCount()), PageCount());
    if (page == pageNo_) {
        return;
    }
    pageNo_ = page;
    ShowPage();
    PageChanged();
}

void TReportViewer::SetZoomMode(ZoomMode mode) {
    zoomMode_ = mode;
    // The scroll bar policy comes before drawing because it can change the viewport, from which
    // the fitted zoom is measured.
    ViewerPeer().SetScrollBarsFor(mode);
    ShowPage();
}

// The range is checked before anything is stored, so a refused value leaves the current zoom
// alone.
void TReportViewer::SetZoomPercentage(int percentage) {
    if (percentage < kMinPercentage || percentage > kMaxPercentage) {
        throw EReportError("a zoom of " + std::to_string(percentage) + " % is outside " +
                           std::to_string(kMinPercentage) + " to " +
                           std::to_string(kMaxPercentage) + " %");
    }
    percentage_ = percentage;
    SetZoomMode(ZoomMode::Percentage);
}

double TReportViewer::ZoomPercentage() const {
    return zoomMode_ == ZoomMode::Percentage ? percentage_ : FittedPercentage();
}

// Compares the free room with the page's size in pixels at 100 %. A page 595 points wide takes
// about 793 pixels, so a room 1190 pixels wide gives 150 % at page width. A whole page takes the
// smaller of the two ratios, and the result is kept between 5 and 800.
double TReportViewer::FittedPercentage() const {
    if (!prepared_) {
        return 100;
    }
    const QSize room = ViewerPeer().Room();
    const double pixelsPerPoint = kScreenDpi / 72.0;
    const double across = room.width() / (prepared_->PageWidth() * pixelsPerPoint);
    const double down = room.height() / (prepared_->PageHeight() * pixelsPerPoint);
    const double fit = zoomMode_ == ZoomMode::PageWidth ? across : std::min(across, down);
    return std::clamp(fit * 100, double(kMinPercentage), double(kMaxPercentage));
}

// Page 0 means nothing to show and clears both image and status. Otherwise the zoom becomes a
// resolution, 50 % giving 48 dpi, and the page is drawn at that size instead of being scaled. Page
// numbers start at 1 here and at 0 in the prepared report.
void TReportViewer::ShowPage() {
    if (pageNo_ == 0) {
        ViewerPeer().SetPage(QImage());
        SetStatus({});
        return;
    }
    ImageOptions options;
    options.dpi = kScreenDpi * ZoomPercentage() / 100;
    ViewerPeer().SetPage(detail::PictureData::Of(prepared_->PageImage(pageNo_ - 1, options)));
    SetStatus("Página " + std::to_string(pageNo_) + " de " + std::to_string(PageCount()));
}

// Draws again only if the fitted width in pixels differs from the image on show. Widening the
// window while a whole page is limited by its height therefore costs no drawing. A page number
// above 0 implies that prepared pages exist.
void TReportViewer::ViewportResized() {
    if (zoomMode_ != ZoomMode::Percentage && pageNo_ > 0) {
        const int width = static_cast<int>(
            std::lround(prepared_->PageWidth() * FittedPercentage() / 100 * kScreenDpi / 72));
        if (width != ViewerPeer().Page().width()) {
            ShowPage();
        }
    }
}

void TReportViewer::ScrollBy(int steps) {
    ViewerPeer().ScrollBy(0, steps * ReportViewerPeer::kStep);
}

void TReportViewer::ScrollToTop() {
    ViewerPeer().ScrollToTop();
}

void TReportViewer::ScrollToBottom() {
    ViewerPeer().ScrollToBottom();
}

bool TReportViewer::AtTop() const {
    return ViewerPeer().AtTop();
}

bool TReportViewer::AtBottom() const {
    return ViewerPeer().AtBottom();
}

// Returns true when the key belongs to the viewer, even if nothing could move. Page Up at the top
// edge goes to the end of the previous page and Page Down at the bottom edge to the start of the
// next, so reading runs on across pages; elsewhere they only scroll.
bool TReportViewer::ScrollKey(ui::Word key, ui::TShiftState shift) {
    switch (key) {
        case ui::VK_PRIOR:
            if (AtTop() && pageNo_ > 1) {
                PriorPage();
                ScrollToBottom();
            } else {
                ScrollBy(-kPageKeySteps);
            }
            return true;
        case ui::VK_NEXT:
            if (AtBottom() && pageNo_ < PageCount()) {
                NextPage();
                ScrollToTop();
            } else {
                ScrollBy(kPageKeySteps);
            }
            return true;
        case ui::VK_HOME:
            if (shift.ctrl) {
                FirstPage();
            } else {
                ScrollToTop();
            }
            return true;
        case ui::VK_END:
            if (shift.ctrl) {
                LastPage();
            } else {
                ScrollToBottom();
            }
            return true;
        case ui::VK_UP:
            ScrollBy(-1);
            return true;
        case ui::VK_DOWN:
            ScrollBy(1);
            return true;
        case ui::VK_LEFT:
            ViewerPeer().ScrollBy(-ReportViewerPeer::kStep, 0);
            return true;
        case ui::VK_RIGHT:
            ViewerPeer().ScrollBy(ReportViewerPeer::kStep, 0);
            return true;
        default:
            return false;
    }
}

// The base class goes first, and its refusal is passed on. A key it has set to 0 counts as used,
// so the viewer does not scroll for it as well.
bool TReportViewer::KeyDown(ui::Word& key, ui::TShiftState shift) {
    if (!TWinControl::KeyDown(key, shift)) {
        return false;
    }
    if (key != 0 && ScrollKey(key, shift)) {
        key = 0;
    }
    return true;
}

// Prints the pages already prepared, not the report anew. The result is false when the user
// cancels the print dialog.
bool TReportViewer::Print(const PrintOptions& options) {
    if (!prepared_) {
        throw EReportError("the viewer has no report to print");
    }
    return PrintReport(*prepared_, options);
}

void TReportViewer::SetStatus(std::string status) {
    // Drawing the same page again, as on a zoom change, gives the same text and raises no event.
    if (status != status_) {
        status_ = std::move(status);
        StatusChanged();
    }
}

void TReportViewer::PageChanged() {
    if (OnPageChange) {
        ui::RunHandler(this, [&] { OnPageChange(this); });
    }
}

void TReportViewer::StatusChanged() {
    if (OnStatusChange) {
        ui::RunHandler(this, [&] { OnStatusChange(this); });
    }
}

}  // namespace report
