// The window of frame_host.form.
#pragma once

#include <ui/form.h>

#include "forms/frame_host_form.h"

namespace ui_test {

// A plain form whose constructor calls BuildComponents, so its components are in place as soon as
// it is constructed.
class TFrameHost : public ui::TForm, public TFrameHostComponents {
    UI_CLASS(TFrameHost, ui::TForm)
  public:
    explicit TFrameHost(ui::TComponent* owner) : ui::TForm(owner) { BuildComponents(); }

  private:
    void BuildComponents();
};

}  // namespace ui_test
