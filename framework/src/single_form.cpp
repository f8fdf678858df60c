/*
 * Turns a base form into a closable window with an exit button, an Escape shortcut and Enter-key
 * handling. The window classes share the SingleWindow template and choose a base and a profile,
 * which supplies texts and Enter rules. The menu item leads to Sair1Click, which presses B_Sair,
 * so both ways out run the same handler.
 */
#include "framework/single_form.h"

#include "ui/application.h"

namespace framework {

namespace {

const SingleWindowProfile kSingleForm{"Cerra la pantalla", "&Salir", {}};
const SingleWindowProfile kSingleForm5{
    "Fechar a tela", "&Sair", {.memoKeepsEnter = true, .packGridKeepsEnter = true}};

}  // namespace

template <class Base>
SingleWindow<Base>::SingleWindow(ui::TComponent* owner, const SingleWindowProfile& profile)
    : Base(owner), profile_(profile) {
    this->SetBorderStyle(ui::TFormBorderStyle::bsSizeable);
    this->SetBorderIcons(ui::biSystemMenu | ui::biMinimize);
    this->KeyPreview = true;

    // ToolBar1 must already have been created by the Base constructor, since it is dereferenced
    // here.
    B_Sair = AddToolButton(*this, *this->ToolBar1, "B_Sair", "&Sair", profile.exitHint);
    B_Sair->OnClick = [this](ui::TObject* sender) { this->B_SairClick(sender); };

    PopupMenu3 = new ui::TPopupMenu(this);
    PopupMenu3->SetName("PopupMenu3");
    Sair1 = new ui::TMenuItem(this);
    Sair1->SetName("Sair1");
    Sair1->SetCaption(profile.exitMenuCaption);
    Sair1->SetShortCut(ui::ShortCut(ui::VK_ESCAPE));
    Sair1->OnClick = [this](ui::TObject* sender) { Sair1Click(sender); };
    PopupMenu3->Items().Add(Sair1);
    this->SetPopupMenu(PopupMenu3);

    this->OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
    this->OnKeyPress = [this](ui::TObject* sender, ui::Char& key) { FormKeyPress(sender, key); };
}

template <class Base>
void SingleWindow<Base>::FormCreate(ui::TObject*) {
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

// The member bodies are in this .cpp, so each base in use needs an explicit instantiation here to
// link.
template class SingleWindow<TF_Global_Form>;
template class SingleWindow<TF_Global_Form5>;

TF_Single_Form::TF_Single_Form(ui::TComponent* owner) : SingleWindow(owner, kSingleForm) {}

TF_Single_Form5::TF_Single_Form5(ui::TComponent* owner) : SingleWindow(owner, kSingleForm5) {}

}  // namespace framework
