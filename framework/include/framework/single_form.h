// The single windows of both generations: sizeable, key-previewing, with the exit button
// B_Sair and the pop-up menu PopupMenu3 whose Sair1 (Esc) clicks it. The generations differ
// in their texts (the first keeps the Spanish ones its form was made with) and in which
// controls keep their Enter key; one template serves both.
#pragma once

#include "framework/enter_key.h"
#include "framework/global_form.h"
#include "ui/menus.h"

namespace framework {

struct SingleWindowProfile {
    const char* exitHint;
    const char* exitMenuCaption;
    EnterKeyRules enter;
};

template <class Base>
class SingleWindow : public Base {
  public:
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TPopupMenu* PopupMenu3 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;

    virtual void FormCreate(ui::TObject* Sender);
    virtual void Sair1Click(ui::TObject* Sender);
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
};

class TF_Single_Form5 : public SingleWindow<TF_Global_Form5> {
    UI_CLASS(TF_Single_Form5, TF_Global_Form5)
  public:
    explicit TF_Single_Form5(ui::TComponent* owner);
};

extern template class SingleWindow<TF_Global_Form>;
extern template class SingleWindow<TF_Global_Form5>;

}  // namespace framework
