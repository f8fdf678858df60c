// A scroll box is a QScrollArea; the children live on its inner widget, sized to their extent.
#include "ui/scroll_box.h"

#include <algorithm>

#include <QScrollArea>
#include <QScrollBar>

#include "qt/peer.h"

namespace ui {

namespace {

class ScrollBoxPeer : public Peer {
  public:
    ScrollBoxPeer() : Peer(new QScrollArea), inner_(new QWidget) {
        static_cast<QScrollArea*>(Widget())->setWidget(inner_);
        static_cast<QScrollArea*>(Widget())->setWidgetResizable(false);
    }
    QWidget* ClientArea() const override { return inner_; }

  private:
    QWidget* inner_;
};

}  // namespace

TScrollBox::TScrollBox(TComponent* owner)
    : TScrollingWinControl(owner, std::make_unique<ScrollBoxPeer>()) {
    SetTabStop(false);
    SetBounds(0, 0, 185, 41);
}

void TScrollBox::Realigned() {
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        if (c->Visible()) {
            right = std::max(right, c->Left() + c->Width());
            bottom = std::max(bottom, c->Top() + c->Height());
        }
    }
    auto* area = static_cast<QScrollArea*>(GetPeer().Widget());
    const QSize viewport = area->viewport()->size();
    GetPeer().ClientArea()->resize(std::max(right, viewport.width()),
                                   std::max(bottom, viewport.height()));
}

int TScrollBox::HorzScrollPosition() const {
    return static_cast<QScrollArea*>(GetPeer().Widget())->horizontalScrollBar()->value();
}

int TScrollBox::HorzScrollMax() const {
    const auto* area = static_cast<QScrollArea*>(GetPeer().Widget());
    return std::max(0, GetPeer().ClientArea()->width() - area->viewport()->width());
}

void TScrollBox::SetHorzScrollPosition(int position) {
    QScrollBar* bar = static_cast<QScrollArea*>(GetPeer().Widget())->horizontalScrollBar();
    const int furthest = HorzScrollMax();
    // The bar learns the children's extent when the area next lays out; the position is
    // wanted now.
    bar->setRange(0, std::max(bar->maximum(), furthest));
    bar->setValue(std::clamp(position, 0, furthest));
}

}  // namespace ui
