// The Qt side of the report viewer: a scroll area over a grey desk with the page image in the
// middle of it, a gap around the page and a thin frame at its edge.
#pragma once

#include <QImage>
#include <QScrollArea>

#include "qt/peer.h"
#include "report/report_viewer.h"

namespace report {

class ReportViewerPeer : public ui::Peer {
  public:
    static constexpr int kGap = 10;  // pixels of desk around the page
    static constexpr int kStep = 20;

    ReportViewerPeer();

    void SetPage(QImage page);
    const QImage& Page() const;
    // The room a fitted page may take, without the gap around it.
    QSize Room() const;
    // Scroll bars for the zoom: at page width the vertical one always shows and the horizontal
    // one never does, so that the fitted page cannot chase its own scroll bar; a whole page
    // needs none; a fixed zoom shows them as the page needs.
    void SetScrollBarsFor(ZoomMode mode);

    void ScrollBy(int dx, int dy);
    void ScrollToTop();
    void ScrollToBottom();
    bool AtTop() const;
    bool AtBottom() const;

  protected:
    bool Filter(QObject* watched, QEvent* event) override;

  private:
    QScrollArea* Area() const { return static_cast<QScrollArea*>(Widget()); }
    class Sheet;
    Sheet* sheet_;
};

}  // namespace report
