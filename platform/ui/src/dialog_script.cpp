// A scripted dialog never blocks: it is answered at once from the script or, when it was
// not expected, with the answer that leaves the most untouched.
#include "ui/dialog_script.h"

namespace ui {

namespace {

// Cancel is preferred to No, and Ok is left when neither is offered: Yes/No/Cancel gives mrCancel,
// Yes/No gives mrNo.
int EscapeAnswer(TMsgDlgButtons buttons) {
    if (buttons & mbCancel) {
        return mrCancel;
    }
    if (buttons & mbNo) {
        return mrNo;
    }
    return mrOk;
}

std::string Describe(DialogKind kind, const std::string& text) {
    return DialogKindName(kind) + " \"" + text + "\"";
}

}  // namespace

// Installs itself as provider and remembers the one before, so nested scripts must be destroyed in
// reverse order.
DialogScript::DialogScript(FailureReport reportFailure)
    : reportFailure_(std::move(reportFailure)), previous_(SetDialogProvider(this)) {}

// The previous provider is restored before leftovers are reported, so a dialog raised by the
// report does not land here.
DialogScript::~DialogScript() {
    SetDialogProvider(previous_);
    for (const Expected& expected : expected_) {
        reportFailure_("expected dialog never shown: " + Describe(expected.kind, expected.text));
    }
}

DialogScript& DialogScript::Expect(DialogKind kind, const std::string& text, int answer,
                                   const std::string& value) {
    expected_.push_back({kind, text, {answer, value}});
    return *this;
}

// Dialogs must arrive in the order of Expect, with equal kind and text. A mismatch is reported but
// leaves the expectation at the front, where a later dialog can still meet it.
DialogAnswer DialogScript::Ask(const DialogRequest& request) {
    asked_.push_back(request);
    if (expected_.empty()) {
        reportFailure_("unexpected dialog: " + Describe(request.kind, request.text));
        return {EscapeAnswer(request.buttons), {}};
    }
    const Expected expected = expected_.front();
    if (expected.kind != request.kind || expected.text != request.text) {
        reportFailure_("dialog " + Describe(request.kind, request.text) + " shown where " +
                       Describe(expected.kind, expected.text) + " was expected");
        return {EscapeAnswer(request.buttons), {}};
    }
    expected_.pop_front();
    return expected.answer;
}

}  // namespace ui
