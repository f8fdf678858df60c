// A panel is a frame whose caption is a label kept centred behind the children.
#include "ui/panel.h"

#include <QEvent>

#include "qt/frame_peer.h"

namespace ui {

// The base is built first, so Frame() already has its widget here; as a child of that frame, the
// label is deleted with it.
FramePeer::FramePeer() : Peer(new QFrame), caption_(new QLabel(Frame())) {
    caption_->setAlignment(Qt::AlignCenter);
    // Mouse events over the caption go to the frame, as if the label were not there.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->lower();
}

void FramePeer::SetText(const std::string& text) {
    caption_->setText(ToQString(text));
}

void FramePeer::SetCaptionVisible(bool visible) {
    caption_->setVisible(visible);
}

// No layout holds the label, so each resize of the frame stretches it over the whole area again;
// the event still goes on to the base.
bool FramePeer::Filter(QObject* watched, QEvent* event) {
    if (watched == Widget() && event->type() == QEvent::Resize) {
        caption_->setGeometry(Frame()->rect());
    }
    return Peer::Filter(watched, event);
}

TCustomPanel::TCustomPanel(TComponent* owner)
    : TCustomControl(owner, std::make_unique<FramePeer>()) {
    GetPeer().SetClickOnMouseRelease(true);
    SetTabStop(false);
    SetBevelOuter(TBevelCut::bvRaised);
    SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetShowCaption(bool show) {
    showCaption_ = show;
    static_cast<FramePeer&>(GetPeer()).SetCaptionVisible(show);
}

void TCustomPanel::SetBevelOuter(TBevelCut cut) {
    bevelOuter_ = cut;
    QFrame* frame = static_cast<FramePeer&>(GetPeer()).Frame();
    frame->setFrameShape(cut == TBevelCut::bvNone ? QFrame::NoFrame : QFrame::Panel);
    frame->setFrameShadow(cut == TBevelCut::bvLowered ? QFrame::Sunken : QFrame::Raised);
}

// The setters carry the values on to the widget as well. A source that is no panel makes the
// reference cast throw std::bad_cast.
void TCustomPanel::Assign(const TComponent& source) {
    TCustomControl::Assign(source);
    const auto& other = dynamic_cast<const TCustomPanel&>(source);
    SetShowCaption(other.showCaption_);
    SetBevelOuter(other.bevelOuter_);
    BevelInner = other.BevelInner;
}

}  // namespace ui
