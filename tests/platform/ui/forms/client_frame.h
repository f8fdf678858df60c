// The frame of client_frame.form: it shows the client it is given.
#pragma once

#include <ui/panel.h>

#include "forms/client_frame_form.h"

namespace ui_test {

class TClientFrame : public ui::TPanel, public TClientFrameComponents {
    UI_CLASS(TClientFrame, ui::TPanel)
  public:
    explicit TClientFrame(ui::TComponent* owner) : ui::TPanel(owner) { BuildComponents(); }

    void Mostra(int id) {
        Q_Cliente->Close();
        Q_Cliente->ParamByName("ID").SetAsInteger(id);
        Q_Cliente->Open();
    }

  private:
    void BuildComponents();
};

}  // namespace ui_test
