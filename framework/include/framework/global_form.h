// The first plain base of both window generations: a fixed, centred window with the tool bar
// panel and a close handler. The two generations differ only in the separator that opens the
// second one's tool bar, so both classes are one window configured by that flag.
#pragma once

#include "framework/tool_bar_panel.h"
#include "ui/form.h"

namespace framework {

class GlobalWindow : public ui::TForm {
  public:
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;

    virtual void B_SairClick(ui::TObject* Sender);

  protected:
    GlobalWindow(ui::TComponent* owner, bool separatorInToolBar);
};

class TF_Global_Form : public GlobalWindow {
    UI_CLASS(TF_Global_Form, ui::TForm)
  public:
    explicit TF_Global_Form(ui::TComponent* owner) : GlobalWindow(owner, false) {}
};

class TF_Global_Form5 : public GlobalWindow {
    UI_CLASS(TF_Global_Form5, ui::TForm)
  public:
    explicit TF_Global_Form5(ui::TComponent* owner) : GlobalWindow(owner, true) {}
};

}  // namespace framework
