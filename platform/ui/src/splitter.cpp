// The splitter's widget reports presses and moves of the left button; the resize itself is
// done on the neighbour control, and the parent's alignment moves the splitter along.
#include "ui/splitter.h"

#include <QFrame>
#include <QMouseEvent>

#include <algorithm>

#include "qt/peer.h"
#include "ui/win_control.h"

namespace ui {

namespace {

// Turns mouse drags on a thin frame into size changes of a neighbour. The peer's event filter
// measures each mouse step and passes it to MoveBy, which asks ResizedControl for the neighbour
// and changes its width or height; releasing the button runs OnMoved. The splitter's own alignment
// decides both the axis and the side on which the neighbour is sought.
bool Horizontal(TAlign align) {
    return align == TAlign::alLeft || align == TAlign::alRight;
}

class SplitterPeer : public Peer {
  public:
    SplitterPeer() : Peer(new QFrame) {}
    // Null until the splitter's constructor sets it; events before that go to the base filter.
    TSplitter* splitter = nullptr;

  protected:
    bool Filter(QObject* watched, QEvent* event) override {
        if (watched == Widget() && splitter != nullptr) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool horizontal = Horizontal(splitter->Align());
            switch (event->type()) {
                case QEvent::MouseButtonPress:
                    // Global coordinates, since the splitter moves during the drag and positions
                    // relative to it would shift too.
                    last_ = horizontal ? mouse->globalPosition().x() : mouse->globalPosition().y();
                    return true;
                case QEvent::MouseMove:
                    if (mouse->buttons() & Qt::LeftButton) {
                        const double at =
                            horizontal ? mouse->globalPosition().x() : mouse->globalPosition().y();
                        splitter->MoveBy(static_cast<int>(at - last_));
                        // Each step counts from the previous event: a press at 100 and moves to
                        // 104 and 110 give 4 and then 6.
                        last_ = at;
                    }
                    return true;
                case QEvent::MouseButtonRelease:
                    splitter->Moved();
                    return true;
                default:
                    break;
            }
        }
        return Peer::Filter(watched, event);
    }

  private:
    double last_ = 0;
};

}  // namespace

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner, std::make_unique<SplitterPeer>()) {
    static_cast<SplitterPeer&>(GetPeer()).splitter = this;
    GetPeer().Widget()->setCursor(Qt::SplitHCursor);
    SetBounds(0, 0, 3, 100);
    SetAlign(TAlign::alLeft);
}

// Looks among the parent's visible controls with the same alignment as the splitter. Null without
// a parent or a match; of several matches, the last in the parent's order is returned.
TControl* TSplitter::ResizedControl() const {
    const TWinControl* parent = Parent();
    if (parent == nullptr) {
        return nullptr;
    }
    TControl* found = nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c == this) {
            continue;
        }
        if (!c->Visible() || c->Align() != Align()) {
            continue;
        }
        // For alLeft the neighbour must end at or before the splitter: with the splitter at 100, a
        // control at 0 of width 100 counts, one at 103 does not. For alRight and alBottom it must
        // begin at or after the splitter's far edge.
        const bool before = Horizontal(Align())
                                ? (Align() == TAlign::alLeft ? c->Left() + c->Width() <= Left()
                                                             : c->Left() >= Left() + Width())
                                : (Align() == TAlign::alTop ? c->Top() + c->Height() <= Top()
                                                            : c->Top() >= Top() + Height());
        if (before) {
            found = c;
        }
    }
    return found;
}

void TSplitter::MoveBy(int delta) {
    TControl* control = ResizedControl();
    if (control == nullptr || delta == 0) {
        return;
    }
    const bool grows = Align() == TAlign::alLeft || Align() == TAlign::alTop;
    // A control on the right or bottom shrinks as the mouse moves towards it: width 80 and a delta
    // of 5 give 75. With MinSize 30, a delta of 60 gives 30, not 20.
    const int change = grows ? delta : -delta;
    if (Horizontal(Align())) {
        control->SetWidth(std::max(control->Width() + change, MinSize));
    } else {
        control->SetHeight(std::max(control->Height() + change, MinSize));
    }
}

void TSplitter::Moved() {
    if (OnMoved) {
        RunHandler(this, [&] { OnMoved(this); });
    }
}

void TSplitter::Assign(const TComponent& source) {
    TGraphicControl::Assign(source);
    const auto& other = dynamic_cast<const TSplitter&>(source);
    MinSize = other.MinSize;
    OnMoved = other.OnMoved;
}

}  // namespace ui
