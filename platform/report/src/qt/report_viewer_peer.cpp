/*
 * Shows one page image inside a Qt scroll area. The constructor puts a sheet widget into the area,
 * and each new image goes to that sheet, which sizes itself to the image plus a gap on each side
 * and repaints. Room gives the viewport less the same gap, so an image fitted to it fills the view
 * without needing to scroll. Scrolling works on the area's own scroll bars, and a resize of the
 * viewport is reported back to the viewer control, which may then draw the page again.
 */
#include "qt/report_viewer_peer.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

namespace report {

class ReportViewerPeer::Sheet : public QWidget {
  public:
    void SetPage(QImage page) {
        page_ = std::move(page);
        resize(page_.width() + 2 * kGap, page_.height() + 2 * kGap);
        // A new page of the same size causes no resize, so the repaint has to be asked for.
        update();
    }
    const QImage& Page() const { return page_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (page_.isNull()) {
            return;
        }
        QPainter painter(this);
        painter.drawImage(kGap, kGap, page_);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        // The frame lies one pixel outside the image: with a gap of 10 its left line is at 9 and
        // its right line at 10 + width, just past the last image column.
        painter.drawRect(kGap - 1, kGap - 1, page_.width() + 1, page_.height() + 1);
    }

  private:
    QImage page_;
};

ReportViewerPeer::ReportViewerPeer() : Peer(new QScrollArea), sheet_(new Sheet) {
    QScrollArea* area = Area();
    // The sheet keeps the size it gives itself; a resizable widget would be stretched to the
    // viewport. The area takes ownership of the sheet in setWidget below.
    area->setWidgetResizable(false);
    area->setAlignment(Qt::AlignCenter);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setBackgroundRole(QPalette::Dark);
    area->viewport()->setAutoFillBackground(true);
    area->viewport()->installEventFilter(this);
    area->verticalScrollBar()->setSingleStep(kStep);
    area->horizontalScrollBar()->setSingleStep(kStep);
    area->setWidget(sheet_);
}

void ReportViewerPeer::SetPage(QImage page) {
    sheet_->SetPage(std::move(page));
}

const QImage& ReportViewerPeer::Page() const {
    return sheet_->Page();
}

// The floor of 1 keeps both sides positive in a tiny window, so a fitted zoom never becomes zero
// or negative.
QSize ReportViewerPeer::Room() const {
    const QSize viewport = Area()->viewport()->size();
    return QSize(std::max(1, viewport.width() - 2 * kGap),
                 std::max(1, viewport.height() - 2 * kGap));
}

void ReportViewerPeer::SetScrollBarsFor(ZoomMode mode) {
    switch (mode) {
        case ZoomMode::PageWidth:
            Area()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            Area()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            break;
        case ZoomMode::WholePage:
            Area()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            Area()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            break;
        case ZoomMode::Percentage:
            Area()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            Area()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            break;
    }
}

// Qt limits the value to the scroll bar's range, so a step past an edge stops there.
void ReportViewerPeer::ScrollBy(int dx, int dy) {
    QScrollBar* across = Area()->horizontalScrollBar();
    QScrollBar* down = Area()->verticalScrollBar();
    across->setValue(across->value() + dx);
    down->setValue(down->value() + dy);
}

void ReportViewerPeer::ScrollToTop() {
    Area()->verticalScrollBar()->setValue(Area()->verticalScrollBar()->minimum());
}

void ReportViewerPeer::ScrollToBottom() {
    Area()->verticalScrollBar()->setValue(Area()->verticalScrollBar()->maximum());
}

bool ReportViewerPeer::AtTop() const {
    return Area()->verticalScrollBar()->value() == Area()->verticalScrollBar()->minimum();
}

// When the page fits, minimum and maximum are equal and both AtTop and AtBottom hold, which lets
// the page keys turn pages at once.
bool ReportViewerPeer::AtBottom() const {
    return Area()->verticalScrollBar()->value() == Area()->verticalScrollBar()->maximum();
}

bool ReportViewerPeer::Filter(QObject* watched, QEvent* event) {
    if (watched == Area()->viewport()) {
        if (event->type() == QEvent::Resize) {
            static_cast<TReportViewer*>(Control())->ViewportResized();
        }
        // Returning false lets the viewport handle its own resize and paint events after the
        // control has been told.
        return false;
    }
    return Peer::Filter(watched, event);
}

}  // namespace report
