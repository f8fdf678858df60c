// A bevel is a sunken frame: a line for the line shapes, a box otherwise.
#include "ui/bevel.h"

#include "qt/frame_peer.h"

namespace ui {

// Shows a bevel as a frame widget, with shape_ holding the exact shape and SetShape translating it
// into the fewer shapes the widget knows.
TBevel::TBevel(TComponent* owner) : TGraphicControl(owner, std::make_unique<FramePeer>()) {
    SetShape(TBevelShape::bsBox);
}

void TBevel::SetShape(TBevelShape shape) {
    shape_ = shape;
    // The unchecked cast holds because the constructor always installs a FramePeer.
    QFrame* frame = static_cast<FramePeer&>(GetPeer()).Frame();
    switch (shape) {
        case TBevelShape::bsTopLine:
        case TBevelShape::bsBottomLine:
            frame->setFrameShape(QFrame::HLine);
            break;
        case TBevelShape::bsLeftLine:
        case TBevelShape::bsRightLine:
            frame->setFrameShape(QFrame::VLine);
            break;
        case TBevelShape::bsSpacer:
            frame->setFrameShape(QFrame::NoFrame);
            break;
        default:
            frame->setFrameShape(QFrame::Box);
            break;
    }
    frame->setFrameShadow(QFrame::Sunken);
}

void TBevel::Assign(const TComponent& source) {
    TGraphicControl::Assign(source);
    // Going through SetShape updates the widget along with the field; a source that is not a
    // TBevel raises std::bad_cast here.
    SetShape(dynamic_cast<const TBevel&>(source).shape_);
}

}  // namespace ui
