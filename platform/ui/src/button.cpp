// The button's click runs OnClick, then hands its ModalResult to the form.
#include "ui/button.h"

#include "qt/guarded.h"
#include "qt/push_button_peer.h"
#include "ui/form.h"

namespace ui {

// Turns a click of the push button widget into the component's Click, which also passes a modal
// result to the parent form.
TButton::TButton(TComponent* owner) : TButton(owner, std::make_unique<PushButtonPeer>()) {}

TButton::TButton(TComponent* owner, std::unique_ptr<Peer> peer)
    : TButtonControl(owner, std::move(peer)) {
    auto* button = static_cast<QPushButton*>(GetPeer().Widget());
    QObject::connect(button, &QPushButton::clicked, Guarded(this, [this] { Click(); }));
    SetBounds(0, 0, 75, 25);
}

void TButton::Click() {
    TCustomForm* form = GetParentForm();
    // mrNone (0) leaves the form's result alone. Any other value is set before the inherited Click
    // runs, so code run from there finds it already in place and can change it.
    if (form != nullptr && ModalResult != mrNone) {
        form->SetModalResult(ModalResult);
    }
    TButtonControl::Click();
}

void TButton::Assign(const TComponent& source) {
    TButtonControl::Assign(source);
    const auto& other = dynamic_cast<const TButton&>(source);
    ModalResult = other.ModalResult;
    Default = other.Default;
    Cancel = other.Cancel;
}

}  // namespace ui
