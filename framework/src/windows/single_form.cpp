/*
 * Builds windows with an exit button, a popup menu and Enter-key handling from a
 * SingleWindowProfile. One template constructor reads the profile for texts, menu items, border
 * and key rules; the window classes choose a base and a profile, then look up the menu parts they
 * expose. The exit item calls Sair1Click, which presses B_Sair, so both ways out run the same
 * handler.
 */
#include "framework/single_form.h"

#include "ui/application.h"

namespace framework {

namespace {

// A null caption keeps the one the base has set.
const SingleWindowProfile kSingleForm{
    .caption = nullptr,
    .exitHint = "Cerra la pantalla",
    .menuName = "PopupMenu3",
    .menu = {{"Sair1", "&Salir", ui::ShortCut(ui::VK_ESCAPE)}},
    .sizeable = true,
    .processMessagesOnCreate = true,
    .enter = {},
};
const SingleWindowProfile kSingleForm5{
    .caption = nullptr,
    .exitHint = "Fechar a tela",
    .menuName = "PopupMenu3",
    .menu = {{"Sair1", "&Sair", ui::ShortCut(ui::VK_ESCAPE)}},
    .sizeable = true,
    .processMessagesOnCreate = true,
    .enter = {.memoKeepsEnter = true, .packGridKeepsEnter = true},
};
// With sizeable false the fixed border from GlobalWindow stays. The exit shortcut is Ctrl+F4 here,
// not Escape, and the item captioned "-" is a separator.
const SingleWindowProfile kSingleFormXE{
    .caption = "<coloque um título aqui>",
    .exitHint = "Fechar a janela",
    .menuName = "Main_PopupMenu",
    .menu = {{"Localizar", "Localizar", ui::ShortCut(ui::VK_F9), false},
             {"LimparFiltro", "Limpar Filtro", ui::ShortCut(ui::VK_F10), false},
             {"N2", "-"},
             {"Sair1", "&Sair", ui::ShortCut(ui::VK_F4, {.ctrl = true})}},
    .sizeable = false,
    .processMessagesOnCreate = false,
    .enter = {},
};

}  // namespace

template <class Base>
SingleWindow<Base>::SingleWindow(ui::TComponent* owner, const SingleWindowProfile& profile)
    : Base(owner), profile_(profile) {
    if (profile.caption != nullptr)
        this->SetCaption(profile.caption);
    if (profile.sizeable) {
        this->SetBorderStyle(ui::TFormBorderStyle::bsSizeable);
        this->SetBorderIcons(ui::biSystemMenu | ui::biMinimize);
    }
    this->KeyPreview = true;

    B_Sair = this->AddToolButton({"B_Sair", "&Sair", profile.exitHint});
    B_Sair->OnClick = [this](ui::TObject* sender) { this->B_SairClick(sender); };
    ui::TPopupMenu* menu = this->AddPopupMenu(profile.menuName);
    this->AddMenuItems(*menu, profile.menu);
    // The menu of every profile must hold an item named Sair1, as the result is used on the next
    // line without a check.
    Sair1 = this->Item("Sair1");
    Sair1->OnClick = [this](ui::TObject* sender) { Sair1Click(sender); };
    this->SetPopupMenu(menu);

    this->OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
    // Replaces a handler assigned by the base constructor, such as the one in TCF_Global_FormXE,
    // so the profile's rules decide.
    this->OnKeyPress = [this](ui::TObject* sender, ui::Char& key) { FormKeyPress(sender, key); };
}

template <class Base>
void SingleWindow<Base>::FormCreate(ui::TObject*) {
    if (profile_.processMessagesOnCreate)
        ui::Application().ProcessMessages();
}

template <class Base>
void SingleWindow<Base>::Sair1Click(ui::TObject*) {
    B_Sair->Click();
}

template <class Base>
void SingleWindow<Base>::FormKeyPress(ui::TObject*, ui::Char& Key) {
    HandleEnterKey(*this, Key, profile_.enter);
}

// The template bodies are in this .cpp, so a new base needs its own line here or its window will
// not link.
template class SingleWindow<TF_Global_Form>;
template class SingleWindow<TF_Global_Form5>;
template class SingleWindow<TCF_Global_FormXE>;

// The base is constructed first, so the menu exists when it is looked up; the name must equal the
// profile's menuName.
TF_Single_Form::TF_Single_Form(ui::TComponent* owner)
    : SingleWindow(owner, kSingleForm), PopupMenu3(FrameMenu("PopupMenu3")) {}

TF_Single_Form5::TF_Single_Form5(ui::TComponent* owner)
    : SingleWindow(owner, kSingleForm5), PopupMenu3(FrameMenu("PopupMenu3")) {}

// These lookups use names from kSingleFormXE, so renaming an entry there means changing it here as
// well.
TCF_Single_FormXE::TCF_Single_FormXE(ui::TComponent* owner)
    : SingleWindow(owner, kSingleFormXE),
      Main_PopupMenu(FrameMenu("Main_PopupMenu")),
      Localizar(Item("Localizar")),
      LimparFiltro(Item("LimparFiltro")) {}

}  // namespace framework
