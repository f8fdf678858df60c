// The confirmation dialog: "OK" and "Cancela" both close it; descendants bind their own
// handlers, run their checks and keep their own result.
#pragma once

#include "framework/enter_key.h"
#include "framework/window_frame.h"

namespace framework {

class TFilter : public FramedWindow {
    UI_CLASS(TFilter, ui::TForm)
  public:
    explicit TFilter(ui::TComponent* owner);

    ui::TSpeedButton* B_OK = nullptr;
    ui::TSpeedButton* B_Cancela = nullptr;

    virtual void B_OKClick(ui::TObject* Sender);
    virtual void B_CancelaClick(ui::TObject* Sender);
    virtual void FormKeyPress(ui::TObject* Sender, ui::Char& Key);
};

}  // namespace framework
