// The print dialog base. Its descendants bind B_Visualiza and B_Imprime; on create the base
// takes those handlers and runs them behind a guard, so that a click that arrives while a
// preview or a print is still running (a double click) is ignored.
#pragma once

#include "framework/enter_key.h"
#include "framework/window_frame.h"

namespace framework {

class TF_Print_Form : public FramedWindow {
    UI_CLASS(TF_Print_Form, ui::TForm)
  public:
    explicit TF_Print_Form(ui::TComponent* owner);

    ui::TSpeedButton* B_Visualiza = nullptr;
    ui::TSpeedButton* B_Imprime = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Visualiza1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;

    bool BotaoClicado = false;
    ui::TNotifyEvent EventoVisualizaFilho;
    ui::TNotifyEvent EventoImprimeFilho;

    virtual void FormCreate(ui::TObject* Sender);
    virtual void FormShow(ui::TObject* Sender);
    virtual void FormKeyPress(ui::TObject* Sender, ui::Char& Key);
    virtual void B_SairClick(ui::TObject* Sender);
    // Asks for the printer and the pages.
    virtual void B_ConfiguraClick(ui::TObject* Sender);
    void ExecutaVisualizaFilho(ui::TObject* Sender);
    void ExecutaImprimeFilho(ui::TObject* Sender);

  private:
    void RunGuarded(const ui::TNotifyEvent& handler, ui::TObject* sender);
};

}  // namespace framework
