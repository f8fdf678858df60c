// The error window F_Erro and Translate, the module's application exception handler. An
// error from the database's accounting (its message holds "CTB_ONLINE" anywhere) lists the
// inconsistencies it recorded; any other error is translated into a user message by
// zevra.pkg_erro.mensagem_erro and shown here, with the raw text kept for the technical
// copy. When the translation itself fails (the connection is gone), the raw message is shown
// instead; an error that arrives while this window is already showing one is reported in a
// plain error box, so the first stays on the screen.
#pragma once

#include <exception>
#include <string>

#include "ui/form.h"
#include "ui/image.h"
#include "ui/memo.h"
#include "ui/menus.h"
#include "ui/speed_button.h"

namespace framework {

class TF_Erro : public ui::TForm {
    UI_CLASS(TF_Erro, ui::TForm)
  public:
    explicit TF_Erro(ui::TComponent* owner);

    ui::TImage* Image1;
    ui::TImage* Image2;
    ui::TMemo* Memo1;
    ui::TSpeedButton* SpeedButton1;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Copiarinformaestcnicas1;
    ui::TMenuItem* Fechar1;

    std::string sMensagemTecnica;

    void Translate(ui::TObject* Sender, const std::exception& E);
    void SpeedButton1Click(ui::TObject* Sender);
    void Copiarinformaestcnicas1Click(ui::TObject* Sender);

  private:
    void MostraMensagem(const std::string& mensagem);
    void ProcessaContabilizacao();
};

}  // namespace framework
