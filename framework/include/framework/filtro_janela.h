// What the two filter dialogs share in building and talking: a control placed on a parent
// and owned by the dialog, and the error box with OK of their messages.
#pragma once

#include <string>

#include "ui/dialogs.h"
#include "ui/form.h"

namespace framework {

template <class T>
T* PlaceControl(ui::TCustomForm& form, ui::TWinControl& parent, const std::string& name, int left,
                int top, int width, int height) {
    T* control = new T(&form);
    control->SetName(name);
    control->SetParent(&parent);
    control->SetBounds(left, top, width, height);
    return control;
}

inline void ErroFiltro(const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtError, ui::mbOK);
}

}  // namespace framework
