// Push buttons. A button with a ModalResult closes its modal form with that result when
// clicked; Click() runs the click as the user's does.
#pragma once

#include "ui/win_control.h"

namespace ui {

class TButtonControl : public TWinControl {
    UI_CLASS(TButtonControl, TWinControl)
  public:
    using TWinControl::Click;

  protected:
    using TWinControl::TWinControl;
};

class TButton : public TButtonControl {
    UI_CLASS(TButton, TButtonControl)
  public:
    explicit TButton(TComponent* owner);
    TModalResult ModalResult = mrNone;
    bool Default = false;
    bool Cancel = false;
    void Click() override;
    void Assign(const TComponent& source) override;

  protected:
    TButton(TComponent* owner, std::unique_ptr<Peer> peer);
};

}  // namespace ui
