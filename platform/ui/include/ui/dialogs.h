// The one place where the module asks the user something: message dialogs, message boxes,
// input boxes and the file and print dialogs. Every question goes to the installed dialog
// provider: the Qt one by default, a DialogScript in tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/types.h"

namespace ui {

class TCustomForm;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

using TMsgDlgButtons = unsigned;
enum : TMsgDlgButtons {
    mbYes = 1,
    mbNo = 2,
    mbOK = 4,
    mbCancel = 8,
    mbAbort = 16,
    mbRetry = 32,
    mbIgnore = 64,
};
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// Message box flags and answers, with the numbers of the system's message box.
enum : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_ICONERROR = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// What a dialog is, as a script names it.
enum class DialogKind {
    Information,
    Warning,
    Error,
    Confirmation,
    Message,
    Input,
    OpenFile,
    SaveFile,
    Print,
};

std::string DialogKindName(DialogKind kind);

struct DialogRequest {
    DialogKind kind = DialogKind::Message;
    std::string text;
    std::string caption;
    TMsgDlgButtons buttons = mbOK;
    // The captions of the buttons, in the order Yes, No, OK, Cancel, Abort, Retry, Ignore of
    // those the dialog has ("&Yes", "&No" ... or what the window's table makes of them).
    std::vector<std::string> buttonCaptions;
    // Input boxes: the proposed value; file dialogs: the file name filter and default name.
    std::string value;
    std::string filter;
};

struct DialogAnswer {
    // A modal result (mrOk, mrYes, ...); mrCancel when the user cancels a file dialog.
    int result = mrOk;
    // The text typed into an input box or the chosen file name.
    std::string value;
};

class DialogProvider {
  public:
    virtual ~DialogProvider() = default;
    virtual DialogAnswer Ask(const DialogRequest& request) = 0;
};

// Installs a provider (nullptr gives back the Qt one) and answers the previous one.
DialogProvider* SetDialogProvider(DialogProvider* provider);

// A message dialog is captioned by its kind and its buttons are labelled with the standard
// texts in the session's language: 1 Portuguese ("Aviso", "Erro", "Informação", "Confirmação";
// "&Sim", "&Não", "OK", "Cancelar"), the default, 2 Spanish, 3 English ("Warning", "&Yes"...,
// the class library's); any other number shows Portuguese. The module's language dispatcher
// sets it (lang/language_dispatcher.h). Qt's own texts (the file and print dialogs) and the
// calendar's month and day names follow it too (ui/qt_translations.h).
void SetDialogLanguage(int language);
int DialogLanguage();

int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
               int helpContext = 0);
void ShowMessage(const std::string& message);
// Application.MessageBox: a caption, MB_ flags, answers IDOK, IDYES, ...
int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultValue);
// File and print dialogs; false when the user cancels.
bool PromptForOpenFile(const std::string& filter, std::string& fileName);
bool PromptForSaveFile(const std::string& filter, std::string& fileName);
bool PromptForPrint();

}  // namespace ui
