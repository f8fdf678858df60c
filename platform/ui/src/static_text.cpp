// A static text is a QLabel with a frame; the frame follows BorderStyle.
#include "ui/static_text.h"

#include <QLabel>

#include "qt/peer.h"

namespace ui {

namespace {

// Shows a text in a QLabel. The alignment and border style are kept in fields and handed to the
// label by their setters, which the constructor and Assign also use so that fields and widget
// agree.
class StaticTextPeer : public Peer {
  public:
    StaticTextPeer() : Peer(new QLabel) {}
    void SetText(const std::string& text) override { Label().setText(ToQString(text)); }
    QLabel& Label() const { return *static_cast<QLabel*>(Widget()); }
};

QFrame::Shape FrameShape(TStaticBorderStyle style) {
    return style == TStaticBorderStyle::sbsNone ? QFrame::NoFrame : QFrame::Panel;
}

}  // namespace

TCustomStaticText::TCustomStaticText(TComponent* owner)
    : TWinControl(owner, std::make_unique<StaticTextPeer>()) {
    SetTabStop(false);
    // Hands the field's initial value to the label, which otherwise starts with Qt's own
    // alignment.
    SetAlignment(alignment_);
}

void TCustomStaticText::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    static_cast<QLabel*>(GetPeer().Widget())->setAlignment(ToQtAlignment(alignment));
}

void TCustomStaticText::SetBorderStyle(TStaticBorderStyle borderStyle) {
    borderStyle_ = borderStyle;
    auto* label = static_cast<QLabel*>(GetPeer().Widget());
    label->setFrameShape(FrameShape(borderStyle));
    // Shape and shadow work together: sbsSunken is a sunken panel, and other styles but sbsNone a
    // plain one. For sbsNone the shadow has no effect, as no frame is drawn.
    label->setFrameShadow(borderStyle == TStaticBorderStyle::sbsSunken ? QFrame::Sunken
                                                                       : QFrame::Plain);
}

void TCustomStaticText::Assign(const TComponent& source) {
    TWinControl::Assign(source);
    const auto& other = dynamic_cast<const TCustomStaticText&>(source);
    SetAlignment(other.alignment_);
    SetBorderStyle(other.borderStyle_);
}

}  // namespace ui
