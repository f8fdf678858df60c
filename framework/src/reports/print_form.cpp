/*
 * Gives report windows view, print and close buttons with a popup menu. FormCreate saves the click
 * handlers that the view and print buttons hold at that moment and puts wrappers in their place,
 * which run them through RunGuarded. Both buttons share BotaoClicado, so one report action runs at
 * a time. Handlers must be attached before OnCreate fires; one attached later replaces the wrapper
 * and skips the guard.
 */
#include "framework/print_form.h"

#include "rtl/exceptions.h"
#include "shell/zevra_audit.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace framework {

namespace {

constexpr EnterKeyRules kPrintFormEnter{};
constexpr const char* kPrintAction = "print";

}  // namespace

TF_Print_Form::TF_Print_Form(ui::TComponent* owner) : FramedWindow(owner) {
    SetCaption("Relatorio");
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    SetBorderIcons(ui::biSystemMenu);
    Position = ui::TPosition::poScreenCenter;
    KeyPreview = true;
    SetBounds(0, 0, 420, 260);
    B_Visualiza = AddToolButton({"B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo"});
    B_Imprime = AddToolButton({"B_Imprime", "&Imprime", "Imprime o relatório"});
    B_Sair = AddToolButton({"B_Sair", "&Sair", "Fecha a tela"});
    B_Sair->OnClick = [this](ui::TObject* sender) { B_SairClick(sender); };

    PopupMenu1 = AddPopupMenu("PopupMenu1");
    Visualiza1 =
        AddMenuItem(*PopupMenu1, {"Visualiza1", "&Visualiza", ui::ShortCut('L', {.ctrl = true})});
    Imprime1 =
        AddMenuItem(*PopupMenu1, {"Imprime1", "&Imprime", ui::ShortCut('P', {.ctrl = true})});
    Sair1 = AddMenuItem(*PopupMenu1, {"Sair1", "&Sair", ui::ShortCut(ui::VK_ESCAPE)});
    SetPopupMenu(PopupMenu1);

    OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
    OnShow = [this](ui::TObject* sender) { FormShow(sender); };
    OnKeyPress = [this](ui::TObject* sender, ui::Char& key) { FormKeyPress(sender, key); };
}

void TF_Print_Form::FormCreate(ui::TObject*) {
    ui::Application().ProcessMessages();
    // Saved before OnClick is overwritten below. A second call would save the wrapper as the
    // handler, and each click would then end in Abort.
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](ui::TObject* sender) { ExecutaVisualizaFilho(sender); };
    B_Imprime->OnClick = [this](ui::TObject* sender) { ExecutaImprimeFilho(sender); };
    BotaoClicado = false;
}

void TF_Print_Form::FormShow(ui::TObject*) {
    // Asked on each show under the window's own name; the one answer governs both buttons.
    bool allowed = shell::PermiteAcao(kPrintAction, Name());
    B_Imprime->SetEnabled(allowed);
    B_Visualiza->SetEnabled(allowed);
}

void TF_Print_Form::FormKeyPress(ui::TObject*, ui::Char& Key) {
    HandleEnterKey(*this, Key, kPrintFormEnter);
}

void TF_Print_Form::B_SairClick(ui::TObject*) {
    Close();
}

void TF_Print_Form::B_ConfiguraClick(ui::TObject*) {
    ui::PromptForPrint();
}

void TF_Print_Form::ExecutaVisualizaFilho(ui::TObject* Sender) {
    RunGuarded(EventoVisualizaFilho, Sender);
}

void TF_Print_Form::ExecutaImprimeFilho(ui::TObject* Sender) {
    RunGuarded(EventoImprimeFilho, Sender);
}

void TF_Print_Form::RunGuarded(const ui::TNotifyEvent& handler, ui::TObject* sender) {
    SetActiveControl(nullptr);
    // A click that arrives while a handler is still running, for example because it pumps
    // messages, ends here. Abort sits outside the try block, so the flag stays set for the outer
    // run.
    if (BotaoClicado)
        rtl::Abort();
    BotaoClicado = true;
    try {
        if (handler)
            handler(sender);
    } catch (...) {
        // Cleared on failure too, or both buttons would abort on every later click.
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

}  // namespace framework
