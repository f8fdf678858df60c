// Every dialog of the module becomes one DialogRequest for the installed provider. The
// message-dialog forms map to kinds by their type; message boxes by their icon flag.
#include "ui/dialogs.h"

#include <utility>

#include "qt/qt_dialog_provider.h"
#include "standard_text.h"
#include "ui/application.h"
#include "ui/qt_translations.h"

namespace ui {

namespace {

// Not owned. Null means that the Qt provider answers.
DialogProvider* installedProvider = nullptr;
// 2 is Spanish and 3 English; 1 and other numbers give Portuguese.
int dialogLanguage = 1;

// A standard text in Portuguese, Spanish and English.
struct StandardText {
    const char* portuguese;
    const char* spanish;
    const char* english;
};

const char* In(const StandardText& text) {
    return InDialogLanguage(text.portuguese, text.spanish, text.english);
}

// In the order of DialogRequest::buttonCaptions.
constexpr std::pair<TMsgDlgButtons, StandardText> kButtonCaptions[] = {
    {mbYes, {"&Sim", "&Sí", "&Yes"}},
    {mbNo, {"&Não", "&No", "&No"}},
    {mbOK, {"OK", "OK", "OK"}},
    {mbCancel, {"Cancelar", "Cancelar", "Cancel"}},
    {mbAbort, {"&Anular", "&Abortar", "&Abort"}},
    {mbRetry, {"&Repetir", "&Reintentar", "&Retry"}},
    {mbIgnore, {"&Ignorar", "&Ignorar", "&Ignore"}},
};

// Kinds without a caption of their own, such as a plain message, carry the application's title.
std::string CaptionOfKind(DialogKind kind) {
    switch (kind) {
        case DialogKind::Warning:
            return In({"Aviso", "Advertencia", "Warning"});
        case DialogKind::Error:
            return In({"Erro", "Error", "Error"});
        case DialogKind::Information:
            return In({"Informação", "Información", "Information"});
        case DialogKind::Confirmation:
            return In({"Confirmação", "Confirmar", "Confirm"});
        default:
            return Application().Title;
    }
}

// The request with the captions of its buttons.
DialogRequest& Labelled(DialogRequest& request) {
    // Captions are added in table order and only for buttons in the request, so the reader must
    // walk the bits in the same order. In language 1, Yes and No give "&Sim" and "&Não". Calling
    // this twice on one request would add them twice.
    for (const auto& [bit, caption] : kButtonCaptions) {
        if (request.buttons & bit)
            request.buttonCaptions.push_back(In(caption));
    }
    return request;
}

DialogProvider& Provider() {
    if (installedProvider != nullptr) {
        return *installedProvider;
    }
    // Built on first use, so a program that always has a provider installed never creates the Qt
    // one.
    static QtDialogProvider qtProvider;
    return qtProvider;
}

DialogKind KindOfType(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::mtWarning:
            return DialogKind::Warning;
        case TMsgDlgType::mtError:
            return DialogKind::Error;
        case TMsgDlgType::mtInformation:
            return DialogKind::Information;
        case TMsgDlgType::mtConfirmation:
            return DialogKind::Confirmation;
        default:
            return DialogKind::Message;
    }
}

DialogKind KindOfIcon(unsigned flags) {
    // The icon sits in the second hex digit of the flags. MB_YESNO | MB_ICONQUESTION is 0x24, and
    // masking with 0xF0 leaves 0x20, the question icon.
    switch (flags & 0xF0) {
        case MB_ICONERROR:
            return DialogKind::Error;
        case MB_ICONQUESTION:
            return DialogKind::Confirmation;
        case MB_ICONWARNING:
            return DialogKind::Warning;
        case MB_ICONINFORMATION:
            return DialogKind::Information;
        default:
            return DialogKind::Message;
    }
}

TMsgDlgButtons ButtonsOfFlags(unsigned flags) {
    // The button set is the lowest hex digit: 0x24 leaves 4, which is MB_YESNO. Sets not listed
    // here are shown with OK alone.
    switch (flags & 0x0F) {
        case MB_OKCANCEL:
            return mbOKCancel;
        case MB_YESNOCANCEL:
            return mbYesNoCancel;
        case MB_YESNO:
            return mbYesNo;
        default:
            return mbOK;
    }
}

}  // namespace

// Indexed by the enum's number, so the names must follow the declaration order of DialogKind, and
// a new kind needs a name here.
std::string DialogKindName(DialogKind kind) {
    static const char* const names[] = {"Information",  "Warning",  "Error",
                                        "Confirmation", "Message",  "Input",
                                        "OpenFile",     "SaveFile", "Print"};
    return names[static_cast<int>(kind)];
}

// Returns the provider it replaces so the caller can put it back, as DialogScript does. The
// pointer is only stored, so the provider must live until it is replaced.
DialogProvider* SetDialogProvider(DialogProvider* provider) {
    DialogProvider* previous = installedProvider;
    installedProvider = provider;
    return previous;
}

// Our own texts are chosen at each call and follow at once; texts that come from Qt need their
// translation loaded separately.
void SetDialogLanguage(int language) {
    dialogLanguage = language;
    LoadQtTranslations(language);
}

int DialogLanguage() {
    return dialogLanguage;
}

// Returns one of the pointers it was given, so the result lives as long as the caller's string.
const char* InDialogLanguage(const char* portuguese, const char* spanish, const char* english) {
    switch (dialogLanguage) {
        case 2:
            return spanish;
        case 3:
            return english;
        default:
            return portuguese;
    }
}

// The last parameter is accepted but ignored. The caption is derived from the kind, so the kind
// has to be set first.
int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    DialogRequest request;
    request.kind = KindOfType(type);
    request.text = message;
    request.caption = CaptionOfKind(request.kind);
    request.buttons = buttons;
    return Provider().Ask(Labelled(request)).result;
}

// Kind and buttons stay at the defaults of DialogRequest, and the answer is dropped.
void ShowMessage(const std::string& message) {
    DialogRequest request;
    request.text = message;
    request.caption = Application().Title;
    Provider().Ask(Labelled(request));
}

// Unlike MessageDlg, the caller supplies the caption; the flags decide only the kind and the
// buttons.
int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    DialogRequest request;
    request.kind = KindOfIcon(flags);
    request.text = text;
    request.caption = caption;
    request.buttons = ButtonsOfFlags(flags);
    return Provider().Ask(Labelled(request)).result;
}

// value is both the initial text and the result. It is overwritten only on mrOk, so a cancelled
// dialog leaves the caller's string as it was.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    DialogRequest request;
    request.kind = DialogKind::Input;
    request.text = prompt;
    request.caption = caption;
    request.buttons = mbOKCancel;
    request.value = value;
    const DialogAnswer answer = Provider().Ask(Labelled(request));
    if (answer.result != mrOk) {
        return false;
    }
    value = answer.value;
    return true;
}

// A cancelled dialog and an accepted default give the same result; a caller that must tell them
// apart needs InputQuery.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultValue) {
    std::string value = defaultValue;
    return InputQuery(caption, prompt, value) ? value : defaultValue;
}

namespace {

// The incoming fileName is offered as the starting value and changes only on mrOk. The request
// carries no button captions, so a provider cannot count on finding them here.
bool PromptForFile(DialogKind kind, const std::string& filter, std::string& fileName) {
    DialogRequest request;
    request.kind = kind;
    request.filter = filter;
    request.value = fileName;
    request.buttons = mbOKCancel;
    const DialogAnswer answer = Provider().Ask(request);
    if (answer.result != mrOk) {
        return false;
    }
    fileName = answer.value;
    return true;
}

}  // namespace

bool PromptForOpenFile(const std::string& filter, std::string& fileName) {
    return PromptForFile(DialogKind::OpenFile, filter, fileName);
}

bool PromptForSaveFile(const std::string& filter, std::string& fileName) {
    return PromptForFile(DialogKind::SaveFile, filter, fileName);
}

// Only reports whether the user accepted; no print settings come back.
bool PromptForPrint() {
    DialogRequest request;
    request.kind = DialogKind::Print;
    request.buttons = mbOKCancel;
    return Provider().Ask(request).result == mrOk;
}

}  // namespace ui
