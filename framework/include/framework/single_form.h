// The single windows of every generation: the exit button B_Sair and the window's pop-up
// menu, whose Sair1 clicks it. The generations differ in their texts, the menu's name and
// items, the exit shortcut, whether the window is sizeable, what creating it does and which
// controls keep their Enter key; one template over each generation's global base serves all.
#pragma once

#include <vector>

#include "framework/enter_key.h"
#include "framework/global_form.h"

namespace framework {

struct SingleWindowProfile {
    const char* caption;  // null: the global base's
    const char* exitHint;
    const char* menuName;
    std::vector<FrameItem> menu;  // holds Sair1
    bool sizeable;                // with a minimise button
    bool processMessagesOnCreate;
    EnterKeyRules enter;
};

template <class Base>
class SingleWindow : public Base {
  public:
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TMenuItem* Sair1 = nullptr;

    virtual void FormCreate(ui::TObject* Sender);
    virtual void Sair1Click(ui::TObject* Sender);
    // Replaces the global base's Enter handling where it has one.
    virtual void FormKeyPress(ui::TObject* Sender, ui::Char& Key);

  protected:
    SingleWindow(ui::TComponent* owner, const SingleWindowProfile& profile);

  private:
    const SingleWindowProfile& profile_;
};

class TF_Single_Form : public SingleWindow<TF_Global_Form> {
    UI_CLASS(TF_Single_Form, TF_Global_Form)
  public:
    explicit TF_Single_Form(ui::TComponent* owner);

    ui::TPopupMenu* const PopupMenu3;
};

class TF_Single_Form5 : public SingleWindow<TF_Global_Form5> {
    UI_CLASS(TF_Single_Form5, TF_Global_Form5)
  public:
    explicit TF_Single_Form5(ui::TComponent* owner);

    ui::TPopupMenu* const PopupMenu3;
};

// Quintoral_3's single window: its menu also offers the search and the clearing of a filter
// component, which this system does not have, so those two items stay hidden.
class TCF_Single_FormXE : public SingleWindow<TCF_Global_FormXE> {
    UI_CLASS(TCF_Single_FormXE, TCF_Global_FormXE)
  public:
    explicit TCF_Single_FormXE(ui::TComponent* owner);

    ui::TPopupMenu* const Main_PopupMenu;
    ui::TMenuItem* const Localizar;
    ui::TMenuItem* const LimparFiltro;
};

extern template class SingleWindow<TF_Global_Form>;
extern template class SingleWindow<TF_Global_Form5>;
extern template class SingleWindow<TCF_Global_FormXE>;

}  // namespace framework
