// A label is a QLabel that reports mouse clicks.
#include "ui/label.h"

#include <QLabel>

#include "qt/peer.h"
#include "ui/field_data_link.h"
#include "ui/win_control.h"

namespace ui {

namespace {

class LabelPeer : public Peer {
  public:
    LabelPeer() : Peer(new QLabel) { SetClickOnMouseRelease(true); }
    void SetText(const std::string& text) override {
        QString shown = ToQString(text);
        // A single "&" marks an access key and is not shown, while "&&" stands for a real one. The
        // pairs are parked as character 1 so that removing the single ones spares them: "&Save &&
        // Exit" becomes "Save & Exit".
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        shown.remove(QChar('&'));
        shown.replace(QChar(1), QChar('&'));
        static_cast<QLabel*>(Widget())->setText(shown);
    }
};

}  // namespace

TCustomLabel::TCustomLabel(TComponent* owner)
    : TGraphicControl(owner, std::make_unique<LabelPeer>()) {}

void TCustomLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    static_cast<QLabel*>(GetPeer().Widget())->setAlignment(ToQtAlignment(alignment));
}

void TCustomLabel::Assign(const TComponent& source) {
    TGraphicControl::Assign(source);
    const auto& other = dynamic_cast<const TCustomLabel&>(source);
    AutoSize = other.AutoSize;
    Transparent = other.Transparent;
    SetAlignment(other.alignment_);
}

// A data-aware control also gets this label's caption for its data link. A null control just ends
// the connection, as the cast of null gives null.
void TLabel::SetFocusControl(TWinControl* control) {
    focusControl_ = control;
    if (auto* aware = dynamic_cast<DataAware*>(control)) {
        aware->DataLink().SetCaption(Caption());
    }
}

// Both labels then point to the same focus control; the control itself is not duplicated.
void TLabel::Assign(const TComponent& source) {
    TCustomLabel::Assign(source);
    SetFocusControl(dynamic_cast<const TLabel&>(source).focusControl_);
}

// Drops the pointer when the component reported is the focus control, so that the label does not
// keep pointing to it.
void TLabel::Notification(TComponent* component) {
    TCustomLabel::Notification(component);
    if (component == focusControl_) {
        focusControl_ = nullptr;
    }
}

}  // namespace ui
