/*
 * Shows a small dialog with OK and Cancel buttons whose handlers both just close the window;
 * neither records which one was pressed.
 */
#include "framework/filter_form.h"

namespace framework {

namespace {

// Enter stays with memo fields, where it breaks the line; in other controls HandleEnterKey uses it
// to move on.
constexpr EnterKeyRules kFilterEnter{.memoKeepsEnter = true, .packGridKeepsEnter = false};

}  // namespace

TFilter::TFilter(ui::TComponent* owner) : FramedWindow(owner) {
    SetCaption("Filter");
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    Position = ui::TPosition::poScreenCenter;
    // Without this the form would not see keys typed into its child controls, and FormKeyPress
    // would not run.
    KeyPreview = true;
    SetBounds(0, 0, 420, 260);
    B_OK = AddToolButton({"B_OK", "&OK"});
    B_Cancela = AddToolButton({"B_Cancela", "&Cancela"});
    B_OK->OnClick = [this](ui::TObject* sender) { B_OKClick(sender); };
    B_Cancela->OnClick = [this](ui::TObject* sender) { B_CancelaClick(sender); };
    OnKeyPress = [this](ui::TObject* sender, ui::Char& key) { FormKeyPress(sender, key); };
}

void TFilter::B_OKClick(ui::TObject*) {
    Close();
}

void TFilter::B_CancelaClick(ui::TObject*) {
    Close();
}

void TFilter::FormKeyPress(ui::TObject*, ui::Char& Key) {
    HandleEnterKey(*this, Key, kFilterEnter);
}

}  // namespace framework
