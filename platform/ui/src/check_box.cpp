// The model's Checked is the truth; the widget follows it, and a user's toggle updates it.
#include "ui/check_box.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

namespace {

// Keeps a check box widget and the checked_ field in step from both directions: the toggled
// handler carries a user's change into the field, and SetChecked carries a change by code into the
// widget. Both end in Click, but only the user's path asks CanToggle and calls Toggled.
class CheckBoxPeer : public Peer {
  public:
    CheckBoxPeer() : Peer(new QCheckBox) {}
    QCheckBox* Box() const { return static_cast<QCheckBox*>(Widget()); }
    void SetText(const std::string& text) override { Box()->setText(ToQString(text)); }
};

}  // namespace

TCustomCheckBox::TCustomCheckBox(TComponent* owner)
    : TButtonControl(owner, std::make_unique<CheckBoxPeer>()) {
    auto* box = static_cast<QCheckBox*>(GetPeer().Widget());
    QObject::connect(box, &QCheckBox::toggled, Guarded(this, [this, box](bool on) {
                         if (on == checked_) {
                             return;
                         }
                         // A refused toggle puts the widget back: with checked_ false, a tick
                         // arrives as on = true, checked_ stays false and the box is cleared
                         // again, without Toggled or Click.
                         if (!CanToggle()) {
                             const QSignalBlocker blocker(box);
                             box->setChecked(checked_);
                             return;
                         }
                         checked_ = on;
                         Toggled();
                         Click();
                     }));
}

void TCustomCheckBox::SetChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    // The field changes before the widget, so code reached from Click already reads the new state.
    checked_ = checked;
    auto* box = static_cast<QCheckBox*>(GetPeer().Widget());
    {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    Click();
}

void TCustomCheckBox::Assign(const TComponent& source) {
    TButtonControl::Assign(source);
    const auto& other = dynamic_cast<const TCustomCheckBox&>(source);
    // SetChecked ends in Click when the state differs, so OnClick is emptied meanwhile and copying
    // a state does not notify the handler.
    const auto handler = OnClick;
    OnClick = nullptr;
    SetChecked(other.checked_);
    OnClick = handler;
}

}  // namespace ui
