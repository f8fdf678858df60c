// Windows driven as the framework drives them: exit checks that refuse, the exit check
// run before a save, handlers swapped and restored, modal loops closed from the test, Enter as
// Tab, shortcut dispatch order, exceptions routed to the application.
#include <gtest/gtest.h>

#include <QTimer>

#include <ui/application.h>
#include <ui/button.h>
#include <ui/edit.h>
#include <ui/form.h>
#include <ui/input.h>
#include <ui/menus.h>
#include <ui/panel.h>
#include <ui/speed_button.h>

#include <string>
#include <vector>

#include <rtl/exceptions.h>

#include "qt/qt_dialog_provider.h"
#include "ui_test_support.h"

namespace {

using namespace ui;

// A window with a panel holding two edits and a third edit outside it.
class EditorForm : public TForm {
  public:
    // The form owns every control, while the parent decides where each one sits. Creation order
    // matters: edtCodigo comes first, so it has the focus when the window is shown, and the tests
    // start from there. The names are set because handlers report their sender by name.
    explicit EditorForm(TComponent* owner) : TForm(owner) {
        SetName("F_Editor");
        panel = new TPanel(this);
        panel->SetName("Panel1");
        panel->SetParent(this);
        panel->SetBounds(0, 0, 300, 100);
        edtCodigo = MakeEdit("edtCodigo", panel, 10);
        edtNome = MakeEdit("edtNome", panel, 40);
        edtObs = MakeEdit("edtObs", this, 120);
        B_Grava = new TSpeedButton(this);
        B_Grava->SetName("B_Grava");
        B_Grava->SetParent(this);
    }
    // The top is relative to the parent: 10 and 40 fall inside the panel, which is 100 high, and
    // 120 on the form lies below it.
    TEdit* MakeEdit(const std::string& name, TWinControl* parent, int top) {
        auto* edit = new TEdit(this);
        edit->SetName(name);
        edit->SetParent(parent);
        edit->SetBounds(10, top, 100, 21);
        return edit;
    }
    TPanel* panel;
    TEdit* edtCodigo;
    TEdit* edtNome;
    TEdit* edtObs;
    TSpeedButton* B_Grava;
};

// Ties the window to a scope, so it is freed even when an ASSERT leaves the test early. Where
// dialogs are scripted, the script is declared first and so outlives the window.
struct ShownEditor {
    ShownEditor() : form(CreateForm<EditorForm>(nullptr)) { form->Show(); }
    ~ShownEditor() { form->Free(); }
    EditorForm* form;
};

TEST(FocusProtocol, RefusedExitKeepsTheFocusAndShowsItsMessageOnce) {
    ui_test::ScriptedDialogs dialogs;
    dialogs.Expect(DialogKind::Warning, "Fornecedor não localizado.");
    ShownEditor shown;
    auto* f = shown.form;
    ASSERT_EQ(f->ActiveControl(), f->edtCodigo);
    f->edtCodigo->OnExit = [](TObject*) {
        // The message is the handler's own. Abort then raises the silent exception, which stops
        // the focus change without a second message.
        MessageDlg("Fornecedor não localizado.", TMsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    };
    FocusByUser(*f->edtNome);  // the user clicks into the next edit
    EXPECT_EQ(f->ActiveControl(), f->edtCodigo);
    // One dialog only: putting the focus back must not run the exit check a second time.
    EXPECT_EQ(dialogs.Asked().size(), 1u);
}

TEST(FocusProtocol, ExitAndEnterRunUpAndDownTheParentChain) {
    ShownEditor shown;
    auto* f = shown.form;
    std::vector<std::string> events;
    // Builds a handler that notes the event and its sender's name. The text is captured by value
    // because the argument is gone by the time the event fires, while the list is shared by
    // reference.
    const auto record = [&](const std::string& what) {
        return [&events, what](TObject* sender) {
            events.push_back(what + " " + static_cast<TComponent*>(sender)->Name());
        };
    };
    f->edtCodigo->OnExit = record("exit");
    f->edtNome->OnExit = record("exit");
    f->panel->OnExit = record("exit");
    f->edtObs->OnEnter = record("enter");
    f->edtNome->OnEnter = record("enter");
    f->edtNome->SetFocus();  // same panel: the panel keeps the focus
    // This move leaves the panel too, so the exit runs from the edit up to the panel before edtObs
    // is entered.
    f->edtObs->SetFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"exit edtCodigo", "enter edtNome", "exit edtNome",
                                                "exit Panel1", "enter edtObs"}));
}

TEST(FocusProtocol, ExitCheckRunsOnDemandWithItsHandlerTakenOffAndPutBack) {
    ShownEditor shown;
    auto* f = shown.form;
    int exits = 0;
    f->edtCodigo->OnExit = [&](TObject* sender) {
        EXPECT_EQ(sender, f->edtCodigo);
        ++exits;
    };
    // What a save does before posting: take the handler off, move the focus away (the edit
    // posts its text), run the handler with the edit as sender, put it back, focus again.
    auto* active = f->ActiveControl();
    // A copy, since the next line clears the event. It is both called directly and put back later.
    const TNotifyEvent handler = active->OnExit;
    active->OnExit = nullptr;
    // Focus goes to no control while the handler is off, so this exit must not be counted.
    f->SetActiveControl(nullptr);
    handler(active);
    active->OnExit = handler;
    active->SetFocus();
    // Only the direct call counts. With the handler still in place while the focus moved, there
    // would be 2.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(f->ActiveControl(), f->edtCodigo);
    EXPECT_TRUE(static_cast<bool>(f->edtCodigo->OnExit));
}

TEST(FocusProtocol, EnterMovesToTheNextControlInTabOrder) {
    ShownEditor shown;
    auto* f = shown.form;
    // With the preview on, the form's key handler runs before the focused control's. Setting the
    // key to 0 there marks it as used up.
    f->KeyPreview = true;
    f->OnKeyPress = [f](TObject*, Char& key) {
        if (key == 13) {
            f->SelectNext(f->ActiveControl(), true, true);
            key = 0;
        }
    };
    f->edtObs->SetTabOrder(0);  // before the panel
    f->edtObs->SetFocus();
    PressKey(*f->edtObs, VK_RETURN);
    // After edtObs comes the panel, so the search has to go down into it and stop at its first
    // edit.
    EXPECT_EQ(f->ActiveControl(), f->edtCodigo);
    PressKey(*f->edtCodigo, VK_RETURN);
    EXPECT_EQ(f->ActiveControl(), f->edtNome);
    PressKey(*f->edtNome, VK_RETURN);
    EXPECT_EQ(f->ActiveControl(), f->edtObs);  // wraps around
}

TEST(Shortcuts, FocusedControlsMenuThenParentsThenTheForms) {
    ShownEditor shown;
    auto* f = shown.form;
    std::vector<std::string> clicked;
    // Makes a one-item popup menu owned by the form. The item records its own name, captured by
    // value because the lambda outlives this call.
    const auto menuWith = [&](const std::string& name, TShortCut shortCut) {
        auto* menu = new TPopupMenu(f);
        auto* item = new TMenuItem(f);
        item->SetName(name);
        item->SetShortCut(shortCut);
        item->OnClick = [&clicked, name](TObject*) { clicked.push_back(name); };
        menu->Items().Add(item);
        return menu;
    };
    // The edit and the panel around it share F3 on purpose: which item fires shows where the
    // search began.
    f->edtCodigo->SetPopupMenu(menuWith("EditF3", VK_F3));
    f->panel->SetPopupMenu(menuWith("PanelF3", VK_F3));
    f->SetPopupMenu(menuWith("FormEsc", VK_ESCAPE));
    auto* mainMenu = new TMainMenu(f);
    auto* save = new TMenuItem(f);
    save->SetShortCut(ShortCut('S', {.ctrl = true}));
    save->OnClick = [&](TObject*) { clicked.push_back("MainCtrlS"); };
    mainMenu->Items().Add(save);
    f->SetMenu(mainMenu);
    bool formSawKey = false;
    f->KeyPreview = true;
    f->OnKeyDown = [&](TObject*, Word&, TShiftState) { formSawKey = true; };

    // Each key shows one step of the search. edtCodigo has F3 in its own menu; edtNome has no
    // menu, so the panel's answers; neither has Esc, so the form's popup does; and Ctrl+S is found
    // only in the main menu.
    PressKey(*f->edtCodigo, VK_F3);
    PressKey(*f->edtNome, VK_F3);
    PressKey(*f->edtNome, VK_ESCAPE);
    PressKey(*f->edtObs, 'S', {.ctrl = true});
    EXPECT_EQ(clicked, (std::vector<std::string>{"EditF3", "PanelF3", "FormEsc", "MainCtrlS"}));
    EXPECT_FALSE(formSawKey);  // a shortcut takes the key before the key preview
    EXPECT_EQ(ShortCutToText(save->ShortCut()), "Ctrl+S");
    EXPECT_EQ(TextToShortCut("Ctrl+Del"), ShortCut(VK_DELETE, {.ctrl = true}));
}

TEST(Handlers, SwappedRemovedRestoredAndCalledDirectly) {
    ShownEditor shown;
    auto* f = shown.form;
    std::vector<std::string> calls;
    f->B_Grava->OnClick = [&](TObject* s) {
        calls.push_back("child " + static_cast<TComponent*>(s)->Name());
    };
    // Must be a copy: the event is replaced just below, and a reference would make the guard call
    // itself without end.
    const TNotifyEvent child = f->B_Grava->OnClick;  // a base takes the descendant's handler
    f->B_Grava->OnClick = [&](TObject* s) {
        calls.push_back("guard");
        child(s);
    };
    ClickControl(*f->B_Grava);
    // With no handler the next click must pass without effect, so it leaves no entry in the list.
    f->B_Grava->OnClick = nullptr;
    ClickControl(*f->B_Grava);
    f->B_Grava->OnClick = child;
    // Called as a plain function with another sender, so the entry names edtNome although the
    // handler belongs to the button.
    child(f->edtNome);
    EXPECT_EQ(calls, (std::vector<std::string>{"guard", "child B_Grava", "child edtNome"}));
}

TEST(Exceptions, ReachTheApplicationHandlerAndSilentAbortsReachNothing) {
    ShownEditor shown;
    auto* f = shown.form;
    std::vector<std::string> reported;
    Application().OnException = [&](TObject* sender, const std::exception& e) {
        reported.push_back(static_cast<TComponent*>(sender)->Name() + ": " + e.what());
    };
    f->B_Grava->OnClick = [](TObject*) {
        throw rtl::EDatabaseError("ORA-00942: table or view does not exist");
    };
    // Acts as a user's click: the exception goes to the application and does not come out of this
    // call.
    ClickControl(*f->B_Grava);
    f->B_Grava->OnClick = [](TObject*) { rtl::Abort(); };
    // A silent abort is not reported, so the list must still hold only the first message.
    ClickControl(*f->B_Grava);
    // The application object outlives the test and the handler refers to a local list, so it has
    // to be removed here.
    Application().OnException = nullptr;
    EXPECT_EQ(reported,
              (std::vector<std::string>{"B_Grava: ORA-00942: table or view does not exist"}));
}

TEST(Exceptions, WithoutAHandlerTheDefaultReportShowsTheMessage) {
    ui_test::ScriptedDialogs dialogs;
    // The exception says "Falhou" without a full stop; the default report adds one. The scripted
    // dialog is itself the check, as the test has no EXPECT.
    dialogs.Expect(DialogKind::Error, "Falhou.");
    ShownEditor shown;
    shown.form->B_Grava->OnClick = [](TObject*) { throw rtl::Exception("Falhou"); };
    ClickControl(*shown.form->B_Grava);
}

TEST(Exceptions, CodeThatClicksAButtonSeesTheButtonsException) {
    ShownEditor shown;
    auto* f = shown.form;
    f->B_Grava->OnClick = [](TObject*) { rtl::Abort(); };
    bool after = false;
    auto* sair = new TSpeedButton(f);
    sair->SetParent(f);
    sair->OnClick = [&](TObject*) {
        // Unlike a simulated user click, Click called from code lets the exception through, so the
        // rest of this handler is skipped.
        f->B_Grava->Click();
        after = true;
    };
    ClickControl(*sair);
    EXPECT_FALSE(after);
}

TEST(ModalForms, ModalResultClosesTheLoopAndCloseQueryCanRefuse) {
    ui_test::ScriptedDialogs dialogs;
    // Answers are used up in order: Cancel refuses the first close, No allows the second.
    dialogs.Expect(DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?", mrCancel)
        .Expect(DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?", mrNo);
    auto* f = CreateForm<EditorForm>(nullptr);
    int activations = 0;
    f->OnActivate = [&](TObject*) { ++activations; };
    auto* ok = new TButton(f);
    ok->SetParent(f);
    ok->ModalResult = mrOk;
    // The user clicks again only once the first close was refused, however busy the machine.
    f->OnCloseQuery = [&](TObject*, bool& canClose) {
        canClose = MessageDlg("Dados alterados. Deseja gravar o registro?",
                              TMsgDlgType::mtConfirmation, mbYesNoCancel) != mrCancel;
        // The next click is queued, not made here, because the first close is still in progress
        // while this handler runs.
        if (!canClose)
            QTimer::singleShot(0, [&] { ClickControl(*ok); });
    };
    // Has to be queued beforehand: ShowModal does not return until the window closes, and its loop
    // is what runs the timer.
    QTimer::singleShot(0, [&] { ClickControl(*ok); });
    EXPECT_EQ(f->ShowModal(), mrOk);  // the first close was refused, the second accepted
    EXPECT_FALSE(f->Visible());
    // Both scripted answers are used up, so a third question would be an unexpected dialog.
    f->OnCloseQuery = nullptr;
    // Closing with no button pressed makes the modal result mrCancel.
    QTimer::singleShot(0, [&] { f->Close(); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(activations, 2);  // once after each modal show
    f->Free();
}

TEST(ModalForms, CloseActionFreeReleasesTheFormAfterTheLoop) {
    auto* f = CreateForm<EditorForm>(nullptr);
    bool destroyed = false;
    f->OnClose = [](TObject*, TCloseAction& action) { action = TCloseAction::caFree; };
    f->OnDestroy = [&](TObject*) { destroyed = true; };
    QTimer::singleShot(0, [&] { f->SetModalResult(mrOk); });
    EXPECT_EQ(f->ShowModal(), mrOk);
    // The form must still exist when ShowModal returns, so a caller can read its controls after
    // the loop.
    EXPECT_FALSE(destroyed);
    // The release waits for the message loop. Since the form frees itself here, the test must not
    // free it as well.
    Application().ProcessMessages();
    EXPECT_TRUE(destroyed);
}

TEST(DialogScript, AnUnexpectedDialogFailsAndIsAnsweredWithoutBlocking) {
    std::vector<std::string> failures;
    {
        // Failures go to a list instead of failing the test. The block matters because an
        // expectation never met is reported only when the script is destroyed.
        DialogScript script([&](const std::string& m) { failures.push_back(m); });
        script.Expect(DialogKind::Information, "Gravado.");
        // A dialog that does not match is answered with the negative choice and leaves the
        // expectation waiting, so the next call can still meet it.
        EXPECT_EQ(MessageDlg("Excluir?", TMsgDlgType::mtConfirmation, mbYesNo), mrNo);
        EXPECT_EQ(MessageBox("Gravado.", "Aviso", MB_OK | MB_ICONINFORMATION), IDOK);
        // Nothing is expected any more. Cancel is among the buttons here, so the answer is
        // IDCANCEL and not No.
        EXPECT_EQ(MessageBox("Sair?", "Aviso", MB_YESNOCANCEL | MB_ICONQUESTION), IDCANCEL);
        script.Expect(DialogKind::Warning, "never shown");
    }
    EXPECT_EQ(
        failures,
        (std::vector<std::string>{
            "dialog Confirmation \"Excluir?\" shown where Information \"Gravado.\" was expected",
            "unexpected dialog: Confirmation \"Sair?\"",
            "expected dialog never shown: Warning \"never shown\""}));
}

TEST(DialogScript, InputBoxAndFileDialogsTakeTheScriptedValue) {
    ui_test::ScriptedDialogs dialogs;
    // After the button result comes the value the user would have typed or chosen. A cancelled
    // dialog needs none.
    dialogs.Expect(DialogKind::Input, "Justificativa:", mrOk, "Menor preço")
        .Expect(DialogKind::SaveFile, "", mrOk, "/tmp/cotacao.xls")
        .Expect(DialogKind::OpenFile, "", mrCancel);
    EXPECT_EQ(InputBox("Vencedor", "Justificativa:", ""), "Menor preço");
    std::string file;
    EXPECT_TRUE(PromptForSaveFile("*.xls", file));
    EXPECT_EQ(file, "/tmp/cotacao.xls");
    EXPECT_FALSE(PromptForOpenFile("*.pdf", file));
}

// The real file dialogs take the class library's filters.
TEST(QtDialogs, FileFiltersBecomeQtsFilters) {
    // Patterns change from semicolons to spaces, and entries are joined by two semicolons. A
    // description already ending in its pattern does not get it twice, and a filter with no bar
    // passes unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Excel Files (*.xlsx)|*.xlsx", "Excel Files (*.xlsx)"},
        {"Planilhas|*.xlsx;*.xls|Todos (*.*)|*.*", "Planilhas (*.xlsx *.xls);;Todos (*.*)"},
        {"*.pdf", "*.pdf"},
        {"", ""},
    };
    for (const auto& [filter, qt] : cases)
        EXPECT_EQ(QtFileFilter(filter).toStdString(), qt) << filter;
}

// A window made again while the first lives, as two modeless calls of an export make it.
TEST(FormNames, ASecondLiveInstanceGetsTheNextFreeSuffix) {
    TComponent owner(nullptr);
    auto make = [&] {
        auto* form = new TForm(&owner);
        SetFormName(*form, "F_Teste");
        return form;
    };
    TForm* first = make();
    TForm* second = make();
    TForm* third = make();
    EXPECT_EQ(first->Name(), "F_Teste");
    EXPECT_EQ(second->Name(), "F_Teste_1");
    EXPECT_EQ(third->Name(), "F_Teste_2");
    second->Free();
    // The third window still holds _2, so the new one takes the lowest free suffix and not one
    // above the highest.
    EXPECT_EQ(make()->Name(), "F_Teste_1");
}

}  // namespace
