// Qt's auto-exclusive radio buttons give the sibling rule; checking one fires its OnClick.
#include "ui/radio_button.h"

#include <QRadioButton>

#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

namespace {

// Wraps a QRadioButton as a control. The widget itself holds the checked state, so reading and
// setting it go straight there and no field has to be kept in step. Its toggled signal leads to
// Click, whether a user or SetChecked made the change.
class RadioButtonPeer : public Peer {
  public:
    RadioButtonPeer() : Peer(new QRadioButton) {}
    QRadioButton* Button() const { return static_cast<QRadioButton*>(Widget()); }
    void SetText(const std::string& text) override { Button()->setText(ToQString(text)); }
};

QRadioButton* ButtonOf(const TControl& control) {
    return static_cast<QRadioButton*>(control.GetPeer().Widget());
}

}  // namespace

TRadioButton::TRadioButton(TComponent* owner)
    : TButtonControl(owner, std::make_unique<RadioButtonPeer>()) {
    QObject::connect(ButtonOf(*this), &QRadioButton::toggled, Guarded(this, [this](bool on) {
                         // The button that loses its check to a sibling also emits toggled, with
                         // false; it must not click.
                         if (on) {
                             Click();
                         }
                     }));
}

bool TRadioButton::Checked() const {
    return ButtonOf(*this)->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
    ButtonOf(*this)->setChecked(checked);
}

void TRadioButton::Assign(const TComponent& source) {
    TButtonControl::Assign(source);
    // The cast throws std::bad_cast when the source is not a radio button.
    SetChecked(dynamic_cast<const TRadioButton&>(source).Checked());
}

}  // namespace ui
