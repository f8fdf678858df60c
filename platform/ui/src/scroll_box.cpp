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

// The scrolled area is the visible part, grown to the children's extent; a child aligned to
// a side spans the visible part in the other direction, so only its own direction counts.
// The horizontal bar that the extent calls for takes its height from the visible part.
void TScrollBox::Realigned() {
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        if (!c->Visible() || c->Align() == TAlign::alClient) {
            continue;
        }
        const bool sideways = c->Align() == TAlign::alLeft || c->Align() == TAlign::alRight;
        const bool stacked = c->Align() == TAlign::alTop || c->Align() == TAlign::alBottom;
        if (!stacked) {
            right = std::max(right, c->Left() + c->Width());
        }
        if (!sideways) {
            bottom = std::max(bottom, c->Top() + c->Height());
        }
    }
    auto* area = static_cast<QScrollArea*>(GetPeer().Widget());
    const int frame = 2 * area->frameWidth();
    const int visibleWidth = std::max(0, area->width() - frame);
    int visibleHeight = std::max(0, area->height() - frame);
    if (right > visibleWidth) {
        visibleHeight =
            std::max(0, visibleHeight - area->horizontalScrollBar()->sizeHint().height());
    }
    QWidget* inner = GetPeer().ClientArea();
    const QSize size(std::max(right, visibleWidth), std::max(bottom, visibleHeight));
    if (inner->size() == size) {
        return;
    }
    inner->resize(size);
    // The children aligned to a side follow the new height.
    Realign();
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
