// The messages a window's rules show the user: an error, a refusal that stops what the user
// started, a yes-or-no question.
#pragma once

#include <string>

#include "rtl/exceptions.h"
#include "ui/dialogs.h"
#include "ui/win_control.h"

namespace shell {

// The error message with its OK button.
inline void Erro(const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtError, ui::mbOK);
}

// The error message, then the silent stop of the action.
[[noreturn]] inline void Recusa(const std::string& mensagem) {
    Erro(mensagem);
    rtl::Abort();
}

// As Recusa, with the focus on the control to correct when it can take it.
[[noreturn]] inline void Recusa(const std::string& mensagem, ui::TWinControl& foco) {
    Erro(mensagem);
    if (foco.CanFocus())
        foco.SetFocus();
    rtl::Abort();
}

// The question with Yes and No; true for Yes.
inline bool Confirma(const std::string& pergunta) {
    return ui::MessageDlg(pergunta, ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) ==
           ui::mrYes;
}

}  // namespace shell
